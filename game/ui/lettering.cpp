#include "game/ui/lettering.h"

#include "game/ui/layout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace kestrune {
namespace {

/// The two halves of the text either side of the space or hyphen nearest its middle, the hyphen kept on the first;
/// never a break before a mark such as the French " !". None when it has no such break.
std::optional<std::pair<std::string, std::string>> halvesOf(const std::string& text)
{
    std::size_t best = std::string::npos;
    const auto distance = [&](std::size_t at) { return std::abs(2 * static_cast<long>(at) - std::ssize(text)); };
    for (std::size_t at = text.find_first_of(" -"); at != std::string::npos; at = text.find_first_of(" -", at + 1))
        if (at > 0 && at + 1 < text.size() && !std::ispunct(static_cast<unsigned char>(text[at + 1])) &&
            (best == std::string::npos || distance(at) < distance(best)))
            best = at;
    if (best == std::string::npos) return std::nullopt;
    return std::pair{text.substr(0, text[best] == '-' ? best + 1 : best), text.substr(best + 1)};
}

/// Sets a word that shrinks on one line on two, centred, when its letters come out larger so. The lines wrap in a box
/// as wide as the wider half, so the text stays the word as written.
void takeTwoLinesIfLarger(GameLabel& label, const Lettering& look)
{
    // Two lines read as one word only when their letters are clearly the larger.
    constexpr float worthASecondLine = 1.05f;
    constexpr float wrapSlack = 1; // points, so that the wider half is not wrapped itself
    const float oneLine = label.getScaleX();
    const std::string text = label.getText();
    const auto halves = halvesOf(text);
    if (oneLine >= 1 || look.height <= 0 || !halves) return;
    const auto widthOf = [&label](const std::string& half) {
        label.setText(half);
        return label.getContentSize().width;
    };
    const float wider = std::max(widthOf(halves->first), widthOf(halves->second));
    label.setText(text);
    label.setDimensions({wider + wrapSlack, 0});
    label.setAlignment(HAlign::Centre);
    const float twoLines = std::min({1.0f, look.width / wider, look.height / label.getContentSize().height});
    if (twoLines > worthASecondLine * oneLine) return label.setScale(twoLines);
    label.setDimensions({});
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
