/*
 * Builds the strip's widgets when the bar first enters a scene and keeps the two balances current
 * afterwards. The constructor only sets the size and subscribes to notices, so a balance notice
 * that comes before `initView` finds null labels and is skipped. `onEnter` builds the boxes once
 * and registers the bar with `TopBarManager`, unless it is a template bar. Taps on the coin box,
 * the diamond box and the settings button all end in `clickBtnEvent`, which tells them apart by
 * node name and lays a page over the running scene.
 */
#include "game/home/top_bar_layer.h"

#include "engine/graphics/texture.h"
#include "game/home/top_bar_manager.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/settings/setting_layer.h"
#include "game/shop/buy_coins.h"
#include "game/shop/reward_coins.h"
#include "game/shop/reward_diamonds.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/evaluation_dialog.h"
#include "game/ui/language_set_scene.h"

namespace kestrune {
namespace {

constexpr float boxHeight = 40;
constexpr float boxOffset = 10;
constexpr Colour balanceColour{122, 238, 255};
constexpr char goldBox[] = "mGoldBg";
constexpr char diamondBox[] = "mDiamondBg";
constexpr char settingButton[] = "mSettingButton";
constexpr char languagePage[] = "mLanguageLayer";

void addStretched(Node& parent, std::string_view picture, const Rect& capInsets, const Placement& placement)
{
    // When this check on the picture fails, nothing is placed and the caller carries on with the
    // rest of the box.
    if (gameData().isHaveFileDataStr(picture)) place(parent, make<NineSlice>(picture, capInsets), placement);
}

/// The frame of a box and, on its left end, the picture of what it counts.
void addFrame(Node& box, float width, std::string_view icon, Size iconSize)
{
    const Vec2 left = perVec(box, 0, 0.5f);
    // Only the column one unit wide at x = 5 stretches sideways, so both ends keep their shape at
    // each of the widths in use: 179, 144 and 102.
    addStretched(box, "homeScene/sy_bg_4.png", {{5, 0}, {1, boxHeight}},
                 {.at = left, .anchor = Anchor::MiddleLeft, .size = {width, boxHeight}});
    place(box, kvo_CreateSprite(icon), {.at = left, .depth = 1, .size = iconSize});
}

// The text starts 25 from the left, past the icon, and `maxWidth` keeps it off the plus: 25 + 116
// = 141 in the coin box, whose plus is centred at 163, and 25 + 83 = 108 against 130 in the
// diamond box.
MySelfLabelTTF* addCount(Node& box, int count, Colour colour, float maxWidth)
{
    return place(box, textLabel(std::to_string(count), 28),
                 {.at = {25, box.getHeight() / 2},
                  .anchor = Anchor::MiddleLeft,
                  .depth = 1,
                  .colour = colour,
                  .maxWidth = maxWidth});
}

// The plus is a bare sprite with no handler, since the touch area of the box covers its whole
// width. It is returned so that `addDiamonds` can hang the dot on it.
Node& addPlus(Node& box, float x)
{
    return *place(box, kvo_CreateSprite("homeScene/sy_bg_4_2.png"), {.at = {x, boxHeight / 2}, .depth = 1});
}

void openRating()
{
    FirebaseAnalyticsService::getInstance()->trackSingleEvent("Rating_Enter", "method", "click");
    addToScene(make<EvaluationDialog>(), 6000, "mEvaluationDialog");
}

// Runs as the back callback of the language page. The first notice undoes the `false` that
// `openLanguages` sent; the others go out without a check that the language changed, so their
// receivers must bear a repeat.
void announceLanguage()
{
    notifyBool(notice::homeSceneUi, true);
    for (const char* name :
         {notice::searchUpdateText, notice::levelUpdateText, notice::pkDialogUpdateText, notice::dailySignUpdateText})
        notify(name);
    notifyBool(notice::updateLevelView, true);
    notify(notice::skinShowUpdate);
}

void openLanguages()
{
    // The page is looked up by the name it is added under below, so both places must keep using
    // the same constant.
    if (findInScene(languagePage)) return;
    LanguageSetScene* page = LanguageSetScene::create();
    page->setBackCallback(announceLanguage);
    addToScene(page, 6000, languagePage);
    notifyBool(notice::homeSceneUi, false);
}

void openSettings()
{
    // Lower than the 6000 of the rating and language pages, which are opened from the settings and
    // have to lie above them.
    constexpr int pageDepth = 5000;
    SettingLayer* page = SettingLayer::create();
    // Neither callback captures the bar, so both still work if the bar goes while the settings are
    // open.
    page->setHpCallback([](Object*) { openRating(); });
    page->setLanguageCallback([](Object*) { openLanguages(); });
    addToScene(page, pageDepth);
}

} // namespace

TopBarLayer::TopBarLayer()
{
    setContentSize({windowSize().width, height});
    mSubscriptions.on(notice::goldUp, [this] { onGoldUpdated(); });
    mSubscriptions.on(notice::diamondUp, [this] { onDiamondUpdated(); });
    // These two let other code open the top-up pages without a tap. They skip the button sound and
    // the `setShowTopBarPosType(0)` that `clickBtnEvent` adds.
    mSubscriptions.on(notice::goldCreate, [] { createBuyCoins(); });
    mSubscriptions.on(notice::diamondCreate, [] { createRewardDiamonds(); });
}

void TopBarLayer::preparePictures(Object& owner)
{
    // These are the nine pictures that the building steps below use. One added there belongs here
    // too, or it gets no head start.
    textures::prepare({"homeScene/sy_bg_2.png", "homeScene/sy_bg_4.png", "homeScene/sy_bg_4_2.png",
                       "homeScene/sy_bt_3.png", "homeScene/sy_ic_1.png", "homeScene/sy_ic_2.png",
                       "homeScene/sy_ic_3.png", "itemBanners/sy_dot.png", "searchDialog/ss_sz.png"},
                      owner);
}

void TopBarLayer::onEnter()
{
    // `mGoldBg` doubles as the mark that the bar is built, so entering a scene again keeps the
    // existing widgets.
    if (!mGoldBg) initView();
    setIsOnEntered(true);
    // Done on each entry, not just the first, because the manager ranks the bars by their latest
    // entry.
    if (!mIsTemplateTopbar) TopBarManager::getInstance()->setTopBarLayer(this);
}

void TopBarLayer::initView()
{
    addStretched(*this, "homeScene/sy_bg_2.png", {{1, 0}, {1, 54}}, {.at = centre(*this), .size = getContentSize()});
    addCoins();
    addDiamonds();
    addStars();
    MySprite* settings = kvo_CreateMySprite(
        "searchDialog/ss_sz.png", [this](MySprite* button) { clickBtnEvent(*button); }, EClickEffect::None);
    settings->setTouchAreaSizeScale(2, 1);
    // `mHideSet` is read only here, once. The button is made in either case and merely placed
    // hidden.
    place(*this, settings, {.at = {getWidth() - 50, height / 2}, .name = settingButton, .hidden = mHideSet});
}

// Makes the touchable base of a box, to which the caller adds the visible parts. `share` is the
// left edge as a part of the bar's width: in a bar 1000 wide, 0.035 puts the coins at 35 + 10 = 45
// and 0.335 the diamonds at 345.
MySprite* TopBarLayer::addBox(std::string_view name, float share, float width)
{
    MySprite* box = kvo_CreateMySprite(
        "homeScene/sy_bt_3.png", [this](MySprite* button) { clickBtnEvent(*button); }, EClickEffect::None);
    // Touches count over the full 66 of the bar's height, although the frame is only 40 high.
    box->setTouchAreaSize({width, height});
    return place(*this, box,
                 {.at = {share * getWidth() + boxOffset, height / 2},
                  .anchor = Anchor::MiddleLeft,
                  .name = name,
                  .size = {width, boxHeight},
                  .opacity = 0});
}

void TopBarLayer::addCoins()
{
    mGoldBg = addBox(goldBox, 0.035f, 179);
    addFrame(*mGoldBg, mGoldBg->getWidth(), "homeScene/sy_ic_1.png", {36, 36});
    addPlus(*mGoldBg, 163);
    mGoldLabel = addCount(*mGoldBg, gameData().getGlodNum(), balanceColour, 116);
}

void TopBarLayer::addDiamonds()
{
    mDiamondBg = addBox(diamondBox, 0.335f, 144);
    addFrame(*mDiamondBg, mDiamondBg->getWidth(), "homeScene/sy_ic_2.png", {41, 35});
    Node& plus = addPlus(*mDiamondBg, 130);
    mDiamondLabel = addCount(*mDiamondBg, gameData().getDiamondNum(), balanceColour, 83);
    // Decided once, while building. Without a dot `mDiamondDot` stays null, which is why
    // `clickBtnEvent` tests it.
    if (gameData().getPlayAdGetDiamontCount() >= 1 && !gameData().getDiamondDot())
        mDiamondDot = place(plus, kvo_CreateSprite("itemBanners/sy_dot.png"), {.at = perVec(plus, 1, 1), .depth = 100});
}

void TopBarLayer::addStars()
{
    // A plain node without a handler, so the stars take no taps.
    mStarBg = place(*this, make<Node>(), {.at = {0.59f * getWidth() + boxOffset, height / 2}, .name = "mStarBg"});
    addFrame(*mStarBg, 102, "homeScene/sy_ic_3.png", {38, 40});
    addCount(*mStarBg, SongRecordManager::getInstance()->getStarAllCount(), colours::white, 66);
}

void TopBarLayer::clickBtnEvent(const Node& sender)
{
    if (sender.getName() == settingButton) {
        openSettings();
    } else if (sender.getName() == diamondBox) {
        gameData().setShowTopBarPosType(0);
        createRewardDiamonds();
        if (mDiamondDot) mDiamondDot->setVisible(false);
    } else {
        // Only three widgets call this method, so what is left here is the coin box.
        gameData().setShowTopBarPosType(0);
        createBuyCoins();
    }
    playSound(sfx::button);
}

void TopBarLayer::onGoldUpdated()
{
    if (mGoldLabel) mGoldLabel->updateView(std::to_string(gameData().getGlodNum()));
}

void TopBarLayer::onDiamondUpdated()
{
    if (mDiamondLabel) mDiamondLabel->updateView(std::to_string(gameData().getDiamondNum()));
}

void TopBarLayer::createBuyCoins()
{
    addToScene(make<BuyCoins>(), 999, "mBuyCoins");
}

void TopBarLayer::createRewardDiamonds()
{
    addToScene(make<RewardDiamonds>(), 999, "rewardDiamonds");
}

void TopBarLayer::createRewardCoins()
{
    addToScene(make<RewardCoins>(), 999, "rewardCoins");
}

TopBarLayer* addTopBar(Node& parent, int depth, TopBarLayer* bar)
{
    // The point is in window coordinates, so the parent's origin must be the window's corner. In a
    // window 1600 high with a notch of 60, the bar's top is at 1540 and its bottom at 1474.
    return place(parent, bar,
                 {.at = windowSize().at(0.5f, 1) - Vec2{0, gameData().getLiuHaiHeight()},
                  .anchor = Anchor::TopCentre,
                  .depth = depth,
                  .name = "mTopBarLayer"});
}

} // namespace kestrune
