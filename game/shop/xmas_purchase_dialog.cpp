/*
 * Sells the Christmas pack and shows what was in it. The offer lists the contents and a buy button
 * with the store's price beside a higher one struck through. A purchase goes to the static
 * grantPack, which records the pack and, for a new purchase, puts the reward pop on the scene,
 * while the offer removes itself. The pop closes at a touch or after five seconds, whichever comes
 * first, and posts a notice as it goes.
 */
#include "game/shop/xmas_purchase_dialog.h"

#include "engine/core/log.h"
#include "engine/core/notifications.h"
#include "engine/graphics/armature.h"
#include "engine/graphics/line.h"
#include "engine/graphics/particle_system.h"
#include "game/platform/iap_platform_delegate.h"
#include "game/platform/store_purchase.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/products.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr double discountFactor = 5;
constexpr float rewardSeconds = 5;
constexpr float overlaySeconds = 3;
constexpr Colour beforeColour{176, 86, 23};
constexpr Colour strikeColour{220, 49, 41};
constexpr Colour lineColour{140, 200, 240}; // 4.5:1 and more on the panel
constexpr Colour prizeColour{183, 203, 242};
constexpr const char* contentKeys[] = {"Xmasgiftbag_songs", "Xmasgiftbag_theme", "Xmasgiftbag_Coin",
                                       "Xmasgiftbag_Diamond"};
// Heights above the middle of the window. The wide gap between the first row at 430 and the second
// at 250 is where the three song lines go, at 380, 340 and 300.
constexpr float contentHeights[] = {430, 250, 200, 150};
constexpr float songLineHeights[] = {380, 340, 300};
/// Below the gift's three song pictures: their titles, and what the other three pictures hold.
constexpr struct {
    Vec2 offset;
    const char* text;
    // True for a key that is looked up in the player's language; song titles and amounts are shown
    // as written.
    bool isKey;
} prizes[] = {{{-200, -25}, "Jingle Bells", false},
              {{0, -25}, "Deck the Halls", false},
              {{200, -25}, "A Merry Christmas", false},
              {{-200, -325}, "Xmasgiftbagopen_skin", true},
              {{0, -325}, "+500", false},
              {{200, -325}, "+10", false}};

void hideBanner()
{
    gameData().setBannerAdsVisible(false, "");
}

/// A label beside its picture, as the contents list has them.
void addLine(Node& parent, std::string_view picture, Vec2 at, std::string_view key, float size, Colour colour)
{
    Sprite& icon = *place(parent, kvo_CreateSprite(picture), {.at = at, .depth = 3});
    // The label hangs on its icon and starts at the icon's right edge, so the icon's position
    // places the whole line.
    place(icon, keyLabel(key, size),
          {.at = perVec(icon, 1, 0.5f), .anchor = Anchor::MiddleLeft, .colour = colour, .maxWidth = 420});
}

} // namespace

// Puts the raised number in place of the end of the price, keeping the currency sign in front.
// "$1.99" with 1990000 millionths gives 1.99 * 5 = "9.95"; the price is one character longer, so
// "$" stays and the result is "$9.95".
std::string xmasBeforePrice(const std::string& price, double millionths)
{
    const std::string number = fmt::format("{:.2f}", millionths / 1'000'000 * discountFactor);
    // Without a character to spare for the sign the price comes back unchanged. The check also
    // keeps the unsigned subtraction below from wrapping round.
    if (price.size() <= number.size()) return price;
    return price.substr(0, price.size() - number.size()) + number;
}

void XmasPurchaseDialog::initView()
{
    const Size window = windowSize();
    hideBanner();
    swallowTouches(*place(*this, blackPanel(window, 0), {.at = {0, 0}, .anchor = Anchor::BottomLeft, .depth = 1}));
    place(*this, kvo_CreateSprite("xmas/xmas_bg.jpg"), {.at = windowCentre(), .depth = -1, .name = "Bg"});
    MySprite* close = kvo_CreateMySprite("dialog/zsgm_bt_3.png", [this] {
        playSound(sfx::menuClick);
        removeFromParent();
    });
    close->setIsOnlyOnceClick(true);
    place(*this, close,
          {.at = {window.width - 25, window.height - 70 - gameData().getLiuHaiHeight()},
           .anchor = Anchor::TopRight,
           .depth = 10});
    addBuyButton();
    addContents();
}

void XmasPurchaseDialog::addBuyButton()
{
    IAPPlatformDelegate& store = *IAPPlatformDelegate::getInstance();
    const std::string price = store.getPrice(product::xmasPack);
    // An empty price means the store has none to show: the old price is then left empty too, and
    // its value isn't asked for.
    const std::string before = price.empty() ? "" : xmasBeforePrice(price, store.getPriceValue(product::xmasPack));
    MySprite& button = *place(*this, kvo_CreateMySprite("xmas/button.png", [this] { onClickBtn(); }),
                              {.at = windowCentre() - Vec2{0, 430}, .depth = 10, .name = "mBuyBtn"});
    // The price ends at 0.65 of the button and the old one starts at 0.67, so the two grow away
    // from each other and don't overlap, however long they are.
    place(button, textLabel(price, 52),
          {.at = perVec(button, 0.65f, 0.5f) + Vec2{0, 8}, .anchor = Anchor::MiddleRight, .depth = 1});
    Label& old = *place(button, textLabel(before, 30),
                        {.at = perVec(button, 0.67f, 0.5f) - Vec2{0, 5},
                         .anchor = Anchor::MiddleLeft,
                         .depth = 1,
                         .colour = beforeColour});
    // Drawn as a child of the old price and as long as its text, so it has to be added after the
    // text is set.
    place(old, make<Line>(Vec2{0, 18}, Vec2{old.getWidth(), 18}, strikeColour, 2));
}

void XmasPurchaseDialog::addContents()
{
    const Vec2 middle = windowCentre();
    for (int row = 0; row < 4; ++row)
        addLine(*this, fmt::format("xmas/icon_{}.png", row), middle + Vec2{-150, contentHeights[row]}, contentKeys[row],
                34, colours::white);
    // The song keys count from 1, unlike the icon pictures above, which count from 0.
    for (int line = 0; line < 3; ++line)
        addLine(*this, "xmas/icon_dot.png", middle + Vec2{-100, songLineHeights[line]},
                fmt::format("Xmasgiftbag_songs_{}", line + 1), 26, lineColour);
}

void XmasPurchaseDialog::onClickBtn()
{
    playSound(sfx::menuClick);
    // The follow-up only closes this offer. The pack itself is given by grantPack, which is static
    // and doesn't depend on the dialog.
    buyProduct(*this, {.productId = product::xmasPack,
                       .grant = grantPack,
                       .thenShow = [this](const Purchase&) { removeFromParent(); },
                       .overlaySeconds = overlaySeconds});
}

void XmasPurchaseDialog::grantPack(const Purchase& purchase)
{
    gameData().successXmas();
    // A restored pack is recorded again but shows no gift. The pop goes on the scene, not on the
    // offer, so it outlives the offer's removal.
    if (!purchase.alreadyOwned) addToScene(XmasRewardPop::create(), 999);
    notifyBool(notice::updateLevelView, true);
    notifyBool(notice::hideXmasButton, true);
}

void XmasRewardPop::initView()
{
    hideBanner();
    NineSlice& mask = *place(*this, blackPanel(windowSize(), 180), {.at = windowCentre(), .depth = 1});
    // A touch anywhere collects, including one on the close picture, which is a plain sprite
    // without a handler. Returning true claims the touch, so nothing beneath gets it.
    mask.setTouchListener({.began = [this](const Touch&) {
        logLine("XmasRewardPop!!!");
        getReward();
        return true;
    }});
    Sprite& background = *place(*this, kvo_CreateSprite("xmas/reward_bg.png"),
                                {.at = windowCentre(), .depth = 2, .name = "Bg", .scale = 0.3f});
    // Grows from 0.3 to full size in 0.3 s, and what is placed on the background grows with it.
    background.runAction(act::scaleTo(0.3f, 1));
    place(background, kvo_CreateSprite("dialog/zsgm_bt_3.png"),
          {.at = centre(background) + Vec2{284, 487}, .depth = 10, .name = "back"});
    addPrizes(*place(background, kvo_CreateSprite("xmas/reward_img.png"),
                     {.at = centre(background), .depth = 5, .name = "img"}));
    addEffects(background);
    // Closes the pop for a player who doesn't touch it.
    after(*this, rewardSeconds, [this] { getReward(); });
}

void XmasRewardPop::addPrizes(Node& picture)
{
    for (const auto& prize : prizes) {
        Label* label = prize.isKey ? static_cast<Label*>(keyLabel(prize.text, 24)) : textLabel(prize.text, 24);
        // Offsets count from the middle of the picture: the titles sit 25 below it and the second
        // row 325 below, in columns 200 apart.
        place(picture, label,
              {.at = centre(picture) + prize.offset, .depth = 200, .colour = prizeColour, .maxWidth = 190});
    }
}

void XmasRewardPop::addEffects(Node& background)
{
    const Vec2 middle = centre(background);
    for (const auto& [name, offset] : {std::pair{"libao_snow_boom", Vec2{}}, std::pair{"libao_star", Vec2{0, 200}}}) {
        auto* armature = new Armature(fmt::format("xmas/plist/{}.ExportJson", name), name);
        armature->releaseLater();
        place(background, armature, {.at = middle + offset, .depth = 100});
        // The movement is played only if the loaded animation has one by that name.
        if (armature->hasMovement("Animation1")) armature->play("Animation1");
    }
    place(background, make<ParticleSystem>("xmas/plist/libao_bg_effect.plist"),
          {.at = middle + Vec2{0, 300}, .name = "starPar1"});
}

void XmasRewardPop::getReward()
{
    // Both the touch and the timer end here, and the exchange lets only the first through. A
    // second touch before the pop is gone can't post the notice twice.
    if (std::exchange(mRewarded, true)) return;
    notifyBool(notice::updateXmasAddCoin, true);
    removeFromParent();
}

} // namespace kestrune
