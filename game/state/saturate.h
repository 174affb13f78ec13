#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kestrune {

/// The nearest int.
constexpr int saturate(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// A sum that stops at the ends of the int range.
constexpr int saturatingAdd(int a, int b)
{
    return saturate(std::int64_t{a} + b);
}

} // namespace kestrune
