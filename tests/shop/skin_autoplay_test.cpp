/*
 * Plays one song through on each skin by autoplay and expects a perfect result with no missing
 * file. The test parameter gives both the skin's id and its picture number, which are saved before
 * the launch so that the game starts with that skin in use.
 */
#include "engine/io/files.h"
#include "game/result/game_over_dialog.h"
#include "game/songs/skins.h"
#include "game/state/game_data.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"
#include <fmt/format.h>

namespace kestrune {
namespace {

// Compared with the real record count in each test, so a newly added skin fails the suite until
// this is raised.
constexpr int skinCount = 8;

class EverySkin : public testing::TestWithParam<int> {};

/// A song with holds and a fast passage, so that each skin shows its tiles, bars, bursts and lights.
TEST_P(EverySkin, AutoplayClearsASongWithHoldsWithNothingMissing)
{
    // Parameter 3 stands for skin 6003 with picture 3.
    const int id = 6000 + GetParam();
    Installation app;
    app.withStore([id](KeyValueStore& saved) {
        saved.setBool("save_game_FirstGame", false);
        saved.setString(fmt::format("scene_record_{}", id), "0;0;0");
        saved.setInt("key_curUseSceneSkin_Id", id);
        saved.setInt("key_curSceneSkinImg_Id", GetParam());
    });
    app.launch([id](Driver& game) {
        ASSERT_EQ(SkinRecordManager::getInstance()->getRecordCount(), skinCount);
        // Confirms that the saved choice was taken up; otherwise the song would be testing another
        // skin.
        ASSERT_EQ(gameData().getCurUseSceneSkinId(), id);
        ASSERT_TRUE(game.until("HomeScene", 30));
        ASSERT_EQ(startSong(game, 1006), "");
        const AutoplayResult played = autoplay(game);
        ASSERT_EQ(played.error, "");
        EXPECT_TRUE(game.find<GameOverDialog>());
        EXPECT_EQ(played.missed, 0);
        EXPECT_EQ(played.great + played.cool, 0);
        EXPECT_THAT(files::missingFiles(), testing::IsEmpty());
    });
}

// Range leaves out its end, so skinCount + 1 is needed to reach skin 8.
INSTANTIATE_TEST_SUITE_P(, EverySkin, testing::Range(1, skinCount + 1),
                         [](const auto& info) { return "skin_" + std::to_string(info.param); });

} // namespace
} // namespace kestrune
