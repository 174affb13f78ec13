/*
 * Builds the frame of the pass-card screen, its help tip and its toast, around the track that
 * `onPassCardNode` adds. `preparePictures` can run before a dialog exists and readies pictures and
 * labels; the tip's label helpers serve both that early painting and the tip itself, so the two
 * match. On a first visit the tip opens by itself, and closing it starts the scroll to the target.
 * Coin and diamond notices are remembered until `onClose`, and `onExit` has the banners refresh.
 */
#include "game/events/pass_card_dialog.h"

#include "engine/graphics/texture.h"
#include "game/events/pass_card_labels.h"
#include "game/events/pass_card_manager.h"
#include "game/result/collect_reward_dialog.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

constexpr char tipName[] = "mTipBgLayer";
constexpr Colour tipTextColour{174, 206, 233};
constexpr Colour tapColour{211, 214, 255};
constexpr float toastRise = 80;
constexpr float toastSeconds = 1;
// With the fade's 0.3 s this makes up the toast's whole second, so it is fully faded just as it is
// removed.
constexpr float toastFadeDelay = 0.7f;
constexpr float toastFadeSeconds = 0.3f;

/// A nine-slice over the whole window, from a picture whose middle third stretches.
NineSlice* windowShade(std::string_view picture)
{
    auto* shade = make<NineSlice>(picture);
    shade->setContentSize(windowSize());
    return shade;
}

// Runs beside the node's other actions, so a toast can rise and fade at once.
void fadeLater(Node& node)
{
    node.runAction(act::sequence({act::delay(toastFadeDelay), act::fadeOut(toastFadeSeconds)}));
}

// The tip's lines that stand beside their pictures on the panel, from its middle.
struct TipLine {
    std::string_view key;
    float width;
    HAlign align;
    // Where the label's outer edge goes, not its centre. The first line starts 250 left of the
    // middle and, 200 wide, ends 50 left of it; the second, aligned right, spans from 30 to 250.
    Vec2 fromMiddle;
};
constexpr TipLine tipLines[] = {
    {"pass_collect_note", 200, HAlign::Left, {-250, 250}},
    {"1_note_1_exp", 220, HAlign::Right, {250, 80}},
    {"diamond_pass_activate_des", 280, HAlign::Left, {-250, -270}},
};

// The anchor follows the alignment, so a left-aligned line grows rightwards from its point and a
// right-aligned one leftwards.
TrackLabel tipLine(const TipLine& line)
{
    return {keyLabel(line.key, 24, {line.width, 0}, line.align),
            {.anchor = line.align == HAlign::Left ? Anchor::MiddleLeft : Anchor::MiddleRight, .colour = tipTextColour}};
}

TrackLabel tapToContinue()
{
    return {keyLabel("tap_to_continue", 48), {.colour = tapColour, .maxWidth = windowSize().width - 60}};
}

} // namespace

// Leaves out the tip's `win_rewards` line, whose greatest width is taken from the panel and so is
// known only once the tip is built.
void PassCardDialog::paintTipAhead()
{
    for (const TipLine& line : tipLines)
        paintAhead(tipLine(line));
    paintAhead(tapToContinue());
}

void PassCardDialog::preparePictures(Object& owner)
{
    std::vector<std::string> pictures{
        "gameSc/wf10_bg_1.jpg", "passcard/bg8.png",    "passcard/bg11.png",  "passcard/bg1.png",   "passcard/bg7.png",
        "passcard/bg3.png",     "passcard/bg9.png",    "passcard/bg10.png",  "passcard/sp1.png",   "passcard/sp2.png",
        "passcard/sp5.png",     "passcard/bar3.png",   "passcard/bar4.png",  "passcard/text1.png", "passcard/text2.png",
        "passcard/line1.png",   "passcard/btn1.png",   "passcard/btn2.png",  "passcard/suo.png",   "passcard/suo1.png",
        "passcard/labelbg.png", "passcard/reddot.png", "rank/rewardbg1.png", "rank/tip.png",       "rank/close.png",
        "rank/timesp2.png",     "rank/sy_dot.png"};
    // Each row's prizes, as the pass's table names them.
    PassCardManager& pass = *PassCardManager::getInstance();
    // Positions below the count always have a row, so the pointer needs no null check. The first
    // use of the manager reads the pass's table.
    for (int position = 0; position < pass.getPCRewardCount(); ++position)
        pictures.push_back(pass.getPCReward(position)->getIconBoxStr());
    textures::prepare(pictures, owner);
    paintLabelsAhead();
}

PassCardDialog::PassCardDialog()
{
    // Only noted here: the icons fly when the screen closes, once for each kind however many
    // notices came.
    mSubscriptions.on(notice::addCoinState, [this] { mAddCoin = true; });
    mSubscriptions.on(notice::addDiamondState, [this] { mAddDiamond = true; });
}

void PassCardDialog::onExit()
{
    // The banner answers the first by reading its dot again and the second by rebuilding its
    // button and bar from the manager's counts.
    notify(notice::updateDot);
    notify(notice::resetView);
    Layer::onExit();
}

void PassCardDialog::initView()
{
    GameData& data = gameData();
    data.setIsShowPasscard(false);
    data.setBannerVisible(false);
    const Size window = windowSize();
    // At opacity 0 the shade is not seen; it is there to keep touches from what lies beneath the
    // screen.
    swallowTouches(
        *place(*this, windowShade("rank/rewardbg1.png"), {.at = windowCentre(), .name = "mBgLayer", .opacity = 0}));
    place(*this, kvo_CreateSprite("gameSc/wf10_bg_1.jpg"), {.at = windowCentre()});
    place(*this, kvo_CreateSprite("passcard/bg1.png"),
          {.at = {window.width / 2, window.height}, .anchor = Anchor::TopCentre, .depth = 1});
    place(*this,
          kvo_CreateMySprite("rank/tip.png",
                             [this] {
                                 playSound(sfx::menuClick);
                                 addTipDialog();
                             }),
          {.at = {50, window.height - 60}, .depth = 10});

    PassCardManager& pass = *PassCardManager::getInstance();
    if (pass.getIsFirstOpenPassCard()) {
        // Set before `addTipDialog`, which takes and clears it. A tip opened later from the help
        // button finds it false and closes without scrolling.
        mTipOnThisVisit = true;
        pass.setIsFirstOpenPassCard(false);
        addTipDialog();
    }
    onPassCardNode();
    // Cleared after the track is built, so `onPassCardNode` runs with the value from before this
    // visit.
    pass.setDayIsFirstOpenPassCard(false);
    place(*this, kvo_CreateMySprite("rank/close.png", [this] { onClose(); }),
          {.at = {window.width / 2, 70}, .depth = 20, .name = "closeBtn"});
}

void PassCardDialog::onClose()
{
    playSound(sfx::menuClick);
    // The reward pop-up credited them already: these only carry the icons to the top bar.
    if (mAddCoin) flyInCoins(0, {.credit = false, .depth = 999});
    if (mAddDiamond) flyInDiamonds(0, {.credit = false, .depth = 999});
    notify(notice::passCardShowBanner);
    // Leaving the scene runs `onExit`, so its two notices follow the one above.
    removeFromParent();
}

void PassCardDialog::addTipDialog()
{
    // Keeps at most one tip on the screen.
    removeChildByName(tipName);
    Node& layer =
        *place(*this, windowShade("rank/rewardbg1.png"), {.at = windowCentre(), .depth = 100, .name = tipName});
    const bool firstVisit = std::exchange(mTipOnThisVisit, false);
    // Accepting every touch lets `ended` follow, so a tap anywhere closes the tip.
    layer.setTouchListener({.began = [](const Touch&) { return true; },
                            .ended =
                                [this, &layer, firstVisit](const Touch&) {
                                    layer.removeFromParent();
                                    if (firstVisit) scrollToTarget(true);
                                }});
    Node& panel = *place(layer, kvo_CreateSprite("passcard/bg11.png"), {.at = centre(layer) + Vec2{0, 90}});
    const Vec2 middle = centre(panel);
    for (const TipLine& line : tipLines)
        put(panel, tipLine(line), middle + line.fromMiddle);
    constexpr float rimClearance = 30; // points that the one line across the panel keeps from either side
    place(panel, keyLabel("win_rewards", 24),
          {.at = middle + Vec2{0, -50}, .colour = tipTextColour, .maxWidth = panel.getWidth() - 2 * rimClearance});
    put(layer, tapToContinue(), {layer.getWidth() / 2, 110});
}

// Each call places a toast of its own that removes itself after its rise, so calls in quick
// succession overlap.
void PassCardDialog::onShowTip(std::string_view key)
{
    const Size window = windowSize();
    NineSlice& toast = *place(*this, make<NineSlice>("passcard/bg12.png"),
                              {.at = window.at(0.5f, 0.45f), .depth = 100, .name = "mToast", .size = {500, 167}});
    MultiLangLabelTTF& text = *place(toast, keyLabel(key, 30, {400, 0}), {.at = centre(toast)});
    toast.runAction(act::sequence({act::moveBy(toastSeconds, {0, toastRise}), act::removeSelf()}));
    fadeLater(toast);
    // The text gets its own fade, timed like the panel's, so both vanish together.
    fadeLater(text);
}

} // namespace kestrune
