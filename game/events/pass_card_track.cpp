/*
 * Builds the pass card's track: a header with the player's progress, and a scrolled column of
 * level rows above the endless bank's button. onPassCardNode commits the songs' notes first, then
 * builds header, bank and rows from the manager's state, and stores the opening scroll for
 * scrollToTarget. Claims and draws go to the manager before their button is repainted and a reward
 * popup opens. The label makers at the top are shared with paintLabelsAhead, which has to walk the
 * same rows at the same places as the real build. Child names serve as handles, and on the bank's
 * button as state.
 */
#include "game/events/activity_reward_dialog.h"
#include "game/events/pass_card_dialog.h"
#include "game/events/pass_card_labels.h"
#include "game/events/pass_card_manager.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"
#include "game/ui/progress_bar.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

using pass_card::Prize;
using pass_card::RowTap;

constexpr char trackName[] = "mPassCardNode";
// Lock and dot are looked up again by these names when a row is claimed or the bank is repainted,
// so the names must match where the marks are made.
constexpr char lockName[] = "unlock";
constexpr char dotName[] = "mDot";
constexpr char notYetKey[] = "collect_more_note_to_unlock";
// pass_card::trackScroll has its own row pitch of the same 200. Changing one alone makes the track
// open at the wrong row.
constexpr float rowPitch = 200;
constexpr float bankY = 160;
constexpr float viewTop = 521;    // below the window's top: the header
constexpr float viewBottom = 140; // the close button's band
constexpr float startOffset = 100;
constexpr Colour reachedBadgeColour{157, 66, 6};
constexpr Colour freeTextColour{87, 80, 157};
constexpr Colour premiumTextColour{121, 63, 0};
constexpr Colour tagColour{211, 255, 254};

/// The string key of a prize's tag; none for ad removal, which says so in its text.
std::string_view tagKey(Prize prize)
{
    // Ad removal and an empty reward both end in the empty key, which callers test before making a
    // tag.
    switch (prize) {
    case Prize::Coins: return "coin";
    case Prize::Diamonds: return "diamond";
    case Prize::Banner: return "banner";
    case Prize::Picture: return "picture";
    case Prize::Song: return "song";
    case Prize::Skin: return "skin";
    case Prize::Frame: return "frame";
    default: return {};
    }
}

/// What the icon's text says, and its font size; no label for a prize that only has its tag.
TrackLabel prizeText(const PCReward& row)
{
    // Type 0 is the free column; another type gets the premium colours and the narrower text box.
    const bool premium = row.getCurType() != 0;
    // A premium prize's text sits between its icon and the button's right edge.
    const Size box{premium ? 142.f : 190.f, 0};
    const Placement look{.depth = 2, .colour = premium ? premiumTextColour : freeTextColour};
    switch (pass_card::prizeOf(row.bundle())) {
    case Prize::Coins: return {textLabel(fmt::format("X {}", row.getRewardGold()), 22, box), look};
    case Prize::Diamonds: return {textLabel(fmt::format("X {}", row.getRewardDiamond()), 22, box), look};
    case Prize::Song: {
        // A song without a record gets a null label instead of a title.
        const SongRecordModel* song = SongRecordManager::getInstance()->getRecord(row.getSongId());
        return {song ? textLabel(song->getFileName(), 18, box) : nullptr, look};
    }
    case Prize::RemoveAds: return {keyLabel("remove_popup_ads", 19, box), look};
    default: return {};
    }
}

TrackLabel prizeTag(std::string_view key)
{
    return {keyLabel(key, 18), {.colour = tagColour, .maxWidth = 90}};
}

/// Counted from 0, as the header's badge names the level that its bar fills towards.
TrackLabel levelNumber(int position, bool reached)
{
    return {textLabel(std::to_string(position - 1), 30), {.colour = reached ? reachedBadgeColour : colours::white}};
}

TrackLabel passTitle(float size, Colour colour, float maxWidth)
{
    return {keyLabel("diamond_pass", size), {.colour = colour, .maxWidth = maxWidth}};
}

TrackLabel freeTitle()
{
    return {keyLabel("bp_free", 40), {.colour = {130, 103, 206}, .maxWidth = 260}};
}

TrackLabel timeLeft()
{
    return {textLabel(pass_card::timeLeftText(PassCardManager::getPassCardTime()), 24),
            {.anchor = Anchor::MiddleLeft, .colour = {200, 233, 250}}};
}

TrackLabel notesToGoal(int total, int goal)
{
    return {textLabel(fmt::format("{}/{}", total, goal), 28), {.depth = 5, .name = "mPassCardBarNum", .maxWidth = 180}};
}

TrackLabel nextLevel(int level)
{
    return {textLabel(std::to_string(level), 34), {.name = "mTextBar", .colour = {206, 238, 255}, .maxWidth = 50}};
}

TrackLabel bankText()
{
    return {keyLabel("bonus_bank_des", 28, {300, 0}), {.depth = 2, .name = "btnTxt", .colour = {157, 175, 211}}};
}

/// The track's scrolled view, as the dialog opens with `rows` rows.
struct TrackView {
    Size size;
    // The container's full height, which both the scroll target and the container itself must use.
    float contentHeight;
    pass_card::TrackScroll scroll;
};

TrackView trackView(PassCardManager& pass, int rows)
{
    const Size window = windowSize();
    const Size size{window.width, window.height - viewTop - viewBottom};
    // Ten rows give 200 * 10.5 + 200 = 2300. The topmost row's centre lies at 2200, which leaves
    // half a pitch above it.
    const float contentHeight = rowPitch * (static_cast<float>(rows) + 0.5f) + rowPitch;
    return {size, contentHeight,
            pass_card::trackScroll(pass.getNextLevelPCRewardNumber(), size.height, contentHeight, window.height)};
}

/// The y of the row built `built`th, from the bottom, in the track's container.
float rowY(int built)
{
    // `built` counts from 1, so the lowest row sits at 400, clear of the bank at 160.
    return rowPitch + rowPitch * static_cast<float>(built);
}

/// A lock or a red dot at a button's top-right corner.
void addCornerMark(MySprite& button, std::string_view picture, std::string_view name, bool shown)
{
    // The mark is created even when hidden, so its state can be changed later by finding it under
    // its name.
    place(button, kvo_CreateSprite(picture),
          {.at = perVec(button, 1, 1) + Vec2{-14, -14}, .depth = 55, .name = name, .hidden = !shown});
}

} // namespace

// Hands paintAhead the texts that onPassCardNode will show, through the same makers, so that
// wording, size and look agree. A label added to the header or the rows belongs here too.
void PassCardDialog::paintLabelsAhead()
{
    PassCardManager& pass = *PassCardManager::getInstance();
    const int total = pass.getPCRewardNumber();
    const int goal = pass.getNextLevelNeedPCRewardNumber();
    paintAhead(passTitle(38, {153, 255, 244}, 210));
    paintAhead(timeLeft());
    // The same condition as in addTrackHeader, which makes no bar and no count without a goal.
    if (goal > 0) paintAhead(notesToGoal(total, goal));
    paintAhead(nextLevel(pass.getNextLevelPCRewardNumber()));
    paintAhead(freeTitle());
    paintAhead(passTitle(40, {218, 157, 250}, 280));

    // Where the track stands as it opens: it glides from its start on a day's first visit, and stays there under the
    // tip of the first. A label is painted as it opens wherever it lies in the window, above and below the view too.
    const std::vector<int> levels = pass.getLevelThresholds();
    const int count = static_cast<int>(levels.size());
    const TrackView view = trackView(pass, count);
    const bool firstEver = pass.getIsFirstOpenPassCard();
    if (firstEver) paintTipAhead();
    const float offset = firstEver || pass.getDayIsFirstOpenPassCard() ? startOffset : view.scroll.offset;
    // Turns a height in the container into one in the window. At an offset of -900, the row at 400
    // lands at -360 and is skipped, while the one at 800 lands at 40 and counts. The margin of
    // half a pitch keeps rows cut by the window's edge.
    const auto inSight = [&](float y) {
        const float inWindow = viewBottom + offset + y;
        return inWindow > -rowPitch / 2 && inWindow < windowSize().height + rowPitch / 2;
    };
    if (inSight(bankY)) paintAhead(bankText());
    for (int built = 1; built <= count; ++built) {
        if (!inSight(rowY(built))) continue;
        // Rows are numbered from the bottom up but levels from the top down, just as in
        // onPassCardNode. Position counts from 1, hence the - 1 in the lookup.
        const int position = count - built + 1;
        const int threshold = levels[position - 1];
        paintAhead(levelNumber(position, total >= threshold));
        // Free, then premium. A level may have a reward of one type alone, so a null is passed
        // over.
        for (const int type : {0, 1})
            if (const PCReward* reward = pass.getPCRewardByTypeAndNum(type, threshold)) {
                paintAhead(prizeText(*reward));
                if (const std::string_view key = tagKey(pass_card::prizeOf(reward->bundle())); !key.empty())
                    paintAhead(prizeTag(key));
            }
    }
}

// Builds the whole track anew, so it can be called again whenever ownership changes, as
// onPurchased does.
void PassCardDialog::onPassCardNode()
{
    removeChildByName(trackName);
    // Must be cleared before the rows are built, or a rebuilt track would have no line at the
    // player's level.
    mMarkerPlaced = false;
    const Size window = windowSize();
    Node& track = *place(*this, make<Node>(), {.depth = 2, .name = trackName});
    PassCardManager& pass = *PassCardManager::getInstance();
    // Comes before the header and the rows read the total, so that the bar, the badges and the
    // bank show the same committed count.
    pass.updatePCRewardNumber();
    addTrackHeader(track);

    const std::vector<int> levels = pass.getLevelThresholds();
    const int count = static_cast<int>(levels.size());
    Node* container = make<Node>();
    container->setName("mNode");
    MySprite* bank =
        place(*container, listButton("passcard/bg8.png", {}, EClickEffect::None), {.at = {window.width / 2, bankY}});
    // Ownership is asked at the tap, but whether a draw is ready is read from the button's name,
    // which addEndlessRewardSp sets.
    bank->setCallback([this](MySprite* tapped) {
        playSound(sfx::menuClick);
        if (!PassCardManager::getInstance()->getOpenPC()) return onShowBuyLayer();
        if (tapped->getName() != "haveReward") return onShowTip(notYetKey);
        // Withdraws the ready state before the draw starts. The repaint after the draw sets the
        // name again from what the bank still holds.
        tapped->setName("noReward");
        onEndlessRewardCallback(*tapped);
    });
    // Called here to create the button's children; later calls on the same button just refresh
    // them.
    addEndlessRewardSp(*bank);
    // Starts with the highest level at the bottom. The first reached row it meets is therefore the
    // highest one reached, which is what the marker in onPassCardSp relies on.
    for (int built = 1; built <= count; ++built) {
        const int position = count - built + 1;
        place(*container, onPassCardSp(position, levels[position - 1]), {.at = {window.width / 2, rowY(built)}});
    }
    const TrackView view = trackView(pass, count);
    // The scroll target was computed from this height, so the container has to have exactly it.
    container->setContentSize({window.width, view.contentHeight});

    mScrollView = place(track, make<ScrollView>(view.size, ScrollView::Direction::Vertical, container),
                        {.at = {0, viewBottom}, .name = "mScrollView"});
    GameData::addScrollViewBottomLayer(&track, viewTop, viewBottom);
    // Kept for scrollToTarget, which may run after this method has returned.
    mScroll = view.scroll;
    // The start has the bank in sight at the bottom, and a glide sets out from here. While the tip
    // is up the track stays at this place, as the call below is skipped.
    mScrollView->setContentOffset({0, startOffset});
    if (!mTipOnThisVisit) scrollToTarget(pass.getDayIsFirstOpenPassCard());
}

void PassCardDialog::scrollToTarget(bool glide)
{
    // Does nothing until a track has been built.
    if (!mScrollView) return;
    if (glide)
        mScrollView->glideTo({0, mScroll.offset}, mScroll.seconds, ease::circularIn);
    else
        mScrollView->setContentOffset({0, mScroll.offset});
}

void PassCardDialog::addTrackHeader(Node& track)
{
    const Size window = windowSize();
    PassCardManager& pass = *PassCardManager::getInstance();
    Sprite& panel = *place(track, kvo_CreateSprite("passcard/bg7.png"),
                           {.at = {window.width / 2, window.height - 305}, .anchor = Anchor::TopCentre, .depth = 4});
    const Vec2 middle = centre(panel);
    put(panel, passTitle(38, {153, 255, 244}, 210), {middle.x, panel.getHeight() - 26});

    Sprite& plate = *place(panel, kvo_CreateSprite("passcard/sp5.png"),
                           {.at = {0, panel.getHeight() - 26}, .anchor = Anchor::MiddleLeft, .depth = 1});
    place(plate, kvo_CreateSprite("rank/timesp2.png"), {.at = {28, plate.getHeight() / 2}, .scale = 0.45f});
    put(plate, timeLeft(), {52, plate.getHeight() / 2});

    const int total = pass.getPCRewardNumber();
    const int goal = pass.getNextLevelNeedPCRewardNumber();
    Sprite& note = *place(panel, kvo_CreateSprite("passcard/sp2.png"),
                          {.at = middle + Vec2{-295, 15}, .depth = 3, .name = "mPassCardSp"});
    if (goal > 0) {
        auto* bar = place(panel, kvoUIProgressBar::create("passcard/bar4.png", "passcard/bar3.png"),
                          {.at = middle + Vec2{-95, 15}, .depth = 2, .name = "mPassCardBar"});
        // The share is of the whole total, not of the notes since the last level: 300 notes
        // towards 400 fill 75 percent. The casts keep the division from being done in integers.
        bar->setPercentage(100.f * static_cast<float>(total) / static_cast<float>(goal));
        put(*bar, notesToGoal(total, goal), {});
    }
    Sprite& badge = *place(note, kvo_CreateSprite("passcard/text1.png"),
                           {.at = perVec(note, 0.85f, 0.2f), .depth = 1, .name = "mTextSpBar"});
    // Shows the level the bar fills towards, while the bar itself measures the notes to its
    // threshold.
    put(badge, nextLevel(pass.getNextLevelPCRewardNumber()), centre(badge));

    // Shown to owners as well; the layer it opens then says "purchased" and its button buys
    // nothing.
    MySprite& activate = *place(panel,
                                kvo_CreateMySprite("passcard/bg3.png",
                                                   [this] {
                                                       playSound(sfx::menuClick);
                                                       onShowBuyLayer();
                                                   }),
                                {.at = middle + Vec2{185, 15}, .depth = 3});
    addCaption(activate, "activate", 38)->setOutline({152, 44, 192}, 3);
    put(panel, freeTitle(), middle + Vec2{-200, -73});
    put(panel, passTitle(40, {218, 157, 250}, 280), middle + Vec2{170, -73});
}

// Returns the row without a place or parent; the caller adds it to the container.
Node* PassCardDialog::onPassCardSp(int position, int threshold)
{
    PassCardManager& pass = *PassCardManager::getInstance();
    // Meeting the threshold exactly counts as reached, the same test as in paintLabelsAhead.
    const bool reached = pass.getPCRewardNumber() >= threshold;
    Sprite* row = kvo_CreateSprite("passcard/sp1.png");
    row->setName(fmt::format("level_{}", position));
    Sprite& badge = *place(*row, kvo_CreateSprite(reached ? "passcard/text2.png" : "passcard/text1.png"),
                           {.at = centre(*row) + Vec2{-46, 0}, .depth = 2});
    put(badge, levelNumber(position, reached), centre(badge));
    // std::exchange sets the flag and returns its old value, and && runs it for reached rows
    // alone. With 10 levels and 4 reached, the seventh row built is position 4 and gets the line;
    // the reached rows after it don't.
    if (reached && !std::exchange(mMarkerPlaced, true))
        place(*row, kvo_CreateSprite("passcard/line1.png"), {.at = centre(*row), .depth = 100});
    // A level without a reward of this type gives null, and that side of the row stays empty.
    if (MySprite* free = addRewardButton(*row, pass.getPCRewardByTypeAndNum(0, threshold), false, reached))
        free->setPosition(centre(*row) + Vec2{-200, 0});
    if (MySprite* premium = addRewardButton(*row, pass.getPCRewardByTypeAndNum(1, threshold), true, reached))
        premium->setPosition(centre(*row) + Vec2{170, -2});
    return row;
}

MySprite* PassCardDialog::addRewardButton(Node& row, PCReward* reward, bool premium, bool reached)
{
    if (!reward) return nullptr;
    const bool owned = PassCardManager::getInstance()->getOpenPC();
    // What a tap does is settled here and captured by the callback. Buying the card therefore
    // takes effect on these buttons through a rebuild of the track, not by itself.
    const RowTap tap = premium ? pass_card::premiumRowTap(reached, owned) : pass_card::freeRowTap(reached);
    MySprite* button = place(row, listButton(premium ? "passcard/btn2.png" : "passcard/btn1.png", {}), {.depth = 3});
    // Holds a plain pointer to the reward, which must stay valid for as long as the button can be
    // tapped.
    button->setCallback([this, reward, tap](MySprite* tapped) {
        playSound(sfx::menuClick);
        switch (tap) {
        case RowTap::Claim: return showRewordDialog(*reward, *tapped);
        case RowTap::Buy: return onShowBuyLayer();
        case RowTap::NotYet: return onShowTip(notYetKey);
        }
    });
    addIconBox(*reward, *button);
    const bool claimable = tap == RowTap::Claim;
    addCornerMark(*button, "passcard/suo.png", lockName, !claimable);
    addCornerMark(*button, "rank/sy_dot.png", dotName, claimable);
    // Has to follow the corner marks, since it hides the lock and the dot just made.
    if (reward->getIsUnlock()) onUnlockState(*button);
    return button;
}

void PassCardDialog::addIconBox(const PCReward& row, MySprite& button)
{
    const bool premium = row.getCurType() != 0;
    const Vec2 middle = centre(button);
    place(button, kvo_CreateSprite(row.getIconBoxStr()),
          {.at = middle + Vec2{premium ? -50.f : 0.f, 0}, .depth = 1, .name = "iconBox"});
    // A premium button has its text to the right of the icon; a free one has it below.
    put(button, prizeText(row), middle + (premium ? Vec2{54, 0} : Vec2{0, -55}));
    if (const std::string_view key = tagKey(pass_card::prizeOf(row.bundle())); !key.empty()) {
        Sprite& tag = *place(button, kvo_CreateSprite("passcard/labelbg.png"),
                             {.at = {0, button.getHeight() - 3}, .anchor = Anchor::TopLeft, .depth = 2});
        put(tag, prizeTag(key), centre(tag));
    }
}

void PassCardDialog::onUnlockState(MySprite& button)
{
    // A disabled button takes no taps, which keeps a claimed row from being claimed a second time.
    button.setEnabled(false);
    addCornerMark(button, "passcard/suo1.png", "claimed", true);
    for (const std::string_view name : {lockName, dotName})
        if (Node* mark = button.getChildByName(name)) mark->setVisible(false);
}

void PassCardDialog::showRewordDialog(PCReward& row, MySprite& button)
{
    // The claim is recorded before the popup is made, and the button is closed in between, so the
    // row is already settled while the popup stands.
    PassCardManager::getInstance()->claimRow(row);
    onUnlockState(button);
    place(*this, make<ActivityRewardDialog>(), {.depth = 1000})->initView(rewardSource::passCard, row.getIndex());
}

// The first call creates the banner, text and chest; each call then sets name, lock, dot and count
// from the manager's current values.
void PassCardDialog::addEndlessRewardSp(MySprite& button)
{
    PassCardManager& pass = *PassCardManager::getInstance();
    const bool full = pass.getHavePCRewardNumber() >= pass_card::notesPerDraw;
    const bool owned = pass.getOpenPC();
    // This name is what the bank's callback reads to tell a ready draw from an empty bank.
    button.setName(full ? "haveReward" : "noReward");
    // The banner's presence tells that the children exist. They are made together, so one check
    // stands for the whole set.
    if (!button.getChildByName("bannerSp")) {
        Sprite& banner = *place(button, kvo_CreateSprite("passcard/bg9.png"),
                                {.at = perVec(button, 0.5f, 1), .depth = 2, .name = "bannerSp"});
        place(banner, keyLabel("bonus_bank", 48),
              {.at = centre(banner),
               .name = "bannerText",
               .colour = premiumTextColour,
               .maxWidth = banner.getWidth() - 60});
        put(button, bankText(), centre(button) + Vec2{-120, -25});
        Sprite& chest =
            *place(button, kvo_CreateSprite("passcard/bg10.png"),
                   {.at = {button.getWidth() - 190, button.getHeight() / 2 - 40}, .depth = 300, .name = "lockSp"});
        place(chest, kvo_CreateSprite("passcard/suo.png"),
              {.at = perVec(chest, 0.5f, 0.3f), .depth = 2, .name = lockName});
        Sprite& dot = *place(chest, kvo_CreateSprite("passcard/reddot.png"),
                             {.at = perVec(chest, 0.9f, 0.9f), .depth = 3, .name = dotName, .scale = 0.5f});
        place(dot, textLabel("", 44), {.at = centre(dot), .name = "mDotTxt"});
    }
    // Dereferenced without a check, as the block above has created the chest, lock and dot under
    // these names.
    Node& chest = *button.getChildByName("lockSp");
    chest.getChildByName(lockName)->setVisible(!owned);
    Node& dot = *chest.getChildByName(dotName);
    // Without the card a full bank shows its lock and no dot.
    dot.setVisible(full && owned);
    constexpr int mostShown = 99;
    // The number is refreshed even while the dot is hidden, and 123 draws read as 99.
    dot.getChildByName<MySelfLabelTTF>("mDotTxt")->updateView(
        std::to_string(std::min(pass.getHavePCRewardCount(), mostShown)));
}

void PassCardDialog::onEndlessRewardCallback(MySprite& button)
{
    PassCardManager& pass = *PassCardManager::getInstance();
    // Asks the manager again instead of trusting the button's name; when no draw is due, the
    // button is just brought up to date.
    if (!pass.getOpenPC() || pass.getHavePCRewardNumber() < pass_card::notesPerDraw) return addEndlessRewardSp(button);
    const pass_card::Draw draw = pass.takeEndlessDraw();
    // Repainted after the draw is taken, so the count and the dot show what is left behind the
    // popup.
    addEndlessRewardSp(button);
    auto* popUp = place(*this, make<ActivityRewardDialog>(), {.depth = 1000});
    // A draw holds either gold or diamonds, so no gold means diamonds.
    if (draw.gold > 0)
        popUp->initView(rewardSource::passCardCoins, draw.gold);
    else
        popUp->initView(rewardSource::passCardDiamonds, draw.diamonds);
}

} // namespace kestrune
