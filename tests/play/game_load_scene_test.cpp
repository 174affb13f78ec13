#include "engine/core/director.h"
#include "engine/graphics/armature.h"
#include "engine/graphics/texture.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/play/game_load_scene.h"
#include "game/play/game_scene.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/host_actions.h"
#include "tools/drive/driver.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace kestrune {
namespace {

void setTheGuideSong()
{
    const int id = gameData().getGuideSongId();
    SongRecordManager::getInstance()->setCurPlaySong(SongRecordManager::getInstance()->getRecord(id));
    SongManger::getInstance()->loadSong(id);
}

/// Starts the guide song as a song row would, and answers whether an interstitial was asked for on the way.
bool loadTheGame(Driver& game)
{
    setTheGuideSong();
    hostCalls(game);
    director().replaceScene(GameLoadScene::create(false));
    EXPECT_TRUE(game.until("GameScene", 2));
    const std::vector<std::string> calls = hostCalls(game);
    return std::ranges::any_of(calls, [](const std::string& call) { return call.starts_with("requestFullAds"); });
}

TEST(GameLoad, GivesWayToThePlaySceneWithTheGradesLoaded)
{
    Driver game{{.emptyScene = true}};
    EXPECT_FALSE(loadTheGame(game)) << "no interstitial on the first game";
    for (const char* grade : {"perfect_2", "Great_2", "Cool", "Miss", "wanfa_dj_2_2", "wanfa_dj_4_2"})
        EXPECT_TRUE(Armature(grade).hasMovement("Animation1")) << grade;
}

TEST(GameLoad, AsksForAnInterstitialAfterTheFirstGame)
{
    Driver game{{.emptyScene = true}};
    gameData().setIsFirstGame(false);
    EXPECT_TRUE(loadTheGame(game));
}

/// What a song deals: its backdrop and, row by row, the row's kind and where its tiles stand.
struct Dealt {
    int backdropMode = -1;
    std::vector<std::vector<float>> rows;
    bool operator==(const Dealt&) const = default;
    friend void PrintTo(const Dealt& dealt, std::ostream* out)
    {
        *out << "{" << dealt.backdropMode << ", {";
        for (const std::vector<float>& row : dealt.rows)
            *out << fmt::format("{{{}}}, ", fmt::join(row, ", "));
        *out << "}}";
    }
};

Dealt dealtBy(const GameScene& scene)
{
    Dealt dealt{.backdropMode = scene.getBackdropMode()};
    for (const BlockRow* row : scene.getBlockLayer()->getRows()) {
        std::vector<float> kindAndTiles{static_cast<float>(row->getBlockType())};
        for (const BlockNode* tile : row->getNotPlayedBlockTitles())
            kindAndTiles.push_back(tile->getPositionX());
        dealt.rows.push_back(kindAndTiles);
    }
    return dealt;
}

/// The loading scene has the pictures of the play's backdrop decoded ahead, those of the mode that the play scene will
/// draw alone; the play scene draws it as it always did, and each song deals as the game dealt it before the loading
/// scene knew the mode, seed by seed (songs played one after another in one process: the lanes follow on from the
/// last song's).
TEST(GameLoad, PreparesTheBackdropThatThePlaySceneDrawsAloneAndDealsAsBefore)
{
    const std::pair<std::uint32_t, Dealt> before[] = {
        {1, {1, {{3, 0}, {0, -180}, {0, 0}, {0, 180}, {0, 0}, {0, 180}, {0, 0}, {0, 180}, {0, 0}, {0, -180}}}},
        {2, {1, {{3, 0}, {0, 180}, {0, 0}, {0, -180}, {0, 0}, {0, 180}, {0, 0}, {0, -180}, {0, 360}, {0, 180}}}},
        {3, {2, {{3, 0}, {0, -180}, {0, 360}, {0, 180}, {0, 360}, {0, 180}, {0, 0}, {0, 180}, {0, 360}, {0, 180}}}},
        {4, {0, {{3, 0}, {0, -180}, {0, 0}, {0, 180}, {0, 360}, {0, 180}, {0, 0}, {0, 180}, {0, 0}, {0, 180}}}},
        {5, {2, {{3, 0}, {0, 180}, {0, 360}, {0, -180}, {0, 360}, {0, -180}, {0, 0}, {0, -180}, {0, 360}, {0, 180}}}},
        {6, {2, {{3, 0}, {0, 180}, {0, 360}, {0, -180}, {0, 360}, {0, 180}, {0, 360}, {0, -180}, {0, 360}, {0, -180}}}},
    };
    for (const auto& [seed, dealtBefore] : before) {
        Driver game{{.seed = seed, .emptyScene = true}};
        setTheGuideSong();
        game.wait(1.5); // the install's first day has begun: its draws come before the loading scene
        GameLoadScene* load = GameLoadScene::create(false);
        const int skin = gameData().getCurSkinImgId();
        // One shown by the last song may still be in the cache, and is held then.
        const auto asked = [skin](int mode) {
            const std::string picture = fmt::format("gameSc/wf{}_newBg_{}.jpg", skin, mode);
            return textures::isPreparing(picture) || textures::isLoaded(picture);
        };
        const auto preparing = [skin](int mode) {
            return textures::isPreparing(fmt::format("gameSc/wf{}_newBg_{}.jpg", skin, mode));
        };
        const int expected = load->getBackdropMode();
        for (const int mode : {1, 2})
            EXPECT_TRUE(mode == expected ? asked(mode) : !preparing(mode)) << "mode " << mode << ", seed " << seed;
        director().replaceScene(load);
        ASSERT_TRUE(game.until("GameScene", 2));
        const Dealt dealt = dealtBy(*game.find<GameScene>());
        EXPECT_EQ(dealt, dealtBefore) << "seed " << seed;
        EXPECT_EQ(dealt.backdropMode, expected) << "seed " << seed;
    }
}

} // namespace
} // namespace kestrune
