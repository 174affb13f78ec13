/*
 * Sends the game to the background and back and checks what that does to uploads and music. The
 * upload rule is tested by itself on plain facts, then through whole trips, where the host's
 * recorded calls show whether an upload began. Posts counts a notification that is expected once
 * per trip, whether or not the trip uploads or resumes music.
 */
#include "engine/audio/mixer.h"
#include "engine/core/notifications.h"
#include "engine/io/files.h"
#include "game/app/app_delegate.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "tests/support/journey.h"

#include <algorithm>

namespace kestrune {
namespace {

TEST(BackgroundUpload, NeedsThirtySecondsAPlayerIdAndMoreThan2048)
{
    // Each row after the first changes one fact of it. 30 s and 2049 pass where 29 s and 2048
    // fail, and the id "0" blocks the upload while an empty one does not.
    const std::pair<BackgroundFacts, bool> cases[] = {
        {{30, 2049, "p1"}, true}, {{29, 2049, "p1"}, false}, {{0, 2049, "p1"}, false}, {{30, 2049, "0"}, false},
        {{30, 2049, ""}, true},   {{30, 2048, "p1"}, false}, {{30, 0, "p1"}, false},
    };
    for (const auto& [facts, uploads] : cases)
        EXPECT_EQ(uploadsInBackground(facts), uploads)
            << facts.secondsSinceUpload << " s, " << facts.memory << ", '" << facts.playerId << "'";
}

/// Goes to the background and back, and counts the uploads that this started.
int tripToTheBackground(Driver& game)
{
    // Drops the calls recorded before the trip, so that only its own are counted.
    game.calls();
    game.background();
    game.wait(1);
    game.foreground();
    game.wait(0.1);
    const std::vector<HostCall> calls = game.calls();
    return static_cast<int>(std::ranges::count(calls, "saveRusKavenPlayerInfo", &HostCall::method));
}

/// Counts the posts of a notification.
struct Posts {
    explicit Posts(std::string_view name)
    {
        // The handler keeps a pointer to this object, so a Posts must stay where it was built.
        observer.on(name, [this] { ++count; });
    }

    int count = 0;
    Subscriptions observer;
};

TEST(LifeCycle, TheBackgroundUploadsChangedDataAtMostOnceInThirtySeconds)
{
    Driver game;
    const Posts songStates(notice::setGameSongState);
    const auto backendAnswered = [] {
        return gameData().getServerTime() > 29 && RuskavenClientLibrary::getInstance()->getRusKavenPlayerID() != "0";
    };
    // An id of "0" would block the upload, so the trips start only once the backend has given
    // another.
    ASSERT_TRUE(game.until(backendAnswered, 30));
    gameData().setHasDataChanged(false);
    EXPECT_EQ(tripToTheBackground(game), 0) << "nothing has changed";

    gameData().setHasDataChanged(true);
    EXPECT_EQ(tripToTheBackground(game), 1);
    // Set again, so that the zero comes from the time limit and not from unchanged data.
    gameData().setHasDataChanged(true);
    EXPECT_EQ(tripToTheBackground(game), 0) << "within 29 s of the last";
    game.wait(30);
    gameData().setHasDataChanged(true);
    EXPECT_EQ(tripToTheBackground(game), 1);
    EXPECT_EQ(songStates.count, 4);
}

TEST(LifeCycle, AReturnResumesTheSongsMusicUnlessADialogHoldsIt)
{
    Driver game{{.emptyScene = true}};
    const Posts songStates(notice::setGameSongState);
    const std::string music = files::fullPath("sfx/celebrate.mp3");
    for (const bool dialogOpen : {false, true}) {
        gameData().setIsStartGame(true);
        gameData().setIsOpenDialogAtc(dialogOpen);
        // Started anew in each round, so that the result of the trip before does not carry over.
        mixer().playMusic(music, true);
        tripToTheBackground(game);
        EXPECT_EQ(mixer().isMusicPlaying(), !dialogOpen);
    }
    gameData().setIsStartGame(false);
    mixer().playMusic(music, true);
    tripToTheBackground(game);
    EXPECT_FALSE(mixer().isMusicPlaying()) << "nothing plays on the home screen";
    EXPECT_EQ(songStates.count, 3);
}

} // namespace
} // namespace kestrune
