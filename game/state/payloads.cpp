/*
 * Wraps an int, float or bool in a payload and sends it with a notification, all three through one
 * template.
 */
#include "game/state/payloads.h"

#include "engine/core/notifications.h"

namespace kestrune {
namespace {

template <typename T>
void notifyValue(std::string_view name, T value)
{
    // The payload lives on the stack until notify returns, so a receiver must copy the value and
    // not keep the pointer.
    ValuePayload<T> payload(value);
    notify(name, &payload);
}

} // namespace

void notifyInt(std::string_view name, int value)
{
    notifyValue(name, value);
}

void notifyFloat(std::string_view name, float value)
{
    notifyValue(name, value);
}

void notifyBool(std::string_view name, bool value)
{
    notifyValue(name, value);
}

} // namespace kestrune
