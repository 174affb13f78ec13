/*
 * Builds one row of the settings list and keeps the mark at its right end up to date. That mark is
 * a switch when mIsSound is set, otherwise an arrow or the logged-in picture. A row made without a
 * mark leaves mRight null, and the update methods then do nothing.
 */
#include "game/settings/setting_item.h"

#include "engine/io/store.h"
#include "game/platform/login_delegate.h"
#include "game/state/game_data.h"
#include "game/state/keys.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

constexpr Colour titleColour{180, 203, 238};

} // namespace

SettingItem* SettingItem::create(Sprite* icon, ClickCallback callback, MultiLangLabelTTF* title, bool hasArraw,
                                 Colour arrawColor, bool isSound)
{
    auto* row = make<SettingItem>();
    row->setIcon(icon);
    row->setTitleTTF(title);
    row->setHasArraw(hasArraw);
    row->setArrawColor(arrawColor);
    row->setIsSound(isSound);
    row->initWithFile(backgroundPicture);
    row->initWithCallback(std::move(callback));
    row->setClickEffect(EClickEffect::Shrink);
    row->setIsSwallowTouch(false);
    // Comes last, as it reads the fields set above and lays the pieces out by the size of the row.
    row->initView();
    return row;
}

void SettingItem::initView()
{
    const Size size = getContentSize();
    if (mIcon) {
        Node& plate = *place(*this, kvo_CreateSprite("set/sz_bg_3.png"),
                             {.at = {-107, size.height / 2}, .anchor = Anchor::MiddleLeft});
        // The icon lies on the middle of the plate when the plate is 107 wide; a plate of another
        // width needs a different offset.
        place(*this, mIcon, {.at = {-plate.getWidth() / 2, size.height / 2}, .depth = 1});
    }
    Node* title = mTitleTTF ? static_cast<Node*>(mTitleTTF) : mTitle;
    if (title)
        place(*this, title, {.at = perVec(*this, 0.05f, 0.5f), .anchor = Anchor::MiddleLeft, .colour = titleColour});
    if (mTitleTTF) mTitleTTF->updateView(mTitleTTF->getLocalStringKey());
    if (!mHasArraw) return;
    // Every switch starts from the voice setting. A vibration row shows its own state once
    // updateVibrate has run, with false to show it unchanged.
    const bool on = gameData().getIsVoiceEnable();
    mRight = place(*this, kvo_CreateSprite(mIsSound ? (on ? switchOn : switchOff) : arrow),
                   {.at = perVec(*this, 0.85f, 0.5f)});
}

void SettingItem::showSwitch(bool on)
{
    // Needs mRight; both callers return early without it.
    mRight->setPicture(on ? switchOn : switchOff);
}

void SettingItem::updateSound()
{
    if (!mRight || !mIsSound) return;
    GameData& data = gameData();
    data.setIsVoiceEnable(!data.getIsVoiceEnable());
    showSwitch(data.getIsVoiceEnable());
}

void SettingItem::updateVibrate(bool toggle)
{
    // mIsSound marks any row with a switch, so a vibration row needs it too.
    if (!mRight || !mIsSound) return;
    GameData& data = gameData();
    if (toggle) {
        const bool flipped = !data.getIsVibrateEnable();
        // The new value goes both to the stored key and to the running game state.
        key::vibrateEnable.write(flipped);
        data.setIsVibrateEnable(flipped);
    }
    showSwitch(data.getIsVibrateEnable());
}

void SettingItem::updateSync()
{
    if (!mRight) return;
    mRight->setPicture(LoginDelegate::getInstance()->getLoginUid().empty() ? arrow : loggedIn);
}

} // namespace kestrune
