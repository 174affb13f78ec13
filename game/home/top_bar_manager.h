#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace kestrune {

class TopBarLayer;

/// Tells the reward fly-ins where the coins and diamonds are counted.
class TopBarManager : public Object {
public:
    static TopBarManager* getInstance();

    /// The bar that entered last among those that still exist, or null.
    TopBarLayer* getTopBarLayer() const;
    void setTopBarLayer(TopBarLayer* bar);

    // The centres of the boxes in the window; (0, 0) without a bar.
    Vec2 getGoldIconGlobalPos() const;
    Vec2 getDiamondIconGlobalPos() const;
    Vec2 getPsIconGlobalPos() const { return {}; }

private:
    std::vector<Weak<TopBarLayer>> mBars;
};

} // namespace kestrune
