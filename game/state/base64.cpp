/*
 * Converts bytes to Base64 and back through a bit buffer: input is shifted in at the low end, and
 * output is cut from the top of the `count` bits still waiting.
 */
#include "game/state/base64.h"

namespace kestrune {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string orvuSaveData(std::string_view bytes)
{
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        // The cast prevents sign extension, which would turn the waiting bits into ones for a byte
        // above 127.
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (count += 8; count >= 6; count -= 6)
            text += alphabet[bits >> (count - 6) & 63];
    }
    // Pads the 2 or 4 bits left over with zeros: "f" (102) gives 25 and then 32, so "Zg".
    if (count > 0) text += alphabet[bits << (6 - count) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::string orvuParseData(std::string_view text)
{
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char letter : text) {
        const std::size_t index = alphabet.find(letter);
        if (index == std::string_view::npos) break;
        bits = bits << 6 | static_cast<unsigned>(index);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count & 255);
        }
    }
    return bytes;
}

} // namespace kestrune
