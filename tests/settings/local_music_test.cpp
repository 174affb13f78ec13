/*
 * Covers playing a song from the device's own music, from the plain rules for search, tempo and
 * title to the row, its confirmation, the picker and the first notice. The fixture puts three
 * songs into FunctionLibrary before a test builds anything on screen. Tapping the confirmation
 * asks the host's doLoad, which gives a failure or promises a later onMusicLoaded; a usable tempo
 * ends in GameScene, which runGameScense also reaches when called directly. gameData() carries the
 * state between these steps: the unlocked import, whether a device song is playing, and its name,
 * tempo and length.
 */
#include "desktop/host/desktop_host.h"
#include "engine/io/files.h"
#include "game/platform/function_library.h"
#include "game/platform/host_classes.h"
#include "game/platform/natives.h"
#include "game/settings/local_info_dialog.h"
#include "game/settings/local_music_dialog.h"
#include "game/settings/local_music_item.h"
#include "game/settings/local_music_rules.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/ui/strings.h"
#include "tests/support/journey.h"

namespace kestrune {
namespace {

using testing::ElementsAre;

LocalMusicInfo song(std::string name, int id = 0)
{
    // The fourth field is the length in milliseconds, 90.5 s here. The id also names the file, so
    // id 2 gives /music/2.mp3 and a recorded path tells which song was meant.
    return {std::move(name), "/music/" + std::to_string(id) + ".mp3", "", 90500, id};
}

std::vector<std::string> namesOf(const std::vector<LocalMusicInfo>& songs)
{
    std::vector<std::string> names;
    for (const LocalMusicInfo& found : songs)
        names.push_back(found.name);
    return names;
}

TEST(LocalMusicRules, SearchFoldsOnlyAsciiLettersAndKeepsTheListingsOrder)
{
    // The two French spellings differ in letters outside ASCII, which are not folded: T becomes t
    // but É stays É, so the key été finds one song and not both.
    const std::vector<LocalMusicInfo> songs = {song("Rock Song"), song("ÉTÉ"), song("été"), song("Rocking Chair")};
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"ROCK", {"Rock Song", "Rocking Chair"}},
        {"rock", {"Rock Song", "Rocking Chair"}},
        {"été", {"été"}},
        {"", {"Rock Song", "ÉTÉ", "été", "Rocking Chair"}},
        {"jazz", {}},
    };
    for (const auto& [key, names] : cases)
        EXPECT_EQ(namesOf(searchSongs(songs, key)), names) << key;
    EXPECT_EQ(lowerAscii("AbC-Ë"), "abc-Ë");
}

TEST(LocalMusicRules, ASlowTempoIsDoubledOnce)
{
    // 60 is the border and is left alone, while 59.9 just below it gives 119.8. 30 ends at 60,
    // which is fast enough to stay.
    for (const auto& [measured, played] : {std::pair{59.9f, 119.8f}, {60.f, 60.f}, {30.f, 60.f}, {112.f, 112.f}})
        EXPECT_FLOAT_EQ(playTempo(measured), played) << measured;
}

TEST(LocalMusicRules, ADeviceSongIsShownByItsOwnTitleCutShort)
{
    // The cut keeps 15 characters, "A Very Long Dev", and adds three dots. When the flag is false
    // the device title is ignored and the other title comes back.
    EXPECT_EQ(playedSongTitle(true, "A Very Long Device Title", "Swan Lake"), "A Very Long Dev...");
    EXPECT_EQ(playedSongTitle(true, "Short One", "Swan Lake"), "Short One");
    EXPECT_EQ(playedSongTitle(false, "A Very Long Device Title", "Swan Lake"), "Swan Lake");
}

class LocalMusic : public testing::Test {
protected:
    // The driver is a member, so it is built before this body runs and the game is already up when
    // the songs are listed.
    LocalMusic()
    {
        for (const LocalMusicInfo& listed : {song("First", 0), song("Second", 1), song("Third", 2)})
            FunctionLibrary::getInstance()->addLocalMusic(listed);
        FunctionLibrary::getInstance()->finishLocalMusics();
        // Reading the calls also empties the record, so what the listing caused does not count in
        // a test.
        game.calls();
    }

    // Takes the whole record and keeps the calls of one method. Calls of other methods are lost
    // with it, and a second reading sees just what came in between, so a test that needs several
    // facts must hold on to the result.
    std::vector<HostCall> callsOf(std::string_view method)
    {
        std::vector<HostCall> found;
        std::ranges::copy_if(game.calls(), std::back_inserter(found),
                             [&](const HostCall& call) { return call.method == method; });
        return found;
    }

    Driver game{{.emptyScene = true}};
};

TEST_F(LocalMusic, ARowCutsLongTitlesByCharacters)
{
    std::string japanese;
    for (int i = 0; i < 24; ++i)
        japanese += "曲";
    // The limit is 24 characters, not bytes: 25 letters lose one and gain dots, while 24 Japanese
    // characters, 72 bytes, stay whole. A limit of 24 bytes would leave eight of them.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(24, 'a'), std::string(24, 'a')},
        {std::string(25, 'a'), std::string(24, 'a') + "..."},
        {japanese, japanese}, // 24 characters of three bytes each
        {japanese + "!", japanese + "..."},
    };
    // One row is updated for all the titles, the way a table reuses its rows, so a text left over
    // from the previous title would show up here.
    auto* row = place(*runningScene(), LocalMusicItem::create(song("First")));
    for (const auto& [title, shown] : cases) {
        row->updateView(song(title));
        game.frame();
        EXPECT_THAT(game.texts(), testing::Contains(shown)) << title;
    }
}

TEST_F(LocalMusic, TheConfirmationShowsAShortTitleWholeAndALongOneAsFarAsItFitsAboveItsButton)
{
    for (const std::string& title : {std::string("Short Title"), std::string(256, 'W')}) {
        SCOPED_TRACE(title.size());
        auto* row = place(*runningScene(), LocalMusicItem::create(song(title)));
        row->initPop();
        game.wait(0.5);
        const Node* name = game.find("psLabel");
        const Node* agree = game.find("mEvaluationBtn");
        ASSERT_TRUE(name && agree);
        const std::string shown = textOf(*name);
        // How much of the long title fits depends on the layout, so the expected text is built
        // from the shown one and the comparison comes down to the three closing dots.
        EXPECT_EQ(shown, title.size() < 100 ? title : shown.substr(0, shown.size() - 3) + "...");
        // World y grows upwards, so the lower edge of the title must lie higher than the upper
        // edge of the button.
        EXPECT_GT(name->getWorldBox().bottom(), agree->getWorldBox().top());
        game.tap("dialog/zsgm_bt_3.png");
        game.wait(0.5);
        row->removeFromParent();
    }
}

TEST_F(LocalMusic, TheConfirmationLoadsTheSongItWasOpenedForThoughTheRowShowsAnother)
{
    // The confirmation has to keep the song it was opened with. If it asked the row on agreeing,
    // doLoad would get /music/2.mp3 and id 2 instead of the first song.
    auto* row = place(*runningScene(), LocalMusicItem::create(song("First", 0)));
    row->initPop();
    game.wait(0.5);
    row->updateView(song("Third", 2)); // the table reused the row meanwhile
    ASSERT_TRUE(game.tap("mEvaluationBtn"));
    game.wait(1);
    const std::vector<HostCall> loads = callsOf("doLoad");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(std::get<std::string>(loads[0].args[0]), "/music/0.mp3");
    EXPECT_EQ(std::get<int>(loads[0].args[1]), 0);
    EXPECT_FALSE(game.find("LoadTouchDialog"));
    EXPECT_TRUE(game.find("psLabel")) << "a song that cannot be loaded leaves the confirmation open";
}

TEST_F(LocalMusic, AnAnswerOfNoTempoFailsAtOnceWhateverItsSign)
{
    // Both zero and a negative tempo mean failure. musicLoadsLater has to differ from both, or a
    // failed load would be waited for.
    for (const float failed : {0.0f, -1.0f}) {
        SCOPED_TRACE(failed);
        game.host().offer(hostClass::toolkit, "doLoad", [failed](const std::string&, int) { return failed; });
        auto* row = place(*runningScene(), LocalMusicItem::create(song("First", 0)));
        row->initPop();
        game.wait(0.5);
        ASSERT_TRUE(game.tap("mEvaluationBtn"));
        game.wait(1);
        EXPECT_FALSE(game.find("LoadTouchDialog")) << "nothing is awaited";
        EXPECT_TRUE(game.find("psLabel"));
        row->removeFromParent();
        game.frame();
    }
}

TEST_F(LocalMusic, TheWaitForALateTempoHoldsUntilItComesAndBackGivesItUp)
{
    game.host().offer(hostClass::toolkit, "doLoad", [](const std::string&, int) { return musicLoadsLater; });
    // Going back is tried first because the other round ends in GameScene, which takes the place
    // of the empty scene.
    for (const bool goesBack : {true, false}) {
        SCOPED_TRACE(goesBack);
        auto* row = place(*runningScene(), LocalMusicItem::create(song("First", 0)));
        // Marks an import as unlocked, so that the check after going back can see it being spent.
        gameData().setCustomTick(true);
        row->initPop();
        game.wait(0.5);
        ASSERT_TRUE(game.tap("mEvaluationBtn"));
        game.wait(5);
        EXPECT_TRUE(game.find("LoadTouchDialog")) << "it waits for the answer";
        if (goesBack) {
            game.back();
            game.frame();
            EXPECT_FALSE(game.find("LoadTouchDialog"));
            EXPECT_FALSE(game.find("psLabel")) << "the confirmation has gone with the wait";
            EXPECT_FALSE(gameData().getCustomTick()) << "the unlocked import is used up";
        }
        // The row goes before the answer comes in both rounds, so the game must start from the
        // wait alone, without help from the row that opened it.
        row->removeFromParent();
        // The same answer, 120 for song 0, comes in both rounds. After going back it must neither
        // start a game nor mark a device song as playing.
        native::toolkit::onMusicLoaded(0, 120);
        EXPECT_EQ(game.until("GameScene", 10), !goesBack) << "a late answer finds its screen gone";
        EXPECT_EQ(gameData().getLocalMusicState(), !goesBack);
    }
}

TEST_F(LocalMusic, AStartUsesTheImportUpAndLeavesNoDeviceSongWhenItFails)
{
    GameData& data = gameData();
    const LocalMusicInfo chosen = song("Chosen", 4);
    struct Case {
        float bpm;
        int carrier;
        bool starts;
        std::string storedName;
    };
    // A tempo of 0 fails before the name is stored. The unknown carrier has a good tempo and fails
    // later, when the name is already there. Either way the import is spent and no device song is
    // left marked as playing.
    const Case cases[] = {{0, deviceSongCarrier, false, ""}, {120, 987654, false, "Chosen"}};
    for (const auto& [bpm, carrier, starts, storedName] : cases) {
        data.setCustomTick(true);
        EXPECT_EQ(runGameScense(chosen, bpm, carrier), starts);
        EXPECT_FALSE(data.getLocalMusicState()) << bpm;
        EXPECT_FALSE(data.getCustomTick());
        EXPECT_EQ(data.getLocalMusicName(), storedName);
    }

    // The tempo goes through the same doubling as in playTempo, so 59.9 is stored as 119.8, while
    // the length is kept in milliseconds.
    EXPECT_TRUE(runGameScense(chosen, 59.9f, deviceSongCarrier));
    EXPECT_TRUE(data.getLocalMusicState());
    EXPECT_FLOAT_EQ(data.getLocalMusicBpm(), 119.8f);
    EXPECT_EQ(data.getLocalMusicDuration(), 90500);
    ASSERT_TRUE(game.until("GameScene", 10));
    EXPECT_EQ(SongManger::getInstance()->getCurSongId(), 5005) << "the generated chart";
}

TEST_F(LocalMusic, TheChartLastsNoLongerThanTheMusicThatIsLeftToPlay)
{
    // The music folder listed an hour, from a header that lied; the host left the 56 s that the file really holds.
    ASSERT_TRUE(files::write(files::writablePath() + "musicCache.mp3", files::read("cv/1001.mp3").value()));
    // The shorter length wins: a listed hour is cut to the file's 56,187 ms, while a listed 20 s
    // stays although the file is longer. The check allows 50 ms for measuring the file.
    for (const auto& [listed, played] : {std::pair{3'600'000, 56'187}, {20'000, 20'000}}) {
        LocalMusicInfo chosen = song("Chosen", 4);
        chosen.duration = listed;
        ASSERT_TRUE(runGameScense(chosen, 120, deviceSongCarrier));
        EXPECT_NEAR(gameData().getLocalMusicDuration(), played, 50) << listed;
    }
}

TEST_F(LocalMusic, TheNoticeUnlocksTheFirstImportOnlyOnce)
{
    GameData& data = gameData();
    addToScene(LocalInfoDialog::create(), 3000);
    game.frame();
    ASSERT_TRUE(game.tap("dialog/zsgm_bt_3.png"));
    EXPECT_TRUE(game.untilGone("LocalInfoDialog", 1));
    // Closing must leave the first import free, since the first agreement in the loop below still
    // has to use it.
    EXPECT_TRUE(data.getCustomFree()) << "closing is no agreement";
    EXPECT_TRUE(callsOf("getLocalMusics").empty());

    // The first agreement asks the host for the music once and the second not at all. The count of
    // 0 relies on callsOf having emptied the record in the round before.
    for (const int imports : {1, 0}) {
        addToScene(LocalInfoDialog::create(), 3000);
        game.frame();
        ASSERT_TRUE(game.tap("mEvaluationBtn"));
        EXPECT_TRUE(game.untilGone("LocalInfoDialog", 1));
        EXPECT_FALSE(data.getCustomFree());
        EXPECT_EQ(callsOf("getLocalMusics").size(), static_cast<std::size_t>(imports));
        data.setCustomTick(false);
    }
    EXPECT_FALSE(data.getCustomTick()) << "a second agreement unlocks nothing";
}

TEST_F(LocalMusic, ThePickerSearchesItsOwnCopyOfTheListing)
{
    auto* picker = addToScene(LocalMusicDialog::create(), 3000);
    // This starts the shared listing afresh. The three rows expected below show that the picker
    // took its songs when it was created.
    FunctionLibrary::getInstance()->getLocalMusics(); // a later import, which finds nothing
    game.wait(0.5);
    EXPECT_EQ(game.findAll("LocalMusicItem").size(), 3u);
    ASSERT_TRUE(game.tap("EditBox"));
    // Case is folded here too, so IR is found in First and Third but not in Second.
    game.type("IR");
    EXPECT_TRUE(game.shows("First"));
    EXPECT_TRUE(game.shows("Third"));
    EXPECT_FALSE(game.shows("Second"));
    // Typing adds to the key, making IRx, which matches nothing. The backspace brings IR and its
    // two results back.
    game.type("x");
    EXPECT_TRUE(game.shows(getLocalString("search_noresults")));
    game.type("\b");
    EXPECT_FALSE(game.shows(getLocalString("search_noresults")));
    // Cancelling drops the key, so Second, which IR had filtered out, is listed again.
    picker->cancelButton();
    EXPECT_TRUE(game.shows("Second"));
}

} // namespace
} // namespace kestrune
