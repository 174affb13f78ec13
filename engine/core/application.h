#pragma once

#include "engine/io/save_trouble.h"

#include <memory>

namespace kestrune {

/// Bits for each part of the drawing surface.
struct GlAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamples = 0;
};

/// What the host drives through the program's life.
class Application {
public:
    virtual ~Application() = default;

    virtual GlAttributes glAttributes() const { return {}; }
    /// Files, store and sound are ready. Answers whether the program may go on.
    virtual bool onLaunched() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
    /// The saved state stopped taking writes, for this reason, or takes them again (None). The host keeps trying.
    virtual void onSavingChanged(SaveTrouble /*trouble*/) {}
};

/// The process's one application, destroyed when it is replaced or the process ends.
std::unique_ptr<Application>& application();

} // namespace kestrune
