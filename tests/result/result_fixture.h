/*
 * Gives the result tests a running game, the guide song as the current one, and helpers that show
 * a result and measure what it paid. Gains are counted from the balances at the start of the test,
 * so they add up over several results.
 */
#pragma once

#include "game/result/game_over_dialog.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"

namespace kestrune {

/// An empty scene in which the guide song has just been played.
class AfterASong : public testing::Test {
protected:
    AfterASong() { records.setCurPlaySong(records.getRecord(data.getGuideSongId())); }

    GameOverDialog* showResult(int stars, int notes = 0, int bonusCoins = 0)
    {
        // The result and its notes must be stored before the dialog is created, since create() is
        // given neither.
        data.setGameOverData(stars, 99.9f, false, false, 0, bonusCoins);
        data.setNoteNumberCache(notes);
        return addToScene(GameOverDialog::create(), 999);
    }

    void leaveTheScene()
    {
        director().replaceScene(make<Scene>());
        game.wait(3);
    }

    int coinsGained() const { return data.getGlodNum() - startCoins; }
    int diamondsGained() const { return data.getDiamondNum() - startDiamonds; }

    // Members are initialised in this order: the driver comes before the references into the game,
    // and those before the starting balances read through them.
    Driver game{{.emptyScene = true}};
    GameData& data = gameData();
    SongRecordManager& records = *SongRecordManager::getInstance();
    const int startCoins = data.getGlodNum();
    const int startDiamonds = data.getDiamondNum();
};

} // namespace kestrune
