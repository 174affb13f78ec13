#pragma once

namespace kestrune::desktop {

class Session;
class Window;

/// Runs a launched session in real time, with sound, until the window is closed or the game ends itself.
void runFrameLoop(Session& session, Window& window);

} // namespace kestrune::desktop
