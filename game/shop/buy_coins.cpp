/*
 * Sells coins for diamonds and gives them for watched videos. The table of offers drives the page:
 * row 0 is the video, and each later row matches the exchange one index below it. A tap changes
 * the balances in game data first; the labels and flying coins then catch up, with the coin label
 * timed to change after the last coin lands. When an exchange does not go through,
 * `createGetDiamond` leads the player to diamonds instead.
 */
#include "game/shop/buy_coins.h"

#include "engine/core/notifications.h"
#include "game/platform/watch_video.h"
#include "game/result/collect_reward_dialog.h"
#include "game/shop/reward_diamonds.h"
#include "game/shop/store_products.h"
#include "game/songs/song_manger.h"
#include "game/state/notices.h"
#include "game/ui/prompts.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr Colour balanceColour{122, 238, 255};
constexpr Colour costColour{184, 232, 255};
constexpr int flyingCoinDepth = 55;

/// The offers from the top: a video, then the exchanges.
struct Offer {
    // Name of the button's node, by which `clickEvent` finds the row again, so it must be unique
    // in the table.
    const char* button;
    const char* file;
    const char* picture;
};
// Each row after the first needs its entry in `exchanges`. A further row would also fall to the
// last case of `flightsOf`, and its wait in `updateMoneyNum` would need checking.
constexpr Offer offers[] = {
    {"btn0", "/anniu_zi.png", "dialog/coin_1.png"},
    {"btn1", "/coinBtn.png", "dialog/coin_1.png"},
    {"btn2", "/anniu_zi.png", "dialog/coin_2.png"},
    {"btn3", "/anniu_zi.png", "dialog/coin_3.png"},
};

/// Where one flying coin of a kind begins, goes first and waits, as shares of the row's picture.
struct CoinFlight {
    Vec2 start;
    Vec2 spread; ///< the start again when it does not spread
    float delay;
};
// Gives one coin for kind 1, two for kind 2 and six for other kinds. Shares may leave 0 to 1:
// -0.10 lies just below the picture.
std::vector<CoinFlight> flightsOf(int kind)
{
    if (kind == 1) return {{{0.25f, 0.5f}, {0.25f, 0.5f}, 0.1f}};
    if (kind == 2) return {{{0.35f, 0.5f}, {0.15f, 0.5f}, 0.1f}, {{0.35f, 0.5f}, {0.55f, 0.5f}, 0.25f}};
    constexpr Vec2 points[] = {{0.30f, 0.95f},  {0.70f, 0.90f}, {0.80f, 0.15f},
                               {0.50f, -0.10f}, {0.20f, 0.10f}, {0.50f, 0.50f}};
    std::vector<CoinFlight> flights;
    // Each coin waits 0.1 s longer than the one before, from 0.1 to 0.6, so that they leave one
    // after another.
    for (int i = 0; i < std::ssize(points); ++i)
        flights.push_back({{0.5f, 0.5f}, points[i], 0.1f + 0.1f * static_cast<float>(i)});
    return flights;
}

/// The label grows, changes when it is biggest, and settles.
void pulse(
    Node& label, float wait, std::function<void()> atPeak = [] {})
{
    // Stops a pulse still running and undoes its scale, or the label could settle at a wrong size.
    // The stopped pulse's `atPeak` is lost, so a callback should read the balance when it runs and
    // not carry an amount.
    label.stopAllActions();
    label.setScale(1);
    // The text changes 0.15 s after the wait: 0.1 s of growing and 0.05 s of rest.
    label.runAction(act::sequence({act::delay(wait), act::scaleTo(0.1f, 1.2f), act::delay(0.05f),
                                   act::call(std::move(atPeak)), act::scaleTo(0.1f, 1)}));
}

} // namespace

void BuyCoins::initView()
{
    showBannerWhileOpen("BuyCoins");
    // The panel must exist before `addBalance` and `addOffer`, which place their parts on
    // `mPanel`.
    Sprite& panel = *addPanel("dialog/dialogBg2.png");
    const Size size = panel.getContentSize();
    // Closing sends `goldUp`, so listeners hear of coins from videos too; `clickEventAd` itself
    // sends no notice.
    addCloseButton(perVec(panel, 0.94f, 0.94f), [] { notify(notice::goldUp); });
    place(panel, keyLabel("Get_Coin", 48),
          {.at = {size.width / 2, size.height - 70}, .colour = {239, 241, 252}, .maxWidth = 0.7f * size.width});
    mCoinLabel =
        addBalance(size.width / 2 - 60, size.height - 137, {1, 0.5f}, "homeScene/sy_ic_1.png", gameData().getGlodNum());
    // The icon is looked up by its picture's path, which must stay the same as the one given to
    // `addBalance`. `flyCoins` uses it as the target.
    mCoinIcon = mCoinLabel->getParent()->getChildByName("homeScene/sy_ic_1.png");
    mDiamondLabel = addBalance(size.width / 2 + 60, size.height - 135, {0, 0.5f}, "homeScene/sy_ic_2.png",
                               gameData().getDiamondNum());
    for (int row = 0; row < std::ssize(offers); ++row)
        addOffer(row);
}

// Returns the number's label. Its parent has to remain the bar that holds the icon, since
// `initView` goes through it.
MySelfLabelTTF* BuyCoins::addBalance(float x, float y, Vec2 anchor, std::string_view icon, int amount)
{
    Sprite& bar = *place(*mPanel, kvo_CreateSprite("dialog/numBg.png"), {.at = {x, y}, .anchor = anchor});
    place(bar, kvo_CreateSprite(icon), {.at = perVec(bar, 0, 0.5f), .depth = 1});
    return place(bar, textLabel(std::to_string(amount), 32),
                 {.at = perVec(bar, 0.2f, 0.5f), .anchor = Anchor::MiddleLeft, .colour = balanceColour});
}

void BuyCoins::addOffer(int row)
{
    const Offer& offer = offers[row];
    // The rows stand 300, 425, 550 and 675 below the panel's top.
    Sprite& background = *place(*mPanel, kvo_CreateSprite("dialog/coinBg.png"),
                                {.at = {mPanel->getWidth() / 2, mPanel->getHeight() - 300 - 125.f * row}});
    place(background, kvo_CreateSprite(offer.picture),
          {.at = perVec(background, 0, 0.5f) + Vec2{25, 0}, .anchor = Anchor::MiddleLeft, .name = "mIcon"});
    // Row 2, for example, shows exchanges[1].coins.
    const int coins = row == 0 ? coinsPerVideo : exchanges[row - 1].coins;
    place(background, textLabel(fmt::format("x{}", coins), 36),
          {.at = perVec(background, 0.25f, 0.5f), .anchor = Anchor::MiddleLeft});
    ClickCallback onTap = row == 0 ? ClickCallback([this] { clickEventAd(); })
                                   : ClickCallback([this](MySprite* sender) { clickEvent(*sender); });
    MySprite& button =
        *place(background, kvo_CreateMySprite(GameData::getBtnStr("dialog", offer.file), onTap, EClickEffect::None),
               {.at = perVec(background, 0.96f, 0.5f), .anchor = Anchor::MiddleRight, .name = offer.button});
    if (row == 0) {
        // Kept as the point from which a video's coins fly.
        mVideoButton = &button;
        Node& text = *place(button, keyLabel("coin_free", 36), {.colour = costColour, .maxWidth = 120});
        alignCenterPosX(button, *place(button, kvo_CreateSprite("dialog/v.png"), {.anchor = {1, 0.5f}}), text, 15);
        // The video has no price, and exchanges[-1] must not be read below.
        return;
    }
    place(button, kvo_CreateSprite("homeScene/sy_ic_2_1.png"), {.at = centre(button) - Vec2{35, 0}, .scale = 1.1f});
    place(button, textLabel(fmt::format("x{}", exchanges[row - 1].diamonds), 36),
          {.at = centre(button) - Vec2{5, 0}, .anchor = Anchor::MiddleLeft, .colour = costColour});
}

void BuyCoins::clickEvent(const Node& sender)
{
    playSound(sfx::button);
    const std::string_view name = sender.getName();
    // 0 means no exchange. The search starts at row 1, so the video's button or an unknown name
    // leaves it at 0 and the tap ends after the sound.
    int kind = 0;
    for (int row = 1; row < std::ssize(offers); ++row)
        if (name == offers[row].button) kind = row;
    if (kind == 0) return;
    if (!exchangeDiamonds(exchanges[kind - 1])) return createGetDiamond();
    // The diamonds drop at once, while the coin label waits for the coins to arrive.
    mDiamondLabel->updateView(std::to_string(gameData().getDiamondNum()));
    // The button's parent is the row's plate, which also holds the picture the coins come out of.
    if (const Node* row = sender.getParent()) updateMoneyNum(kind, row->getChildByName("mIcon"));
}

void BuyCoins::createGetDiamond()
{
    // With a count of 1 or more the diamond page replaces this one; otherwise a prompt opens over
    // it and this page stays.
    if (gameData().getPlayAdGetDiamontCount() >= 1) {
        handBannerOver();
        addToScene(make<RewardDiamonds>(), 999, "rewardDiamonds");
        removeFromParent();
        return;
    }
    addToScene(make<PromptDialog>(), 999, "promptDialog")->setTitleInfo("No_Diamond");
}

/// Every watched video pays, without a daily limit. The coins are credited before they fly.
void BuyCoins::clickEventAd()
{
    watchVideo(*this, "coin", "coin", [this](VideoOutcome outcome) {
        if (outcome != VideoOutcome::Rewarded) return;
        // The argument is the gain, not a new total.
        gameData().setGlodNum(coinsPerVideo, "ad");
        // `credit` is false because the line above has already paid; otherwise the video could pay
        // twice.
        flyInCoins(coinsPerVideo,
                   {.from = mVideoButton->getWorldBox().centre(), .reason = "ad", .credit = false, .depth = 1000});
        // The label changes 2.15 s after the reward and reads the balance at that moment.
        pulse(*mCoinLabel, 2, [this] { mCoinLabel->updateView(std::to_string(gameData().getGlodNum())); });
    });
}

void BuyCoins::updateMoneyNum(int kind, const Node* picture)
{
    pulse(*mDiamondLabel, 0);
    // The waits are 0.5, 0.6 and 0.9 s, so the number changes at 0.65, 0.75 and 1.05 s. The last
    // coin lands at 0.4, 0.6 and 0.95 s, just before. Altering the times in `flightsOf` or
    // `flyCoins` means altering these as well.
    const float wait = kind == 3 ? 0.9f : 0.5f + 0.1f * static_cast<float>(kind - 1);
    pulse(*mCoinLabel, wait, [this] {
        mCoinLabel->updateView(std::to_string(gameData().getGlodNum()));
        notify(notice::goldUp);
    });
    if (picture) flyCoins(kind, *picture);
}

void BuyCoins::flyCoins(int kind, const Node& picture)
{
    // The coins are children of the page while the icon and picture sit deeper, so both ends of
    // the flight go through world coordinates into the page's own.
    const Vec2 target = toLocal(mCoinIcon->getWorldBox().centre());
    const float peak = kind == 3 ? 1.5f : 1.8f;
    const float spreadSeconds = kind == 1 ? 0.1f : 0.15f;
    const auto inPicture = [&](Vec2 share) { return toLocal(picture.toWorld(perVec(picture, share.x, share.y))); };
    for (const CoinFlight& flight : flightsOf(kind)) {
        Node& coin = *place(*this, kvo_CreateSprite("homeScene/sy_ic_1.png"),
                            {.at = inPicture(flight.start), .depth = flyingCoinDepth, .scale = 0.1f, .opacity = 0});
        // A coin grows and appears while it spreads, waits, flies to the icon as it shrinks to
        // scale 1, and fades. `removeSelf` closes the sequence so that spent coins do not pile up
        // on the page. For kind 1 start and spread are the same, so that coin only grows in the
        // first step.
        coin.runAction(act::sequence({
            act::together({act::moveTo(spreadSeconds, inPicture(flight.spread)), act::fadeIn(spreadSeconds),
                           act::scaleTo(spreadSeconds, peak)}),
            act::delay(flight.delay),
            act::together({act::moveTo(0.2f, target), act::scaleTo(0.2f, 1)}),
            act::fadeOut(0.1f),
            act::removeSelf(),
        }));
    }
}

} // namespace kestrune
