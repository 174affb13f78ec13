#pragma once

#include "engine/graphics/sprite.h"

namespace kestrune {

/// A sprite whose corners keep their size when its content size changes.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;
    NineSlice(std::string_view picture, const Rect& capInsets) : Sprite(picture), mCapInsets(capInsets) {}

    /// The part that stretches, in pixels from the picture's top-left corner. Empty means the middle third.
    void setCapInsets(const Rect& capInsets) { mCapInsets = capInsets; }

protected:
    void drawFrame(Renderer& renderer, const Affine& toWorld, Paint paint) override;

private:
    Rect mCapInsets;
};

} // namespace kestrune
