#pragma once

#include "engine/core/node.h"
#include "engine/core/notifications.h"

namespace kestrune {

class MySprite;
class SceneRecordModel;
class Sprite;

/// The store's skin panel: a large preview and the name of the skin chosen in the list above it, and the button that
/// fits its lock: use it, unlock it by a video, buy it with diamonds or coins, or go to its event or pass card. A
/// second button tries a bought skin for one song by a video.
class SkinShowNode : public Node {
public:
    SkinShowNode();
    ~SkinShowNode() override;

    void initView();
    /// Shows the skin of the id in the CCInt payload, if there is one.
    void onItemSkinShow(Object* payload);
    void updateBtnIdel();

protected:
    void onEnter() override;

private:
    void showSkin(int id);
    void layOut();
    void addPreview(float scale);
    void onClickBtn(MySprite* sender);
    void clickTry();
    void buy(bool withDiamonds);
    /// The skin is the player's: it goes in use and every list hears.
    void useForGood(int id);
    void useNow();
    void dressButton(MySprite& button, const std::string& picture, const std::string& icon, const std::string& text,
                     bool textIsKey, const char* labelName);

    SceneRecordModel* mRecord = nullptr; ///< the manager's
    Node* mBgLayer = nullptr;
    Sprite* mFrame = nullptr;
    Sprite* mPreview = nullptr;
    Node* mNamePlate = nullptr;
    Node* mName = nullptr;
    MySprite* mActionButton = nullptr;
    MySprite* mTryButton = nullptr;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
