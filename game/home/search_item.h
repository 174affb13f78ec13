#pragma once

#include "game/songs/song_record_model.h"
#include "game/ui/layout.h"

namespace kestrune {

/// The small cell of the search page's short lists: an icon that starts the song, with its name and author below.
class SearchItem : public Node {
public:
    /// What a tap does; the tag of the icon.
    enum Action { Start = 0, WatchVideo = 1, OpenDeviceMusic = 2 };

    /// Null without a record.
    static SearchItem* create(SongRecordModel* record);
    SearchItem();

    void updateItem(SongRecordModel* record);
    SongRecordModel* getRecord() const { return mRecord; }
    KESTRUNE_PROPERTY(std::string, SearchName);

private:
    void clickPlayBtn();
    void playAfterVideo();
    void loadLocalMusic();

    SongRecordModel* mRecord = nullptr;
    MySprite* mIcon;
    Node* mLockMark;
    Sprite* mLockBadge;
    MySelfLabelTTF* mNameLabel;
    MySelfLabelTTF* mAuthorLabel;
};

} // namespace kestrune
