/*
 * Draws one cell of the skin strip and keeps its frame and lock in step with the rest by notices.
 * A tap writes the shown id, then sends it out, and on the glow notice each cell whose skin is not
 * the shown one drops its frame, so no cell needs to know another. The frame and lock sprites are
 * made when first needed and then only shown or hidden, which lets a reused cell take a new
 * record.
 */
#include "game/shop/skin_scene_item.h"

#include "game/shop/skin_rules.h"
#include "game/songs/skins.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"
#include "game/ui/prompts.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr float restingScale = 0.88f; // a cell that is not the shown skin's stands back
constexpr int promptDepth = 9999;

std::string thumbnail(const SceneRecordModel& record)
{
    return fmt::format("showSkin/changeImg/{}.png", record.getImgId());
}

} // namespace

SceneItem* SceneItem::create(SceneRecordModel* record, Size size, SCENE_ITEM_TYPE kind)
{
    return make<SceneItem>(record, size, kind);
}

SceneItem::SceneItem(SceneRecordModel* record, Size size, SCENE_ITEM_TYPE kind) : BaseSkinSelectItem(record, size, kind)
{
    mSubscriptions.on(notice::skinListUpdateGlow, [this] { onClickUpdateIcon(); });
    mSubscriptions.on(notice::skinListUpdateLock, [this](Object* payload) { updataShowIcon(payload); });
}

bool SceneItem::init()
{
    if (getRecord()) createItemNode(getItemType());
    return true;
}

void SceneItem::createItemNode(SCENE_ITEM_TYPE kind)
{
    const Size size = getItemSize();
    mBg = place(*this, kvo_CreateSprite("showSkin/changeImg/1.png"),
                {.at = {size.width / 2, 0}, .anchor = Anchor::BottomCentre, .name = "mBg", .scale = restingScale});
    mIcon = kvo_CreateMySprite(
        thumbnail(*getRecord()), [this] { onClickIcon(); }, EClickEffect::None);
    mIcon->setIsSwallowTouch(false);
    mIcon->setIsSwallowVertical(false); // the list scrolls sideways
    place(*mBg, mIcon, {.at = {mBg->getWidth() / 2, 0}, .anchor = Anchor::BottomCentre});
    // A placeholder gets neither frame nor lock, so mLock stays null and later lock notices pass
    // it by.
    if (kind == SCENE_ITEM_TYPE::Placeholder) return;
    if (getRecord()->getID() == gameData().getCurUseSceneSkinId()) showChosen(true);
    updateLock();
}

void SceneItem::updateRecord(SceneRecordModel* record, SCENE_ITEM_TYPE kind)
{
    setRecord(record);
    setItemType(kind);
    if (!record || !mBg) return;
    mIcon->setPicture(thumbnail(*record));
    showChosen(record->getID() == gameData().getCurShowSkinId());
    updateLock();
}

void SceneItem::showChosen(bool shown)
{
    if (shown && !mChosen)
        mChosen = place(*this, kvo_CreateSprite("showSkin/chosen.png"),
                        {.at = centre(*this), .anchor = Anchor::Centre, .depth = -1, .name = "mBgGuang"});
    if (mChosen) mChosen->setVisible(shown);
    mBg->setScale(shown ? 1 : restingScale);
}

void SceneItem::updateLock()
{
    // With no unlock and no try, an event skin is locked for a player without VIP but not for a
    // VIP one; a pass-card skin is locked for both.
    const bool locked = skin_rules::isLockedFor(*getRecord(), gameData().getIsVip());
    if (locked && !mLock)
        mLock = place(*mBg, kvo_CreateSprite("showSkin/suo.png"),
                      {.at = {mBg->getWidth(), 0}, .anchor = Anchor::BottomRight, .depth = 1});
    if (mLock) mLock->setVisible(locked);
}

void SceneItem::onClickIcon()
{
    const SceneRecordModel* record = getRecord();
    if (!record) return;
    if (record->getID() == skin_rules::placeholderSkin) {
        addToScene(make<PromptDialog>(), promptDepth, "promptDialog");
        return;
    }
    GameData& data = gameData();
    if (record->getID() == data.getCurShowSkinId()) return;
    showChosen(true);
    // The id must be written before the glow notice: onClickUpdateIcon() compares with it, and an
    // old id would take the frame from this cell and leave it on the last one.
    data.setCurShowSkinId(record->getID());
    playSound(sfx::menuClick);
    notifyInt(notice::curSkinShowUpdate, record->getID());
    notify(notice::skinListUpdateGlow);
}

void SceneItem::onClickUpdateIcon()
{
    if (getRecord() && getRecord()->getID() != gameData().getCurShowSkinId() && mBg) showChosen(false);
}

void SceneItem::updataShowIcon(Object* payload)
{
    const auto* id = dynamic_cast<CCInt*>(payload);
    // The notice goes to each cell, and the id picks the one it is meant for. A payload that is
    // not a CCInt counts as id 0.
    if (getRecord() && getRecord()->getID() == (id ? id->value : 0) && mLock) mLock->setVisible(false);
}

} // namespace kestrune
