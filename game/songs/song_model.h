#pragma once

#include "game/songs/chart_models.h"

namespace kestrune {

/// What a row of the song list stands for.
namespace itemType {
enum : int { Song = 0, Scene = 1, StarBanner = 2, DeviceMusic = 3, Cards = 4 };
}

/// The columns of the song list that a song's record takes over as they are.
class SongListing {
public:
    KESTRUNE_PROPERTY(int, Index);
    KESTRUNE_PROPERTY(int, ID);
    KESTRUNE_PROPERTY(std::string, FileName);
    KESTRUNE_PROPERTY(std::string, TrueName); ///< the title
    KESTRUNE_PROPERTY(std::string, Author);
    KESTRUNE_PROPERTY(float, BPM);
    KESTRUNE_PROPERTY(int, IconType);
    KESTRUNE_PROPERTY(int, SongType);
    KESTRUNE_PROPERTY(int, ItemType);
    KESTRUNE_PROPERTY(int, IsHot);    ///< 1 new, 2 hot
    KESTRUNE_PROPERTY(int, UseMoney); ///< the price
    KESTRUNE_PROPERTY(std::string, ItemSceneName);
    KESTRUNE_PROPERTY(int, IsDownload);        ///< 1 when the music is not among the app's files
    KESTRUNE_PROPERTY(int, IsShiTingDownload); ///< the same for the preview
    KESTRUNE_PROPERTY(int, IsSceneType);       ///< the scene group
    KESTRUNE_PROPERTY(int, BgType, 1);
    KESTRUNE_PROPERTY(int, HardType);
    KESTRUNE_PROPERTY(int, NewHp);
    KESTRUNE_PROPERTY(int, FeverTile);
    KESTRUNE_PROPERTY(int, TryNumber); ///< tries that unlock the song
    KESTRUNE_PROPERTY(int, IsUnLockTypeAB);
    KESTRUNE_PROPERTY(bool, IsPublic, true); ///< listed while locked
    KESTRUNE_PROPERTY(bool, IsRemoved);
    KESTRUNE_PROPERTY(bool, IsPass);            ///< a song of an event
    KESTRUNE_PROPERTY(std::string, SortType);   ///< genre ids, joined by "+"
    KESTRUNE_PROPERTY(std::string, SongTagStr); ///< its pack or event
};

/// One song of the catalogue, with the charts that were loaded for it.
class SongModel : public Object, public SongListing {
public:
    KESTRUNE_PROPERTY(int, IsUnLock); ///< the kind of lock; 0 is free
    KESTRUNE_PROPERTY(int, UnlockVal);
    KESTRUNE_PROPERTY(int, FullScore);
    KESTRUNE_PROPERTY(int, TilesNum);
    KESTRUNE_PROPERTY(bool, IsTrial); ///< the first row of the table

    // The classic chart
    KESTRUNE_PROPERTY(bool, IsSongLoaded);
    KESTRUNE_PROPERTY(bool, IsVBRSong);
    KESTRUNE_PROPERTY(int, CurChapterIndex);
    KESTRUNE_PROPERTY(int, SpecialBlockIndex);
    int getChapterLength() const { return static_cast<int>(chapters.size()); }
    std::vector<Ref<SongChapterModel>> chapters;

    // The new-format chart
    KESTRUNE_PROPERTY(bool, IsNewSongJson);
    KESTRUNE_PROPERTY(float, NewBPM);    ///< its first tempo
    KESTRUNE_PROPERTY(int, TilesNewNum); ///< its rows
    std::vector<Ref<BlockAttribute>> blocks;
};

/// A genre of the search page.
class SongSortModel : public Object {
public:
    KESTRUNE_PROPERTY(int, Index);
    KESTRUNE_PROPERTY(int, ID);
    KESTRUNE_PROPERTY(std::string, Name); ///< a string key
    KESTRUNE_PROPERTY(std::string, ImgPath);
};

} // namespace kestrune
