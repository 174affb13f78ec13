#pragma once

#include "engine/core/geometry.h"
#include "engine/core/property.h"

namespace kestrune {

/// Chooses the size in which screens are laid out. One side of the design device size stays and the other follows the
/// window's shape, so that the game fills the window without borders or distortion.
class GameConfig {
public:
    /// The size for which the screens are drawn. Set it before the first `getInstance`.
    static void setDesignDeviceSize(Size size);
    static Size getDesignDeviceSize();

    static GameConfig* getInstance();
    /// Hands the design resolution to the director.
    static void adpativeScreen();

    /// Derives everything below from the window's frame.
    void initData();

    KESTRUNE_PROPERTY(Size, DesignResolutionSize);
    KESTRUNE_PROPERTY(float, BgScale, 1);
    KESTRUNE_PROPERTY(float, DesignWScale, 1);
    KESTRUNE_PROPERTY(float, DesignHScale, 1);
    float getDesignScale() const { return mDesignHScale == mBgScale ? mDesignWScale : mDesignHScale; }
};

} // namespace kestrune
