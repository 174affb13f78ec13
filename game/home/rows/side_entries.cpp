/*
 * Lines the two sides of a scene picture with entry buttons and puts a plate or banner on its top
 * edge. The constructor builds the entries whose conditions hold in the game state at that moment,
 * then subscribes to notices that later hide them, refresh their dots or add the event's entry.
 * Handlers reach an entry through a kept pointer or by its node name, so the name given when it is
 * placed and the name looked up must stay the same. The labels with a countdown run on their own
 * timers and need no notice.
 */
#include "game/home/rows/side_entries.h"

#include "game/events/event_pictures.h"
#include "game/events/pass_card_banner.h"
#include "game/events/pass_card_manager.h"
#include "game/home/rows/countdowns.h"
#include "game/home/rows/row_dialogs.h"
#include "game/home/rows/row_style.h"
#include "game/platform/function_library.h"
#include "game/result/icon_burst.h"
#include "game/result/notes_chest_plate.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/calendar.h"
#include "game/state/event_standing.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"

namespace kestrune {
namespace {

constexpr char dotName[] = "mDot";
constexpr char countdownName[] = "timeLable";

// The click sound comes before `open`, whatever that opens. The task entry calls `rowButton`
// directly and so gets no sound from here.
MySprite* entryButton(std::string_view picture, std::function<void()> open)
{
    return rowButton(picture, [open = std::move(open)] {
        playSound(sfx::button);
        open();
    });
}

// The dot is made even when it is not to be seen, so that `updateTaskDot` can find it by name and
// has only to switch its visibility.
void addDot(Node& button, bool shown)
{
    place(button, kvo_CreateSprite("rank/sy_dot.png"),
          {.at = perVec(button, 0.85f, 0.85f), .depth = 55, .name = dotName, .hidden = !shown});
}

/// A label that reads its text anew each second, until that is `lastText`.
MySelfLabelTTF* countdownLabel(float size, std::function<std::string()> text, std::string_view lastText = {})
{
    MySelfLabelTTF* label = textLabel(text(), size);
    // `lastText` is captured as a view, so its characters must outlive the label. Without a
    // `lastText` the timer has no end of its own.
    label->schedule(countdownName, 1, [label, text = std::move(text), lastText](float) {
        label->updateView(text());
        // Tested after the update, so the closing text is already on the label when its timer
        // stops.
        if (!lastText.empty() && label->getText() == lastText) label->unschedule(countdownName);
    });
    return label;
}

void spin(Node& node, float secondsPerTurn)
{
    node.runAction(act::forever(act::rotateBy(secondsPerTurn, 360)));
}

void addWheelSparkles(Node& wheel)
{
    // `wait` and `rest` both lie inside the loop, so they recur in each round. The first sparkle
    // waits 4 s, pops four times at 0.25 + 0.1 + 0.1 = 0.45 s each, and rests 15 s, 20.8 s in all.
    // The other two take 21.4 s and 13.6 s, so the three drift out of step.
    struct Sparkle {
        Vec2 at;
        float rotation, wait, scale, growSeconds;
        int opacity;
        float rest;
    };
    constexpr Sparkle sparkles[] = {{{-40, 35}, 15, 4, 1.5f, 0.25f, 255, 15},
                                    {{-15, -45}, 0, 0, 1, 0.15f, 153, 20},
                                    {{48, 12}, 0, 2, 1.25f, 0.2f, 114, 10}};
    using namespace act;
    for (const auto& [at, rotation, wait, scale, growSeconds, opacity, rest] : sparkles) {
        const Action pop = sequence({together({scaleTo(growSeconds, scale), fadeTo(growSeconds, opacity)}),
                                     together({scaleTo(0.1f, 1), fadeOut(0.1f)}), delay(0.1f)});
        // Opacity 0 keeps the sparkle unseen during its first wait; each pop then fades it in and
        // out again.
        place(wheel, kvo_CreateSprite("turntableDialog/icon_st1.png"), {.at = at, .rotation = rotation, .opacity = 0})
            ->runAction(loop({delay(wait), repeat(pop, 4), delay(rest)}));
    }
}

bool isSignInDue()
{
    return gameData().getDailyRewardNum() > 0 || gameData().getDailyRewardVideoNum() > 0;
}

// A player who has had no reward yet passes the level test at once. Otherwise the level must be
// above the rewarded one less 5: with 10 rewarded, level 5 fails (10 - 5 < 5 is false) and level 6
// passes.
bool isTaskOffered()
{
    constexpr int songsBeforeTask = 4;
    constexpr int rewardsPerTask = 5;
    const GameData& data = gameData();
    const int rewarded = data.getTaskRewardLevel();
    return data.getCurDayPlaySongNum() >= songsBeforeTask && !data.getIsVip() &&
           (rewarded == 0 || rewarded - rewardsPerTask < data.getTaskLevel()) &&
           !SongRecordManager::getInstance()->unlockAllSong();
}

// Accepts a null parent and a missing child, because the task node and the VIP button are not
// built for everybody.
void hideChild(Node* parent, std::string_view name)
{
    if (Node* child = parent ? parent->getChildByName(name) : nullptr) child->setVisible(false);
}

} // namespace

SideEntries::SideEntries(Size size)
{
    // Must come before the entries are built: `leftColumn` and `rightColumn` work out positions
    // from this node's width and height.
    setContentSize(size);
    createTurntableNode();
    createDailyRewardNode();
    createActivityNode();
    createDailyChallengeNode();
    createRaceButton();
    createTaskButton();

    mSubscriptions.on(notice::updateDailyReward, [this] {
        if (mDailyRewardNode && !isSignInDue()) mDailyRewardNode->setVisible(false);
    });
    mSubscriptions.on(notice::hideVipButton, [this] { hideChild(this, "vipBtn"); });
    // Hides the button within the task node. Its turning picture is a child of the button and goes
    // with it.
    mSubscriptions.on(notice::hideTaskButton, [this] { hideChild(getChildByName("mTaskNode"), "taskBtn"); });
    mSubscriptions.on(notice::updateTaskDot, [this] { updateTaskDot(); });
    mSubscriptions.on(notice::addEventGoods, [this] { onAddVA(); });
    mSubscriptions.on(notice::updateActivityBtn, [this] { createActivityNode(); });
}

// The wheel and the sign-in come up by themselves each day, so their entries are kept at scale 0.
void SideEntries::createTurntableNode()
{
    const auto open = [] {
        openPrizeWheel(WheelOpener::SideEntry);
        notifyBool(notice::gotoDot, false);
    };
    Node& wheel = *place(*this, make<Node>(), {.at = rightColumn(50), .name = "mTurntableNode", .scale = 0});
    // The button itself turns. The sparkles are placed on the node around it, so they keep their
    // places and do not turn along.
    spin(*place(wheel, entryButton("turntableDialog/new_icon.png", open)), 10);
    addWheelSparkles(wheel);
}

void SideEntries::createDailyRewardNode()
{
    // Without a due reward `mDailyRewardNode` stays null, which the `updateDailyReward` handler
    // checks for.
    if (!isSignInDue()) return;
    mDailyRewardNode = place(*this, make<Node>(), {.at = leftColumn(50), .name = "mDailyRewardNode", .scale = 0});
    place(*mDailyRewardNode, entryButton("dailyReward/sign/rili.png", openSignIn), {.name = "mDailyRewardBtn"});
}

void SideEntries::createActivityNode()
{
    // Lets the `updateActivityBtn` notice call this any number of times: an existing button is
    // never doubled, and an event that starts after the constructor ran still gets its entry.
    if (mActivityBtn || !gameData().getVisibelSpringtime()) return;
    mActivityBtn = place(*this, entryButton("ActivityImage/rukou_icon.png", enterActivity),
                         {.at = leftColumn(85), .name = "mActivityBtn_6", .scale = 0.9f});
    addDot(*mActivityBtn, gameData().getSpringtimeReddot());
    // Reads the event's end and the server time anew at each tick, so a change to either shows
    // within a second.
    const auto text = [] { return eventCountdown(currentEventStanding().endTime, gameData().getServerTime()); };
    place(*mActivityBtn, countdownLabel(22, text, eventOverText),
          {.at = centre(*mActivityBtn) + Vec2{0, -42}, .depth = 10, .name = countdownName});
}

void SideEntries::createDailyChallengeNode()
{
    // Built without any condition, which is why `updateTaskDot` uses this pointer unchecked while
    // it tests `mActivityBtn`.
    mDailyChallengeBtn = place(*this, entryButton("rank/activity2.png", openDailyChallenge),
                               {.at = rightColumn(85), .name = "mDailyChallenge", .scale = 1.25f});
    addDot(*mDailyChallengeBtn, gameData().getDailyChallengeReddot());
    // No closing text is given, so the label goes on past midnight and counts down to the next
    // one.
    place(*mDailyChallengeBtn, countdownLabel(18, [] { return getTimeStr(secondsUntilMidnight()); }),
          {.at = centre(*mDailyChallengeBtn) + Vec2{0, -26},
           .depth = 10,
           .name = countdownName,
           .colour = {255, 233, 255}});
}

void SideEntries::createRaceButton()
{
    constexpr int starsBeforeRacing = 10;
    if (SongRecordManager::getInstance()->getStarAllCount() < starsBeforeRacing || !gameData().getNoteRaceShow())
        return;
    Node& button =
        *place(*this, entryButton("noteRace/ph_icon.png", openNoteRace), {.at = rightColumn(220), .name = "raceBtn"});
    Node& plate = *place(button, kvo_CreateSprite("task/cd_hei.png"), {.at = centre(button) + Vec2{0, -12}});
    // Blank once the race's start flag is set. Until then it counts against the device's clock,
    // unlike the event's countdown, which uses server time.
    const auto text = [] {
        return gameData().getNoteRaceTimeStart() ? "" : raceCountdown(gameData().getNoteRaceTime(), deviceTime());
    };
    place(plate, countdownLabel(22, text, raceOpenText),
          {.at = centre(plate), .name = "mRaceTimeTxt", .colour = {233, 227, 255}});
}

void SideEntries::createTaskButton()
{
    // Stands before the check, so the flag is cleared even when no task entry is built.
    gameData().setTaskDotShow(false);
    if (!isTaskOffered()) return;
    Node& task = *place(*this, make<Node>(), {.at = leftColumn(250), .name = "mTaskNode"});
    Node& button = *place(task, rowButton("task/cd_d.png", openDailyTask), {.name = "taskBtn"});
    spin(*place(button, kvo_CreateSprite("task/cd_s.png"), {.at = centre(button), .depth = 30}), 8);
}

void SideEntries::createVipButton()
{
    const FunctionLibrary& toolkit = *FunctionLibrary::getInstance();
    // The `hideVipButton` handler finds the button by the name "vipBtn", for players who become
    // VIP after it was placed.
    if (gameData().getIsVip() || toolkit.banIAP() || toolkit.banVip()) return;
    place(*this, entryButton("homeScene/vip_icon.png", [] { openVipOffer(99999); }),
          {.at = rightColumn(200), .name = "vipBtn"});
}

// Refreshes the dots of the daily challenge and the event; the task entry has no dot here.
void SideEntries::updateTaskDot()
{
    mDailyChallengeBtn->getChildByName(dotName)->setVisible(gameData().getDailyChallengeReddot());
    if (!mActivityBtn) return;
    if (!gameData().getVisibelSpringtime()) mActivityBtn->setVisible(false);
    mActivityBtn->getChildByName(dotName)->setVisible(gameData().getSpringtimeReddot());
}

void SideEntries::onAddVA()
{
    // The burst starts at the event's button, so it is left out unless this node is running, that
    // button is there to be seen and the event is open.
    if (!isRunning() || !mActivityBtn || !mActivityBtn->isVisible() || !currentEventStanding().open) return;
    // The burst belongs to the scene and not to this node, hence the button's place in world
    // coordinates. The callback makes a new sprite at each call.
    burstOnScene(mActivityBtn->getWorldBox().centre(), [] {
        Sprite* icon = kvo_CreateSprite(eventGoodsPicture());
        icon->setScale(0.8f);
        return icon;
    });
}

void addHeadBanner(Node& picture)
{
    const Vec2 top = perVec(picture, 0.5f, 1);
    // The early return keeps the two apart: a pass-card time of 1 or more gives the banner,
    // anything less the chest plate.
    if (PassCardManager::getPassCardTime() >= 1) {
        Node& passNode = *place(picture, make<Node>(), {.at = top, .depth = 99, .name = "passNode"});
        place(passNode, make<PassCardBanner>(), {.depth = 999});
        return;
    }
    // With swallowing off, a touch that lands on the plate can still reach what lies under it.
    place(picture, notesChestPlate(currentNotesChest()).button,
          {.at = top, .anchor = Anchor::BottomCentre, .depth = 99, .name = "eggBtn"})
        ->setIsSwallowTouch(false);
}

} // namespace kestrune
