#pragma once

#include "engine/core/property.h"
#include "engine/graphics/sprite.h"

#include <array>

namespace kestrune {

/// A song's result in three slots: levels 1 to 3 are stars, 4 to 6 crowns.
class StarCrownView : public Node {
public:
    static StarCrownView* create(int count, std::string star, std::string starDisable, std::string crown,
                                 std::string crownDisable, bool showDisabled);

    /// A count outside 0 to 6 shows the nearest level.
    void updateView(int count);
    /// Moves the outer slots away from the middle one.
    void setStarPos(int distance);
    void setFlashPng(std::string starFlash, std::string crownFlash);
    /// Shows the flash pictures for a moment, after `delay` seconds.
    void flash(float delay);
    void setOpacity(int opacity) override;

    KESTRUNE_PROPERTY(int, StarCount);
    KESTRUNE_PROPERTY(bool, IsDisableShow, true); ///< whether unlit slots are shown
    KESTRUNE_PROPERTY(bool, IsFlashPngEnable);
    KESTRUNE_PROPERTY(std::string, StarPng);
    KESTRUNE_PROPERTY(std::string, CrownPng);
    KESTRUNE_PROPERTY(std::string, StarDisablePng);
    KESTRUNE_PROPERTY(std::string, CrownDisablePng);
    KESTRUNE_PROPERTY(std::string, StarFlashPng);
    KESTRUNE_PROPERTY(std::string, CrownFlashPng);

protected:
    void onExit() override { unscheduleAll(); }

private:
    static constexpr int slotCount = 3;

    void initView();
    bool showsCrowns() const { return mStarCount > slotCount; }
    int litCount() const { return showsCrowns() ? mStarCount - slotCount : mStarCount; }
    void showLit(const std::string& star, const std::string& crown);

    std::array<Sprite*, slotCount> mSlots{};
    Size mStep; ///< a slot with its gap
    bool mFlashing = false;
};

} // namespace kestrune
