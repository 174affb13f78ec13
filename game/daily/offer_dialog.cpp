#include "game/daily/offer_dialog.h"

#include "engine/graphics/particle_system.h"
#include "engine/graphics/progress_timer.h"
#include "game/daily/reward_pieces.h"
#include "game/home/rows/atcion_dialog.h"
#include "game/songs/http_down_loading_helper.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_model.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/lettering.h"
#include "game/ui/prompts.h"

namespace kestrune {

Node& OfferDialog::addCard()
{
    Node* mask = addModalMask(*this, 150);
    mPanel = place(*this, kvo_CreateSprite("recomendSong/dise.png"), {.at = windowSize().at(0.5f, 0.53f)});
    popIn(*mPanel, offerPopIn, [this, mask] { onTapOutside(*mask, *mPanel, [this] { close(); }); });
    const auto onClose = [this] {
        playSound(sfx::button);
        close();
    };
    place(*mPanel, closeButton("dialog/zsgm_bt_3.png", onClose), {.at = perVec(*mPanel, 0.93f, 0.95f)});
    return *mPanel;
}

void OfferDialog::addHeading(Node* heading)
{
    place(*mPanel, heading, {.at = perVec(*mPanel, 0.5f, 0.9f), .maxWidth = 0.76f * mPanel->getWidth()});
}

void OfferDialog::addRibbonHeading(std::string_view ribbon, std::string_view key)
{
    Sprite* band = kvo_CreateSprite(ribbon);
    addHeading(band);
    letter(*band, key, ribbonLettering(band->getContentSize()));
}

void OfferDialog::addSong(SongRecordModel& song)
{
    const float width = 0.9f * mPanel->getWidth();
    place(*mPanel, textLabel(song.getTrueName(), 34),
          {.at = perVec(*mPanel, 0.5f, 0.31f), .colour = {180, 203, 238}, .maxWidth = width});
    place(*mPanel, textLabel(song.getAuthor(), 28),
          {.at = perVec(*mPanel, 0.5f, 0.26f) - Vec2{0, 5}, .colour = {129, 154, 181}, .maxWidth = width});
    place(*mPanel, make<PreviewDisc>(song), {.at = perVec(*mPanel, 0.5f, 0.56f)});
}

MySprite& OfferDialog::addMainButton(std::function<void()> onTap)
{
    return *place(*mPanel, kvo_CreateMySprite("recomendSong/button_video.png", std::move(onTap)),
                  {.at = perVec(*mPanel, 0.5f, 0.13f)});
}

void OfferDialog::celebrateGift(std::function<void()> onPlay)
{
    MySprite& button = addMainButton([onPlay = std::move(onPlay)] {
        playSound(sfx::button);
        onPlay();
    });
    addCaption(button, "daliytask_songplay", 45, {122, 238, 255}, "mPlayADBtnTxt");
    place(*this, make<ParticleSystem>("plist/js_tx_2.plist"),
          {.at = perVec(*this, 0.5f, 0.75f), .depth = 21, .name = "lihua"});
    playSound("sfx/celebrate.mp3");
}

void OfferDialog::close()
{
    if (const auto callback = mCloseCallback) callback();
    removeFromParent();
}

PreviewDisc::PreviewDisc(SongRecordModel& song) : mSong(song)
{
    constexpr float scale = 1.5f;
    place(*this,
          kvo_CreateMySprite(
              GameData::getSongIconPath(song.getIconType()), [this] { onClickShitingBtn(); }, EClickEffect::None),
          {.scale = scale});
    mCover = place(*this, make<ProgressTimer>("songIcon/0.png"), {.scale = scale, .opacity = 0});
    mCover->setReversed(true);
    mCover->setPercentage(100);
    mEqualiser = place(*this, AtcionDialog::create(mCover->getContentSize() * scale, static_cast<int>(song.getBPM())),
                       {.name = "musicAtc"});
    place(*this, kvo_CreateSprite("recomendSong/cd_di.png"));
    place(*this, kvo_CreateSprite("recomendSong/fengmian.png"));
    mPlayIcon = place(*this, kvo_CreateSprite("recomendSong/cd_weibo.png"));
    showPlaying(false);
    mSubscriptions.on<CCDownLoadRef>(notice::songLoading, [this](const CCDownLoadRef& report) {
        if (report.fileName == previewFileName(mSong.getID())) updateDownLayerPost(report.progress);
    });
}

void PreviewDisc::onClickShitingBtn()
{
    if (!std::exchange(mReady, false)) return;
    after(*this, 0.25f, [this] { mReady = true; });

    GameData& data = gameData();
    if (mSong.getIsPlaying()) return stopPreview();
    if (!data.IsNeedDownLoad(mSong.getID(), true)) return startPreview();
    if (mSong.getID() == data.getCurrPlaySongIdx()) return;
    if (!data.getIsNetworkConnected()) return postToast(Toast::NoNetwork);
    data.setIsCuDownSongId(mSong.getID());
    updateDownLayer();
}

void PreviewDisc::startPreview()
{
    gameData().setCurrPlaySongIdx(mSong.getID());
    mSong.setIsPlaying(true);
    gameData().setIsCurPlaySong(false);
    gameData().setPlayBgSong();
    showPlaying(true);
    notify(notice::previewChanged);
}

void PreviewDisc::stopPreview()
{
    gameData().setCurrPlaySongIdx(GameData::noSong);
    mSong.setIsPlaying(false);
    SongManger::getInstance()->stopMusicBg();
    gameData().setIsCurPlaySongOk(false);
    gameData().setIsCurPlaySong(false);
    showPlaying(false);
    notify(notice::previewChanged);
}

void PreviewDisc::updateDownLayer()
{
    mCover->setOpacity(255);
    mPlayIcon->setVisible(false);
    mSong.setIsUnDownLoad(previewState::Waiting);
    gameData().setIsStarShiTing(true);
    HttpDownLoadingHelper::getInstance()->DownloadMusicToSandBox(previewFileName(mSong.getID()), true);
}

void PreviewDisc::updateDownLayerPost(float percent)
{
    mCover->setPercentage(100 - percent);
    if (percent >= 0 && percent < CCDownLoadRef::done) return;
    mCover->setOpacity(0);
    mSong.setIsPlaying(percent >= 0); // the game state starts a preview that has arrived
    showPlaying(percent >= 0);
}

void PreviewDisc::showPlaying(bool playing)
{
    mPlayIcon->setVisible(!playing);
    mEqualiser->setVisible(playing);
    if (playing)
        mEqualiser->startPlay();
    else
        mEqualiser->stopPlay();
}

} // namespace kestrune
