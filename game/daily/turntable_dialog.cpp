/*
 * Puts two wheels on top of PrizeWheel, which draws, credits and animates the prize. The free
 * wheel spins at once on a tap and closes after its prize. The video wheel spins only when its
 * video comes back as rewarded, takes one off the saved count and then stands ready for another
 * go. Both read that count, the free one just for its badge and for isDue.
 */
#include "game/daily/turntable_dialog.h"

#include "game/platform/watch_video.h"
#include "game/ui/prompts.h"

#include <array>

namespace kestrune {
namespace {

constexpr int dialogDepth = 999;

/// The words on the spin button.
std::array<Label*, 2> addSpinWords(Node& button)
{
    Label* caption = addCaption(button, "Turntable_reward", 44);
    caption->setPosition(centre(button) + Vec2{10, 10});
    // The badge counts this wheel's own spin on top of the video spins: with 2 of those left it
    // shows 3.
    return {caption, addCountBadge(button, gameData().getPlayAdGetTurntableCount() + 1)};
}

} // namespace

const PrizeWheel::Look TurntableDialog::look{.name = "TurntableDialog",
                                             .prizes = freeWheelPrizes,
                                             .panel = "turntableDialog/bg.png",
                                             .chinesePanel = "turntableDialog/bg1.png",
                                             .title = "shop_turntable",
                                             .titleTop = 210,
                                             .cell = "turntableDialog/square.png",
                                             .emptyCell = "turntableDialog/square_1.png",
                                             .button = "turntableDialog/button.png",
                                             .panelLift = 0,
                                             .ringDrop = 2,
                                             .rowSpacing = 0.16f,
                                             .buttonLift = 0};

TurntableDialog::TurntableDialog() : PrizeWheel(look) {}

void TurntableDialog::preparePictures(Object& owner)
{
    PrizeWheel::preparePictures(look, owner);
    // The words are laid on a throwaway button by the same function that decorateSpinButton uses,
    // so that they match. The badge is painted with the count at this moment.
    for (Label* words : addSpinWords(*kvo_CreateSprite(look.button)))
        words->paintAhead();
}

TurntableDialog* TurntableDialog::create(int openType)
{
    auto* wheel = make<TurntableDialog>();
    wheel->setOpenType(openType);
    return wheel;
}

void TurntableDialog::open(int openType)
{
    addToScene(create(openType), dialogDepth, "turntableDialog");
}

bool TurntableDialog::isDue()
{
    // Needs at least one video spin left, though the free wheel itself spends none.
    return !gameData().getDailyPopSign(PopWheel) && gameData().getPlayAdGetTurntableCount() >= 1;
}

void TurntableDialog::decorateSpinButton(Node& button)
{
    addSpinWords(button);
}

void TurntableDialog::onSpinTapped()
{
    // The flag goes up before the spin, which keeps a second tap from drawing a second prize. It
    // isn't lowered here, as the wheel closes after its prize.
    if (isSpinning()) return;
    setSpinning(true);
    spin("free");
}

void TurntableDialog::onPrizeShown(Node& shade)
{
    after(shade, 1.5f, [this] {
        gameData().setTurntableDailyFree(true);
        removeFromParent();
    });
}

TurntableVideoDialog::TurntableVideoDialog()
    : PrizeWheel({.name = "TurntableVideoDialog",
                  .prizes = videoWheelPrizes,
                  .panel = "turntableDialog/gb_red2.png",
                  .chinesePanel = "turntableDialog/gb_red1.png",
                  .title = "super_spin",
                  .titleTop = 294,
                  .cell = "turntableDialog/square_red.png",
                  .emptyCell = "turntableDialog/square_red_1.png",
                  .button = "turntableDialog/btn_red.png",
                  .panelLift = 30,
                  .ringDrop = 30,
                  .rowSpacing = 0.145f,
                  .buttonLift = 20})
{}

TurntableVideoDialog* TurntableVideoDialog::create(int openType)
{
    auto* wheel = make<TurntableVideoDialog>();
    wheel->setOpenType(openType);
    return wheel;
}

void TurntableVideoDialog::open()
{
    addToScene(create(0), dialogDepth, "TurntableVideoDialog");
}

void TurntableVideoDialog::decorateSpinButton(Node& button)
{
    addVideoCaption(button, "Turntable_reward", 44, "turntableDialog/tv.png", true);
    // Must be set before showSpinsLeft, which writes the true count over this 0.
    mCountLabel = addCountBadge(button, 0);
    showSpinsLeft();
}

void TurntableVideoDialog::showSpinsLeft()
{
    const int left = gameData().getPlayAdGetTurntableCount();
    mCountLabel->updateView(std::to_string(left));
    // The parent is the badge, so at 0 the whole badge goes, not just its number.
    mCountLabel->getParent()->setVisible(left >= 1);
}

void TurntableVideoDialog::onSpinTapped()
{
    if (gameData().getPlayAdGetTurntableCount() <= 0) return addToast(*this, Toast::VideosUsedUp);
    const auto onOutcome = [this](VideoOutcome outcome) { updateVideoCallBack(outcome == VideoOutcome::Rewarded); };
    // isSpinning is asked first, so a tap during a spin starts no second video. Where watchVideo
    // answers false, the flag is not raised.
    if (!isSpinning() && watchVideo(*this, "other", "other", onOutcome)) setSpinning(true);
}

void TurntableVideoDialog::updateVideoCallBack(bool rewarded)
{
    // Without a reward the button is freed and the count stays. With one, a count of 3 falls to 2
    // once the prize is drawn.
    if (!rewarded) return setSpinning(false);
    spin("ad");
    gameData().setPlayAdGetTurntableCount(gameData().getPlayAdGetTurntableCount() - 1);
    showSpinsLeft();
}

void TurntableVideoDialog::onPrizeShown(Node& shade)
{
    // The wheel is reset while the shade still swallows touches, so no tap meets it half ready.
    resetWheel();
    shade.removeFromParent();
}

} // namespace kestrune
