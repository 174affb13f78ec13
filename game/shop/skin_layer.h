#pragma once

#include "engine/core/node.h"
#include "engine/core/notifications.h"

namespace kestrune {

class kvoUITableView;
class SceneRecordModel;
class TableViewCell;
enum class SCENE_ITEM_TYPE;

/// The skin list: a strip of cells, one for each skin the player may see, and the rules by which a picked skin is
/// used at once, tried for one song by a video, or unlocked for good by one.
class SkinLayer : public Layer {
public:
    static SkinLayer* create() { return make<SkinLayer>(); }
    SkinLayer();
    ~SkinLayer() override;
    bool init() override;

    /// From now on a chosen cell puts its skin in use at once. The id is not read.
    void addCurSkinBtn(int id);
    /// The layer and everything on it.
    void setOpacity(int opacity) override;

private:
    void initView();
    void _cellProcess();
    void addOrUpdateItem(TableViewCell& cell, SceneRecordModel* record, SCENE_ITEM_TYPE kind);
    /// "notification_CurSkinShow_update": a cell was chosen.
    void updateCurSkinBtn(Object* payload);
    /// "onSkinBtnTry" and "onSkinBtnVideo": the start tile asks for a video for the shown skin.
    void onSkinBtnCallback(bool tryOnly);
    void onVideoRewarded(bool tryOnly);

    kvoUITableView* mTable = nullptr;
    std::vector<SceneRecordModel*> mSkins; ///< the manager's
    bool mArmed = false;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
