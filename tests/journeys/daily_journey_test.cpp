#include "engine/core/wall_clock.h"
#include "game/play/game_scene.h"
#include "game/result/game_over_dialog.h"
#include "game/result/notes_chest.h"
#include "game/songs/song_record_manager.h"
#include "game/state/calendar.h"
#include "game/state/game_data.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"

#include <cstdlib>
#include <fmt/format.h>
#include <map>

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Gain = std::pair<int, int>; // coins, diamonds

/// Wednesday, 12 March 2025, 10:00 in UTC: inside the morning's race hours.
constexpr std::int64_t firstMorning = 1741773600;
constexpr int signInCoins[] = {200, 400, 0, 400, 0, 800, 1000};
constexpr int signInDiamonds[] = {0, 0, 5, 0, 5, 0, 10};

/// What the home scene and the result screen may open by themselves.
constexpr const char* popUpClasses[] = {"DailyChallengeDialog", "DailySignDialog", "NoteRaceDialog",
                                        "TurntableDialog",      "EggReward",       "TaskDialog",
                                        "HomeRecommendSong",    "EvaluationDialog"};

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

/// What the play field counted of a song that autoplay played to its end.
struct Played {
    int notes = 0;
    int score = 0;
};

/// Plays the song that a tap has just started as a player who hits every tile on the beat, up to the result
/// screen's buttons.
Played playThrough(Driver& game)
{
    const auto playing = [&game] {
        const auto* scene = game.find<GameScene>();
        return scene && scene->getBlockLayer() && !game.find<GameOverDialog>();
    };
    if (!game.until(playing, 30)) {
        ADD_FAILURE() << "no song started";
        return {};
    }
    const AutoplayResult played = autoplay(game);
    EXPECT_EQ(played.error, "");
    EXPECT_EQ(played.missed, 0);
    EXPECT_TRUE(game.until("GameOverDialog", 5));
    const Node* counter = game.find("mMusicLable");
    const Played result{counter ? std::atoi(textOf(*counter).c_str()) : -1, played.score};
    game.wait(3); // the stars, the coins, then the buttons
    return result;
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

/// The home scene shows the list where the last song stands; the side entries are on its first row, which stays
/// where it is once the list is at its top.
void scrollToTop(Driver& game)
{
    float last = -1;
    for (int drag = 0; drag < 12; ++drag) {
        const Node* entry = game.find("mDailyChallenge");
        const float top = entry ? entry->getWorldBox().top() : -1;
        if (entry && top == last) return;
        last = top;
        game.drag({360, 800}, {360, 100});
        game.wait(1);
    }
}

/// Free songs at the top of the list. Stars that they win count, and twelve let races begin.
constexpr std::string_view freeSongs[] = {"Ode to Joy", "Twinkle Twinkle", "Minuet in G", "Greensleeves"};

/// Taps the play button on the row of a song.
void tapRow(Driver& game, std::string_view title)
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

/// Plays a song from its row.
Played playRow(Driver& game, std::string_view title)
{
    tapRow(game, title);
    return playThrough(game);
}

/// What the result screen opened. The player opens a full notes chest, which pays one of the prizes of its kind.
std::vector<std::string> resultPopUps(Driver& game, Wallet& wallet)
{
    const std::vector<std::string> shown = popUps(game);
    const NotesChest chest = currentNotesChest();
    if (shown != std::vector<std::string>{"EggReward"} || !chest.isFull()) return shown;
    std::vector<Gain> prizes;
    for (int roll = 0; roll <= highestChestRoll(chest.kind); ++roll) {
        const ChestPrize prize = chestPrize(chest.kind, roll);
        prizes.emplace_back(prize.coins, prize.diamonds);
    }
    wallet.gained(game);
    game.tap(windowSize().at(0.5f, 0.6f));
    EXPECT_TRUE(game.untilGone("EggReward", 3));
    const Gain gained = wallet.gained(game);
    EXPECT_GE(std::ranges::count(prizes, gained), 1) << gained.first << " coins, " << gained.second << " diamonds";
    if (game.until("GiveSongDialog", 1)) {
        game.wait(0.5);
        game.tap("dialog/zsgm_bt_3.png");
        EXPECT_TRUE(game.untilGone("GiveSongDialog"));
    }
    return shown;
}

/// Claims the day's sign-in, which then opens the free wheel, and spins that. Answers what the sign-in paid.
Gain signInAndSpin(Driver& game, Wallet& wallet)
{
    wallet.gained(game);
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
    }

    /// Each day's launch comes a day after the last one: later than that run reached, as the fair-play check wants.
    void nextDay() { app.options.now += secondsPerDay; }

    Installation app;
};

/// What the player's own racer has scored.
int myRaceScore()
{
    for (int racer = 0; racer < 5; ++racer)
        if (const NoteRaceItem item = gameData().getNoteRaceFromIndex(racer); item.name == "me") return item.score;
    return -1;
}

TEST_F(EightDays, EachDailyFeaturePaysOnceAndThePopUpsComeOneAVisit)
{
    // Day 1: the guide song, the sign-in and the free wheel, the challenge and its doubled hour, the task, and a
    // race won.
    app.launch([](Driver& game) {
        GameData& data = gameData();
        Wallet wallet;
        playThrough(game); // the first launch goes straight into the guide song
        EXPECT_FALSE(data.getIsFirstGame());
        EXPECT_THAT(goHome(game), ElementsAre("DailyChallengeDialog")) << "after the first result of a run";
        game.tap("rank/close.png");

        // The second result shows the notes chest; the sign-in comes home after it.
        const Played twinkle = playRow(game, freeSongs[1]);
        EXPECT_THAT(resultPopUps(game, wallet), ElementsAre("EggReward"));
        game.tap("eggReward/guanbi.png");
        EXPECT_THAT(goHome(game), ElementsAre("DailySignDialog"));
        EXPECT_EQ(signInAndSpin(game, wallet), Gain(200, 0));

        // Two clears bring the rating.
        playRow(game, freeSongs[2]);
        EXPECT_THAT(resultPopUps(game, wallet), IsEmpty());
        EXPECT_THAT(goHome(game), ElementsAre("EvaluationDialog"));
        game.tap("dialog/zsgm_bt_3.png");

        // The fourth result fills the chest, which takes the task's place. 12 stars in a race hour start a race.
        playRow(game, freeSongs[3]);
        EXPECT_THAT(resultPopUps(game, wallet), ElementsAre("EggReward"));
        EXPECT_EQ(SongRecordManager::getInstance()->getStarAllCount(), 12);
        EXPECT_THAT(goHome(game), ElementsAre("NoteRaceDialog"));

        // The race's page has started its clock: the songs of the next 480 s count for the player. Its play button
        // starts the next song to play.
        const std::int64_t raceStart = data.getNoteRaceTime();
        game.wait(0.5);
        ASSERT_TRUE(game.tap("btnLabel")) << "the race's play button";
        int raceScore = playThrough(game).score;
        EXPECT_THAT(resultPopUps(game, wallet), ElementsAre("TaskDialog")) << "five songs today";
        wallet.gained(game);
        game.tap("mEvaluationBtn");
        EXPECT_EQ(wallet.gained(game), Gain(50, 0));
        EXPECT_THAT(goHome(game), IsEmpty());

        // Each challenge song keeps the notes that the field counted, doubled. The first fills the chest again, and
        // as the sixth song of the day it brings the song recommendation home. After the third the player dwells on
        // the result screen until the race's 300 s are up, and the home scene opens the race's page by itself.
        const std::vector<std::vector<std::string>> onResult = {{"EggReward"}, {}, {"EggReward"}};
        const std::vector<std::vector<std::string>> atHome = {{"HomeRecommendSong"}, {}, {"NoteRaceDialog"}};
        for (int song = 0; song < 3; ++song) {
            scrollToTop(game);
            game.tap("mDailyChallenge");
            ASSERT_TRUE(game.until("DailyChallengeDialog"));
            game.wait(0.5);
            game.tap("homeScene1/sy_bt_1.png");
            EXPECT_TRUE(data.getIsDailyChallengePlay());
            const Played challenge = playThrough(game);
            const int id = SongRecordManager::getInstance()->getCurPlaySong()->getID();
            EXPECT_THAT(data.getDailyChallengeSongStr(), HasSubstr(fmt::format("{}:{}", id, challenge.notes)));
            raceScore += challenge.score;
            EXPECT_EQ(resultPopUps(game, wallet), onResult[song]) << song;
            if (song == 2) game.skip(static_cast<double>(std::max<std::int64_t>(0, raceStart + 301 - nowSeconds())));
            EXPECT_EQ(goHome(game), atHome[song]) << song;
            if (song == 0) game.tap("dialog/zsgm_bt_3.png");
        }
        EXPECT_LE(nowSeconds() - raceStart, 480) << "every song counted for the race";
        EXPECT_FALSE(data.getNoteRaceShow()) << "over";
        EXPECT_EQ(data.getNoteRaceFromIndex(0).name, "me");
        EXPECT_EQ(myRaceScore(), raceScore);
        wallet.gained(game);
        game.tap("btnLabel");
        EXPECT_EQ(wallet.gained(game), Gain(0, 5));
        EXPECT_EQ(game.find("raceBtn"), nullptr);

        scrollToTop(game);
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

        int passNotes = data.getPassNote();
        const Played doubled = playRow(game, freeSongs[1]);
        EXPECT_EQ(doubled.notes, 2 * twinkle.notes) << "the hour doubles each note the field counts";
        EXPECT_EQ(data.getPassNote(), passNotes + 2 * doubled.notes) << "and the pass takes them twice";
        EXPECT_THAT(resultPopUps(game, wallet), ElementsAre("EggReward")) << "full again";
        EXPECT_THAT(goHome(game), IsEmpty());
        scrollToTop(game);
        wallet.gained(game);
        game.tap("taskBtn");
        ASSERT_TRUE(game.until("TaskDialog"));
        game.wait(0.5);
        game.tap("mEvaluationBtn");
        EXPECT_EQ(wallet.gained(game), Gain(100, 0));

        game.skip(secondsPerHour);
        EXPECT_EQ(data.getDailyChallengeRewardHaveTime(), 0);
        passNotes = data.getPassNote();
        EXPECT_EQ(playRow(game, freeSongs[1]).notes, twinkle.notes);
        EXPECT_EQ(data.getPassNote(), passNotes + twinkle.notes);
        EXPECT_THAT(resultPopUps(game, wallet), IsEmpty());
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

        const int score = playRow(game, freeSongs[2]).score;
        EXPECT_THAT(resultPopUps(game, wallet), ElementsAre("NoteRaceDialog"))
            << "the result screen's, before all else";
        EXPECT_EQ(myRaceScore(), score);
        game.tap(Vec2{40, 40});
        EXPECT_THAT(goHome(game), ElementsAre("DailyChallengeDialog"));
        game.tap("rank/close.png");
        // The rivals gain 50 to 100 points a minute each, and the player plays no more.
        game.skip(900);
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

    // Day 3: the task, from the day's first pop-up of it on, through its three milestones to its free song, which the
    // player then plays. The other pop-ups come one a visit, and the player closes or claims each.
    nextDay();
    app.launch([](Driver& game) {
        Wallet wallet;
        GameData& data = gameData();
        EXPECT_THAT(launchHome(game), ElementsAre("DailySignDialog"));
        EXPECT_EQ(signInAndSpin(game, wallet), Gain(0, 5));
        const auto claimTask = [&] {
            wallet.gained(game);
            game.tap("mEvaluationBtn");
            return wallet.gained(game);
        };
        const auto close = [&game](const std::string& popUp) {
            if (popUp == "EggReward") return game.tap("eggReward/guanbi.png");
            if (popUp == "DailyChallengeDialog") return game.tap("rank/close.png");
            if (popUp == "NoteRaceDialog" && game.find("btnLabel")) return game.tap("btnLabel");
            return game.tap("dialog/zsgm_bt_3.png");
        };
        std::map<int, Gain> taskPaid; // by the songs played today
        int played = 0;
        const auto answer = [&](const std::vector<std::string>& shown) {
            EXPECT_LE(shown.size(), 1u) << played;
            for (const std::string& popUp : shown)
                if (popUp == "TaskDialog")
                    taskPaid[played] = claimTask();
                else if (game.find(popUp))
                    close(popUp);
        };
        while (played < 12 && !game.find("GiveSongDialog")) {
            playRow(game, freeSongs[++played % 3]);
            answer(resultPopUps(game, wallet));
            answer(goHome(game));
            const int level = data.getTaskLevel();
            if (level > 0 && (played == level + 1 || played == level + 5)) {
                scrollToTop(game);
                game.tap("taskBtn");
                ASSERT_TRUE(game.until("TaskDialog"));
                game.wait(0.5);
                taskPaid[played] = claimTask();
            }
        }
        const int level = data.getTaskLevel();
        EXPECT_GE(level, 4) << "the task comes once four songs are played";
        EXPECT_EQ(taskPaid, (std::map<int, Gain>{{level, {50, 0}}, {level + 1, {100, 0}}, {level + 5, {0, 0}}}));
        ASSERT_TRUE(game.until("GiveSongDialog"));
        const int giftId = gameData().getTaskSongId();
        const SongRecordModel* gift = SongRecordManager::getInstance()->getRecord(giftId);
        ASSERT_NE(gift, nullptr);
        EXPECT_TRUE(gift->getIsUnLock());
        game.wait(0.5);
        ASSERT_TRUE(game.tap("mPlayADBtnTxt"));
        playThrough(game);
        EXPECT_EQ(SongRecordManager::getInstance()->getCurPlaySong()->getID(), giftId);
        EXPECT_EQ(gift->getCurStarCount(), 3);
        ++played;
        answer(resultPopUps(game, wallet));
        answer(goHome(game));
        scrollToTop(game);
        ASSERT_NE(game.find("mDailyChallenge"), nullptr);
        const Node* task = game.find("taskBtn");
        EXPECT_TRUE(!task || !task->isShown()) << "the task is done for the day";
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
