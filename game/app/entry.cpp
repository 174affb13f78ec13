/*
 * Logs the loading of the library and installs the game's application object.
 */
#include "game/app/entry.h"

#include "engine/core/log.h"
#include "game/app/app_delegate.h"

namespace kestrune {

void startLibrary()
{
    logLine("main: the library is loaded");
    application() = std::make_unique<AppDelegate>();
}

} // namespace kestrune
