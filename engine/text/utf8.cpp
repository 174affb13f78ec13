/*
 * Converts between UTF-8 and code points through GLib, and shortens text by counting code points
 * rather than bytes.
 */
#include "engine/text/utf8.h"

#include <glib.h>

#include <algorithm>

namespace kestrune::utf8 {

std::string repaired(std::string_view text)
{
    // An empty view may hold a null pointer, which GLib does not accept.
    if (text.empty()) return {};
    char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result = valid;
    g_free(valid);
    return result;
}

std::u32string decode(std::string_view text)
{
    // The GLib macros below do not check their input, so the text must be made valid first.
    const std::string valid = repaired(text);
    std::u32string characters;
    for (const char* next = valid.c_str(); *next; next = g_utf8_next_char(next))
        characters += g_utf8_get_char(next);
    return characters;
}

std::string encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters) {
        // Six bytes are the most that GLib writes for one character; it adds no terminator, hence
        // the explicit length.
        char bytes[6];
        text.append(bytes, g_unichar_to_utf8(character, bytes));
    }
    return text;
}

std::string shortened(std::string_view text, std::size_t most, std::string_view ending)
{
    const auto characters = [](std::string_view bytes) {
        // Bytes of the form 10xxxxxx continue a character, so counting the others counts
        // characters.
        return static_cast<std::size_t>(std::ranges::count_if(bytes, [](char byte) { return (byte & 0xC0) != 0x80; }));
    };
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] & 0xC0) != 0x80 && ++count > most) {
            // Cut before the character that would leave no room for the ending.
            const std::size_t kept = most - std::min(most, characters(ending));
            // Finds the byte where character number `kept` starts. "Zürich" with a `most` of 5 and
            // a one-character ending keeps 4 characters, which are 5 bytes, and gives "Züri…".
            std::size_t end = 0;
            for (std::size_t seen = 0; end < text.size(); ++end)
                if ((text[end] & 0xC0) != 0x80 && seen++ == kept) break;
            return std::string(text.substr(0, end)).append(ending);
        }
    return std::string(text);
}

} // namespace kestrune::utf8
