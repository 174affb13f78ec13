#include "engine/audio/mixer.h"
#include "engine/core/director.h"
#include "game/play/block_layer.h"
#include "game/play/block_row.h"
#include "game/play/play_field_rules.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/child_process.h"
#include "tools/drive/driver.h"

#include <gtest/gtest.h>
#include <map>

namespace kestrune {
namespace {

constexpr float rhythmOffset = 0.1f; ///< seconds, as the calibration page would set it
constexpr float slack = 0.002f;      ///< seconds: float sums over a minute of frames

/// The guide song on a bare play field, its notes' times in the music by row index.
struct GuideField {
    explicit GuideField(int fps) : game({.fps = fps, .emptyScene = true})
    {
        GameData& data = gameData();
        data.setTitleTime(rhythmOffset);
        const int id = data.getGuideSongId();
        SongRecordManager::getInstance()->setCurPlaySong(SongRecordManager::getInstance()->getRecord(id));
        SongManger& songs = *SongManger::getInstance();
        songs.loadSong(id);
        SongModel& song = *songs.getSong();
        double seconds = 0;
        int row = 1; // the start row has index 0, and the counter is 1 after it
        for (const auto& chapter : song.chapters)
            for (const auto& period : chapter->periods)
                for (const auto& note : period->mainNotes) {
                    if (!note->getIsEmpty()) noteTimes[++row] = seconds;
                    seconds += note->getTileLength() * 30 / song.getBPM();
                }
        songs.reset();
        const Size window = windowSize();
        field = BlockLayer::create(static_cast<int>(window.width), static_cast<int>(window.height), 4, 4, true);
        field->setDeleteLifeCallback([](int) { return true; });
        field->setGameStartCallback([](Object*) {});
        runningScene()->addChild(field);
        game.frame();
    }

    /// Frames until no chart row is left or `seconds` of play have passed; checks each row as it reaches the line.
    void playOn(float seconds)
    {
        const float judgeLine = field->getJudgeLine();
        while (!field->getRows().empty() && field->getPlayTime() < seconds) {
            game.frame();
            const double music = mixer().musicPosition();
            const double playTime = field->getPlayTime();
            if (playTime > 0.5f && mixer().isMusicPlaying()) {
                EXPECT_NEAR(music, playTime, slack) << "the music follows the rows";
            }
            for (BlockRow* row : field->getRows()) {
                const int index = row->getBlockRowIndex();
                if (!noteTimes.contains(index) || row->getPositionY() > judgeLine || reached.contains(index)) continue;
                reached[index] = field->getLineTime(*row);
                EXPECT_NEAR(reached[index], noteTimes[index] + rhythmOffset, slack) << "row " << index;
            }
            nearest(judgeLine);
        }
    }

    /// The grade each row would get in the frame that leaves it nearest the line.
    void nearest(float judgeLine)
    {
        for (BlockRow* row : field->getRows()) {
            const float distance = std::abs(row->getPositionY() - judgeLine);
            auto [entry, added] = closest.try_emplace(row->getBlockRowIndex(), distance);
            if (!added && distance < entry->second) entry->second = distance;
        }
    }

    Driver game;
    Ref<BlockLayer> field;
    std::map<int, double> noteTimes;
    std::map<int, double> reached;
    std::map<int, float> closest;
};

TEST(FieldSync, EveryRowReachesTheLineAsItsNoteSoundsAndCanBeHitPerfectlyAtAnyFrameRate)
{
    for (const int fps : {30, 60, 144})
        inChildProcess([fps] {
            SCOPED_TRACE(fps);
            GuideField guide(fps);
            gameData().setIsFirstGame(false);
            ASSERT_GT(guide.noteTimes.size(), 6u);
            ASSERT_TRUE(guide.field->startGame());
            guide.playOn(600);
            EXPECT_EQ(guide.reached.size(), guide.noteTimes.size());
            // A touch in the frame after the one that leaves a row nearest the line is graded by that position.
            const float line = guide.field->getJudgeLine();
            const float rowHeight = windowSize().height / 4;
            for (const auto& [index, distance] : guide.closest)
                EXPECT_EQ(play_field::gradeAt(line + distance, line, rowHeight), CLICK_EVENT_TYPE::Perfect) << index;
        });
}

TEST(FieldSync, AfterAHaltAndAForgivenMissTheMusicIsSoughtBackToTheRows)
{
    GuideField guide(60);
    ASSERT_TRUE(gameData().getIsFirstGame());
    ASSERT_TRUE(guide.field->startGame());
    // Nobody touches: the first game forgives the first miss, lifts the rows and halts.
    for (int frame = 0; frame < 60 * 30 && guide.field->isRunning(); ++frame)
        guide.game.frame();
    ASSERT_FALSE(guide.field->isRunning());
    const double haltedAt = guide.field->getPlayTime();
    EXPECT_GT(mixer().musicPosition(), haltedAt + 0.05) << "the rows went back, the music did not";
    guide.game.wait(3);
    ASSERT_TRUE(guide.field->startGame());
    EXPECT_TRUE(gameData().getIsStartGame()) << "a return from the background resumes the music";
    guide.game.wait(0.6);
    EXPECT_NEAR(mixer().musicPosition(), guide.field->getPlayTime(), slack);
}

} // namespace
} // namespace kestrune
