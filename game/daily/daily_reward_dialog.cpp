/*
 * Runs a pick-a-box game on a grid of nine boxes whose prizes are dealt when the dialog is built.
 * A tap goes to onDailyReward, which credits the prize at once, starts the flip and leaves
 * showSummary to celebrate the totals a second later. Two saved counters, free picks and video
 * picks, decide through updateBtnVisible whether the pick hint or the video offer is on show. A
 * watched video turns a video pick into a free one. The dialog goes when both counters are used up
 * after a summary, or when the player closes it.
 */
#include "game/daily/daily_reward_dialog.h"

#include "engine/core/random.h"
#include "engine/graphics/particle_system.h"
#include "game/daily/reward_pieces.h"
#include "game/home/top_bar_layer.h"
#include "game/home/top_bar_manager.h"
#include "game/platform/watch_video.h"
#include "game/result/collect_reward_dialog.h"
#include "game/songs/song_manger.h"
#include "game/state/credit.h"
#include "game/state/notices.h"
#include "game/ui/prompts.h"

namespace kestrune {
namespace {

constexpr char boxPicture[] = "dailyReward/kuang_bg.png";
constexpr char closedIconName[] = "mRewardIcon";
constexpr char diamondBoxName[] = "Diamond";
// The top amount of each kind. Both the pools in addBoxes and the picture choice in prizeCard use
// these, so a change here keeps the two in step.
constexpr int mostCoins = 150;
constexpr int mostDiamonds = 10;

void setTopBarDepth(int depth)
{
    // There may be no top bar layer, and then the depth change is skipped.
    if (Node* bar = TopBarManager::getInstance()->getTopBarLayer()) bar->setDepth(depth);
}

// The card comes back without a parent, and the caller has to place it. An amount of 150 coins or
// 10 diamonds gets its own picture; smaller ones share the plain icon.
Node* prizeCard(bool diamonds, int amount)
{
    Node* card = kvo_CreateSprite(diamonds ? "dailyReward/kuang_blue.png" : "dailyReward/kuang_red.png");
    const char* icon = diamonds ? (amount == mostDiamonds ? "dailyReward/diamond_1.png" : "dailyReward/diamond.png")
                                : (amount == mostCoins ? "dailyReward/coins.png" : "dailyReward/coin.png");
    place(*card, kvo_CreateSprite("dailyReward/lightning.png"), {.at = centre(*card)});
    place(*card, kvo_CreateSprite(icon), {.at = centre(*card) + Vec2{0, 10}});
    place(*card, textLabel("x" + std::to_string(amount), 34),
          {.at = centre(*card) - Vec2{0, 65}, .colour = {241, 243, 255}});
    return card;
}

void celebrate(Node& shade, std::string_view picture, float height)
{
    // The square is fully transparent and gives the halo and the picture a common centre.
    Node& card = *place(shade, kvo_CreateSprite("turntableDialog/square.png"),
                        {.at = perVec(shade, 0.5f, height), .opacity = 0});
    addHalo(card, centre(card));
    place(card, kvo_CreateSprite(picture), {.at = centre(card)});
}

} // namespace

void DailyRewardDialog::initView()
{
    gameData().setBannerAdsVisible(true, "DailyRewardDialog");
    gameData().setDailyPopSign(true, PopSignIn);
    setTopBarDepth(1000);
    addModalMask(*this);
    Node& page = addDailyRewardPage(*this, 410);
    addBoxes(page);
    mPickHint =
        place(page, keyLabel("box_reward", 36),
              {.at = windowCentre() - Vec2{0, 390}, .name = "mRewardTxt", .colour = {172, 207, 229}, .maxWidth = 660});
    addVideoOffer(page);
    mCloseButton = place(page, kvo_CreateMySprite("dailyReward/guanbi.png", [this] { onClose(); }),
                         {.at = windowCentre() + Vec2{300, 500}, .name = "mCloseBtn"});
    // This call writes to the hint, the video button and its count label, so it must come after
    // all of them are made. The timer in turn needs the boxes that addBoxes puts in mCells.
    updateBtnVisible();
    schedule("hint", 2, [this](float) { wiggleABox(); });
}

void DailyRewardDialog::onExit()
{
    setTopBarDepth(100);
    if (!mOverSign) gameData().setBannerAdsVisible(false, "");
}

void DailyRewardDialog::addBoxes(Node& page)
{
    std::vector<int> coins{50, 70, 100, 100, mostCoins};
    std::vector<int> diamonds{1, 5, 5, mostDiamonds};
    for (const int column : {-1, 0, 1}) {
        for (const int row : {1, 0, -1}) {
            // The pools hold five coin and four diamond amounts, one for each of the nine boxes. A
            // coin toss picks the pool, and once one runs dry the other serves the rest. With
            // fewer than nine amounts in total, back() would be called on an empty vector.
            const bool holdsDiamonds = (randomInt(0, 1) == 1 && !diamonds.empty()) || coins.empty();
            std::vector<int>& amounts = holdsDiamonds ? diamonds : coins;
            shuffle(amounts);
            MySprite* box = kvo_CreateMySprite(
                boxPicture, [this](MySprite* tapped) { onDailyReward(*tapped); }, EClickEffect::None);
            place(*box, kvo_CreateSprite("dailyReward/treasurebox.png"), {.at = centre(*box), .name = closedIconName});
            // Name and tag carry the prize until the tap, when onDailyReward reads them back. The
            // amount is read here before pop_back takes it out of the pool.
            mCells.push_back(place(page, box,
                                   {.at = windowCentre() + Vec2{column, row} * 218,
                                    .name = holdsDiamonds ? diamondBoxName : "Gold",
                                    .tag = amounts.back()}));
            amounts.pop_back();
        }
    }
}

void DailyRewardDialog::addVideoOffer(Node& page)
{
    mVideoButton = place(page, kvo_CreateMySprite("dailyReward/button.png", [this] { onVideoTapped(); }),
                         {.at = windowCentre() - Vec2{0, 430}, .name = "mVideoBtn"});
    addVideoCaption(*mVideoButton, "activity_list_button", 46, "dailyReward/tv.png", false);
    // The badge starts at 0 and gets the real count from updateBtnVisible.
    mCountLabel = addCountBadge(*mVideoButton, 0);
    pulseForever(*mVideoButton);
    mVideoHint = place(page, keyLabel("box_addchance", 35, {520, 0}),
                       {.at = windowCentre() - Vec2{0, 540}, .name = "mBoxLabel"});
}

void DailyRewardDialog::updateBtnVisible()
{
    // A free pick shows the hint. With none left, the video offer shows while video picks remain.
    // With neither, or while closing, both are hidden.
    const bool freePick = gameData().getDailyRewardNum() > 0;
    const int videoPicks = gameData().getDailyRewardVideoNum();
    if (!freePick) gameData().setDailyChestDot(true);
    mPickHint->setVisible(freePick && !mClosing);
    for (Node* offer : {mVideoButton, mVideoHint})
        offer->setVisible(!freePick && videoPicks > 0 && !mClosing);
    mCountLabel->updateView(std::to_string(videoPicks));
}

void DailyRewardDialog::onDailyReward(MySprite& box)
{
    const int picks = gameData().getDailyRewardNum();
    if (mClosing || picks < 1) return;
    playSound("dailyReward/fan.mp3");
    addRewardNode(box);
    // An opened box stays in the grid, so it is disabled to keep its prize from being won twice.
    box.setEnabled(false);

    const bool diamonds = box.getName() == diamondBoxName;
    credit(diamonds, box.getTag());
    (diamonds ? mDiamondTotal : mGoldTotal) += box.getTag();
    after(*this, 1, [this] { showSummary(); });
    // The pick is spent within the tap itself, not after the animation, so with one pick left a
    // quick tap on a second box is refused.
    gameData().setDailyRewardNum(picks - 1);
}

void DailyRewardDialog::addRewardNode(MySprite& box)
{
    // The box and its closed icon are faded separately. The icon's opacity of 0 is also how
    // wiggleABox knows that a box is open.
    box.setOpacity(0);
    box.getChildByName(closedIconName)->setOpacity(0);
    const auto burst = [&box] {
        place(box, make<ParticleSystem>("dailyReward/H_huojiang.plist"), {.at = centre(box), .depth = 10});
    };
    // The steps take 0.3 + 0.3 + 0.2 + 0.1 = 0.9 seconds, so the buttons are updated just before
    // the summary, due after 1 second.
    box.runAction(
        act::sequence({act::scaleTo(0.3f, Vec2{1.2f, 1.4f}), act::delay(0.3f), act::call(burst),
                       act::scaleTo(0.2f, 0.9f), act::scaleTo(0.1f, 1), act::call([this] { updateBtnVisible(); })}));

    // The back narrows to nothing in the first tenth of a second, and the card widens from zero in
    // the next. Without the zero start the card would show before the back has turned.
    constexpr float halfFlip = 0.1f;
    place(box, kvo_CreateSprite(boxPicture), {.at = centre(box)})->runAction(act::scaleTo(halfFlip, Vec2{0, 1}));
    Node* card = place(box, prizeCard(box.getName() == diamondBoxName, box.getTag()), {.at = centre(box)});
    card->setScaleX(0);
    card->runAction(act::sequence({act::delay(halfFlip), act::scaleTo(halfFlip, 1)}));
}

void DailyRewardDialog::showSummary()
{
    // The totals are read and cleared together, so the next summary counts from nothing.
    const int coins = std::exchange(mGoldTotal, 0);
    const int diamonds = std::exchange(mDiamondTotal, 0);
    Node& shade = *addPrizeShade(*this, windowCentre());
    if (coins > 0) celebrate(shade, "dailyReward/coins.png", diamonds > 0 ? 0.35f : 0.5f);
    if (diamonds > 0) celebrate(shade, "dailyReward/diamond_1.png", coins > 0 ? 0.65f : 0.5f);
    after(shade, 1.5f, [=, this, &shade] {
        shade.removeFromParent();
        // No credit here: onDailyReward has already added the amounts, and a second credit would
        // pay them twice.
        if (coins > 0) flyInCoins(coins, {.credit = false, .depth = 999});
        if (diamonds > 0) flyInDiamonds(diamonds, {.credit = false, .depth = 999});
        if (gameData().getDailyRewardNum() > 0 || gameData().getDailyRewardVideoNum() > 0) return;
        notify(notice::updateDailyReward);
        removeFromParent();
    });
}

void DailyRewardDialog::onVideoTapped()
{
    playSound(sfx::button);
    if (gameData().getDailyRewardVideoNum() < 1) return addToast(*this, Toast::VideosUsedUp);
    watchVideo(*this, "other", "other", [this](VideoOutcome outcome) {
        if (outcome != VideoOutcome::Rewarded) return;
        // With 0 free and 3 video picks, a rewarded video leaves 1 and 2, and the offer gives way
        // to the pick hint. Any other outcome changes neither counter.
        gameData().setDailyRewardNum(gameData().getDailyRewardNum() + 1);
        gameData().setDailyRewardVideoNum(gameData().getDailyRewardVideoNum() - 1);
        updateBtnVisible();
    });
}

void DailyRewardDialog::wiggleABox()
{
    constexpr float beat = 0.25f;
    // Five random tries at most, so a grid with many open boxes cannot hold up the frame; a tick
    // that finds no closed box does nothing. While the video offer shows there is no pick to hint
    // at.
    for (int attempt = 0; attempt < 5 && !mVideoButton->isVisible(); ++attempt) {
        Node* icon = randomOf(mCells)->getChildByName(closedIconName);
        if (icon->getOpacity() != 255) continue;
        icon->runAction(act::repeat(act::sequence({act::moveBy(beat, {0, 15}), act::moveBy(beat, {0, -15})}), 2));
        // Both actions last one second and end at the starting place and scale, well before the
        // next hint two seconds on.
        icon->runAction(act::sequence({act::scaleTo(beat, Vec2{0.95f, 1}), act::scaleTo(beat, Vec2{1, 0.95f}),
                                       act::scaleTo(beat, Vec2{0.95f, 1}), act::scaleTo(beat, 1)}));
        return;
    }
}

void DailyRewardDialog::onClose()
{
    // Set first, because updateBtnVisible reads it to hide the offers, and onDailyReward to refuse
    // taps in the tenth of a second before removal.
    mClosing = true;
    mCloseButton->setVisible(false);
    playSound(sfx::button);
    notify(notice::updateDailyReward);
    updateBtnVisible();
    after(*this, 0.1f, [this] { removeFromParent(); });
}

} // namespace kestrune
