/*
 * Checks rules that are plain functions from values to values, so no driver or scene is needed.
 * They cover the play scene's hearts, revive offers, backdrops and guide holes, then the
 * calibration offset and the song dialog's colours.
 */
#include "game/play/game_scene_rules.h"
#include "game/play/rhythm_calibration.h"
#include "game/play/song_info_dialog.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using namespace play_scene;

TEST(PlaySceneRules, HeartSlots)
{
    EXPECT_EQ(heartsAtStart(true), 5);
    EXPECT_EQ(heartsAtStart(false), 1);
    EXPECT_EQ(heartsOnReplay(true), 3);
    EXPECT_EQ(heartsOnReplay(false), 1);
    // A video adds two hearts to a count of 0 or 1 and leaves 2 and 5 as they are.
    const std::pair<int, int> videos[] = {{0, 2}, {1, 3}, {2, 2}, {5, 5}};
    for (const auto& [before, after] : videos)
        EXPECT_EQ(heartsAfterVideo(before), after) << before;
}

TEST(PlaySceneRules, ARevivesNeedsPointsAtMostTwoStarsAndAVideoOrVip)
{
    struct Case {
        int score, stars;
        bool video, vip, offered;
    };
    // The refusals differ in their cause: no points in the first, three stars in the fourth, and
    // neither a video nor VIP in the last.
    const Case cases[] = {{0, 0, true, true, false},
                          {1, 0, true, false, true},
                          {10, 2, false, true, true},
                          {10, 3, true, true, false},
                          {10, 1, false, false, false}};
    for (const Case& c : cases)
        EXPECT_EQ(offersRevive(c.score, c.stars, c.video, c.vip), c.offered) << c.score << " " << c.stars;
}

TEST(PlaySceneRules, ExtraHeartsComeAfterTwoFailsTwiceAnInstallOnceARun)
{
    // The accepted case the next ones depart from: offered once before, two fails in a row. Fields
    // left out keep their defaults.
    const ExtraHeartsFacts due{.timesOffered = 1, .failsInARow = 2};
    EXPECT_TRUE(offersExtraHearts(due));
    EXPECT_FALSE(offersExtraHearts({.timesOffered = 2, .failsInARow = 2}));
    EXPECT_FALSE(offersExtraHearts({.offeredThisRun = true, .failsInARow = 3}));
    EXPECT_FALSE(offersExtraHearts({.failsInARow = 1}));
    // For device music the last result counts as well: two stars still get the offer, three do
    // not.
    EXPECT_TRUE(offersExtraHearts({.failsInARow = 2, .deviceMusic = true, .lastStars = 2}));
    EXPECT_FALSE(offersExtraHearts({.failsInARow = 2, .deviceMusic = true, .lastStars = 3}));
}

TEST(PlaySceneRules, BackdropsSlideAndFade)
{
    EXPECT_FLOAT_EQ(slideWindowHeights(1, true), -1.35f);
    EXPECT_FLOAT_EQ(slideWindowHeights(1, false), 1.35f);
    EXPECT_FLOAT_EQ(slideWindowHeights(2, true), 1.35f);
    EXPECT_FLOAT_EQ(slideWindowHeights(2, false), -1.35f);
    // The backdrop hangs from the top in the cases where its slide is positive, so the two
    // functions must change together.
    EXPECT_TRUE(slideHangsFromTop(1, false));
    EXPECT_FALSE(slideHangsFromTop(1, true));
    EXPECT_TRUE(slideHangsFromTop(2, true));
    // Short times are raised to 0.2 and long ones cut to 0.3.
    EXPECT_FLOAT_EQ(crossFadeSeconds(0.1f), 0.2f);
    EXPECT_FLOAT_EQ(crossFadeSeconds(0.5f), 0.3f);
}

TEST(PlaySceneRules, GuideHolesAreReadFromTheirText)
{
    // The order is x, y, width, height and then an optional opacity, which stays empty when not
    // given.
    const auto hole = parseGuideHole("100;200;80;300");
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->rect, (Rect{{100, 200}, {80, 300}}));
    EXPECT_FALSE(hole->opacity);
    EXPECT_EQ(parseGuideHole("100;200;80;300;90")->opacity, 90);
    // Numbers are read leniently: "12px" gives 12 and "x" gives 0. Fewer than four fields give no
    // hole.
    EXPECT_EQ(parseGuideHole("12px;-4;x;7")->rect, (Rect{{12, -4}, {0, 7}}));
    EXPECT_FALSE(parseGuideHole("1;2;3"));
    EXPECT_FALSE(parseGuideHole(""));
    // The result encloses both: x runs from 50 to 180 and y from 200 to 650, hence 130 by 450.
    EXPECT_EQ(growHole({{100, 200}, {80, 300}}, {{50, 250}, {20, 400}}), (Rect{{50, 200}, {130, 450}}));
}

TEST(RhythmCalibrationRules, TheOffsetStaysWithinItsRange)
{
    // No value means the step would leave the range. Landing on the end is allowed: 0.79 + 0.01
    // gives 0.8.
    const std::tuple<float, float, std::optional<float>> cases[] = {
        {0, 0.01f, 0.01f}, {0.8f, 0.01f, std::nullopt}, {-0.2f, -0.01f, std::nullopt}, {0.79f, 0.01f, 0.8f}};
    for (const auto& [from, step, to] : cases) {
        const std::optional<float> next = steppedTitleTime(from, step);
        ASSERT_EQ(next.has_value(), to.has_value()) << from;
        if (next) {
            EXPECT_FLOAT_EQ(*next, *to);
        }
    }
}

TEST(SongInfoRules, ColoursFollowTheSkin)
{
    EXPECT_EQ(songInfoColours(2).title, (Colour{179, 254, 255}));
    EXPECT_EQ(songInfoColours(6).caption, (Colour{158, 78, 55}));
    // Skins 1 and 4 share the author's colour.
    EXPECT_EQ(songInfoColours(4).author, songInfoColours(1).author);
}

} // namespace
} // namespace kestrune
