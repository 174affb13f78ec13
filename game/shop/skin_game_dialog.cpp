/*
 * Sets a panel and the skin list along the foot of the play screen and takes them away again by
 * one of two paths. A tap on the back button first drops a locked skin from use; the notice that
 * the song starts closes the dialog with no such test. initView() builds the list, so
 * onAddSkinLayerBtn() does nothing until it has run.
 */
#include "game/shop/skin_game_dialog.h"

#include "game/shop/skin_layer.h"
#include "game/shop/skin_rules.h"
#include "game/songs/skins.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"

namespace kestrune {
namespace {

constexpr float listDrop = 135 - 35; // from where the list stands in a store to the foot of the play screen
constexpr float backMargin = 25;

} // namespace

GameSkinDialog::GameSkinDialog()
{
    mSubscriptions.on(notice::skinBtnStart, [this] { onSkinBtnStart(); });
}

GameSkinDialog::~GameSkinDialog()
{
    unscheduleAll();
}

void GameSkinDialog::initView()
{
    const Size window = windowSize();
    Sprite& background = *place(*this, kvo_CreateSprite("gameskin/skinbg1.png"),
                                {.at = {window.width / 2, 0}, .anchor = Anchor::BottomCentre, .depth = 1});
    // The panel keeps its touches from the play field behind it.
    background.setTouchListener(
        {.began = [&background](const Touch& touch) { return background.containsWorldPoint(touch.location); }});
    if (!mSceneLayer) mSceneLayer = place(*this, SkinLayer::create(), {.depth = 2, .name = "mSceneLayer"});
    MySprite* back = kvo_CreateMySprite("gameskin/backsp.png", [this] { onClickBtn(); });
    back->setIsOnlyOnceClick(true);
    place(*this, back,
          {.at = {backMargin, background.getHeight() + backMargin}, .anchor = {0, 0}, .depth = 10, .name = "backsp"});
}

void GameSkinDialog::onAddSkinLayerBtn()
{
    if (!mSceneLayer) return;
    // The move is relative to where the list stands, so a second call would lower it by another
    // 100.
    mSceneLayer->setPosition(mSceneLayer->getPosition() - Vec2{0, listDrop});
    mSceneLayer->addCurSkinBtn(-1);
}

void GameSkinDialog::onClickBtn()
{
    playSound(sfx::menuClick);
    GameData& data = gameData();
    const SceneRecordModel* shown = SkinRecordManager::getInstance()->getRecord(data.getCurShowSkinId());
    // A coin skin with no unlock and no try is dropped here for a player without VIP, while one
    // with a try of 1 stays.
    if (shown && skin_rules::isLockedFor(*shown, data.getIsVip())) {
        data.setCurUseSceneSkinId(key::skinInUse.fallback, key::skinImgId.fallback);
        notify(notice::skinUrlData);
        notify(notice::changeSkin);
    }
    notify(notice::updateBtnVisible);
    removeFromParent();
}

void GameSkinDialog::onSkinBtnStart()
{
    const Size window = windowSize();
    // The notice may come from the list's own onVideoRewarded(), still running inside this dialog,
    // so the removal is left to an action.
    setVisible(false);
    setPosition({-window.width, -window.height});
    runAction(act::removeSelf());
}

} // namespace kestrune
