#pragma once

#include "engine/io/settings.h"

namespace kestrune {

/// The addresses of the pages that the game links to.
extern const Setting privacyUrlSetting;
extern const Setting termsUrlSetting;

} // namespace kestrune
