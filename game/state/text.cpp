/*
 * Cuts text at a delimiter and reads leading numbers.
 */
#include "game/state/text.h"

#include "game/state/saturate.h"

#include <cstdlib>

namespace kestrune {

std::vector<std::string> split(std::string_view text, std::string_view delimiter)
{
    std::vector<std::string> pieces;
    while (!delimiter.empty()) {
        const std::size_t end = text.find(delimiter);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    // What follows the last delimiter is added even when empty, so the result has at least one
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string splitToMultiLineText(std::string_view text, std::string_view delimiter)
{
    std::string lines;
    for (const std::string& piece : split(text, delimiter))
        lines += piece + '\n';
    return lines;
}

int leadingInt(std::string_view text)
{
    // The copy ends the text with a null, which strtoll needs and a string_view does not promise.
    return saturate(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

} // namespace kestrune
