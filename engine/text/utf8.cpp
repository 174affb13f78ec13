#include "engine/text/utf8.h"

#include <glib.h>

namespace kestrune::utf8 {

std::string repaired(std::string_view text)
{
    if (text.empty()) return {};
    char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result = valid;
    g_free(valid);
    return result;
}

std::u32string decode(std::string_view text)
{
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
        char bytes[6];
        text.append(bytes, g_unichar_to_utf8(character, bytes));
    }
    return text;
}

} // namespace kestrune::utf8
