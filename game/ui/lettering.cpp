#include "game/ui/lettering.h"

#include "game/ui/layout.h"

namespace kestrune {

Lettering ribbonLettering(Size picture, Size inset)
{
    // The ribbon's band is its box less one height, 80 % of the height tall, 40 % down; the word fills 90 % of the
    // band's width and 62 % of its height, in letters 92 % of that.
    const Size box{picture.width - 2 * inset.width, picture.height - 2 * inset.height};
    const float band = 0.8f * box.height;
    return {.at = {picture.width / 2, inset.height + 0.4f * box.height},
            .size = 0.92f * 0.62f * band,
            .width = 0.9f * (box.width - box.height)};
}

MultiLangLabelTTF* letter(Node& picture, std::string_view key, const Lettering& look)
{
    // The sheet's drop shadow: its ink, at half strength.
    constexpr Colour shadowInk{5, 5, 30};
    constexpr int shadowOpacity = 128;
    MultiLangLabelTTF* label = place(picture, keyLabel(key, look.size),
                                     {.at = {look.at.x, picture.getHeight() - look.at.y},
                                      .anchor = look.anchor,
                                      .depth = 1,
                                      .colour = look.colour,
                                      .maxWidth = look.width});
    label->setBold(); // the sheets letter a weight above the game's font
    if (look.shadow > 0)
        label->setShadow(
            {.colour = shadowInk, .offset = {0, -look.shadow}, .blur = look.shadow, .opacity = shadowOpacity});
    return label;
}

} // namespace kestrune
