#pragma once

#include "engine/core/node.h"
#include "engine/core/property.h"

namespace kestrune {

/// The first snow tile's explanation: the window dims, a copy of the tile stands where the tile is, a text and a
/// hand point at it. Tapping the copy posts "notification_Resume_Game" and closes the guide; other touches are
/// swallowed.
class SnowBlockGuide : public Layer {
public:
    static SnowBlockGuide* create();

    KESTRUNE_PROPERTY(Size, BlockSize, Size{179, 289});
    /// Where the tile stands in the window: its bottom centre; the window centre until set.
    KESTRUNE_PROPERTY(Vec2, BlockPos);

protected:
    void onEnter() override;

private:
    void addHint(float y);
    void close();

    bool mBuilt = false;
};

} // namespace kestrune
