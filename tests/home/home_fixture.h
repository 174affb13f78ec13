#pragma once

#include "game/home/level_layer.h"
#include "game/home/rows/song_select_item.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/host_actions.h"
#include "tools/drive/screens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kestrune {

/// The home scene, with the day's pop-ups shown already.
class Home : public testing::Test {
protected:
    void SetUp() override
    {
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
        const SongRecordManager& records = *SongRecordManager::getInstance();
        return records.getIsGamePlaying() && records.getCurPlaySong() ? records.getCurPlaySong()->getID() : -1;
    }

    /// The song's row, when all of it is in view.
    SongSelectItem* rowInView(int id) const
    {
        for (SongSelectItem* row : game.findAll<SongSelectItem>()) {
            if (!row->getRecord() || row->getRecord()->getID() != id) continue;
            const Rect box = row->getWorldBox();
            const float x = box.centre().x;
            if (row->isShownAt({x, box.bottom() + 2}) && row->isShownAt({x, box.top() - 2})) return row;
        }
        return nullptr;
    }
    /// Drags the list to its top, and then up until the song's row is in view.
    SongSelectItem* scrollTo(int id)
    {
        for (int drag = 0; drag < 60; ++drag) {
            if (SongSelectItem* row = rowInView(id)) return row;
            const bool towardsTop = drag < 15;
            game.drag({360, towardsTop ? 900.f : 500.f}, {360, towardsTop ? 300.f : 800.f}, 0.2);
            game.wait(0.6);
        }
        return nullptr;
    }
    /// A descendant of the node by name.
    static Node* part(Node& node, std::string_view name)
    {
        for (const Ref<Node>& child : node.getChildren()) {
            if (child->getName() == name) return child.get();
            if (Node* found = part(*child, name)) return found;
        }
        return nullptr;
    }
    bool tapPart(Node& node, std::string_view name)
    {
        Node* found = part(node, name);
        return found && game.tap(found);
    }

    Driver game{{.emptyScene = true}};
};

} // namespace kestrune
