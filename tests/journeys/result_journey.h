#pragma once

#include "game/play/game_scene.h"
#include "game/result/game_over_dialog.h"
#include "game/result/game_relive_dialog_new.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"

namespace kestrune {

/// One install, played song by song to the result screen and its offers.
class EndOfSong : public testing::Test {
protected:
    /// Launches as a player who played the guide song in an earlier launch, and plays on from the home scene.
    void launchAtHome(const std::function<void(Driver&)>& play) const
    {
        app.playedBefore();
        relaunch(play);
    }

    /// Launches the game again as it was left, and plays on from the home scene.
    void relaunch(const std::function<void(Driver&)>& play) const
    {
        app.launch([&](Driver& game) {
            ASSERT_TRUE(game.until("HomeScene", 30));
            play(game);
        });
    }

    Installation app;
};

/// Plays a few seconds of the song on screen, then stops touching, so that a row goes by. False when the revive
/// offer does not come.
inline bool loseSong(Driver& game)
{
    constexpr double playedSeconds = 5;
    return !autoplay(game, 0, playedSeconds).error.empty() && game.until("relive", 5);
}

/// The key of the revive offer, drawn as a tile in the second lane.
inline void tapReviveKey(Driver& game)
{
    game.tap(windowSize().at(0.375f, 0.35f));
}

/// Autoplays the rest of the song and waits for the result screen's buttons.
inline bool playToTheResult(Driver& game)
{
    if (!autoplay(game).error.empty() || !game.until("GameOverDialog", 5)) return false;
    game.wait(2.5);
    return true;
}

/// Closes the pop-up of the day that the result screen may show over its buttons.
inline bool closeDailyPopUp(Driver& game)
{
    for (const auto& [popUp, close] : {std::pair{"EggReward", "eggReward/guanbi.png"},
                                       {"TaskDialog", "dialog/zsgm_bt_3.png"},
                                       {"NoteRaceDialog", "dialog/zsgm_bt_3.png"}})
        if (game.find(popUp)) return game.tap(close) && game.untilGone(popUp, 1);
    return true;
}

/// What the top bar in front says of the player's coins.
inline std::string shownCoins(const Driver& game)
{
    if (const Node* box = game.find("mGoldBg"))
        for (const Ref<Node>& child : box->getChildren())
            if (std::string text = textOf(*child); !text.empty()) return text;
    return {};
}

inline SongRecordModel& recordOf(int songId)
{
    return *SongRecordManager::getInstance()->getRecord(songId);
}

} // namespace kestrune
