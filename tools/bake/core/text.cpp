/*
 * Cuts, converts and escapes text. The functions keep no state and return strings of their own,
 * not views into their input.
 */
#include "tools/bake/core/text.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace kestrune::bake {

constexpr std::string_view spaces = " \t\r\n";

std::string trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(spaces);
    // Blank text ends here; the subtraction below needs at least one character that is not a
    // space.
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(spaces) - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // The rest after the last separator is a piece as well: "a," gives "a" and "", and empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(spaces); start != text.npos;) {
        // After the last word `end` is npos: substr stops at the end of the text, and the next
        // search finds nothing.
        const size_t end = text.find_first_of(spaces, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(spaces, end);
    }
    return words;
}

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so replacing "a" by "aa" ends. `from` must not
    // be empty, as it would match without end.
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::optional<double> numberFrom(std::string_view text)
{
    double number = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and takes neither leading spaces nor a plus sign. It does read
    // "inf" and "nan", hence the check for finite numbers.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string escapedXml(std::string_view text)
{
    std::string escaped;
    for (const char letter : text) {
        // Apostrophes stay as they are, so attribute values need double quotes around them.
        switch (letter) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += letter;
        }
    }
    return escaped;
}

std::string quotedJson(std::string_view text)
{
    std::string quoted = "\"";
    // Unsigned, so that the bytes of UTF-8 letters do not count as control characters and pass
    // unchanged.
    for (const unsigned char letter : text) {
        if (letter < ' ' || letter == '"' || letter == '\\')
            quoted += fmt::format("\\u{:04x}", letter);
        else
            quoted += static_cast<char>(letter);
    }
    return quoted + '"';
}

} // namespace kestrune::bake
