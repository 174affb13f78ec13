#pragma once

#include "engine/core/geometry.h"

#include <optional>
#include <string_view>

// The play scene's decisions, as plain functions of values.
namespace kestrune::play_scene {

/// Heart slots: the first game gives five, any other one.
inline constexpr int firstGameHearts = 5;
inline constexpr int mostPropHearts = 5;
/// A replay of the first game, which the result screen has ended, would get three; the flag is cleared by then.
inline constexpr int firstGameReplayHearts = 3;
inline constexpr int videoHearts = 2;

int heartsAtStart(bool firstGame);
int heartsOnReplay(bool firstGame);
/// The slots after a heart video watched to the end: two more only while there is at most one.
int heartsAfterVideo(int maxLife);

/// Whether a lost song offers a revive: only with points, at most two stars, and a video ready or VIP.
bool offersRevive(int score, int stars, bool videoLoaded, bool vip);

struct ExtraHeartsFacts {
    int timesOffered = 0; ///< saved, for the install
    bool offeredThisRun = false;
    int failsInARow = 0;
    bool deviceMusic = false;
    int lastStars = 0;
};
/// Whether a replay offers two more hearts for a video.
bool offersExtraHearts(const ExtraHeartsFacts& facts);

/// How far the sliding backdrop moves, in window heights, for a backdrop mode (1 or 2) and the look now shown.
float slideWindowHeights(int bgMode, bool qteLook);
/// Whether the sliding backdrop of a mode hangs from the top of the window (else it stands on the bottom).
bool slideHangsFromTop(int bgMode, bool qteLook);
/// The seconds over which mode 0 fades the old backdrop out, for a change that lasts `seconds`.
float crossFadeSeconds(float seconds);

/// What a guide asks the mask to uncover: "x;y;width;height" and, perhaps, ";opacity".
struct GuideHole {
    Rect rect;
    std::optional<int> opacity;
};
std::optional<GuideHole> parseGuideHole(std::string_view text);
/// The hole after a further request: from the lower-left-most corner to at least the request's far edges.
Rect growHole(const Rect& current, const Rect& request);

} // namespace kestrune::play_scene
