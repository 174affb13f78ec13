#pragma once

#include "engine/host/callback_slot.h"

namespace kestrune {

/// The two callbacks of a request that succeeds or fails. An answer empties only its own slot.
struct OutcomeSlots {
    void park(std::function<void()> onSuccess, std::function<void()> onFailure)
    {
        success.park(std::move(onSuccess));
        failure.park(std::move(onFailure));
    }

    CallbackSlot<> success;
    CallbackSlot<> failure;
};

} // namespace kestrune
