#pragma once

#include "game/ui/layout.h"

#include <array>

namespace kestrune {

/// A rung of the video-diamond ladder: its diamonds come once its videos have all been watched today.
struct DiamondLadderStep {
    int diamonds;
    int videos;
};
inline constexpr DiamondLadderStep diamondLadder[] = {{1, 1}, {4, 2}, {8, 3}};

/// The rung of a tag from 1 to 3, or null.
const DiamondLadderStep* diamondLadderStep(int tag);
/// Whether a tap on the rung asks for a video: it is a rung, and not all of its videos have been watched today.
bool diamondLadderWantsVideo(int tag, int watched);

/// Three rungs of diamonds for videos, each paid once today when its last video has been watched. Nothing in the
/// game shows it.
class StoreShopingDiamondNodeNew : public Node {
public:
    StoreShopingDiamondNodeNew();

private:
    void addStep(int tag, float x);
    void onClick(int tag);
    void onVideoWatched(int tag);
    void showProgress(int tag);

    std::array<MySprite*, std::size(diamondLadder)> mButtons{};
    bool mTapsGuarded = false;
};

} // namespace kestrune
