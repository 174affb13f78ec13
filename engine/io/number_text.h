#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace kestrune {

/// The finite decimal number that is the whole of `text`, in any locale.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace kestrune
