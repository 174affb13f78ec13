#pragma once

#include "engine/core/property.h"
#include "engine/graphics/sprite.h"

namespace kestrune {

class SceneRecordModel;
class SongRecordModel;

enum class SONG_ITEM_TYPE {
    Song = 0,
    Recommended = 1, ///< the head of a scene group
    StarBanner = 2,
    None = 3,
    LocalMusic = 4,
    Card = 5,
    FreeSong = 6, ///< a bare song row that plays whatever the lock, and never unlocks
};

enum class SCENE_ITEM_TYPE { Skin = 0, Placeholder = 1 };

/// What the rows of the song lists and of the skin list share. The record belongs to its manager.
template <typename Record, typename Kind>
class BaseSelectItem : public Sprite {
public:
    KESTRUNE_PROPERTY(Record*, Record);
    KESTRUNE_PROPERTY(Size, ItemSize);
    KESTRUNE_PROPERTY(Kind, ItemType);

protected:
    BaseSelectItem(Record* record, Size size, Kind kind) : mRecord(record), mItemSize(size), mItemType(kind)
    {
        setContentSize(size);
    }
};

using BaseSongSelectItem = BaseSelectItem<SongRecordModel, SONG_ITEM_TYPE>;
using BaseSkinSelectItem = BaseSelectItem<SceneRecordModel, SCENE_ITEM_TYPE>;

} // namespace kestrune
