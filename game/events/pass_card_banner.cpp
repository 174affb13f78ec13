/*
 * Shows the season's notes on a chest plate whose bar starts at the count before the last gain and
 * runs up to the present one. `initView` has the manager commit its notes, reads total, goal and
 * gain, and then clears the gain, so a rebuild straight after shows the bar at rest. Each rebuild
 * first removes the old button by name. The dot and the note burst look their nodes up by name as
 * well, and do nothing while one is absent.
 */
#include "game/events/pass_card_banner.h"

#include "game/events/pass_card_dialog.h"
#include "game/events/pass_card_manager.h"
#include "game/result/icon_burst.h"
#include "game/result/notes_chest_plate.h"
#include "game/state/notices.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr char buttonName[] = "mBgButton";
constexpr char dotName[] = "mDot";
constexpr float runInDelay = 1.25f; // seconds, while the list settles
constexpr float runInSeconds = 0.2f;
constexpr ChestPlateLook look{.fill = "passcard/bar6.png", .track = "passcard/bar5.png", .barShare = 0.5f};

// `goal` must not be 0; `initView` returns before it gets here without one. 30 notes of 120 give
// 25.
float percentOf(int notes, int goal)
{
    return 100.f * static_cast<float>(notes) / static_cast<float>(goal);
}

std::string countText(int notes, int goal)
{
    return fmt::format("{}/{}", notes, goal);
}

void openScreen()
{
    addToScene(make<PassCardDialog>(), 999)->initView();
}

} // namespace

PassCardBanner::PassCardBanner()
{
    mSubscriptions.on(notice::updateDot, [this] { updateDot(); });
    mSubscriptions.on(notice::addPassNotes, [this] { onAddNotes(); });
    mSubscriptions.on(notice::resetView, [this] {
        removeChildByName(buttonName);
        initView();
    });
}

void PassCardBanner::onEnter()
{
    Node::onEnter();
    removeChildByName(buttonName);
    initView();
}

void PassCardBanner::initView()
{
    PassCardManager& pass = *PassCardManager::getInstance();
    // Comes before the reads below, since a commit writes the total again.
    pass.updatePCRewardNumber();
    const int total = pass.getPCRewardNumber();
    // The goal after the present total. Both ends of the bar's run are measured against it, even
    // when the gain crossed an earlier threshold.
    const int goal = pass.getNextLevelNeedPCRewardNumber();
    // A total of 130 with a gain of 50 starts from 80; a gain above the total starts from 0.
    const int before = std::max(total - pass.getCurAddBannerPCRewardNumber(), 0);
    pass.setCurAddBannerPCRewardNumber(0);

    const NotesChestPlate plate = notePlate({.percent = 0,
                                             .count = "",
                                             .caption = "collect_more_note_to_unlock",
                                             .notePicture = "passcard/sp3.png",
                                             .prize = kvo_CreateSprite("eggReward/egg_s_1.png")},
                                            look, openScreen);
    place(*this, plate.button, {.at = {}, .anchor = Anchor::BottomCentre, .name = buttonName});
    place(*plate.chestIcon, kvo_CreateSprite("rank/sy_dot.png"),
          {.at = centre(*plate.chestIcon) + Vec2{30, 30}, .depth = 55, .name = dotName});
    updateDot();
    plate.count->setVisible(goal > 0);
    // Without a further goal the count stays hidden and the bar at 0, but the dot is already set.
    if (goal <= 0) return;
    plate.bar->setPercentage(percentOf(before, goal));
    plate.count->updateView(countText(before, goal));
    if (before == total) return;
    // The end is worked out now, the start read when the delay is over. From 80 to 130 notes of
    // 200, the bar runs from 40 to 65.
    after(*plate.bar, runInDelay, [bar = plate.bar, to = percentOf(total, goal)] {
        bar->animFromValToVal(runInSeconds, bar->getPercentage(), to);
    });
    after(*plate.count, runInDelay, [count = plate.count, text = countText(total, goal)] { count->updateView(text); });
}

void PassCardBanner::updateDot()
{
    Node* button = getChildByName(buttonName);
    Node* chest = button ? button->getChildByName("lockSp") : nullptr;
    if (Node* dot = chest ? chest->getChildByName(dotName) : nullptr)
        dot->setVisible(PassCardManager::getInstance()->getPassCardReddot());
}

void PassCardBanner::onAddNotes()
{
    Node* button = getChildByName(buttonName);
    Node* note = button ? button->getChildByName("musicSp") : nullptr;
    // The burst starts at the note's place in the world, so the banner has to be in the running
    // scene.
    if (!isRunning() || !note) return;
    burstOnScene(note->getWorldBox().centre(), [] { return kvo_CreateSprite("passcard/sp2.png"); });
}

} // namespace kestrune
