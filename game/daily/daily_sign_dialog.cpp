/*
 * Shows seven day cards, pays the reward of the saved day and offers a video bonus once the day's
 * claim is spent. createSignButton compares each card with the saved day and leaves just the
 * claimable one lit and enabled; that card and the reward button both lead to clickSign. The video
 * button leads through clickVideo to payBonus. The claim and the bonus use the same two counters
 * as the box dialog. Claim, bonus and close button all end in onClose, which may open another
 * dialog before this one goes.
 */
#include "game/daily/daily_sign_dialog.h"

#include "engine/graphics/texture.h"
#include "game/daily/reward_pieces.h"
#include "game/daily/turntable_dialog.h"
#include "game/events/pass_card_dialog.h"
#include "game/events/pass_card_manager.h"
#include "game/platform/watch_video.h"
#include "game/result/collect_reward_dialog.h"
#include "game/state/notices.h"
#include "game/ui/multi_language_manager.h"
#include "game/ui/running_lights.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

// Indexed by day from 0. The first six days hold either coins or diamonds, never both, and
// addReward relies on this when it prints a single amount. The seventh holds both.
constexpr struct {
    int coins;
    int diamonds;
} rewards[] = {{200, 0}, {400, 0}, {0, 5}, {400, 0}, {0, 5}, {800, 0}, {1000, 10}};
constexpr int lastDay = 6;
// Paid for the first sign-in video; later videos draw from signInBonusPrizes.
constexpr int firstBonusCoins = 500;

/// The saved day moves on with each claim, so after the seventh it is 0 while all seven still show as claimed.
bool showsAsClaimed(int day, int nextDay, bool claimLeft)
{
    // With the saved day at 3, days 0 to 2 show as claimed. At 0 the claim decides: with one left
    // a new round is about to begin and no card is marked, with none left the round has just ended
    // and all seven are.
    return day < nextDay || (!claimLeft && nextDay == 0);
}

void addReward(Node& cell, int day)
{
    const auto [coins, diamonds] = rewards[day];
    if (day != lastDay) {
        place(cell, kvo_CreateSprite(diamonds ? "dailyReward/diamond.png" : "dailyReward/coin.png"),
              {.at = centre(cell)});
        // One of the two amounts is 0 on these days, so the sum is the one that counts: 0 + 5
        // prints x5.
        place(cell, textLabel(fmt::format("x{}", coins + diamonds), 28), {.at = {centre(cell).x, 35}});
        return;
    }
    // The caption's band lies along the card's bottom, inside its rim: it stands `bandInset` in from the bottom and the
    // end, and its corner rounds about the card's corner. The chest stands on the band, a little smaller, so that the
    // words cross neither the chest nor the rim nor the day's name. Right to left, the band and its words stand at the
    // other end, and the coins, which the words name first, stand at their right.
    constexpr float bandInset = 6; // points: the rim's line is 2 wide at the card's edge, whose corner rounds by 24
    constexpr float bandHeight = 48;
    // Gives 6 + 24 = 30. The chest's foot then stands at 30 + 24 + 6 = 60, which is 6 above the
    // band's top edge.
    constexpr float bandMiddle = bandInset + bandHeight / 2;
    constexpr float chestScale = 0.72f;
    constexpr float chestLift = 6;
    constexpr float wordsInset = 20;
    const bool fromRight = MultiLanguageManager::getInstance()->writesRightToLeft();
    // The same end point and anchor serve the band and the words, so changing the writing
    // direction moves them together.
    const Vec2 end{fromRight ? bandInset : cell.getWidth() - bandInset, bandMiddle};
    const Vec2 anchor = fromRight ? Anchor::MiddleLeft : Anchor::MiddleRight;
    place(cell, kvo_CreateSprite("dailyReward/sign/jl_ch.png"),
          {.at = {centre(cell).x, bandMiddle + bandHeight / 2 + chestLift},
           .anchor = Anchor::BottomCentre,
           .scale = chestScale})
        ->setFlippedX(fromRight);
    place(cell, kvo_CreateSprite("dailyReward/sign/jl_ldi.png"), {.at = end, .anchor = anchor})->setFlippedX(fromRight);
    place(cell, keyLabel(fmt::format("coin x{} + diamond x{}", coins, diamonds), 28),
          {.at = end + Vec2{fromRight ? wordsInset : -wordsInset, 0}, .anchor = anchor, .maxWidth = 440});
}

void lightUp(Sprite& cell, int day)
{
    // The last day is tested first because it also holds diamonds and would otherwise get the red
    // light.
    const char* light = day == lastDay          ? "dailyReward/sign/frame_line_1.png"
                        : rewards[day].diamonds ? "dailyReward/sign/g_red.png"
                                                : "dailyReward/sign/g_blue.png";
    // Two lights run round the same card, the second starting later: half a second on a small
    // card, a full second on the last one.
    for (const float delay : {0.f, day == lastDay ? 1 : 0.5f})
        createRotating(cell, cell.getPicture(), light, delay, 1000, "clipperName", 0);
}

} // namespace

void DailySignDialog::open()
{
    addToScene(make<DailySignDialog>(), 999, "mDailyRewardDialog");
}

void DailySignDialog::preparePictures(Object& owner)
{
    prepareDailyRewardPage(owner);
    textures::prepare({"dailyReward/sign/jl_ddi.png", "dailyReward/sign/jl_di.png", "dailyReward/sign/jl_ch.png",
                       "dailyReward/sign/jl_ldi.png", "dailyReward/sign/frame_line_1.png", "dailyReward/sign/g_red.png",
                       "dailyReward/sign/g_blue.png", "dailyReward/sign/jl_xz.png", "dailyReward/sign/jl_gou.png",
                       "dailyReward/coin.png", "dailyReward/diamond.png", "dailyReward/button.png",
                       "dailyReward/guanbi.png", "dailyReward/tv.png"},
                      owner);
}

void DailySignDialog::initView()
{
    gameData().setBannerAdsVisible(true, "DailySignDialog");
    gameData().setDailyPopSign(true, PopSignIn);
    if (TurntableDialog::isDue()) TurntableDialog::preparePictures(*this); // it opens as this one closes
    addModalMask(*this);
    place(addDailyRewardPage(*this, 510),
          kvo_CreateMySprite(
              "dailyReward/guanbi.png", [this] { onClose(); }, EClickEffect::None),
          {.at = windowCentre() + Vec2{300, 600}, .name = "mCloseBtn"});

    // The cards and the main button are placed on this node, at offsets from it, so it has to
    // exist before either is made.
    mSignNode = place(*this, make<Node>(), {.at = windowCentre() + Vec2{0, 300}, .name = "mSignNode"});
    for (int day = 0; day <= lastDay; ++day)
        createSignButton(day);
    if (gameData().getDailyRewardNum() < 1)
        videoButton();
    else
        rewardButton();
}

void DailySignDialog::onExit()
{
    gameData().setBannerAdsVisible(false, "");
}

void DailySignDialog::createSignButton(int day)
{
    const char* picture = day == lastDay ? "dailyReward/sign/jl_ddi.png" : "dailyReward/sign/jl_di.png";
    // Six cards fill two rows of three: day 4 has column 1 and row 1, which gives {0, -250}. The
    // last day has a row of its own below.
    const Vec2 at = day == lastDay ? Vec2{0, -520} : Vec2{day % 3 * 220 - 220, -(day / 3) * 250};
    MySprite& cell = *place(*mSignNode,
                            kvo_CreateMySprite(
                                picture, [this] { clickSign(); }, EClickEffect::None),
                            {.at = at, .tag = day});
    place(cell, keyLabel(fmt::format("Day {}", day + 1), 26),
          {.at = perVec(cell, 0.5f, 1) - Vec2{0, 25}, .colour = {188, 212, 248}, .maxWidth = 180});
    addReward(cell, day);

    const int nextDay = gameData().getDailySignNumber();
    const bool claimLeft = gameData().getDailyRewardNum() >= 1;
    // Returns before the card is disabled, so this is the one card that takes a tap. That is why
    // clickSign needs no day as an argument.
    if (day == nextDay && claimLeft) return lightUp(cell, day);
    cell.setEnabled(false);
    if (!showsAsClaimed(day, nextDay, claimLeft)) return;
    // Stretched to the card's own size, since the last day uses a different picture from the other
    // six.
    place(cell, kvo_CreateScale9Sprite("dailyReward/sign/jl_xz.png", cell.getContentSize()), {.at = centre(cell)});
    place(cell, kvo_CreateSprite("dailyReward/sign/jl_gou.png"), {.at = centre(cell)});
}

// Shared by the claim and video buttons. initView makes one or the other, so both can use the same
// place and the same hint name.
MySprite* DailySignDialog::addMainButton(std::string_view name, std::string_view hint, ClickCallback onTap)
{
    MySprite* button = place(*mSignNode, kvo_CreateMySprite("dailyReward/button.png", std::move(onTap)),
                             {.at = {0, -800}, .name = name});
    addCornerBadge(*button, 0.6f);
    pulseForever(*button);
    // One line, narrowed to 0.85 of the window where it is longer: a second line would reach the button. Light
    // enough to read at 4.5:1 on the backdrop.
    constexpr Colour hintColour{188, 206, 217};
    place(*mSignNode, keyLabel(hint, 32),
          {.at = {0, -690}, .name = "mBoxLabel", .colour = hintColour, .maxWidth = 0.85f * windowSize().width});
    return button;
}

void DailySignDialog::rewardButton()
{
    Node& button = *addMainButton("mRewardBtn", "sign_tips1", [this] { clickSign(); });
    addCaption(button, "activity_list_button", 46)->setPosition(centre(button) + Vec2{10, 10});
}

void DailySignDialog::videoButton()
{
    Node& button = *addMainButton("mVideoBtn", "sign_tips2", [this] { clickVideo(); });
    mBonusLabel =
        place(button, keyLabel("activity_list_button", 46),
              {.at = centre(button) + Vec2{-10, 10}, .name = "mPlayADBtnTxt", .maxWidth = 0.6f * button.getWidth()});
    mBonusIcon =
        place(button, kvo_CreateSprite("dailyReward/tv.png"), {.anchor = Anchor::MiddleLeft, .name = "mPlayADBtnIcon"});
    updateText();
    // Subscribed last, when the label and icon that updateText moves are both in place.
    mSubscriptions.on(notice::dailySignUpdateText, [this] { updateText(); });
}

void DailySignDialog::updateText()
{
    // The icon follows the label's right edge with a gap of 5, so it has to be placed again
    // whenever the label's width changes.
    mBonusIcon->setPosition({mBonusLabel->getBoundingBox().right() + 5, mBonusLabel->getPositionY()});
}

void DailySignDialog::clickSign()
{
    GameData& data = gameData();
    // The reward is read before the saved day is changed below. The clamp keeps the index inside
    // the table: a saved 7 would read day 6.
    const auto [coins, diamonds] = rewards[std::clamp(data.getDailySignNumber(), 0, lastDay)];
    // These flights are not given credit = false, unlike those of the box dialog, which credits
    // the prize itself beforehand.
    if (coins > 0) flyInCoins(coins, {.reason = "daily_sign"});
    if (diamonds > 0) flyInDiamonds(diamonds, {.reason = "daily_sign"});
    data.setDailySignNumber(1);
    data.setDailyRewardNum(data.getDailyRewardNum() - 1);
    onClose();
}

void DailySignDialog::clickVideo()
{
    watchVideo(*this, "other", "other", [this](VideoOutcome outcome) {
        // Any other outcome leaves the dialog open with the counters untouched, so the player can
        // try again.
        if (outcome == VideoOutcome::Rewarded) payBonus();
    });
}

void DailySignDialog::payBonus()
{
    GameData& data = gameData();
    // The flag is read here before it is set below; the other way round, the fixed 500 coins would
    // never be paid.
    const CCWeightsRef prize = data.getDailySignFirstVideo() ? signInBonusPrizes[randomId(signInBonusPrizes)]
                                                             : CCWeightsRef{PrizeKind::Coins, firstBonusCoins};
    data.setDailySignFirstVideo(true);
    (prize.isDiamonds() ? flyInDiamonds : flyInCoins)(prize.amount, {.reason = "ad"});
    // Lowers the count that the box dialog offers as video picks, so a bonus taken here leaves one
    // fewer there.
    data.setDailyRewardVideoNum(data.getDailyRewardVideoNum() - 1);
    onClose();
}

void DailySignDialog::onClose()
{
    notify(notice::updateDailyReward);
    // One follow-up at most: the pass card comes first, and the turntable opens if the pass card
    // is not shown and the turntable is due.
    if (gameData().getIsShowPasscard() && PassCardManager::getPassCardTime() > 0) {
        addToScene(make<PassCardDialog>(), 9999)->initView();
    } else if (TurntableDialog::isDue()) {
        TurntableDialog::open();
    }
    // Comes last because initView prepared the turntable's pictures with this dialog as their
    // owner.
    removeFromParent();
}

} // namespace kestrune
