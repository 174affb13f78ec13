/*
 * Starts a song at once when its files are there, or else lays a loading screen over the scene
 * that fetches them first. The screen hands two callbacks to the shared download helper: one moves
 * the bar, the other takes the result. Success starts the song and removes the screen; failure
 * keeps it up with a notice and a close button. Meanwhile update watches the time and offers a way
 * out of a slow download. The song's id and name must be set before initView runs, since it ends
 * by starting the download.
 */
#include "game/songs/down_load_layer.h"

#include "engine/core/random.h"
#include "game/songs/http_down_loading_helper.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/ui/progress_bar.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr float slowWithoutProgress = 5; // seconds
constexpr float slowInAnyCase = 15;
constexpr Colour tipColour{181, 205, 239};

void addTipTitle(Node& panel, std::string_view key, float belowTop)
{
    place(panel, keyLabel(key, 48),
          {.at = perVec(panel, 0.5f, 1) - Vec2{0, belowTop}, .maxWidth = 0.9f * panel.getWidth()});
}

void addTipText(Node& panel, std::string_view key, float size, Vec2 at)
{
    place(panel, keyLabel(key, size, {}), {.at = at, .colour = tipColour, .maxWidth = 0.9f * panel.getWidth()});
}

} // namespace

DownLoadLayer* downloadOrStart(int songId, const SongStart& options)
{
    GameData& data = gameData();
    data.setLocalMusicState(false);
    // A null answer means that the song was started directly and there is no overlay to hold on
    // to.
    if (!data.IsNeedDownLoad(songId, false)) {
        SongRecordManager::getInstance()->startGamePlay(songId);
        return nullptr;
    }
    data.setIsStarShiTing(false);
    data.setIsCurPlaySong(false);
    auto* overlay = make<DownLoadLayer>();
    overlay->setSongStr(musicFileName(songId));
    overlay->setSongID(songId);
    overlay->setFinishFailCallback(options.onDownloadFailed);
    return addToScene(overlay, options.overlayDepth, options.overlayName);
}

void DownLoadLayer::initView()
{
    gameData().setBannerAdsVisible(false, "");
    swallowTouches(*this);
    Node* background =
        place(*this, kvo_CreateSprite("gameSc/wf1_bg_1.jpg"), {.at = windowCentre(), .depth = -1, .name = "bg"});
    addTip(*background);

    // Both notices share this spot, so only one may show at a time: update leaves the slow one
    // hidden once the failure shows, and onResult hides it on failure.
    const Placement notice{.at = windowSize().at(0.5f, 0.12f), .hidden = true, .maxWidth = 0.94f * windowSize().width};
    mFailureLabel = place(*this, keyLabel("code1", 38), notice);
    mSlowLabel = place(*this, keyLabel("network_slow", 38), notice);
    addProgress();
    mCloseButton = place(*this, closeButton("loading/closeBtn.png", [this] { onClose(); }),
                         {.at = windowSize().at(0.108f, 0.952f), .hidden = true});
    scheduleUpdate();
    // Comes last because the callbacks use the bar, the labels and the close button made above.
    startDownload();
}

void DownLoadLayer::addTip(Node& background)
{
    constexpr int connectionTip = 4;
    Node& panel =
        *place(background, kvo_CreateSprite("loading/diban.png"), {.at = centre(background), .name = "mTitleDi"});
    const Vec2 middle = centre(panel);
    const Vec2 foot{middle.x, 95};
    const int tip = randomInt(1, 5);
    // This tip is put together from two pictures and several texts, while the others have one
    // picture each.
    if (tip == connectionTip) {
        addTipTitle(panel, "Tutorials_2_t", 90);
        place(panel, kvo_CreateSprite("loading/wifi01.png"), {.at = middle + Vec2{-130, 85}});
        place(panel, kvo_CreateSprite("loading/wifi02.png"), {.at = middle + Vec2{130, 85}});
        addTipText(panel, "or", 40, middle + Vec2{0, 85});
        addTipText(panel, "Tutorials_2_1", 40, middle + Vec2{0, -120});
        addTipText(panel, "Tutorials_2_2", 34, foot);
        return;
    }
    // Tips 1 and 2 differ only in their picture; tip 5 has a title but no text at the foot.
    place(panel, kvo_CreateSprite(fmt::format("loading/pic0{}.png", tip)), {.at = middle, .name = "title"});
    addTipTitle(panel, tip <= 2 ? "Tutorials_1_t" : tip == 3 ? "Tutorials_5_t" : "Tutorials_4_t", 75);
    if (tip <= 3) addTipText(panel, tip <= 2 ? "Tutorials_1" : "Tutorials_5", 34, foot);
}

void DownLoadLayer::addProgress()
{
    const Vec2 at{windowCentre().x, 40};
    mBar = place(*this, kvoUIProgressBar::create("loading/line02.png", "loading/line01.png"), {.at = at});
    // Above the fill, which is the background's sibling.
    mMusicIcon =
        place(*mBar, kvo_CreateSprite("loading/music_icon.png"), {.at = {-mBar->getWidth() / 2, 0}, .depth = 2});
    mPercentLabel = place(*this, textLabel("Loading...0%", 36),
                          {.at = at + Vec2{0, mBar->getHeight() / 2 + 5}, .anchor = Anchor::BottomCentre});
}

void DownLoadLayer::startDownload()
{
    // Without a record nothing is requested and no callback will come. The player can still leave,
    // as update shows the close button after 15 s.
    if (!SongRecordManager::getInstance()->getRecord(mSongID)) return;
    HttpDownLoadingHelper* downloader = HttpDownLoadingHelper::getInstance();
    // Both callbacks are in place before the request, so even an immediate answer is not missed.
    downloader->setDownLoadProgressCallback(whileAlive(*this, [this](float percent) { showProgress(percent); }));
    downloader->setDownLoadSuccessCallback(whileAlive(*this, [this](bool complete) { onResult(complete); }));
    downloader->DownloadMusicToSandBox(mSongStr, false);
}

void DownLoadLayer::onExit()
{
    // The helper is shared and outlives this screen, so it must not keep callbacks that belong to
    // it.
    HttpDownLoadingHelper::getInstance()->cleanDownLoadCallbacks();
    Dialog::onExit();
}

void DownLoadLayer::update(float seconds)
{
    mElapsed += seconds;
    // A bar still at zero counts as stuck after 5 s. Progress does not reset mElapsed, so a
    // download that moves but takes over 15 s gets the notice as well.
    const bool stuck = mBar->getPercentage() <= 0.001f && mElapsed > slowWithoutProgress;
    if ((stuck || mElapsed > slowInAnyCase) && !mFailureLabel->isVisible()) mSlowLabel->setVisible(true);
    if (mElapsed > slowInAnyCase) mCloseButton->setVisible(true);
    // Repeated on every update, so a banner switched on elsewhere during the download is hidden
    // again.
    gameData().setBannerAdsVisible(false, "");
}

void DownLoadLayer::showProgress(float percent)
{
    percent = std::min(percent, 100.f);
    // The bar never moves back: a lower or equal value is ignored, and so is NaN, which a plain <=
    // test would let through.
    if (!(percent > mBar->getPercentage())) return;
    mBar->setPercentage(percent);
    mPercentLabel->updateView(fmt::format("Loading...{}%", static_cast<int>(percent)));
    // The icon's x is measured from the middle of the bar: at 25% on a bar 400 wide it is (0.25 -
    // 0.5) * 400 = -100.
    mMusicIcon->setPositionX((percent / 100 - 0.5f) * mBar->getWidth());
}

void DownLoadLayer::onResult(bool complete)
{
    if (complete) {
        gameData().isHaveFileData(previewFileName(mSongID), true);
        SongRecordManager::getInstance()->startGamePlay(mSongID);
        // The screen stays 0.1 s longer, so it is removed after this callback has returned and not
        // in the middle of it.
        return scheduleOnce("delayClose", 0.1f, [this] { removeFromParent(); });
    }
    // Calls a copy, so the function stays alive while it runs even if it replaces the member.
    if (const auto callback = mFinishFailCallback) callback();
    mFailureLabel->setVisible(true);
    mSlowLabel->setVisible(false);
    mCloseButton->setVisible(true);
}

void DownLoadLayer::onClose()
{
    gameData().setPlayBgSong();
    removeFromParent();
    if (const auto callback = mCloseCallback) callback();
}

} // namespace kestrune
