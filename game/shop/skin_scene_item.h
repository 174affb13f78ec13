#pragma once

#include "engine/core/notifications.h"
#include "game/home/rows/base_select_item.h"

namespace kestrune {

class MySprite;

/// One cell of the skin list: the skin's thumbnail, a frame round the skin that is shown, and a lock on a skin the
/// player may not use yet. A tap makes it the shown skin and says so by "notification_CurSkinShow_update"; the list
/// decides what that means.
class SceneItem : public BaseSkinSelectItem {
public:
    static SceneItem* create(SceneRecordModel* record, Size size, SCENE_ITEM_TYPE kind);
    SceneItem(SceneRecordModel* record, Size size, SCENE_ITEM_TYPE kind);
    bool init() override;

    /// Shows another skin in a reused cell.
    void updateRecord(SceneRecordModel* record, SCENE_ITEM_TYPE kind);
    void onClickIcon();

private:
    void createItemNode(SCENE_ITEM_TYPE kind);
    /// "notification_SkinList_Update_GuangIdel": another cell took the frame.
    void onClickUpdateIcon();
    /// "notification_SkinList_Update_SuoIdel": the skin of that id may be used now.
    void updataShowIcon(Object* payload);
    void showChosen(bool shown);
    void updateLock();

    Sprite* mBg = nullptr;
    MySprite* mIcon = nullptr;
    Sprite* mChosen = nullptr;
    Sprite* mLock = nullptr;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
