/*
 * Gives the home tests a driver that starts on an empty scene, so that a test can set balances,
 * records and flags before openHome shows the scene that reads them.
 */
#pragma once

#include "game/home/level_layer.h"
#include "game/home/rows/song_select_item.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/host_actions.h"
#include "tests/support/song_rows.h"
#include "tools/drive/screens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kestrune {

/// The home scene, with the day's pop-ups shown already.
class Home : public testing::Test {
protected:
    void SetUp() override
    {
        // Takes the slots as consecutive numbers, both ends included; a test that wants one pop-up
        // clears its sign before openHome.
        for (int slot = PopVip; slot <= PopNoteRace; ++slot)
            gameData().setDailyPopSign(true, slot);
    }
    void openHome()
    {
        ASSERT_EQ(openScreen(game, "HomeScene"), "");
        game.wait(0.5);
    }

    static SongRecordModel& record(int id) { return *SongRecordManager::getInstance()->getRecord(id); }
    static int startedSong()
    {
        // Gives -1 unless a song is both playing and current, so the result can be compared with
        // an id directly.
        const SongRecordManager& records = *SongRecordManager::getInstance();
        return records.getIsGamePlaying() && records.getCurPlaySong() ? records.getCurPlaySong()->getID() : -1;
    }

    SongSelectItem* rowInView(int id) const { return kestrune::rowInView(game, id); }
    SongSelectItem* scrollTo(int id) { return kestrune::scrollTo(game, id); }
    bool tapPart(Node& node, std::string_view name) { return kestrune::tapPart(game, node, name); }

    Driver game{{.emptyScene = true}};
};

} // namespace kestrune
