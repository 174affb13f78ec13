#include "game/result/game_over_dialog.h"
#include "game/songs/song_record_manager.h"
#include "game/state/calendar.h"
#include "game/state/game_data.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"

#include <cstdlib>
#include <map>

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Gain = std::pair<int, int>; // coins, diamonds

/// Wednesday, 12 March 2025, 10:00 in UTC: inside the morning's race hours.
constexpr std::int64_t firstMorning = 1741773600;
constexpr int signInCoins[] = {200, 400, 0, 400, 0, 800, 1000};
constexpr int signInDiamonds[] = {0, 0, 5, 0, 5, 0, 10};

/// What the home scene and the result screen may open by themselves.
constexpr const char* popUpClasses[] = {"DailyChallengeDialog", "DailySignDialog", "NoteRaceDialog",
                                        "TurntableDialog",      "EggReward",       "TaskDialog",
                                        "EvaluationDialog"};

std::vector<std::string> popUps(Driver& game)
{
    std::vector<std::string> shown;
    for (const char* name : popUpClasses)
        for (const Node* node : game.findAll(name))
            if (node->getParent()) shown.emplace_back(name);
    return shown;
}

/// The coins and the diamonds gained since the last time of asking, once every fly-in has landed.
class Wallet {
public:
    Gain gained(Driver& game)
    {
        EXPECT_TRUE(game.untilGone("CollectRewardDialog", 15));
        const Gain now{gameData().getGlodNum(), gameData().getDiamondNum()};
        const Gain before = std::exchange(mLast, now);
        return {now.first - before.first, now.second - before.second};
    }

private:
    Gain mLast{gameData().getGlodNum(), gameData().getDiamondNum()};
};

struct Result {
    int stars = 3;
    int notes = 10;
    int score = 100;
};

/// Until the play screen is here, this stands in for it: the song that a tap has started ends with the result given,
/// which the song's record and the game state keep as the play field leaves them, and the result screen follows on
/// a scene of its own.
void finishSong(Driver& game, Result result = {})
{
    GameData& data = gameData();
    SongRecordManager& records = *SongRecordManager::getInstance();
    ASSERT_TRUE(game.until([&] { return records.getIsGamePlaying(); })) << "no song started";
    records.setIsGamePlaying(false);
    if (data.getDailyChallengeRewardHaveTime() > 0) {
        data.setNoteDouble(true);
        data.setVANoteDouble(true);
    }
    records.saveBestStarCount(records.getCurPlaySong()->getID(), result.stars);
    data.setGameOverData(result.stars, static_cast<float>(result.score), false, false, 0, 0);
    data.setNoteNumberCache(data.getNoteDouble() ? 2 * result.notes : result.notes);
    director().replaceScene(make<Scene>());
    game.frame();
    addToScene(GameOverDialog::create(), 999);
    game.wait(3);
}

/// The home button of the result screen, and what the home scene then opens by itself.
std::vector<std::string> goHome(Driver& game)
{
    EXPECT_THAT(popUps(game), IsEmpty());
    EXPECT_TRUE(game.untilGone("CollectRewardDialog"));
    EXPECT_TRUE(game.tap("mBackHomeBtn"));
    EXPECT_TRUE(game.until("HomeScene"));
    game.wait(4);
    return popUps(game);
}

std::vector<std::string> launchHome(Driver& game)
{
    EXPECT_TRUE(game.until("HomeScene", 20));
    game.wait(4);
    return popUps(game);
}

/// The home scene shows the list where the last song stands; the side entries are on its first row.
void scrollToTop(Driver& game)
{
    const auto atTop = [&game] {
        const Node* entry = game.find("mDailyChallenge");
        return entry && entry->getWorldBox().top() < windowSize().height;
    };
    for (int drag = 0; drag < 12 && !atTop(); ++drag)
        game.drag({360, 800}, {360, 100});
    game.wait(1);
}

/// Free songs at the top of the list. Stars that they win count, and twelve let races begin.
constexpr std::string_view freeSongs[] = {"Ode to Joy", "Twinkle Twinkle", "Minuet in G", "Greensleeves"};

/// Taps the play button on the row of a song.
void playSong(Driver& game, std::string_view title)
{
    scrollToTop(game);
    for (int drag = 0; drag < 4; ++drag) {
        for (const Node* node : game.findAll())
            if (textOf(*node) == title && node->getParent())
                if (Node* play = node->getParent()->getChildByName("mPlayBtn"); play && game.tap(play)) return;
        game.drag({360, 300}, {360, 600});
        game.wait(1);
    }
    FAIL() << "no row of " << title;
}

/// Claims the day's sign-in, which then opens the free wheel, and spins that. Answers what the sign-in paid.
Gain signInAndSpin(Driver& game, Wallet& wallet)
{
    game.tap("mRewardBtn");
    const Gain signIn = wallet.gained(game);
    EXPECT_TRUE(game.until("TurntableDialog"));
    game.wait(0.5);
    game.tap("turntableDialog/button.png");
    EXPECT_TRUE(game.untilGone("TurntableDialog", 20));
    const Gain prizes[] = {{100, 0}, {200, 0}, {400, 0}, {500, 0}, {0, 2}, {0, 5}, {0, 10}};
    const Gain wheel = wallet.gained(game);
    EXPECT_EQ(std::ranges::count(prizes, wheel), 1) << wheel.first << " coins, " << wheel.second << " diamonds";
    EXPECT_TRUE(gameData().getTurntableDailyFree());
    return signIn;
}

class EightDays : public testing::Test {
protected:
    EightDays()
    {
        setenv("TZ", "UTC", 1);
        tzset();
        app.options.fps = 30;
        app.options.now = firstMorning;
        // The guide song of the first launch needs the play screen, which is not here yet.
        app.withStore([](KeyValueStore& saved) {
            saved.setBool("save_game_FirstGame", false);
            saved.commit();
        });
    }

    /// Each day's launch comes a day after the last one: later than that run reached, as the fair-play check wants.
    void nextDay() { app.options.now += secondsPerDay; }

    Installation app;
};

TEST_F(EightDays, EachDailyFeaturePaysOnceAndThePopUpsComeOneAVisit)
{
    // Day 1: the sign-in and the free wheel, the challenge and its doubled hour, the task, and a race won.
    app.launch([](Driver& game) {
        Wallet wallet;
        GameData& data = gameData();
        EXPECT_THAT(launchHome(game), ElementsAre("DailySignDialog"));
        EXPECT_EQ(signInAndSpin(game, wallet), Gain(200, 0));

        // On the result screen: the chest from the second result, the task from the fourth song of the day. At home:
        // the challenge after the first result, the rating after two clears, the race once 12 stars are won in a
        // race hour.
        const std::vector<std::vector<std::string>> onResult = {{}, {"EggReward"}, {}, {"TaskDialog"}};
        const std::vector<std::vector<std::string>> atHome = {
            {"DailyChallengeDialog"}, {"EvaluationDialog"}, {}, {"NoteRaceDialog"}};
        const char* const closeButtons[] = {"rank/close.png", "dialog/zsgm_bt_3.png", "", "dialog/zsgm_bt_3.png"};
        for (int song = 0; song < 4; ++song) {
            playSong(game, freeSongs[song]);
            finishSong(game);
            EXPECT_EQ(popUps(game), onResult[song]) << song;
            if (song == 1) game.tap("eggReward/guanbi.png");
            if (song == 3) {
                wallet.gained(game);
                game.tap("mEvaluationBtn");
                EXPECT_EQ(wallet.gained(game), Gain(50, 0));
            }
            EXPECT_EQ(goHome(game), atHome[song]) << song;
            if (*closeButtons[song]) game.tap(closeButtons[song]);
        }
        EXPECT_EQ(SongRecordManager::getInstance()->getStarAllCount(), 12);

        for (int song = 0; song < 3; ++song) {
            scrollToTop(game);
            game.tap("mDailyChallenge");
            ASSERT_TRUE(game.until("DailyChallengeDialog"));
            game.wait(0.5);
            game.tap("homeScene1/sy_bt_1.png");
            EXPECT_TRUE(data.getIsDailyChallengePlay());
            finishSong(game, {.score = song == 0 ? 5000 : 100});
            EXPECT_THAT(goHome(game), IsEmpty()) << song;
        }
        EXPECT_EQ(data.getNoteRaceFromIndex(0).name, "me");
        scrollToTop(game);
        wallet.gained(game);
        game.tap("mDailyChallenge");
        ASSERT_TRUE(game.until("ActivityRewardDialog"));
        EXPECT_EQ(data.getDailyChallengeRewardTime(), 0);
        game.wait(1);
        game.tap(Vec2{40, 40});
        EXPECT_EQ(data.getDailyChallengeRewardHaveTime(), secondsPerHour);
        EXPECT_TRUE(game.until("timeLableBgNew"));
        EXPECT_EQ(wallet.gained(game), Gain(0, 0));
        game.tap("rank/close.png");
        ASSERT_TRUE(game.untilGone("DailyChallengeDialog"));
        game.tap("mDailyChallenge");
        EXPECT_TRUE(game.until("timeLableBgNew"));
        game.wait(0.5);
        EXPECT_EQ(game.find("ActivityRewardDialog"), nullptr) << "once";
        game.tap("rank/close.png");
        ASSERT_TRUE(game.untilGone("DailyChallengeDialog"));

        const int passNotes = data.getPassNote();
        playSong(game, freeSongs[0]);
        finishSong(game);
        EXPECT_EQ(data.getPassNote(), passNotes + 40) << "notes doubled by the hour, and the pass takes them twice";
        EXPECT_THAT(goHome(game), IsEmpty());
        scrollToTop(game);
        wallet.gained(game);
        game.tap("taskBtn");
        ASSERT_TRUE(game.until("TaskDialog"));
        game.wait(0.5);
        game.tap("mEvaluationBtn");
        EXPECT_EQ(wallet.gained(game), Gain(100, 0));

        game.skip(300);
        scrollToTop(game);
        wallet.gained(game);
        game.tap("raceBtn");
        ASSERT_TRUE(game.until("NoteRaceDialog"));
        game.wait(0.5);
        EXPECT_FALSE(data.getNoteRaceShow()) << "over";
        game.tap("btnLabel");
        EXPECT_EQ(wallet.gained(game), Gain(0, 5));
        EXPECT_EQ(game.find("raceBtn"), nullptr);

        game.skip(secondsPerHour);
        EXPECT_EQ(data.getDailyChallengeRewardHaveTime(), 0);
        playSong(game, freeSongs[1]);
        finishSong(game);
        EXPECT_EQ(data.getPassNote(), passNotes + 40 + 10);
        EXPECT_THAT(goHome(game), IsEmpty());
    });

    // Day 2: a race lost, and the star banner's first gift.
    nextDay();
    app.launch([](Driver& game) {
        Wallet wallet;
        GameData& data = gameData();
        EXPECT_THAT(launchHome(game), ElementsAre("DailySignDialog"));
        EXPECT_EQ(signInAndSpin(game, wallet), Gain(400, 0));
        EXPECT_TRUE(data.getNoteRaceShow()) << "a new race, a day after the last";

        playSong(game, freeSongs[2]);
        finishSong(game, {.score = 10});
        EXPECT_THAT(popUps(game), ElementsAre("NoteRaceDialog")) << "the result screen's, before all else";
        game.tap(Vec2{40, 40});
        EXPECT_THAT(goHome(game), ElementsAre("DailyChallengeDialog"));
        game.tap("rank/close.png");
        game.skip(301);
        scrollToTop(game);
        wallet.gained(game);
        game.tap("raceBtn");
        ASSERT_TRUE(game.until("NoteRaceDialog"));
        game.wait(0.5);
        EXPECT_NE(data.getNoteRaceFromIndex(0).name, "me");
        EXPECT_EQ(game.find("btnLabel"), nullptr) << "nothing to claim";
        game.tap("dialog/zsgm_bt_3.png");
        EXPECT_TRUE(game.untilGone("NoteRaceDialog"));
        EXPECT_EQ(wallet.gained(game), Gain(0, 0));

        scrollToTop(game);
        const std::size_t gifts = game.findAll("itemBanners/sy_l.png").size();
        EXPECT_GE(gifts, 2u) << "12 stars or more";
        ASSERT_TRUE(game.tap("itemBanners/sy_l.png"));
        EXPECT_EQ(wallet.gained(game), Gain(100, 1));
        game.wait(1);
        game.tap("dialog/zsgm_bt_3.png");
        EXPECT_EQ(wallet.gained(game), Gain(0, 0)) << "closing only flies what was paid";
        game.wait(1);
        EXPECT_EQ(game.findAll("itemBanners/sy_l.png").size(), gifts - 1);
    });

    // Day 3: nine songs see the task through to its free song.
    nextDay();
    app.launch([](Driver& game) {
        Wallet wallet;
        EXPECT_THAT(launchHome(game), ElementsAre("DailySignDialog"));
        EXPECT_EQ(signInAndSpin(game, wallet), Gain(0, 5));
        const std::map<int, Gain> taskPays = {{4, {50, 0}}, {5, {100, 0}}, {9, {0, 0}}};
        for (int played = 1; played <= 9; ++played) {
            playSong(game, freeSongs[played % 3]);
            finishSong(game);
            wallet.gained(game);
            const std::vector<std::string> onResult = popUps(game);
            ASSERT_LE(onResult.size(), 1u) << played;
            if (played == 4) {
                EXPECT_THAT(onResult, ElementsAre("TaskDialog"));
            }
            for (const std::string& popUp : onResult)
                game.tap(popUp == "EggReward"    ? "eggReward/guanbi.png"
                         : popUp == "TaskDialog" ? "mEvaluationBtn"
                                                 : "dialog/zsgm_bt_3.png");
            const std::vector<std::string> atHome = goHome(game);
            ASSERT_LE(atHome.size(), 1u) << played;
            for (const std::string& popUp : atHome)
                game.tap(popUp == "DailyChallengeDialog" ? "rank/close.png" : "dialog/zsgm_bt_3.png");
            if (played == 5 || played == 9) {
                scrollToTop(game);
                game.tap("taskBtn");
                ASSERT_TRUE(game.until("TaskDialog"));
                game.wait(0.5);
                game.tap("mEvaluationBtn");
            }
            if (taskPays.contains(played)) {
                EXPECT_EQ(wallet.gained(game), taskPays.at(played)) << played;
            }
        }
        ASSERT_TRUE(game.until("GiveSongDialog"));
        const SongRecordModel* gift = SongRecordManager::getInstance()->getRecord(gameData().getTaskSongId());
        ASSERT_NE(gift, nullptr);
        EXPECT_TRUE(gift->getIsUnLock());
        game.wait(0.5);
        game.tap("dialog/zsgm_bt_3.png");
        EXPECT_TRUE(game.untilGone("GiveSongDialog"));
        EXPECT_FALSE(game.find("taskBtn")->isVisible());
    });

    // Days 4 to 8: the sign-in pays the rest of its week, then starts over; the free wheel comes back each day.
    for (int day = 3; day <= 7; ++day) {
        nextDay();
        app.launch([day](Driver& game) {
            Wallet wallet;
            EXPECT_THAT(launchHome(game), ElementsAre("DailySignDialog")) << day;
            EXPECT_EQ(signInAndSpin(game, wallet), Gain(signInCoins[day % 7], signInDiamonds[day % 7]));
            EXPECT_FALSE(gameData().getIsCheater());
        });
    }
    app.withStore([](KeyValueStore& saved) { EXPECT_EQ(saved.getInt("mDailySignNumber"), 1); });
}

} // namespace
} // namespace kestrune
