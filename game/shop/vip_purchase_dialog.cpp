/*
 * Shows the VIP subscription offer and carries a purchase through to the end. The view is laid out
 * downwards from below the notch, with the terms filling what is left above the two links. A tap
 * on the start button hands the store a static grant, which changes the game's state, and a
 * follow-up that works on this dialog. The follow-up runs the confirm callback and then posts a
 * notice, and that notice is what closes the offer.
 */
#include "game/shop/vip_purchase_dialog.h"

#include "engine/core/notifications.h"
#include "engine/graphics/line.h"
#include "engine/widgets/scroll_view.h"
#include "game/platform/function_library.h"
#include "game/platform/mobile_ads_library.h"
#include "game/platform/store_purchase.h"
#include "game/platform/web_pages.h"
#include "game/shop/store_products.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/products.h"
#include "game/ui/multi_language_manager.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr char fallbackPrice[] = "$7.99";
constexpr Colour priceColour{242, 143, 79};
constexpr Colour termsColour{190, 173, 172};
constexpr Colour linkColour{227, 190, 182};
constexpr float overlaySeconds = 3;
constexpr float termsBottom = 80;
constexpr float leastTermsHeight = 180;
constexpr const char* perks[] = {"free_access_to_all_songs", "remove_popup_ads", "free_use_of_all_scenes",
                                 "free_revive"};

float notch()
{
    return gameData().getLiuHaiHeight();
}

/// Russian and Japanese cancel lines run to two lines.
bool hasLongCancelLine()
{
    const int language = MultiLanguageManager::getInstance()->getCurLanguageType();
    return language == language::Russian || language == language::Japanese;
}

void underline(Node& text)
{
    // The line is a child of the text, so it follows the text's place and scale, and its length is
    // the text's own unscaled width.
    place(text, make<Line>(Vec2{0, 0}, Vec2{text.getWidth(), 0}, linkColour));
}

} // namespace

VipPurchaseDialog::VipPurchaseDialog()
{
    // Any code can close the offer by posting this notice, without holding a pointer to it.
    mSubscriptions.on(notice::removeVipPurchaseDialog, [this] { onRemove(); });
}

void VipPurchaseDialog::onEnter()
{
    Dialog::onEnter();
    // Entering and leaving both read the flag, so it has to be set before the dialog enters the
    // scene and kept until it has left; otherwise the hide and the show don't pair up.
    if (mSettingLayer) gameData().setBannerAdsVisible(false, "");
}

void VipPurchaseDialog::onExit()
{
    Dialog::onExit();
    if (mSettingLayer) gameData().setBannerAdsVisible(true, "");
}

void VipPurchaseDialog::initView()
{
    const Size window = windowSize();
    // The daily sign is set as soon as the view is built, whatever the player then does with the
    // offer.
    gameData().setDailyPopSign(true, PopVip);
    NineSlice* mask = place(*this, blackPanel(window, 0), {.at = {0, 0}, .anchor = Anchor::BottomLeft, .depth = 1});
    // The panel catches touches that miss the controls, which lie above it at depth 10, so that
    // nothing behind the offer reacts.
    swallowTouches(*mask);
    place(*this, kvo_CreateSprite("homeScene/scene_2/sy_bg_1.png"),
          {.at = windowCentre(), .depth = -1, .name = "Bg", .size = {window.width + 10, window.height + 10}});
    MySprite* close = kvo_CreateMySprite("dialog/zsgm_bt_3.png", [this] { onClose(); });
    close->setIsOnlyOnceClick(true);
    close->setTouchAreaSizeScale(1.25f);
    place(*this, close,
          {.at = {window.width - 25, window.height - 70 - notch()}, .anchor = Anchor::TopRight, .depth = 10});
    createImg();
    createEmptyBtn();
}

void VipPurchaseDialog::createImg()
{
    const Size window = windowSize();
    // Every height below is taken down from this line, so a notch shifts the whole page together.
    const float top = window.height - notch();
    place(*this, kvo_CreateSprite("vipPurchase/title.png"),
          {.at = {window.width / 2, top - 160}, .depth = 3, .name = "vipTitle"});
    // The rows are 50 apart, at 245, 295, 345 and 395 below the top. The count has to match both
    // the perks list and the icon pictures, numbered from 0.
    for (int i = 0; i < 4; ++i) {
        Sprite& icon = *place(*this, kvo_CreateSprite(fmt::format("vipPurchase/icon_{}.png", i)),
                              {.at = {window.width / 2 - 190, top - 245 - 50.0f * i}, .depth = 3, .name = "icon"});
        place(icon, keyLabel(perks[i], 32),
              {.at = perVec(icon, 1, 0.5f),
               .anchor = Anchor::MiddleLeft,
               .depth = 1,
               .maxWidth = window.width / 2 + 120});
    }
    place(*this, kvo_CreateSprite("vipPurchase/imgc.png"),
          {.at = {window.width / 2, top - 590}, .depth = 3, .name = "img"});

    // Asked for once and passed on to the terms, so the offer line and the terms can't show
    // different prices.
    const std::string price = priceText(product::vipWeek, fallbackPrice);
    place(*this, textLabel(localText("3_days_for_free_then", price), 30),
          {.at = {window.width / 2, top - 840}, .depth = 5, .colour = priceColour, .maxWidth = window.width - 40});
    // The line is placed by its middle, so a text of two lines moves down 18 to stay clear of the
    // price above it.
    const float cancelDrop = hasLongCancelLine() ? 18 : 0;
    place(*this, keyLabel("vip_cancel_anytime", 30),
          {.at = {window.width / 2, top - 870 - cancelDrop},
           .depth = 5,
           .colour = priceColour,
           .maxWidth = window.width - 40});
    MySprite* start =
        kvo_CreateMySprite(GameData::getBtnStr("showSkin", "/button_playing.png"), [this] { onClickBtn(); });
    place(*this, start, {.at = {window.width / 2, top - 960}, .depth = 10, .name = "mStartBtn"});
    addCaption(*start, "start_subscription", 42);
    addTerms(price, top);
}

/// The terms fill their area, and scroll when they are longer; they open at their top.
void VipPurchaseDialog::addTerms(const std::string& price, float top)
{
    const Size window = windowSize();
    // With a top of 1334 the area is 1334 - 1020 - 80 = 234 high. With a top of 1240 only 140
    // would be left, so it is raised to 180.
    const float height = std::max(top - 1020 - termsBottom, leastTermsHeight);
    auto* terms = place(*this, make<ScrollView>(Size{window.width, height}, ScrollView::Direction::Vertical),
                        {.at = {0, termsBottom}, .depth = 10, .name = "scrollview"});
    MySelfLabelTTF* text =
        textLabel(localText("term_of_subscription", price), 22, {window.width - 80, 0}, HAlign::Left);
    // The content is never lower than its area, so a short text is centred in it; a long one gets
    // 17 to spare.
    const float contentHeight = std::max(height, text->getHeight() + 17);
    terms->setContainerSize({window.width, contentHeight});
    place(terms->getContainer(), text, {.at = {window.width / 2, contentHeight / 2}, .colour = termsColour});
    // Offset 0 shows the foot of the content. A content of 400 in an area of 234 needs -166 to
    // bring its top into view, and one that just fits needs 0.
    terms->setContentOffset({0, height - contentHeight});
}

void VipPurchaseDialog::createEmptyBtn()
{
    const Size window = windowSize();
    // The link keeps the function, not its result, so the address is worked out anew at each tap.
    const auto link = [](std::string (*page)()) {
        return [page] {
            playSound(sfx::menuClick);
            FunctionLibrary::getInstance()->openWebUrl(page());
        };
    };
    MySprite* privacy = place(*this, kvo_CreateMySprite("vipPurchase/emptyBtn.png", link(webPage::privacyPolicy)),
                              {.at = {window.width - 130, 50}, .depth = 10, .name = "mPrivacyBtn"});
    underline(*place(*privacy, keyLabel("setting_privacy", 26),
                     {.at = perVec(*privacy, 0.9f, 0.5f), .anchor = Anchor::MiddleRight, .colour = linkColour}));
    MySprite* terms = place(*this, kvo_CreateMySprite("vipPurchase/emptyBtn.png", link(webPage::terms)),
                            {.at = {130, 50}, .depth = 10, .name = "mTermsBtn"});
    underline(*place(*terms, keyLabel("user_Agreement", 26),
                     {.at = perVec(*terms, 0.1f, 0.5f), .anchor = Anchor::MiddleLeft, .colour = linkColour}));
}

void VipPurchaseDialog::onClose()
{
    playSound(sfx::menuClick);
    // A copy is called, so the running function stays alive even if it sets another callback on
    // the dialog.
    if (const Callback dismiss = mDismissCallback) dismiss(this);
    removeFromParent();
}

void VipPurchaseDialog::onClickBtn()
{
    playSound(sfx::menuClick);
    // The grant is static and needs no dialog, while the follow-up uses this one. Whatever must
    // happen for a paid purchase therefore belongs in grantVip, not in onVipActive.
    buyProduct(*this, {.productId = product::vipWeek,
                       .grant = grantVip,
                       .thenShow = [this](const Purchase&) { onVipActive(); },
                       .overlaySeconds = overlaySeconds});
}

void VipPurchaseDialog::grantVip(const Purchase& purchase)
{
    GameData& data = gameData();
    if (purchase.alreadyOwned) { // the expiry that the store keeps stays as it is
        data.setIsVip(true);
        MobileAdsLibrary::getInstance()->setBannerVisible(false);
        MobileAdsLibrary::getInstance()->setIsScreenOutAds(true);
    } else {
        data.successSub();
    }
    // Sent for a new purchase and a restored one alike, after the state has changed, so that
    // listeners read the new state.
    notifyBool(notice::updateLevelView, true);
    notifyBool(notice::hideVipButton, true);
    notifyBool(notice::hideTaskButton, true);
}

void VipPurchaseDialog::onVipActive()
{
    // The callback runs first, while the dialog is still there to be passed to it. The notice then
    // reaches every open offer, not just this one.
    if (const Callback confirm = mConfirmCallback) confirm(this);
    notify(notice::removeVipPurchaseDialog);
}

void VipPurchaseDialog::onRemove()
{
    // The loading layer is removed by name from the scene, as it isn't a child of this dialog and
    // would otherwise outlast it.
    removeFromScene("LoadTouchDialog");
    removeFromParent();
}

} // namespace kestrune
