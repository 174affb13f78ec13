/*
 * Parses the words of a paint into colours and a direction, and writes them back as text.
 * readPaint splits the text at commas and takes the words of each group from right to left:
 * colourFrom and the palette supply colours, and modify changes those read so far. Paint::text
 * writes colours with eight digits, which colourFrom reads without a palette.
 */
#include "tools/bake/art/paint.h"

#include "tools/bake/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace kestrune::bake {
namespace {

std::optional<Rgba> colourFrom(const std::string& word)
{
    if (!word.starts_with('#')) return std::nullopt;
    std::string digits = word.substr(1);
    // The digits 5cf are doubled to 55ccff, and alpha is ff unless eight digits are given. The
    // test of ptr below turns down words with a character that is not hexadecimal.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    unsigned bits = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 255); };
    return Rgba{byte(24), byte(16), byte(8), byte(0)};
}

void mixIn(std::vector<Rgba>& colours, const Rgba& other, double share)
{
    // Alpha is left alone. The change is cut towards zero, so light turns a channel of 0 into 114,
    // from 114.75.
    for (Rgba& colour : colours) {
        for (int channel = 0; channel < 3; ++channel)
            colour[channel] += static_cast<int>((other[channel] - colour[channel]) * share);
    }
}

/// Returns whether `word` is one of those that change the colours after them.
bool modify(std::vector<Rgba>& colours, const std::string& word)
{
    constexpr Rgba white{255, 255, 255};
    constexpr Rgba night{8, 8, 40};
    const auto percent = word.ends_with('%') ? numberFrom(word.substr(0, word.size() - 1)) : std::nullopt;
    if (percent) {
        // Scales the alpha that is already there: 50% turns 255 into 128, and a second 50% gives
        // 64.
        for (Rgba& colour : colours)
            colour[3] = static_cast<int>(std::lround(colour[3] * std::clamp(*percent, 0.0, 100.0) / 100));
    } else if (word == "top" || word == "bottom") {
        if (!colours.empty()) colours = {word == "top" ? colours.front() : colours.back()};
    } else if (word == "light") {
        mixIn(colours, white, 0.45);
    } else if (word == "dark") {
        mixIn(colours, night, 0.4);
    } else {
        return false;
    }
    return true;
}

} // namespace

std::string hexOf(const Rgba& colour)
{
    return fmt::format("#{:02x}", fmt::join(colour, ""));
}

std::string Paint::text() const
{
    if (colours.empty()) return "none";
    std::string words = direction;
    for (const Rgba& colour : colours)
        words += ' ' + hexOf(colour);
    return trimmed(words);
}

Paint readPaint(const std::string& text, const Attributes& palette, const Place& place, Problems& problems)
{
    Paint paint;
    for (const std::string& group : split(text, ',')) {
        std::vector<Rgba> colours;
        auto words = wordsOf(group);
        // In "dark red light blue", blue is read and lightened, then red goes in front of it and
        // both are darkened. The list starts afresh for each group, so a modifier does not reach
        // past a comma.
        std::ranges::reverse(words);
        for (const std::string& word : words) {
            // These words are tested before the palette, so an entry with such a name is never
            // looked up.
            if (word == "none" || modify(colours, word)) continue;
            if (word == "right" || word == "diagonal" || word == "radial") {
                paint.direction = word;
            } else if (const auto colour = colourFrom(word)) {
                colours.insert(colours.begin(), *colour);
            } else if (const auto named = palette.find(word); named != palette.end()) {
                // The entry is read with an empty palette, so it cannot name another entry and the
                // recursion stops there.
                const Paint entry = readPaint(named->second, {}, place, problems);
                colours.insert(colours.begin(), entry.colours.begin(), entry.colours.end());
                if (!entry.direction.empty()) paint.direction = entry.direction;
            } else {
                problems.add(place, "no colour is named \"" + word + '"' + suggestions(word, namesIn(palette)));
            }
        }
        paint.colours.insert(paint.colours.end(), colours.begin(), colours.end());
    }
    return paint;
}

} // namespace kestrune::bake
