/*
 * Builds the event page along one of two paths. If the board came since the goods last changed,
 * everything is built at once from the stored rows; otherwise the goods are committed, the panel
 * and the track appear beside a spinner, and the rest follows when `onGetLeaderboard` receives the
 * reply. The spinner, the countdown and the error message are found again by their node names
 * rather than through members. Notices that arrive while the page is open rebuild the panel, move
 * the reward track or note which icons should fly when it closes.
 */
#include "game/events/springtime_rank_dialog.h"

#include "game/events/activity_manager.h"
#include "game/events/event_pictures.h"
#include "game/events/springtime_manager.h"
#include "game/result/collect_reward_dialog.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/layout.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr float spinSeconds = 2.5f; // a turn of the spinner
constexpr float sideButtonsX = 310;
constexpr float topButtonsGap = 80;
constexpr float countdownGap = 510; // below the window's top
constexpr char tipName[] = "mTipBgLayer";
constexpr char spinnerName[] = "mCircleProgress";
constexpr char timeName[] = "mTimeBg";
constexpr char timeLabelName[] = "timeLable";
constexpr char messageName[] = "noNetwork";
constexpr Colour tapColour{211, 214, 255};
constexpr Colour messageColour{112, 155, 200};

/// Days, hours, minutes and seconds.
std::string countdownText(int seconds)
{
    // 93784 seconds give 1D 2H 3M 4S: one day leaves 7384, which is two hours, three minutes and
    // four seconds.
    constexpr int day = 86400;
    return fmt::format("{}D {}H {}M {}S", seconds / day, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

} // namespace

SpringtimeRankDialog::SpringtimeRankDialog()
{
    mSubscriptions.on(notice::pkDialogUpdateProfile, [this] { createRankNode(); });
    // Only noted here; `onClose` starts the flights, when the page goes away.
    mSubscriptions.on(notice::addCoinState, [this] { mAddCoin = true; });
    mSubscriptions.on(notice::addDiamondState, [this] { mAddDiamond = true; });
    mSubscriptions.on(notice::updateRewardPos, [this] { updateRewardPos(); });
}

SpringtimeRankDialog::~SpringtimeRankDialog() = default;

void SpringtimeRankDialog::onEnter()
{
    Node::onEnter();
    gameData().setBannerAdsVisible(true, "SpringtimeRankDialog");
    notify(notice::hideLevelLayer);
}

// Undoes what `onEnter` switched: the ad banner goes and the level layer returns. The base class
// comes last, after the page's own clean-up.
void SpringtimeRankDialog::onExit()
{
    gameData().setBannerAdsVisible(false, "");
    notify(notice::showLevelLayer);
    unscheduleAll();
    // A rank reward taken here may hand the turn to the next activity.
    ActivityManager::getInstance()->refreshActivityInfo();
    RuskavenClientLibrary::getInstance()->cleanGetLeaderboardCallback();
    Node::onExit();
}

void SpringtimeRankDialog::initView()
{
    gameData().firstUserName();
    const Size window = windowSize();
    // The mask covers the whole window and keeps touches from whatever lies behind the page.
    swallowTouches(
        *place(*this, kvo_CreateScale9Sprite("mask_z.jpg", window), {.at = windowCentre(), .name = "mask_z"}));
    place(*this,
          kvo_CreateMySprite(
              eventPicture("/bg30.png"), [] {}, EClickEffect::None),
          {.at = {window.width / 2, window.height}, .anchor = Anchor::TopCentre, .name = "bg"});
    place(*this, kvo_CreateMySprite(eventPicture("/btn_close.png"), [this] { onClose(); }),
          {.at = {window.width / 2 + sideButtonsX, window.height - topButtonsGap}, .depth = 10});
    place(*this,
          kvo_CreateMySprite(eventPicture("/btn_info.png"),
                             [this] {
                                 playSound(sfx::menuClick);
                                 addTipDialog();
                             }),
          {.at = {window.width / 2 - sideButtonsX, window.height - topButtonsGap}, .depth = 10});

    SpringtimeManager& event = *SpringtimeManager::getInstance();
    // The flag is saved per activity, so the tip opens by itself once for each. The page goes on
    // being built underneath: the tip's depth of 100 keeps it above the buttons at 10.
    if (event.getIsFirstOpenRankList()) {
        event.setIsFirstOpenRankList(false);
        addTipDialog();
    }
    // The goods have not changed since the last board, so there is nothing to commit or to ask
    // for.
    if (event.getIsGetRankList()) return buildFromStoredRows();

    Node* spinner =
        place(*this, kvo_CreateSprite("circle_progress.png"), {.at = window.at(0.5f, 0.38f), .name = spinnerName});
    spinner->runAction(act::forever(act::rotateBy(spinSeconds, 360)));
    // Has to precede the request: `updateLeaderboard` puts the goods into the board that comes
    // back, so a refused count must be rolled back by then.
    event.commitGoods();
    // Shown while the request is under way; `onGetLeaderboard` calls both again once the board is
    // there.
    createRankNode();
    createReward();
    event.setOldCollectGoods(event.getCollectGoods());
    requestBoard();
}

void SpringtimeRankDialog::buildFromStoredRows()
{
    ActivityManager& activities = *ActivityManager::getInstance();
    const int id = activities.getAcitivtyId();
    RankList rows;
    for (int i = 0; i < ActivityManager::boardLines; ++i) {
        const ActivityRankItemInfo row = activities.getRankFromIndex(i, id);
        if (row.score <= 0) break;
        rows.push_back(fromRankInfo(row));
    }
    updateLeaderboard(rows);
    createRankList();
    // Goes by the saved mark, not by the clock. `checkOpenCollectGoods` or the last reply set it.
    if (activities.getActivityState(id))
        showRankRewardDialog();
    else
        createTime();
    createRankNode();
    createReward();
}

void SpringtimeRankDialog::requestBoard()
{
    const ActivityItem* current = ActivityManager::getInstance()->getCurActItem();
    if (!current) return; // the spinner turns on
    // The page may be closed before the reply arrives; the weak pointer then turns the callback
    // into a no-op.
    RuskavenClientLibrary::getInstance()->getLeaderboard(
        current->getRankCode(), "",
        [page = Weak<SpringtimeRankDialog>(this)](const ReplyText& board, const ReplyText& json) {
            if (page) page->onGetLeaderboard(board, json);
        });
}

void SpringtimeRankDialog::addTipDialog()
{
    const Size window = windowSize();
    Node& layer = *place(*this, kvo_CreateScale9Sprite(eventPicture("/rank_bg.png"), window),
                         {.at = windowCentre(), .depth = 100, .name = tipName});
    // Accepting the touch in `began` is what brings the `ended` call. The layer fills the window,
    // so a tap anywhere closes it.
    layer.setTouchListener({.began = [](const Touch&) { return true; },
                            .ended =
                                [&layer](const Touch&) {
                                    playSound(sfx::menuClick);
                                    layer.removeFromParent();
                                }});
    Node& picture = *place(layer, kvo_CreateSprite(eventPicture("/bg25.png")), {.at = centre(layer)});
    // A picture taller than the window is lowered until its top edge meets the window's, and the
    // excess runs off below. For heights 1200 and 1000 its centre moves from 500 to 400, which
    // puts the top at 400 + 600 = 1000.
    if (picture.getHeight() > window.height)
        picture.setPositionY(layer.getHeight() / 2 + (window.height - picture.getHeight()) / 2);
    const Vec2 middle = centre(picture);
    place(picture, keyLabel("cr_info_1", 30, {350, 0}, HAlign::Left),
          {.at = middle + Vec2{-20, 220}, .anchor = Anchor::MiddleLeft});
    place(picture, keyLabel("cr_info_2", 30, {320, 0}, HAlign::Right),
          {.at = middle + Vec2{10, -120}, .anchor = Anchor::MiddleRight});
    place(picture, keyLabel("cr_info_3", 30, {400, 0}), {.at = middle + Vec2{-90, -300}});
    place(picture, keyLabel("tap_to_continue", 46), {.at = {middle.x, 180}, .colour = tapColour, .maxWidth = 660});
}

// Both creates the countdown and refreshes it: the nodes are made on the first call and found by
// name on later ones.
void SpringtimeRankDialog::createTime()
{
    const int now = gameData().getServerTime();
    // An unknown server time gives -1 and, like a time past the end, hides the text. Exactly 0
    // still shows as 0D 0H 0M 0S.
    const int left = now < 1 ? -1 : ActivityManager::getInstance()->getActivityEndTime() - now;
    const Size window = windowSize();
    Node* picture = getChildByName(timeName);
    if (!picture) {
        picture = place(*this, kvo_CreateSprite(eventPicture("/bgTime.png")),
                        {.at = {window.width / 2, window.height - countdownGap}, .depth = 10, .name = timeName});
        place(*picture, kvo_CreateSprite(eventPicture("/timeicon.png")),
              {.at = {15, picture->getHeight() / 2 + 3}, .anchor = Anchor::MiddleLeft, .scale = 1.6f});
    }
    auto* label = picture->getChildByName<MySelfLabelTTF>(timeLabelName);
    if (!label) {
        label = place(*picture, textLabel("", 34),
                      {.at = {70, picture->getHeight() / 2 + 3}, .anchor = Anchor::MiddleLeft, .name = timeLabelName});
        // Scheduled only when the label is made. The timer calls this method every second, so
        // scheduling outside this branch would repeat it on each tick.
        label->schedule(timeLabelName, 1, [this](float) { createTime(); });
    }
    label->updateView(left < 0 ? "" : countdownText(left));
    label->setVisible(left >= 0);
}

void SpringtimeRankDialog::createNetwordErr(std::string_view key)
{
    // Takes away an earlier message first, so that repeated errors do not pile up.
    removeChildByName(messageName);
    const Size window = windowSize();
    Node& picture = *place(*this, kvo_CreateSprite("leaderboard/ph_no.png"),
                           {.at = window.at(0.5f, 0.35f), .depth = 100, .name = messageName, .opacity = 0});
    place(picture, keyLabel(key, 31, {0.85f * window.width, 0}), {.at = centre(picture), .colour = messageColour});
}

Node& SpringtimeRankDialog::addTipLayer(std::string_view name)
{
    Node& layer = *place(*this, kvo_CreateScale9Sprite("rank/rewardbg1.png", windowSize()),
                         {.at = windowCentre(), .depth = 100, .name = name, .opacity = 0});
    // The touch that closes it may also go on to what lies behind.
    layer.setTouchListener({.swallows = false,
                            .began =
                                [&layer](const Touch&) {
                                    layer.setVisible(false);
                                    return true;
                                },
                            .ended =
                                [&layer](const Touch&) {
                                    layer.runAction(act::sequence({act::delay(0.1f), act::removeSelf()}));
                                }});
    return layer;
}

void SpringtimeRankDialog::onRemoveCircle()
{
    removeChildByName(spinnerName);
}

void SpringtimeRankDialog::onClose()
{
    playSound(sfx::menuClick);
    // The pop-up credited them already: these only carry the icons to the top bar.
    if (mAddCoin) flyInCoins(0, {.credit = false, .depth = 999});
    if (mAddDiamond) flyInDiamonds(0, {.credit = false, .depth = 999});
    // Leaving the parent leads to `onExit`, which restores the level layer and refreshes the
    // current activity.
    removeFromParent();
}

void SpringtimeRankDialog::editBoxEditingDidEnd(EditBox* box)
{
    storeName(box);
}

void SpringtimeRankDialog::editBoxReturn(EditBox* box)
{
    storeName(box);
}

void SpringtimeRankDialog::storeName(EditBox* box) const
{
    // An emptied box keeps the name saved before. Both edit box callbacks come here, so one edit
    // may store the same name twice, which changes nothing.
    if (box && !box->getText().empty()) gameData().setUserName(box->getText());
}

} // namespace kestrune
