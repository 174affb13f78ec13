/*
 * Adds a turning wheel button with sparkling stars to the home screen, hides or shows parts of
 * that screen, and puts purchase and gift box dialogs over it. The button and the node that holds
 * its stars are made together and kept in two fields, so a test of the button alone stands for
 * both. The dialogs take depths far above the bars and pages, which stay below 100.
 */
#include "game/app/home_scene.h"
#include "game/daily/banners_lihe_dialog.h"
#include "game/daily/turntable_dialog.h"
#include "game/shop/vip_purchase_dialog.h"
#include "game/shop/xmas_purchase_dialog.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"

#include <algorithm>

namespace kestrune {
namespace {

/// Times are in seconds.
struct Sparkle {
    Vec2 at;
    float rotation = 0;
    float startDelay = 0;
    float peakScale = 1;
    int peakOpacity = 255;
    float rise = 0;
    // How long the first flash holds its peak before the three that follow.
    float firstHold = 0;
    float rest = 0;
};

constexpr Sparkle sparkles[] = {
    {.at = {-40, 35}, .rotation = 15, .startDelay = 4, .peakScale = 1.5f, .rise = 0.25f, .rest = 15},
    {.at = {-15, -45}, .peakOpacity = 153, .rise = 0.15f, .rest = 20},
    {.at = {48, 12},
     .startDelay = 2,
     .peakScale = 1.25f,
     .peakOpacity = 114,
     .rise = 0.2f,
     .firstHold = 0.1f,
     .rest = 10},
};

// The star starts invisible, rises to its peak, then dips and rises three more times, so it ends
// each round at its peak opacity. The start delay is part of the loop and comes again every round:
// the first star needs 4 + 0.25 + 3 × (0.1 + 0.25) + 15 = 20.3 seconds for one.
void addSparkle(Node& parent, const Sparkle& sparkle)
{
    const Action up =
        act::together({act::scaleTo(sparkle.rise, sparkle.peakScale), act::fadeTo(sparkle.rise, sparkle.peakOpacity)});
    const Action down = act::together({act::scaleTo(0.1f, 1), act::fadeOut(0.1f)});
    place(parent, kvo_CreateSprite("turntableDialog/icon_st1.png"),
          {.at = sparkle.at, .rotation = sparkle.rotation, .opacity = 0})
        ->runAction(act::loop({act::delay(sparkle.startDelay), up, act::delay(sparkle.firstHold),
                               act::repeat(act::sequence({down, up}), 3), act::delay(sparkle.rest)}));
}

} // namespace

void HomeScene::createTurntableNode()
{
    // A second call must not add another button and lose the pointers to the first.
    if (mTurntableButton) return;
    const auto openWheel = [] {
        playSound(sfx::button);
        TurntableDialog::open();
    };
    const Vec2 at = windowSize().at(0.05f, 1) + Vec2{45, -210 - gameData().getLiuHaiHeight()};
    mTurntableButton = place(*this, kvo_CreateMySprite("turntableDialog/new_icon.png", openWheel, EClickEffect::None),
                             {.at = at, .depth = 89});
    mTurntableButton->runAction(act::forever(act::rotateBy(10, 360)));
    // The stars hang on a node of their own, not on the button, so that they don't turn with it.
    mTurntableSparkles = place(*this, make<Node>(), {.at = at, .depth = 89});
    for (const Sparkle& sparkle : sparkles)
        addSparkle(*mTurntableSparkles, sparkle);
}

void HomeScene::updateTurntableUI(bool visible)
{
    if (!mTurntableButton) return;
    mTurntableButton->setVisible(visible);
    mTurntableSparkles->setVisible(visible);
}

void HomeScene::updateHomeUI(bool visible)
{
    // Before the bottom bar is built there are no buttons to find, hence the test.
    for (const char* page : {songsPage, shopPage, leaderboardPage, searchPage})
        if (Node* button = getChildByName(page)) button->setVisible(visible);
    if (mSearchPage) mSearchPage->setVisible(visible);
}

void HomeScene::clickVip()
{
    addChild(VipPurchaseDialog::create(), 3000);
}

void HomeScene::clickXmas()
{
    addChild(XmasPurchaseDialog::create(), 3000);
}

// Opens at most one box per call. A group of 36 stars with 33 won counts as 30 of 30, a share of
// 1; a group without stars has a share of 0, which avoids dividing by zero.
void HomeScene::showGetLiheAtc(int songId)
{
    constexpr int boxCount = 4;
    constexpr int mostStars = 30;
    SongRecordManager& records = *SongRecordManager::getInstance();
    const SongRecordModel* song = records.getRecord(songId);
    const SongRecordModel* banner = song ? records.getCurBannerRecord(song->getIsSceneType()) : nullptr;
    if (!banner) return;

    const int opened = banner->getBannerLiheOpenNum();
    const int all = std::min(records.getCurSceneStarAllCount(song->getIsSceneType()), mostStars);
    const int won = std::min(records.getCurSceneStarGetCount(song->getIsSceneType()), all);
    const float share = all > 0 ? static_cast<float>(won) / static_cast<float>(all) : 0;
    // The count of opened boxes is also the index of the next, so the first test keeps that index
    // between 0 and 3.
    if (opened >= boxCount || share < GameData::getBannersLiheProgressPos(opened, all)) return;
    // The box is recorded before its dialog opens: with one opened, 2 is stored and box 2 is
    // shown.
    records.saveBannerGetLiheCountReword(banner->getID(), opened + 1);
    notifyInt(notice::bannerGift, banner->getID());
    place(*this, BannersLiheDialog::create(opened + 1), {.depth = 999, .name = "mBannersLiheDialog"});
}

} // namespace kestrune
