#pragma once

#include "tools/bake/core/job.h"

namespace kestrune::bake {

/// content/songs becomes music, previews, charts and the song list; content/sounds becomes the effects.
void planSound(Plan& plan);

} // namespace kestrune::bake
