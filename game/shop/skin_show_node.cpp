/*
 * Shows one skin in a large preview and offers what can be done with it on one or two buttons. A
 * skin id arrives on entering or from a tapped cell; showSkin() turns it into mRecord, and
 * layOut() draws the preview and calls updateBtnIdel(), which asks the rules what each button
 * should offer. A tap then uses, tries, buys or unlocks the skin, writes the skin in use and runs
 * updateBtnIdel() again. mRecord is the state they share, and it is null until a known id has come
 * in.
 */
#include "game/shop/skin_show_node.h"

#include "game/events/pass_card_dialog.h"
#include "game/platform/function_library.h"
#include "game/platform/watch_video.h"
#include "game/shop/skin_show_rules.h"
#include "game/songs/skins.h"
#include "game/songs/song_manger.h"
#include "game/state/credit.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

constexpr float maskWidth = 680;
constexpr float maskTop = 100; // below the window's top
constexpr float maskFoot = 300 + 180;
constexpr int maskOpacity = 51;
constexpr float previewGap = 24; // between the mask's top and the preview's
constexpr float textSize = 45;
constexpr float iconGap = 10;
// Side by side at the try button's size, the two buttons leave a gap between them; alone, the main one is whole.
constexpr float pairScale = 0.78f;
constexpr float pairOffset = 160;
constexpr char clickSound[] = "sfx/moreLangure.mp3";
constexpr char videoIcon[] = "showSkin/v.png";

bool isInUse(const SceneRecordModel& skin)
{
    return gameData().getCurUseSceneSkinId() == skin.getID();
}

} // namespace

SkinShowNode::SkinShowNode()
{
    mSubscriptions.on(notice::skinShowUpdate, [this] { updateBtnIdel(); });
    mSubscriptions.on(notice::curSkinShowUpdate, [this](Object* payload) { onItemSkinShow(payload); });
}

SkinShowNode::~SkinShowNode()
{
    unscheduleAll();
}

void SkinShowNode::onEnter()
{
    Node::onEnter();
    // Each time the node enters, it goes back to the skin in use, whatever was shown before.
    initView();
}

void SkinShowNode::initView()
{
    showSkin(gameData().getCurUseSceneSkinId());
}

void SkinShowNode::onItemSkinShow(Object* payload)
{
    if (const auto* id = dynamic_cast<CCInt*>(payload)) showSkin(id->value);
}

void SkinShowNode::showSkin(int id)
{
    SceneRecordModel* record = SkinRecordManager::getInstance()->getRecord(id);
    // An unknown id leaves the skin shown so far. If it is the first one, nothing is built, which
    // is why updateBtnIdel() tests its members.
    if (!record) return;
    mRecord = record;
    layOut();
}

void SkinShowNode::layOut()
{
    const Size window = windowSize();
    const float notch = gameData().getLiuHaiHeight();
    if (!mBgLayer) {
        // The notch moves the top down and shortens the mask by the same amount, so its foot stays
        // at 380. With a window height of 1280 and no notch, the top is at 1180 and the mask is
        // 800 high.
        mBgLayer = place(*this, kvo_CreateSprite("mask9.png"),
                         {.at = {window.width / 2, window.height - maskTop - notch},
                          .anchor = Anchor::TopCentre,
                          .name = "mBgLayer",
                          .size = {maskWidth, window.height - maskFoot - notch},
                          .opacity = maskOpacity});
        mActionButton = place(
            *this, kvo_CreateMySprite("showSkin1/button_playing.png", [this](MySprite* sender) { onClickBtn(sender); }),
            {.depth = 2, .name = "mSkinShowBtn"});
        mTryButton = place(*this, kvo_CreateMySprite("showSkin1/button_playing.png", [this] { clickTry(); }),
                           {.depth = 2, .name = "mSkinTryBtn"});
    }
    addPreview(FunctionLibrary::getInstance()->isDeviceIsDoublePage() ? 1 : 0.8f);
    updateBtnIdel();
}

void SkinShowNode::addPreview(float scale)
{
    const std::string picture = "showSkin/showImg/" + std::to_string(mRecord->getImgId()) + ".jpg";
    const Vec2 top{windowSize().width / 2, mBgLayer->getPositionY() - previewGap};
    // These sprites are made once and then refilled, so the scale of the first call holds for the
    // node's life. The name plate is a child of the preview and shrinks with it.
    if (!mPreview) {
        mFrame = place(*this, kvo_CreateSprite("showSkin/linekunag.png"),
                       {.at = top + Vec2{0, 8 * scale}, .anchor = Anchor::TopCentre, .depth = 1, .scale = scale});
        mPreview = place(*this, kvo_CreateSprite(picture), {.at = top, .anchor = Anchor::TopCentre, .scale = scale});
        mNamePlate = place(*mPreview, kvo_CreateSprite("showSkin/dise.png"), {.at = {0, 0}, .anchor = {0, 0}});
    }
    mPreview->setPicture(picture);
    if (mName) mName->removeFromParent();
    mName = place(*mNamePlate, textLabel(mRecord->getName(), 34), {.at = centre(*mNamePlate), .name = "mSkinShowName"});
}

void SkinShowNode::updateBtnIdel()
{
    if (!mRecord || !mActionButton) return;
    const bool vip = gameData().getIsVip();
    const bool inUse = isInUse(*mRecord);
    const SkinActionButton action = skin_show_rules::actionButton(*mRecord, vip, inUse);
    // The tag carries the action to onClickBtn(), so a tap does what the button last showed.
    mActionButton->setTag(static_cast<int>(action.action));
    mActionButton->setVisible(action.action != SkinAction::Hidden && !action.picture.empty());
    dressButton(*mActionButton, action.picture, action.icon, action.text, action.textIsKey, "mSkinShowBtnTxt");

    const SkinTryButton tryKind = skin_show_rules::tryButton(*mRecord, vip, inUse);
    mTryButton->setVisible(tryKind != SkinTryButton::Hidden);
    if (tryKind == SkinTryButton::InUse) dressButton(*mTryButton, "/button_playing.png", "", "In_use", true, {});
    if (tryKind == SkinTryButton::Use) dressButton(*mTryButton, "/button_play.png", "", "Use", true, {});
    if (tryKind == SkinTryButton::Video) dressButton(*mTryButton, "/button_video.png", videoIcon, "Try", true, {});

    // With the mask's top at 1180 and a height of 800, the buttons stand at 1180 - 720 + 5 = 465.
    // A pair stands 320 apart round the middle; the main button moves back there when the try
    // button hides.
    const Vec2 foot{windowSize().width / 2, mBgLayer->getPositionY() - mBgLayer->getHeight() * 0.9f + 5};
    const bool paired = mTryButton->isVisible();
    mActionButton->setPosition(foot - Vec2{paired ? pairOffset : 0, 0});
    mActionButton->setScale(paired ? pairScale : 1);
    mTryButton->setPosition(foot + Vec2{pairOffset, 0});
    mTryButton->setScale(pairScale);
}

void SkinShowNode::dressButton(MySprite& button, const std::string& picture, const std::string& icon,
                               const std::string& text, bool textIsKey, const char* labelName)
{
    const bool suffixOnly = picture.starts_with('/');
    // A picture that starts with a slash is only an ending, which goes through getBtnStr(); an
    // empty one leaves the button's picture as it was.
    if (!picture.empty()) button.setPicture(suffixOnly ? GameData::getBtnStr("showSkin", picture) : picture);
    // The old label and icon go first, or each update would lay new ones over them.
    button.removeAllChildren();
    const std::string name = labelName ? labelName : "mSkinTryBtnTxt";
    Node* label = textIsKey ? static_cast<Node*>(keyLabel(text, textSize)) : textLabel(text, textSize);
    place(button, label, {.at = centre(button) + Vec2{0, 4}, .depth = 1, .name = name});
    if (icon.empty()) return;
    Node* badge = place(button, kvo_CreateSprite(icon), {.depth = 1});
    alignCenterPosX(button, *badge, *label, iconGap);
}

void SkinShowNode::onClickBtn(MySprite* sender)
{
    playSound(clickSound);
    if (!mRecord || !sender) return;
    switch (static_cast<SkinAction>(sender->getTag())) {
    case SkinAction::Use: return useNow();
    case SkinAction::UnlockByVideo:
        // The id is captured now, because mRecord may be another skin when the video ends.
        watchVideo(*this, "game_skin", "game_skin", [this, id = mRecord->getID()](VideoOutcome outcome) {
            if (outcome == VideoOutcome::Rewarded) useForGood(id);
        });
        return;
    case SkinAction::BuyWithDiamonds: return buy(true);
    case SkinAction::BuyWithCoins: return buy(false);
    case SkinAction::OpenPassCard: addToScene(make<PassCardDialog>(), 999)->initView(); return;
    default: return;
    }
}

void SkinShowNode::buy(bool withDiamonds)
{
    GameData& data = gameData();
    const int price = mRecord->getUseMoney();
    const int balance = withDiamonds ? data.getDiamondNum() : data.getGlodNum();
    // A balance equal to the price is enough. With 299 for a price of 300 the purchase stops here,
    // before anything is unlocked or taken.
    if (balance < price) return notify(withDiamonds ? notice::diamondCreate : notice::goldCreate);
    SkinRecordManager::getInstance()->unlockForGood(mRecord->getID());
    data.setCurUseSceneSkinId(mRecord->getID(), mRecord->getSkinId());
    credit(withDiamonds, -price, "buy_skin");
    updateBtnIdel();
    notify(withDiamonds ? notice::diamondUp : notice::goldUp);
    notifyInt(notice::skinListUpdateLock, mRecord->getID());
}

void SkinShowNode::clickTry()
{
    playSound(clickSound);
    if (!mRecord || isInUse(*mRecord)) return;
    // A skin that already has its try is put in use without a second video.
    if (mRecord->getTry() != 0) {
        gameData().setCurUseSceneSkinId(mRecord->getID(), mRecord->getSkinId());
        return updateBtnIdel();
    }
    const int id = mRecord->getID();
    watchVideo(*this, "game_skin", "game_skin", [this, id](VideoOutcome outcome) {
        SceneRecordModel* record = SkinRecordManager::getInstance()->getRecord(id);
        if (outcome != VideoOutcome::Rewarded || !record) return;
        record->setTry(1);
        SkinRecordManager::getInstance()->saveRecord(record);
        gameData().setCurUseSceneSkinId(id, record->getSkinId());
        updateBtnIdel();
    });
}

void SkinShowNode::useForGood(int id)
{
    SkinRecordManager& skins = *SkinRecordManager::getInstance();
    // If the unlock fails, mRecord, the skin in use and the buttons all stay as they are.
    if (!skins.unlockForGood(id)) return;
    mRecord = skins.getRecord(id); // the list may show another by now
    useNow();
}

void SkinShowNode::useNow()
{
    gameData().setCurUseSceneSkinId(mRecord->getID(), mRecord->getSkinId());
    // The buttons are redrawn after the write, because isInUse() reads the id just stored. The
    // notice that follows hides the lock on that skin's cell, if it has one.
    updateBtnIdel();
    notifyInt(notice::skinListUpdateLock, mRecord->getID());
}

} // namespace kestrune
