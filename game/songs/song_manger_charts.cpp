/*
 * Selects the current song, loads its charts and hands out their tiles. loadSong sets mSong, on
 * which the tile methods and reset then work. A classic chart is walked with three nested cursors
 * for chapter, period and note, which are stored in the models themselves and must be rewound
 * before a replay. New-format blocks are fetched by position and need no cursor. The number of
 * songs that keep charts in memory is bounded, and the one loaded longest ago gives way first.
 */
#include "engine/io/files.h"
#include "game/songs/block_chart.h"
#include "game/songs/classic_chart.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

#include <algorithm>

namespace kestrune {

void SongManger::loadSong(int id)
{
    const auto found = std::ranges::find(mCatalogue.songs, id, &SongModel::getID);
    // An unknown id leaves no current song, and both nextTile methods then answer null.
    mSong = found == mCatalogue.songs.end() ? nullptr : *found;
    if (!mSong) return;
    keepChartOf(*mSong);
    if (isNewSongJson(id)) loadSong_New();

    const std::string path = "song/" + std::to_string(id) + "_all";
    // Loading the same song twice in a row only rewinds it. For songs A, B, A the last path is
    // B's, so A's classic chart is read again.
    if (mSong->getIsSongLoaded()) {
        reset();
        if (path == mLastChartPath) return;
    }
    mLastChartPath = path;
    mSong->setIsVBRSong(std::ranges::count(mCatalogue.vbrSongIds, id) > 0);
    // If the file is missing or cannot be parsed, a song that was not loaded yet stays marked so,
    // and the next call tries again.
    if (!files::exists(path) || !readClassicChart(*mSong, files::read(path).value_or(""))) return;
    mIsSongFinished = false;
    mSong->setIsSongLoaded(true);
}

void SongManger::keepChartOf(SongModel& song)
{
    // Taking the song out first keeps it listed once and moves it to the back, where it is the
    // last to give way.
    std::erase(mCharted, &song);
    mCharted.push_back(&song);
    if (mCharted.size() <= chartsKept) return;
    // Refers to the model and not to the list's element, so it stays valid after the erase.
    SongModel& oldest = *mCharted.front();
    mCharted.erase(mCharted.begin());
    oldest.chapters.clear();
    oldest.blocks.clear();
    // Must go with the cleared chapters, or loadSong would take the empty chart for a loaded one.
    oldest.setIsSongLoaded(false);
}

void SongManger::loadSong_New()
{
    // Blocks from an earlier load are reused until keepChartOf clears them.
    if (!mSong->blocks.empty()) return;
    BlockChart chart = getBlockAttribute(std::to_string(mSong->getID()) + "_n.mc");
    mSong->blocks = std::move(chart.blocks);
    mSong->setNewBPM(chart.tempo);
    mSong->setTilesNewNum(chart.rows);
    mSong->setIsNewSongJson(true);
}

void SongManger::randomSongData()
{
    constexpr int deviceSongId = 5005;
    // Takes the place of whatever song loadSong selected just before; the catalogue's own model is
    // not changed.
    mSong = mCustomSong;
    mSong->setIndex(deviceSongId);
    mSong->setID(deviceSongId);
    mSong->setBPM(gameData().getLocalMusicBpm());
    mSong->setIconType(1);
    mSong->setSongType(1);
    gameData().setMyBlockNumber(generateChart(*mSong, gameData().getLocalMusicDuration() / 1000));
}

SongNoteModel* SongManger::nextTile()
{
    // These checks also keep the lengths used as divisors below from being 0.
    if (mIsSongFinished || !mSong || mSong->getCurChapterIndex() >= mSong->getChapterLength()) return nullptr;
    SongChapterModel& chapter = *mSong->chapters[mSong->getCurChapterIndex()];
    if (chapter.getCurPeriodIndex() >= chapter.getPeriodLength()) return nullptr;
    SongPeriodModel& period = *chapter.periods[chapter.getCurPeriodIndex()];
    if (period.getCurMainIndex() >= period.getMainLength()) return nullptr;

    SongNoteModel* note = period.mainNotes[period.getCurMainIndex()];
    // A wrap to 0 carries into the next cursor. In a period of three notes, index 2 hands out the
    // last note, returns to 0 and moves the period on.
    period.setCurMainIndex((period.getCurMainIndex() + 1) % period.getMainLength());
    if (period.getCurMainIndex() != 0) return note;
    chapter.setCurPeriodIndex((chapter.getCurPeriodIndex() + 1) % chapter.getPeriodLength());
    if (chapter.getCurPeriodIndex() != 0) return note;
    mSong->setCurChapterIndex(mSong->getCurChapterIndex() + 1);
    // The chapter index does not wrap. The last note is still returned while the song is marked
    // finished, and the call after it gets null.
    mIsSongFinished = mSong->getCurChapterIndex() >= mSong->getChapterLength();
    return note;
}

BlockAttribute* SongManger::nextTile(int position, int mode) const
{
    const bool exists = mSong && mode == 0 && position >= 0 && position < std::ssize(mSong->blocks);
    return exists ? mSong->blocks[position].get() : nullptr;
}

void SongManger::reset()
{
    mIsSongFinished = false;
    if (!mSong) return;
    mSong->setCurChapterIndex(0);
    for (const auto& chapter : mSong->chapters) {
        chapter->setCurPeriodIndex(0);
        for (const auto& period : chapter->periods)
            period->setCurMainIndex(0);
    }
}

} // namespace kestrune
