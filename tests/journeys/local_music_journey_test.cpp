#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "game/home/rows/song_select_item.h"
#include "game/settings/local_music_dialog.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_model.h"
#include "game/state/game_data.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"

namespace kestrune {
namespace {

bool isWithin(const Node& node, const Node& ancestor)
{
    for (const Node* parent = node.getParent(); parent; parent = parent->getParent())
        if (parent == &ancestor) return true;
    return false;
}

/// A player's music folder, and the game that reads it.
class DeviceMusicJourney : public testing::Test {
protected:
    DeviceMusicJourney()
    {
        app.options.settings = {"music_dir=" + music.path()};
        app.withStore([](KeyValueStore& saved) { saved.setBool("save_game_FirstGame", false); });
    }

    /// Copies a shipped song's music into the folder under a title of the player's.
    void addSong(const std::string& file, int songId) const
    {
        ASSERT_TRUE(files::write(music.path() + "/" + file, *files::read("cv/" + musicFileName(songId))));
    }

    /// Closes what the home scene opens by itself, then taps the play button of the device-music row, which heads the
    /// favourites.
    static void tapDeviceMusicRow(Driver& game)
    {
        ASSERT_TRUE(game.until("HomeScene", 30));
        game.wait(4);
        for (const auto& [popUp, close] :
             {std::pair{"DailySignDialog", "mCloseBtn"}, {"TurntableDialog", "dialog/zsgm_bt_3.png"}})
            if (game.find(popUp)) {
                game.tap(close);
                game.untilGone(popUp, 2);
                game.wait(1);
            }
        if (!game.tap("mFavoritesTab")) game.drag({600, 1180}, {200, 1180});
        ASSERT_TRUE(game.tap("mFavoritesTab"));
        game.wait(1);
        for (int drag = 0; drag < 3; ++drag) {
            for (SongSelectItem* row : game.findAll<SongSelectItem>())
                if (row->getItemType() == SONG_ITEM_TYPE::LocalMusic && row->getParent())
                    for (Node* button : game.findAll("mPlayBtn"))
                        if (isWithin(*button, *row) && game.tap(button) && game.until("LocalInfoDialog", 2)) return;
            game.drag({360, 400}, {360, 800});
            game.wait(1);
        }
        FAIL() << "no device-music row to tap";
    }

    /// Agrees to the notice and taps the song in the picker, then its confirmation.
    static void chooseSong(Driver& game, std::string_view title)
    {
        ASSERT_TRUE(game.tap("mEvaluationBtn"));
        ASSERT_TRUE(game.until("LocalMusicDialog", 5));
        ASSERT_TRUE(game.tapText(title));
        ASSERT_TRUE(game.until("psLabel", 2));
        game.wait(0.5);
        ASSERT_TRUE(game.tap("mEvaluationBtn"));
    }

    TempFolder music;
    Installation app;
};

TEST_F(DeviceMusicJourney, ASongFromTheMusicFolderPlaysOnItsBeatToTheResult)
{
    app.launch([this](Driver& game) {
        addSong("Evening Walk.mp3", 1001); // 112 beats a minute
        tapDeviceMusicRow(game);
        chooseSong(game, "Evening Walk");
        ASSERT_TRUE(game.until("GameScene", 10));
        EXPECT_TRUE(gameData().getLocalMusicState());
        EXPECT_NEAR(gameData().getLocalMusicBpm(), 112, 0.112);
        EXPECT_EQ(gameData().getLocalMusicName(), "Evening Walk");
        EXPECT_FALSE(gameData().getCustomTick()) << "the unlocked import is used up";

        const AutoplayResult played = autoplay(game);
        ASSERT_EQ(played.error, "");
        EXPECT_EQ(played.missed, 0);
        EXPECT_GT(played.perfect, 50);
        ASSERT_TRUE(game.until("GameOverDialog", 5));
        EXPECT_TRUE(game.shows("Evening Walk"));

        // A song that the result screen suggests is played with its own chart and music.
        game.wait(3);
        const std::vector<SongSelectItem*> suggested = game.findAll<SongSelectItem>();
        ASSERT_FALSE(suggested.empty());
        const int songId = suggested.front()->getRecord()->getID();
        for (const char* name : {"mPlayBtn", "mPlayADBtn"}) // free, or for a video
            for (Node* button : game.findAll(name))
                if (isWithin(*button, *suggested.front())) game.tap(button);
        ASSERT_TRUE(game.until([songId] { return SongManger::getInstance()->getCurSongId() == songId; }, 30));
        EXPECT_FALSE(gameData().getLocalMusicState());
    });
    app.withStore([](KeyValueStore& saved) {
        EXPECT_EQ(saved.getBool("save_game_CustomFree", true), false);
        EXPECT_EQ(saved.getBool("save_game_CustomTick", true), false);
    });
}

} // namespace
} // namespace kestrune
