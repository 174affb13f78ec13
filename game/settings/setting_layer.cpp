/*
 * Builds the settings page and keeps its header up to date. The constructor checks the worn icon
 * and subscribes to two notices, while `initView` later places the backdrop, close button,
 * player's header, VIP card and list. The card comes before the list because its presence decides
 * how tall the list may be. `addList` asks `settingRows` which kinds to show, gets a widget for
 * each from `createRow` and records the pair in `mRows`. The tap handlers reach their widgets
 * through that record, by way of `getRow`.
 */
#include "game/settings/setting_layer.h"
#include "game/settings/page_sky.h"

#include "engine/widgets/scroll_view.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/function_library.h"
#include "game/platform/mobile_ads_library.h"
#include "game/settings/profile_choices.h"
#include "game/settings/profile_header.h"
#include "game/settings/setting_item.h"
#include "game/shop/vip_purchase_dialog.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"

#include <cmath>

namespace kestrune {
namespace {

// Replaces a song's icon that a player without VIP may no longer wear.
constexpr int defaultPicture = 90;
constexpr float vipCardHeight = 110;
constexpr float slideSeconds = 0.15f;
constexpr int vipOfferDepth = 99999;

} // namespace

SettingLayer::SettingLayer()
{
    GameData& data = gameData();
    data.firstUserName();
    // A song's icon may be worn only while the song is the player's.
    if (!data.getIsVip() && !keepsSongIcon(iconSongs(), data.getProfileID(), false)) data.setProfileID(defaultPicture);
    // `mHeader` is null until `initView` has run, so both handlers test it before use.
    mSubscriptions.on(notice::settingUpdateProfile, [this] { updateProfile(); });
    mSubscriptions.on(notice::settingUpdateCountry, [this] { updateCountry(); });
}

void SettingLayer::initView()
{
    FirebaseAnalyticsService::getInstance()->trackEvent("Setting");
    showBannerWhileOpen("SettingLayer");
    const Size window = windowSize();
    const float notch = gameData().getLiuHaiHeight();
    addPageSky(*this);
    addModalMask(*this, 0);
    addCloseButton(notch);
    mHeader = place(*this, make<ProfileHeader>(ProfileHeader::Owner::SettingsPage),
                    {.at = {0, window.height - notch - 145}, .depth = 12});
    // The list gives up the card's height only when the card was placed. In a window 1334 high
    // without a notch, it is 1334 - 120 - 70 - 150 = 994 tall, or 884 with the card, so its top
    // lies 220 or 330 below the window's.
    const float card = addVipCard(notch) ? vipCardHeight : 0;
    addList(window.height - listBottom - 70 - notch - card - 150);
}

void SettingLayer::addCloseButton(float notch)
{
    const Size window = windowSize();
    MySprite* close = place(*this,
                            kvo_CreateMySprite("dialog/zsgm_bt_3.png",
                                               [this] {
                                                   // Removal comes last: the lambda holds a plain
                                                   // `this`, so nothing after it may rely on the page.
                                                   playSound(sfx::menuClick);
                                                   removeFromParent();
                                               }),
                            {.at = {window.width - 50, window.height - 33 - notch}, .depth = 1000, .name = "close"});
    close->setIsOnlyOnceClick(true);
}

/// The offer of VIP, for a player who may buy it. This build sells no VIP, so the card stays away.
bool SettingLayer::addVipCard(float notch)
{
    // One of these conditions is enough to leave the card out. Nothing has been placed by then, so
    // false also tells `initView` to reserve no height.
    const FunctionLibrary& toolkit = *FunctionLibrary::getInstance();
    if (gameData().getIsVip() || toolkit.banIAP() || toolkit.banVip()) return false;
    const Size window = windowSize();
    // The card's own callback is empty; the offer opens from the button placed on it below.
    MySprite* card = place(*this,
                           kvo_CreateMySprite(
                               "set/sy_di.png", [] {}, EClickEffect::None),
                           {.at = {window.width / 2, window.height - notch - 290}, .depth = 12, .name = "vipCard"});
    const Size size = card->getContentSize();
    place(*card, kvo_CreateSprite("set/sy_vip.png"), {.at = {70, size.height / 2}});
    place(*card, keyLabel("vip_membership", 30), {.at = {130, size.height / 2 + 18}, .anchor = Anchor::MiddleLeft});
    place(*card, keyLabel("all_items_free", 25), {.at = {130, size.height / 2 - 20}, .anchor = Anchor::MiddleLeft});
    MySprite* button = place(*card,
                             kvo_CreateMySprite(gameData().getBtnStr("homeScene", "/sy_card_button.png"),
                                                [] {
                                                    // The lambda captures nothing and adds the offer to
                                                    // the scene, so the offer is not a child of this
                                                    // page.
                                                    playSound(sfx::button);
                                                    VipPurchaseDialog* offer = VipPurchaseDialog::create();
                                                    offer->setSettingLayer(true);
                                                    addToScene(offer, vipOfferDepth);
                                                }),
                             {.at = {size.width - 110, size.height / 2}});
    addCaption(*button, "card_vip4", 28);
    return true;
}

void SettingLayer::addList(float height)
{
    const Size window = windowSize();
    mScrollView = place(*this, make<ScrollView>(Size{window.width, height}, ScrollView::Direction::Vertical),
                        {.at = {0, listBottom}, .depth = 10, .name = "scrollview"});
    Node& container = mScrollView->getContainer();
    // The kinds are chosen once, while the page is built. A later change of VIP state or privacy
    // options does not alter an open page.
    const std::vector<SettingRowKind> kinds =
        settingRows({.channel = FunctionLibrary::getInstance()->getChannel(),
                     .vip = gameData().getIsVip(),
                     .privacyOptions = MobileAdsLibrary::getInstance()->isPrivacySettingsEnabled()});
    const int count = static_cast<int>(kinds.size());
    // `kinds` runs from the top while `settingRowY` counts from the foot, hence the reversed
    // index. With 12 rows, the first gets settingRowY(11) = 1462 and the last settingRowY(0) =
    // 230.
    for (int i = 0; i < count; ++i) {
        SettingItem* row = createRow(kinds[i]);
        place(container, row, {.at = {window.width / 2 + 50, settingRowY(count - 1 - i)}});
        addItemAc(*row);
        // The list keeps plain pointers, so a row taken out of the container must leave `mRows`
        // too.
        mRows.emplace_back(kinds[i], row);
    }
    const float topY = settingRowY(count - 1);
    mScrollView->setContainerSize({window.width, topY + 62});
    mScrollView->scrollToStart();
}

// Slides a row in from the right. The row must already stand at its final place, since the moves
// are relative and add up to nothing: at width 750, a row at 425 jumps to 1175, slides to 325,
// past its place, and settles back at 425.
void SettingLayer::addItemAc(Node& row)
{
    const float width = windowSize().width;
    row.setPosition(row.getPosition() + Vec2{width, 0});
    row.runAction(act::sequence(
        {act::delay(0.05f), act::moveBy(slideSeconds, {-(width + 100), 0}), act::moveBy(0.05f, {100, 0})}));
}

// Gives null for a kind that this page does not show, such as `Unsubscribe` without VIP, and
// before the list is built. Callers must test the result.
SettingItem* SettingLayer::getRow(SettingRowKind kind) const
{
    for (const auto& [each, row] : mRows)
        if (each == kind) return row;
    return nullptr;
}

void SettingLayer::updateProfile()
{
    if (mHeader) mHeader->showProfile(true);
}

void SettingLayer::updateCountry()
{
    if (mHeader) mHeader->showCountry();
}

} // namespace kestrune
