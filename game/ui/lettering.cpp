#include "game/ui/lettering.h"

#include "game/ui/layout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace kestrune {
namespace {

/// The text broken in two at the space or hyphen nearest its middle, never before a mark such as the French " !";
/// empty when it has neither.
std::string inTwoLines(const std::string& text)
{
    std::size_t best = std::string::npos;
    const auto distance = [&](std::size_t at) { return std::abs(2 * static_cast<long>(at) - std::ssize(text)); };
    for (std::size_t at = text.find_first_of(" -"); at != std::string::npos; at = text.find_first_of(" -", at + 1))
        if (at > 0 && at + 1 < text.size() && !std::ispunct(static_cast<unsigned char>(text[at + 1])) &&
            (best == std::string::npos || distance(at) < distance(best)))
            best = at;
    if (best == std::string::npos) return {};
    std::string lines = text;
    if (lines[best] == ' ')
        lines[best] = '\n';
    else
        lines.insert(best + 1, "\n");
    return lines;
}

/// Sets a word that shrinks on one line on two, centred, when its letters come out larger so.
void takeTwoLinesIfLarger(GameLabel& label, const Lettering& look)
{
    // Two lines read as one word only when their letters are clearly the larger.
    constexpr float worthASecondLine = 1.05f;
    const float oneLine = label.getScaleX();
    const std::string text = label.getText();
    const std::string lines = inTwoLines(text);
    if (oneLine >= 1 || look.height <= 0 || lines.empty()) return;
    label.setText(lines);
    label.setAlignment(HAlign::Centre);
    const Size size = label.getContentSize();
    const float twoLines = std::min({1.0f, look.width / size.width, look.height / size.height});
    if (twoLines > worthASecondLine * oneLine) return label.setScale(twoLines);
    label.setText(text);
    label.setAlignment(HAlign::Left);
}

} // namespace

Lettering ribbonLettering(Size picture, Size inset)
{
    // The ribbon's band is its box less one height, 80 % of the height tall, 40 % down; the word fills 90 % of the
    // band's width and 62 % of its height, in letters 92 % of that.
    const Size box{picture.width - 2 * inset.width, picture.height - 2 * inset.height};
    const float band = 0.8f * box.height;
    return {.at = {picture.width / 2, inset.height + 0.4f * box.height},
            .size = 0.92f * 0.62f * band,
            .width = 0.9f * (box.width - box.height),
            .height = band};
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
    takeTwoLinesIfLarger(*label, look);
    if (look.shadow > 0)
        label->setShadow(
            {.colour = shadowInk, .offset = {0, -look.shadow}, .blur = look.shadow, .opacity = shadowOpacity});
    return label;
}

} // namespace kestrune
