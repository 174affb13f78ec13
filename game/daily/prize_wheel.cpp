#include "game/daily/prize_wheel.h"

#include "engine/audio/mixer.h"
#include "engine/graphics/texture.h"
#include "game/daily/reward_pieces.h"
#include "game/result/collect_reward_dialog.h"
#include "game/songs/song_manger.h"
#include "game/state/credit.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/lettering.h"

namespace kestrune {
namespace {

constexpr int ringCells = 8;
constexpr Vec2 cellOffsets[] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {0, 0}};
constexpr char highlightName[] = "kuang";
constexpr Colour wheelTitleColour{255, 228, 132};

/// By prize kind.
constexpr const char* prizeIcons[] = {"turntableDialog/coin.png", "turntableDialog/coin_1.png", "",
                                      "turntableDialog/diamond.png", "turntableDialog/diamond_1.png"};

Lettering titleLettering(float top, float middle)
{
    return {.at = {middle, top}, .size = 68, .width = 520, .colour = wheelTitleColour, .shadow = 3};
}

} // namespace

std::vector<float> highlightWaits(int prizeIndex)
{
    constexpr float firstWait = 0.15f;
    constexpr int slowingMoves = 10;
    const int moves = 5 * ringCells + prizeIndex;
    std::vector<float> waits{firstWait};
    float wait = firstWait - 0.01f;
    for (int left = moves - 1; left >= 0; --left) {
        waits.push_back(wait);
        if (left <= slowingMoves)
            wait += 0.05f;
        else if (wait > 0.075f)
            wait -= 0.01f;
    }
    waits[1] += firstWait;
    return waits;
}

void PrizeWheel::preparePictures(const Look& look, Object& owner)
{
    std::vector<std::string> pictures{speaksChinese() ? look.chinesePanel : look.panel,
                                      look.cell,
                                      look.emptyCell,
                                      look.button,
                                      "dialog/zsgm_bt_3.png",
                                      "turntableDialog/dot.png",
                                      "turntableDialog/dot_1.png",
                                      "turntableDialog/light.png"};
    for (const char* icon : prizeIcons)
        if (*icon) pictures.emplace_back(icon);
    textures::prepare(pictures, owner);
    letter(*make<Node>(), look.title, titleLettering(look.titleTop, 0))->paintAhead();
    for (const CCWeightsRef& prize : look.prizes)
        if (prize.type != PrizeKind::Nothing) amountLabel(prize.amount)->paintAhead();
}

void PrizeWheel::initView()
{
    gameData().setDailyPopSign(true, PopWheel);
    gameData().setTurntableDot(true);

    Node& mask = *addModalMask(*this);
    Node& panel = *(mPanel = place(*this, kvo_CreateSprite(speaksChinese() ? mLook.chinesePanel : mLook.panel),
                                   {.at = windowCentre() + Vec2{0, mLook.panelLift}}));
    letter(panel, mLook.title, titleLettering(mLook.titleTop, centre(panel).x));
    popIn(panel, offerPopIn, [this] {
        mOpened = true;
        onOpened();
    });
    onTapOutside(mask, panel, [this] {
        if (canClose() && !mSpinning) removeFromParent();
    });
    const auto close = [this] {
        if (!canClose()) return;
        playSound(sfx::button);
        removeFromParent();
    };
    place(panel, closeButton("dialog/zsgm_bt_3.png", close), {.at = perVec(panel, 0.93f, 0.98f) - Vec2{0, 20}});

    mDot = place(panel, kvo_CreateSprite("turntableDialog/dot.png"), {.at = cellPoint(ringCells), .depth = 1});
    mDotLit = place(panel, kvo_CreateSprite("turntableDialog/dot_1.png"),
                    {.at = cellPoint(ringCells), .depth = 1, .opacity = 0});
    const auto tap = [this] {
        playSound("sfx/turnTableBtn.mp3");
        onSpinTapped();
    };
    mSpinButton = place(panel, kvo_CreateMySprite(mLook.button, tap),
                        {.at = perVec(panel, 0.5f, 0.08f) + Vec2{0, mLook.buttonLift}});
    decorateSpinButton(*mSpinButton);
    mSpinButton->setCascadesOpacity(true);
    for (const auto& part : mSpinButton->getChildren())
        part->setCascadesOpacity(true);
    createAllNode();
}

void PrizeWheel::onExit()
{
    QuietDialog::onExit();
    notify(notice::goldUp);
    notify(notice::diamondUp);
}

Vec2 PrizeWheel::cellPoint(int index) const
{
    const Vec2 offset = cellOffsets[index];
    return perVec(*mPanel, 0.5f + 0.25f * offset.x, 0.46f + mLook.rowSpacing * offset.y) - Vec2{0, mLook.ringDrop};
}

void PrizeWheel::createAllNode()
{
    for (int index = 0; index < std::ssize(mLook.prizes); ++index)
        place(*mPanel, createItem(mLook.prizes[index]),
              {.at = cellPoint(index), .name = "node_" + std::to_string(index), .tag = index});
}

Sprite* PrizeWheel::createItem(const CCWeightsRef& prize) const
{
    if (prize.type == PrizeKind::Nothing) return kvo_CreateSprite(mLook.emptyCell);
    Sprite* cell = kvo_CreateSprite(mLook.cell);
    place(*cell, kvo_CreateSprite(prizeIcons[static_cast<int>(prize.type)]), {.at = perVec(*cell, 0.5f, 0.6f)});
    place(*cell, amountLabel(prize.amount), {.at = perVec(*cell, 0.5f, 0.25f) - Vec2{0, 5}, .depth = 1});
    return cell;
}

void PrizeWheel::setSpinning(bool spinning)
{
    mSpinning = spinning;
    mSpinButton->setOpacity(spinning ? 150 : 255);
    mSpinButton->setEnabled(!spinning);
}

void PrizeWheel::spin(std::string_view reason)
{
    mRunning = true;
    const int index = randomId(mLook.prizes);
    updateAtc(index);
    credit(mLook.prizes[index].isDiamonds(), mLook.prizes[index].amount, reason);
    updateBgAtc(true);
}

void PrizeWheel::updateAtc(int prizeIndex)
{
    constexpr float blink = 0.15f;
    mixer().playEffect("sfx/turnTableBg.mp3"); // past the sound switch
    std::vector<Action> run;
    int visit = 0;
    for (const float wait : highlightWaits(prizeIndex))
        run.insert(run.end(), {act::moveTo(0, cellPoint(visit++ % ringCells)), act::delay(wait)});
    run.insert(run.end(), {act::repeat(act::sequence({act::fadeOut(blink), act::fadeIn(blink)}), 2), act::delay(blink),
                           act::call([this, prizeIndex] { bgAtcCallBack(mLook.prizes[prizeIndex]); })});
    place(*mPanel, kvo_CreateSprite("turntableDialog/light.png"),
          {.at = cellPoint(0), .depth = 1, .name = highlightName})
        ->runAction(act::sequence(std::move(run)));
}

void PrizeWheel::updateBgAtc(bool blinking)
{
    for (Node* lights : {mDot, mDotLit}) {
        const int rest = lights == mDot ? 255 : 0;
        lights->stopAllActions();
        lights->setOpacity(rest);
        if (blinking)
            lights->runAction(act::loop({act::fadeTo(0.1f, 255 - rest), act::delay(0.05f), act::fadeTo(0.1f, rest)}));
    }
}

void PrizeWheel::bgAtcCallBack(const CCWeightsRef& prize)
{
    updateBgAtc(false);
    Node& card = *place(*mPanel, createItem(prize), {.at = perVec(*mPanel, 0.5f, 0.62f), .depth = 99});
    addHalo(card, centre(card));
    card.runAction(act::sequence({act::delay(1.5f), act::removeSelf()}));

    Node& shade = *addPrizeShade(*mPanel, centre(*mPanel) - Vec2{0, mLook.panelLift});
    after(shade, 1.52f, [this, &shade, prize] {
        flyIn(prize.isDiamonds() ? LOTTERY_REWARD_TYPE::Diamond : LOTTERY_REWARD_TYPE::Gold, 1,
              {.credit = false, .depth = 9999});
        onPrizeShown(shade);
    });
}

void PrizeWheel::resetWheel()
{
    mRunning = false;
    setSpinning(false);
    mPanel->removeChildByName(highlightName);
}

} // namespace kestrune
