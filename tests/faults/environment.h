#pragma once

#include <cstdlib>

namespace kestrune {

/// A figure of a fault run from the environment, for the long runs by hand (tools/scripts/fault_runs).
inline double fromEnvironment(const char* name, double otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::atof(value) : otherwise;
}

} // namespace kestrune
