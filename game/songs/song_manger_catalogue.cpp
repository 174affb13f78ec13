/*
 * Builds the song catalogue from CSV tables and answers lookups by id. The instance reads genres,
 * songs and VBR ids in that order, then sorts the top places that the song rows left behind. Each
 * song row goes cell by cell through one switch on the column number, which fills the model and
 * also feeds the shared lists of new-format charts and top places. The models are also entered in
 * mEveryEntry, which a reset leaves alone while it replaces the catalogue.
 */
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "game/platform/function_library.h"
#include "game/songs/song_manger.h"
#include "game/state/csv_helper.h"
#include "game/state/game_data.h"
#include "game/state/text.h"
#include "game/ui/multi_language_manager.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr int idColumn = 1;

// Reads the number at the start of the cell: "120.5x" gives 120.5 and text without a number gives
// 0. Infinity, NaN and values too large for a float, such as "1e50", give 0 as well.
float leadingFloat(const std::string& cell)
{
    const float value = std::strtof(cell.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

/// Some columns are read as decimals and cut, so "1e1" is 10 there and 1 elsewhere.
int leadingNumber(const std::string& cell)
{
    // NaN is sorted out first because clamp would let it through, and casting it to int is
    // undefined. The clamp does the same service for large values, so "1e20" becomes INT32_MAX;
    // "2.9" is cut to 2.
    const double value = std::strtod(cell.c_str(), nullptr);
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

bool isHalloweenSong(int id)
{
    return id >= 1221 && id <= 1223;
}

} // namespace

SongManger* SongManger::getInstance()
{
    static SongManger* instance = nullptr;
    if (!instance) GameData::getInstance(); // its loading may come back here
    // Tested again because the call above may have come back here and built the instance already.
    // Without this test a second one would replace it.
    if (!instance) {
        // The pointer is set before the tables are read, so a getInstance call made during the
        // reading gets this object and does not start over.
        instance = new SongManger;
        instance->readCatalogue();
    }
    return instance;
}

void SongManger::resetAll()
{
    // The current song goes together with the catalogue; it would otherwise point at a model that
    // is no longer listed.
    mSong = nullptr;
    mIsSongFinished = false;
    mLastChartPath.clear();
    mLastMusic = {};
    mCatalogue = {};
    readCatalogue();
}

void SongManger::readCatalogue()
{
    readGenres();
    readSongs();
    readVbrIds();
    // Has to follow readSongs, which collects the places that are sorted here.
    initTopVector();
    // The model for device music is kept apart from the song list, so loadSong cannot find it by
    // id.
    mCustomSong = make<SongModel>();
    mEveryEntry.emplace_back(mCustomSong);
}

void SongManger::readGenres()
{
    GCCsvHelper table;
    table.openAndResolveFile("data/sort_list.csv");
    for (int row = 1; row < table.rowCount(); ++row) {
        SongSortModel* genre = mCatalogue.genres.emplace_back(make<SongSortModel>());
        mEveryEntry.emplace_back(genre);
        genre->setIndex(table.getInt(row, 0));
        genre->setID(table.getInt(row, 1));
        genre->setName(table.getData(row, 2));
        genre->setImgPath(table.getData(row, 3));
    }
}

void SongManger::readSongs()
{
    GCCsvHelper table;
    const std::string remote = files::writablePath() + "data/song_list.csv";
    // The tests run from left to right, so the downloaded list is opened for checking only when it
    // is wanted and present.
    const bool useRemote = FunctionLibrary::getInstance()->useRemoteSongList() &&
                           gameData().isHaveFile("data/", "song_list.csv", true) && isValidSongListConfig(remote);
    // Falls back in steps: the downloaded list, then the variant for this channel, country or
    // language, then the common list. A downloaded list that passed the check but cannot be opened
    // here also leads to the variant.
    if (!useRemote || !table.openAndResolveFile(remote)) {
        const std::string variant = getSongListFilePath();
        if (!files::exists(variant) || !table.openAndResolveFile(variant))
            table.openAndResolveFile("data/song_list.csv");
    }

    for (int row = 1; row < table.rowCount(); ++row) {
        auto* song = make<SongModel>();
        // The order from left to right matters: columns 27 and 28 store the song's id, which
        // column 1 must have set by then.
        for (int column = 0; column < table.maxColumns(); ++column)
            initSongModel(*song, table.getData(row, column), column);
        const SeasonState halloween = gameData().checkHalloweenOpen();
        // A Halloween song is left out while its season is ahead, marked as an event song while it
        // is open, and listed like an ordinary song in any other state.
        if (isHalloweenSong(song->getID()) && halloween == SeasonAhead) continue;
        song->setIsPass(isHalloweenSong(song->getID()) && halloween == SeasonOpen);
        song->setIsTrial(row == 1);
        // Tested before the song is added, so the list never grows beyond maxSongs. The rows that
        // remain are not read.
        if (mCatalogue.songs.size() == maxSongs) return logLine("WARN: song too many, exceed MAX_SONG");
        mCatalogue.songs.push_back(song);
        mEveryEntry.emplace_back(song);
    }
}

void SongManger::readVbrIds()
{
    GCCsvHelper table;
    table.openAndResolveFile("data/vbrSongId.csv");
    for (int row = 1; row < table.rowCount(); ++row)
        if (!table.getData(row, 0).empty()) mCatalogue.vbrSongIds.push_back(table.getInt(row, 0));
}

void SongManger::initTopVector()
{
    // The stable sort keeps table order among equal places: the pairs (2, 1001), (1, 1005), (2,
    // 1003) give the ids 1005, 1001, 1003.
    std::ranges::stable_sort(mCatalogue.topPlaces, {}, &std::pair<int, int>::first);
    for (const auto& [place, id] : mCatalogue.topPlaces)
        mCatalogue.topSongIds.push_back(id);
}

void SongManger::initSongModel(SongModel& song, const std::string& cell, int column)
{
    constexpr int highestIcon = 22000;
    // An empty cell leaves the model's default in place, so a blank column 18 means background
    // type 1 and a blank column 25 means public.
    if (cell.empty()) return;
    const int whole = leadingInt(cell);
    switch (column) {
    case 0: return song.setIndex(whole);
    case idColumn: return song.setID(whole);
    case 2: return song.setFileName(cell);
    case 3: return song.setTrueName(cell);
    case 4: return song.setAuthor(cell);
    case 5: return song.setUnlockVal(whole);
    case 6: return song.setTilesNum(whole);
    case 7: return song.setFullScore(whole);
    case 8: return song.setBPM(leadingFloat(cell));
    // Icon 22000 is still accepted; 22001 and above become 0.
    case 9: return song.setIconType(whole > highestIcon ? 0 : whole);
    case 10: return song.setSongType(leadingNumber(cell));
    case 11: return song.setItemType(leadingNumber(cell));
    case 12: return song.setIsHot(leadingNumber(cell));
    case 13: return song.setIsUnLock(leadingNumber(cell));
    case 14: return song.setUseMoney(leadingNumber(cell));
    case 15: return song.setItemSceneName(cell);
    case 16: return song.setIsDownload(leadingNumber(cell));
    case 17: return song.setIsSceneType(leadingNumber(cell));
    case 18: return song.setBgType(leadingNumber(cell));
    case 19: return song.setHardType(whole);
    case 20: return song.setNewHp(leadingNumber(cell));
    case 21: return song.setIsShiTingDownload(leadingNumber(cell));
    case 22: return song.setFeverTile(whole);
    case 23: return song.setTryNumber(whole);
    case 24: return song.setIsUnLockTypeAB(whole);
    case 25: return song.setIsPublic(whole != 0);
    case 26: return song.setIsRemoved(whole != 0);
    case 27: // any value says that there is a new-format chart; from 1 on it is also the difficulty
        mCatalogue.newChartSongIds.push_back(song.getID());
        // Runs after column 19 and so overrides it: with 2 there and 5 here the difficulty is 5,
        // while a 0 here leaves the 2.
        if (whole >= 1) song.setHardType(whole);
        return;
    case 28: mCatalogue.topPlaces.emplace_back(whole, song.getID()); return;
    case 29: return song.setSortType(cell);
    case 30: return song.setSongTagStr(cell);
    default: return;
    }
}

// The channel goes before the country, so a Xiaomi build used in the US gets the Xiaomi list. The
// result need not exist as a file; readSongs checks that.
std::string SongManger::getSongListFilePath() const
{
    const FunctionLibrary* toolkit = FunctionLibrary::getInstance();
    const std::string channel = toolkit->getChannel();
    if (channel == "Xiaomi") return "data/song_list_xiaomi.csv";
    if (channel == "Vivo") return "data/song_list_vivo.csv";
    if (toolkit->getCountryCodeByIpWho() == "US") return "data/song_list_unitedstate.csv";
    return MultiLanguageManager::getInstance()->getFileWithLanguage(1);
}

// Looks at the ids of rows 1 to 9 only. A single 0 among them rejects the whole file, and later
// rows are not examined.
bool SongManger::isValidSongListConfig(const std::string& path)
{
    constexpr int rowsChecked = 9;
    GCCsvHelper table;
    table.openAndResolveFile(path);
    for (int row = 1; row <= rowsChecked; ++row)
        if (table.getInt(row, idColumn) == 0) return false;
    return true;
}

// Null when no genre has the id; the first one wins if several do.
SongSortModel* SongManger::getSongSortByID(int id) const
{
    const auto found = std::ranges::find(mCatalogue.genres, id, &SongSortModel::getID);
    return found == mCatalogue.genres.end() ? nullptr : *found;
}

// Asks the ids collected from column 27 and not the model's IsNewSongJson, which is set only once
// the chart is in memory.
bool SongManger::isNewSongJson(int id) const
{
    return std::ranges::count(mCatalogue.newChartSongIds, id) > 0;
}

} // namespace kestrune
