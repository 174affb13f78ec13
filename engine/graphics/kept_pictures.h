#pragma once

#include "engine/core/object.h"

namespace kestrune::textures {

/// Keeps every picture loaded or being prepared now while `owner` lasts, as if it had prepared them: for a process that
/// builds screen after screen without drawing them, as the fuzzer does, and would decode their pictures again each
/// time.
void keepLoaded(Object& owner);

} // namespace kestrune::textures
