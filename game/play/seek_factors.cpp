/*
 * Reads seek factors as text from the remote configuration and accepts one only if it parses whole
 * and lies within the bounds, so an unusable setting gives way to the built-in value.
 */
#include "game/play/seek_factors.h"

#include "game/platform/remote_config_library.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace kestrune {
namespace {

constexpr float playDefault = 0.9984f;
constexpr float vbrDefault = 0.984f;
// A factor outside these bounds is a typing error, not a decoder.
constexpr float lowest = 0.5f;
constexpr float highest = 1.5f;

float configured(const char* key, float fallback)
{
    const std::string text = RemoteConfigLibrary::getInstance()->getString(key, "");
    return seekFactorFrom(text.c_str(), fallback);
}

} // namespace

float seekFactorFrom(const char* text, float fallback)
{
    char* end = nullptr;
    const float value = std::strtof(text, &end);
    // The number must fill the whole text: "0.99" passes, while "0.99x" falls back, as does a
    // value that overflows to infinity.
    const bool number = end != text && *end == '\0' && std::isfinite(value);
    return number && value >= lowest && value <= highest ? value : fallback;
}

float playSeekFactor()
{
    return configured("play_seek_factor", playDefault);
}

float vbrSeekFactor()
{
    return configured("vbr_seek_factor", vbrDefault);
}

float calibrationSeekFactor()
{
    return playSeekFactor();
}

} // namespace kestrune
