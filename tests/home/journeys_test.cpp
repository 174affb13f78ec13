/*
 * Drives the home scene as a player would, by taps, drags and typing, then checks the balances,
 * the song records and the nodes on show. What the scene must find when it opens, such as coins,
 * stars or a pop-up's sign, is set before openHome. Opening the home again also leaves a song that
 * has started, so one test can go through several purchases in a row.
 */
#include "engine/audio/mixer.h"
#include "engine/core/notifications.h"
#include "engine/io/files.h"
#include "engine/widgets/edit_box.h"
#include "game/home/home_recommend_song.h"
#include "game/home/song_cells.h"
#include "game/state/notices.h"
#include "tests/home/home_fixture.h"

namespace kestrune {
namespace {

constexpr int freeSong = 1001;          // with its preview among the app's files
constexpr int freeDownload = 1002;      // its music comes from the server
constexpr int coinDownload = 1005;      // 300 coins
constexpr int diamondSong = 1019;       // 15 diamonds
constexpr int coinSongWithTries = 1007; // 500 coins, or three videos

LevelLayer& list(const Driver& game)
{
    // Only for use once the home scene is open, since the layer found is dereferenced at once.
    return *game.find<LevelLayer>();
}

/// The strip scrolls, so a tab may be out of reach of a finger.
void selectTab(Driver& game, std::string_view tab)
{
    auto* button = dynamic_cast<MySprite*>(game.find(tab));
    ASSERT_NE(button, nullptr) << tab;
    button->activate();
}

TEST_F(Home, EveryTabListsItsSongsAndScrollsBySongsInTheOrderShown)
{
    openHome();
    for (const char* tab : {"mQuarterSongTab", "mNewTab", "mHotTab", "mFavoritesTab", "mHardTab", "mAllTab"}) {
        selectTab(game, tab);
        game.wait(0.5);
        const SongList& rows = list(game).getRows();
        ASSERT_FALSE(rows.empty()) << tab;
        if (std::string_view(tab) == "mAllTab") continue; // its groups' heads are taller
        float bottom = 0;
        for (size_t index = 0; index < rows.size(); ++index) {
            // A row's position is the lower edge of its slot, counted down from the top of the
            // list: 151 for the first row, 302 for the second, 453 for the third.
            bottom += 151; // the device-music row too: it is as high as a song's
            EXPECT_EQ(rows[index]->getCurItemPosY(), bottom) << tab << " row " << index;
        }
    }
    EXPECT_THAT(files::missingFiles(), testing::IsEmpty());
}

TEST_F(Home, ComingBackScrollsToTheSongJustPlayed)
{
    // From the top of the list to a song in its middle, and, where the tab reorders its songs, from the bottom to
    // the second song shown.
    for (const auto& [tab, fromBottom] : {std::pair{"mAllTab", false}, {"mHotTab", true}}) {
        openHome();
        selectTab(game, tab);
        game.wait(0.5);
        // With fromBottom false the loop does not run at all, so mAllTab stays at its top while
        // mHotTab is dragged to its end.
        for (int drag = 0; fromBottom && drag < 10; ++drag)
            game.drag({360, 300}, {360, 900}, 0.2);
        game.wait(1);
        const SongList& rows = list(game).getRows();
        // For mAllTab this is the middle row, such as index 5 of 11; for mHotTab it is index 1.
        const int song = rows[fromBottom ? 1 : rows.size() / 2]->getID();
        // The song has to be out of view at first, or finding its row after the return would prove
        // nothing.
        EXPECT_EQ(rowInView(song), nullptr) << tab;
        openHome();                           // leaving keeps the tab's offset, as going to a song does
        gameData().setNeedMoveToSongId(song); // as the result screen does
        openHome();
        EXPECT_NE(rowInView(song), nullptr) << tab;
        // Opening the home uses the request up and puts noSong back.
        EXPECT_EQ(gameData().getNeedMoveToSongId(), GameData::noSong);
    }
}

TEST_F(Home, APreviewPlaysWithItsEqualiserAndStops)
{
    openHome();
    SongSelectItem* row = scrollTo(freeSong);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(gameData().getCurrPlaySongIdx(), freeSong); // the last song played, at launch
    // The first round expects the preview to run without a tap, because freeSong is current
    // already and a tap would stop it. The second round taps to stop it, which leaves noSong as
    // the current one, so the third round taps again to start it.
    for (const bool playing : {true, false, true}) {
        if (!playing || gameData().getCurrPlaySongIdx() != freeSong) {
            game.wait(0.3);
            ASSERT_TRUE(tapPart(*row, "mIconBtn"));
        }
        game.wait(0.5);
        Node* equaliser = part(*row, "musicAtc");
        // A missing equaliser counts as a hidden one, so the silent round accepts either.
        EXPECT_EQ(equaliser && equaliser->isShown(), playing);
        EXPECT_EQ(mixer().isMusicPlaying(), playing);
        EXPECT_EQ(gameData().getCurrPlaySongIdx(), playing ? freeSong : GameData::noSong);
    }
}

TEST_F(Home, SongsUnlockByCoinsByDiamondsAndByVideos)
{
    // These are exactly the prices of the two songs bought below, so each balance must end at 0.
    gameData().setGlodNum(300, "test");
    gameData().setDiamondNum(15, "test");
    openHome();

    // The download must still be due here, or its absence after the start would say nothing about
    // the purchase.
    ASSERT_TRUE(gameData().IsNeedDownLoad(coinDownload, false));
    ASSERT_TRUE(tapPart(*scrollTo(coinDownload), "mPlayBtn"));
    EXPECT_TRUE(record(coinDownload).getIsUnLock());
    EXPECT_EQ(gameData().getGlodNum(), 0);
    ASSERT_TRUE(game.until("GameScene")); // through the download overlay, which the loopback server fills at once
    EXPECT_EQ(startedSong(), coinDownload);
    EXPECT_FALSE(gameData().IsNeedDownLoad(coinDownload, false));

    openHome();
    ASSERT_TRUE(tapPart(*scrollTo(diamondSong), "mPlayBtn"));
    EXPECT_TRUE(record(diamondSong).getIsUnLock());
    EXPECT_EQ(gameData().getDiamondNum(), 0);
    EXPECT_EQ(startedSong(), diamondSong);

    // Each video starts the song and adds one try, but only the third opens the lock for good: the
    // tries go 1, 2, 3 and getIsUnLock stays false until 3.
    for (int video = 1; video <= 3; ++video) {
        openHome();
        ASSERT_TRUE(tapPart(*scrollTo(coinSongWithTries), "mPlayADBtn"));
        ASSERT_TRUE(watchVideoToEnd(game));
        EXPECT_EQ(startedSong(), coinSongWithTries);
        EXPECT_EQ(record(coinSongWithTries).getTryCount(), video);
        EXPECT_EQ(record(coinSongWithTries).getIsUnLock(), video == 3);
    }
    EXPECT_EQ(gameData().getAllUnlockAD(), 3);
}

TEST_F(Home, OneCoinShortAsksForCoinsAndChangesNothing)
{
    // One coin below the song's price of 300.
    gameData().setGlodNum(299, "test");
    openHome();
    int asked = 0;
    // Declared after the counter that its callback refers to, so the subscriptions are destroyed
    // before the counter is.
    Subscriptions listening;
    listening.on(notice::goldCreate, [&] { ++asked; });
    ASSERT_TRUE(tapPart(*scrollTo(coinDownload), "mPlayBtn"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(gameData().getGlodNum(), 299);
    EXPECT_FALSE(record(coinDownload).getIsUnLock());
    EXPECT_EQ(startedSong(), -1);
    ASSERT_TRUE(game.until("BuyCoins")); // the top bar offers coins
    game.wait(0.5);                      // its pop-in
    // This point near the corner lies beside the dialog, and a tap there closes it.
    game.tap(Vec2{10, 10});
    ASSERT_TRUE(game.untilGone("BuyCoins"));
    ASSERT_TRUE(tapPart(*rowInView(coinDownload), "mPlayBtn")); // the purchase's veil is gone
    EXPECT_EQ(asked, 2);
}

TEST_F(Home, AFailedDownloadLeavesTheSongOnItsList)
{
    openHome();
    game.set("network=off");
    ASSERT_TRUE(tapPart(*scrollTo(freeDownload), "mPlayBtn"));
    ASSERT_TRUE(game.until("DownLoadLayer"));
    EXPECT_TRUE(game.until([&] { return game.shows(getLocalString("code1")); }, 30));
    EXPECT_EQ(startedSong(), -1);
    // The song must still count as not downloaded, so that a later tap fetches it again.
    EXPECT_TRUE(gameData().IsNeedDownLoad(freeDownload, false));
}

TEST_F(Home, AStarGiftScrollsIntoViewAndOpens)
{
    record(10090).setCurStarCount(3);
    record(freeSong).setCurStarCount(2);
    openHome();
    game.wait(0.5);
    Node* box = nullptr;
    // Several rows may hold this picture, some of them scrolled away or covered. Only a box whose
    // centre is on show can be hit by the tap below, and of those the last one found is kept.
    for (Node* found : game.findAll("itemBanners/sy_l.png"))
        if (found->isShownAt(found->getWorldBox().centre())) box = found;
    ASSERT_NE(box, nullptr);
    game.tap(box);
    EXPECT_TRUE(game.until("BannersLiheDialog"));
    // The first of the five entries turns to 1 when its gift is taken; the other four stay
    // untaken.
    EXPECT_EQ(record(2011).getBannerRewardList(), "1,0,0,0,0");
}

TEST_F(Home, TheSearchFindsSongsAndLeavesNoRowsWhenEmptied)
{
    openHome();
    ASSERT_TRUE(game.tap("set"));
    game.wait(0.5);
    ASSERT_TRUE(game.tap(game.find<EditBox>()));
    game.type("ODE");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("Ode to Joy"));
    // Three backspaces remove the three letters typed, so the search runs on empty text.
    game.type("\b\b\b");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("Turkish March") || game.shows("Twinkle Twinkle")); // everything matches nothing
    game.type("\n");
    game.wait(0.5);
    const auto* results = game.find<SongResultTable>();
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->isShown());
    for (const SongSelectItem* row : game.findAll<SongSelectItem>())
        EXPECT_FALSE(row->isShown()) << row->getRecord()->getTrueName();
    EXPECT_TRUE(game.find("scrollview")->isShown());
}

TEST_F(Home, TheRecommendationComesAfterSixSongsAndItsVideoUnlocksForGood)
{
    // SetUp marked the day's pop-ups as shown; clearing this one sign lets the recommendation come
    // up by itself.
    gameData().setDailyPopSign(false, PopRecommendation);
    // Six is the smallest count for which the pop-up chain picks the recommendation; with five it
    // picks nothing.
    gameData().setCurDayPlaySongNum(6);
    openHome();
    auto* offer = game.find<HomeRecommendSong>();
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->getRecord(), nullptr);
    const int song = offer->getRecord()->getID();
    game.wait(0.5);
    ASSERT_TRUE(game.tap("mPlayADBtn"));
    ASSERT_TRUE(watchVideoToEnd(game));
    // One video is enough here, unlike a song with tries, which needs three.
    EXPECT_TRUE(record(song).getIsUnLock());
    EXPECT_TRUE(game.until([&] { return startedSong() == song; }));
    EXPECT_EQ(gameData().getRecommendDayCount(), 1);

    openHome();
    EXPECT_EQ(game.find<HomeRecommendSong>(), nullptr); // once a day
}

} // namespace
} // namespace kestrune
