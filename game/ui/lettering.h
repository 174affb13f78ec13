#pragma once

#include "game/ui/labels.h"

namespace kestrune {

/// A word that a picture's sheet would have lettered, drawn by the game so that it follows the language. Sizes are
/// the sheet's pixels, and `at` counts down from the picture's top-left corner, as the sheet does.
struct Lettering {
    Vec2 at;
    float size = 0;  ///< the sheet's `font`
    float width = 0; ///< the label's box, which a longer word shrinks to fit
    /// The room above and below; with some, a word that would shrink far on one line may take two.
    float height = 0;
    Colour colour = colours::white;
    float shadow = 0; ///< the sheet's `shadow`: a drop of that many pixels, blurred as far
    Vec2 anchor = Anchor::Centre;
};

/// The word of the sheet's `ribbon` of this size, inside an `inset` of the picture: in the middle of the band.
Lettering ribbonLettering(Size picture, Size inset = {});

/// Writes a key's text on a picture, where and as its sheet would have lettered it.
MultiLangLabelTTF* letter(Node& picture, std::string_view key, const Lettering& look);

} // namespace kestrune
