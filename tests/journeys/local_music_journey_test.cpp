/*
 * Takes the player's own music through the game's screens: a temporary folder serves as the music
 * directory, and the tests go from the device-music row through the notice to the picker, two of
 * them on to a song's confirmation. The fixture's helpers have to run in that order, as each waits
 * for the screen that the next one taps. What came of an import is read from the game data while
 * the game runs and, for the song that plays, from the saved store after the launch.
 */
#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "game/home/rows/song_select_item.h"
#include "game/settings/local_music_dialog.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_model.h"
#include "game/state/game_data.h"
#include "game/ui/strings.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"

namespace kestrune {
namespace {

/// Twenty seconds of 16-bit mono silence.
std::string silentWav()
{
    // Two bytes a sample: 20 * 44100 * 2 makes 1,764,000 bytes of sound.
    constexpr std::uint32_t rate = 44100, bytes = 20 * rate * 2;
    // Writes a number lowest byte first, as a WAV header holds it: 44100 is 0xAC44, so le(44100,
    // 4) gives 44 AC 00 00.
    const auto le = [](std::uint32_t value, int size) {
        std::string text;
        for (int i = 0; i < size; ++i)
            text += static_cast<char>(value >> (8 * i));
        return text;
    };
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make the 36 added to the samples.
    return "RIFF" + le(36 + bytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) + le(2 * rate, 4) +
           le(2, 2) + le(16, 2) + "data" + le(bytes, 4) + std::string(bytes, '\0');
}

// Climbs from the parent upwards and compares addresses, so a node is not within itself.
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
        app.playedBefore();
    }

    /// Copies a shipped song's music into the folder under a title of the player's.
    void addSong(const std::string& file, int songId) const
    {
        // The file name becomes the title: "Evening Walk.mp3" is picked and shown as "Evening
        // Walk".
        ASSERT_TRUE(files::write(music.path() + "/" + file, *files::read("cv/" + musicFileName(songId))));
    }

    /// Closes what the home scene opens by itself, then taps the play button of the device-music row, which heads the
    /// favourites.
    static void tapDeviceMusicRow(Driver& game, std::string_view opens = "LocalInfoDialog")
    {
        ASSERT_TRUE(game.until("HomeScene", 30));
        game.wait(4);
        // In the order in which the home opens them: the second is looked for only after the first
        // has gone and a second has passed.
        for (const auto& [popUp, close] :
             {std::pair{"DailySignDialog", "mCloseBtn"}, {"TurntableDialog", "dialog/zsgm_bt_3.png"}})
            if (game.find(popUp)) {
                game.tap(close);
                game.untilGone(popUp, 2);
                game.wait(1);
            }
        // A tab that can't be tapped yet lies off the strip's right end, so the strip is dragged
        // left before the tap that has to succeed.
        if (!game.tap("mFavoritesTab")) game.drag({600, 1180}, {200, 1180});
        ASSERT_TRUE(game.tap("mFavoritesTab"));
        game.wait(1);
        for (int drag = 0; drag < 3; ++drag) {
            // Only a row that hangs in the tree counts, and only a button inside it. A tap that
            // doesn't bring the awaited dialog within two seconds lets the search go on; with
            // `opens` empty the tap alone is enough.
            for (SongSelectItem* row : game.findAll<SongSelectItem>())
                if (row->getItemType() == SONG_ITEM_TYPE::LocalMusic && row->getParent())
                    for (Node* button : game.findAll("mPlayBtn"))
                        if (isWithin(*button, *row) && game.tap(button) && (opens.empty() || game.until(opens, 2)))
                            return;
            game.drag({360, 400}, {360, 800});
            game.wait(1);
        }
        FAIL() << "no device-music row to tap";
    }

    /// Agrees to the notice, which opens the picker.
    static void agree(Driver& game)
    {
        ASSERT_TRUE(game.tap("mEvaluationBtn"));
        ASSERT_TRUE(game.until("LocalMusicDialog", 5));
        game.wait(0.5);
    }

    /// Taps the song in the picker, then its confirmation.
    static void confirmSong(Driver& game, std::string_view title)
    {
        ASSERT_TRUE(game.tapText(title));
        // The notice's button has the same name as the confirmation's, so the tap waits for a
        // label of the confirmation.
        ASSERT_TRUE(game.until("psLabel", 2));
        game.wait(0.5);
        ASSERT_TRUE(game.tap("mEvaluationBtn"));
    }

    // Declared before the installation, so that the folder is destroyed after it.
    TempFolder music;
    Installation app;
};

TEST_F(DeviceMusicJourney, ASongFromTheMusicFolderPlaysOnItsBeatToTheResult)
{
    app.launch([this](Driver& game) {
        addSong("Evening Walk.mp3", 1001); // 112 beats a minute
        tapDeviceMusicRow(game);
        agree(game);
        confirmSong(game, "Evening Walk");
        ASSERT_TRUE(game.until("GameScene", 10));
        EXPECT_TRUE(gameData().getLocalMusicState());
        // Within a thousandth: 111.888 to 112.112 passes.
        EXPECT_NEAR(gameData().getLocalMusicBpm(), 112, 0.112);
        EXPECT_EQ(gameData().getLocalMusicName(), "Evening Walk");
        EXPECT_FALSE(gameData().getCustomTick()) << "the unlocked import is used up";

        const AutoplayResult played = autoplay(game);
        ASSERT_EQ(played.error, "");
        EXPECT_EQ(played.missed, 0);
        // A chart without tiles would have no misses either.
        EXPECT_GT(played.perfect, 50);
        ASSERT_TRUE(game.until("GameOverDialog", 5));
        EXPECT_TRUE(game.shows("Evening Walk"));

        // A song that the result screen suggests is played with its own chart and music.
        game.wait(3);
        const std::vector<SongSelectItem*> suggested = game.findAll<SongSelectItem>();
        ASSERT_FALSE(suggested.empty());
        // Read before the tap, which takes the game away from the screen that holds these rows.
        const int songId = suggested.front()->getRecord()->getID();
        for (const char* name : {"mPlayBtn", "mPlayADBtn"}) // free, or for a video
            for (Node* button : game.findAll(name))
                if (isWithin(*button, *suggested.front())) game.tap(button);
        ASSERT_TRUE(game.until([songId] { return SongManger::getInstance()->getCurSongId() == songId; }, 30));
        EXPECT_FALSE(gameData().getLocalMusicState());
    });
    app.withStore([](KeyValueStore& saved) {
        // With true as the fallback, a key that was never saved fails too.
        EXPECT_EQ(saved.getBool("save_game_CustomFree", true), false);
        EXPECT_EQ(saved.getBool("save_game_CustomTick", true), false);
    });
}

TEST_F(DeviceMusicJourney, AnEmptyFolderShowsAnEmptyPickerThatFindsNothing)
{
    app.launch([](Driver& game) {
        tapDeviceMusicRow(game);
        agree(game);
        EXPECT_EQ(game.find("LocalMusicItem"), nullptr);
        // An empty list is not yet a failed search: the text comes only after typing.
        EXPECT_FALSE(game.shows(getLocalString("search_noresults")));
        ASSERT_TRUE(game.tap("EditBox"));
        game.type("rock");
        EXPECT_TRUE(game.shows(getLocalString("search_noresults")));
    });
}

TEST_F(DeviceMusicJourney, ABrokenOrSilentSongStartsNothingAndUsesTheImportUp)
{
    app.launch([this](Driver& game) {
        addSong("Evening Walk.mp3", 1001);
        const std::string whole = *files::read(music.path() + "/Evening Walk.mp3");
        // The first fiftieth of the file, cut off wherever that falls; the silent file below is
        // whole but has no beat to find.
        ASSERT_TRUE(files::write(music.path() + "/Broken.mp3", whole.substr(0, whole.size() / 50)));
        ASSERT_TRUE(files::write(music.path() + "/Quiet.wav", silentWav()));
        tapDeviceMusicRow(game);
        agree(game);
        for (const char* title : {"Broken", "Quiet"}) {
            SCOPED_TRACE(title);
            confirmSong(game, title);
            ASSERT_TRUE(game.untilGone("LoadTouchDialog", 5));
            game.wait(1);
            EXPECT_EQ(game.scene(), "HomeScene");
            EXPECT_TRUE(game.find("psLabel")) << "the confirmation stays";
            EXPECT_FALSE(gameData().getLocalMusicState());
            EXPECT_EQ(gameData().getLocalMusicName(), "");
            EXPECT_FALSE(gameData().getCustomTick());
            game.tap("dialog/zsgm_bt_3.png"); // the confirmation's close
            // Both dialogs close by the same picture, so this one must be gone before that picture
            // is tapped for the picker.
            ASSERT_TRUE(game.untilGone("psLabel", 2));
        }
        game.tap("dialog/zsgm_bt_3.png"); // the picker's
        ASSERT_TRUE(game.untilGone("LocalMusicDialog", 2));
        game.calls();
        // No dialog is awaited here, because this tap is to lead to a video instead of the notice.
        tapDeviceMusicRow(game, "");
        const std::vector<HostCall> calls = game.calls();
        EXPECT_TRUE(std::ranges::any_of(calls, [](const HostCall& call) { return call.method == "showRewardedAd"; }))
            << "the next import takes a video";
    });
}

} // namespace
} // namespace kestrune
