/*
 * Hands out one slot by reference, empty until a caller fills it.
 */
#include "engine/core/application.h"

namespace kestrune {

std::unique_ptr<Application>& application()
{
    static std::unique_ptr<Application> slot;
    return slot;
}

} // namespace kestrune
