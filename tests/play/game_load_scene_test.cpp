#include "engine/core/director.h"
#include "engine/graphics/armature.h"
#include "game/play/game_load_scene.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/host_actions.h"
#include "tools/drive/driver.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kestrune {
namespace {

/// Starts the guide song as a song row would, and answers whether an interstitial was asked for on the way.
bool loadTheGame(Driver& game)
{
    const int id = gameData().getGuideSongId();
    SongRecordManager::getInstance()->setCurPlaySong(SongRecordManager::getInstance()->getRecord(id));
    SongManger::getInstance()->loadSong(id);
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

} // namespace
} // namespace kestrune
