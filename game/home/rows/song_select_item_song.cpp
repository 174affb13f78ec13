/*
 * Fills a row with one song: titles, badges, stars or lock, heart, price and buttons. showSong
 * builds the nodes on its first call and updates them on later ones, so a row can be given another
 * record, and what one song switches on has to be switched off for the next. offerFor decides what
 * the button offers from the song, the VIP flag and the event standing, and showOffer turns that
 * into a picture, a place, a tag and captions. A bare row skips this decision and appears as an
 * open song with a plain play button.
 */
#include "game/home/rows/row_style.h"
#include "game/home/rows/song_offer.h"
#include "game/home/rows/song_select_item.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_model.h"
#include "game/state/event_standing.h"
#include "game/state/game_data.h"
#include "game/ui/lettering.h"
#include "game/ui/prompts.h"
#include "game/ui/star_crown_view.h"

#include "game/events/springtime_manager.h"
#include <fmt/core.h>

namespace kestrune {
namespace {

using Button = SongOffer::Button;

/// A tag's word, right of its mark.
constexpr Lettering tagWord{.at = {52, 14}, .size = 18, .width = 48};

/// The price button stands this far left of the video button.
constexpr float buttonPitch = 170;

SongOffer currentOffer(const SongRecordModel& song)
{
    // A song without a tag gets a default standing, so currentEventStanding is consulted for
    // tagged songs alone.
    const EventStanding event = song.getSongTagStr().empty() ? EventStanding{} : currentEventStanding();
    return offerFor(song, gameData().getIsVip(), {event.songTag, event.showsEntry()});
}

const char* pictureFor(Button button)
{
    switch (button) {
    case Button::Price: return "homeScene1/sy_bt_2.png";
    case Button::Pass: return "homeScene1/tx_pass.png";
    case Button::Event: return "passcard1/btn11.png";
    // Button::None lands here as well; showOffer hides the button then, so its picture does not
    // matter.
    default: return rowPicture::play;
    }
}

void showTriesLeft(const SongRecordModel& song)
{
    // With 5 tries allowed and 2 used, 3 is stored. It goes in before the toast is posted, so that
    // the number is current by then.
    gameData().setToastNum(song.getTryNumber() - song.getTryCount());
    postToast(Toast::TriesLeft);
}

} // namespace

void SongSelectItem::showSong(bool bare)
{
    // mBgSprite doubles as the mark that the pieces have been built.
    if (!mBgSprite) addSongPieces();
    const SongOffer offer = bare ? SongOffer{true, Button::Play} : currentOffer(*getRecord());
    showIcon();
    showTitles(bare);
    showDifficulty(bare ? 0 : getRecord()->getHardType());
    showHotTag(bare ? 0 : getRecord()->getIsHot());
    // Has to follow showHotTag, which would otherwise bring back the tag that this call hides.
    if (!bare) addFestivalImg();
    showStanding(offer.open, bare);
    showOffer(offer);
    // Waits until the buttons and tags have their final place and visibility for this song, since
    // the lines are fitted against them.
    keepLinesClear();
    showPreview();
}

// The background comes first because the other pieces hang on it. The titles get no positions
// here; showTitles sets them on each refresh.
void SongSelectItem::addSongPieces()
{
    addBackground("homeScene/sy_bg_3.png");
    addIcon();
    mLine = place(*mBgSprite, kvo_CreateSprite("homeScene/sy_pic_4.png"), {.name = "mLine"});
    addTitles({}, {});
    addBadges();

    constexpr char lit[] = "homeScene/sy_ic_7.png";
    constexpr char unlit[] = "homeScene/sy_ic_7_2.png";
    const Vec2 middle = centre(*mBgSprite);
    mStarCrownView = place(*mBgSprite, StarCrownView::create(0, lit, unlit, lit, unlit, true),
                           {.at = middle + Vec2{-195, -38}, .anchor = Anchor::MiddleLeft});
    mLockImg = place(*mBgSprite, kvo_CreateSprite("homeScene/sy_ic_6.png"),
                     {.at = middle + Vec2{-170, -40}, .anchor = Anchor::MiddleLeft});
    mCollectionBtn = place(*mBgSprite, rowButton("homeScene/sy_ic_5_2.png", [this] { clickCollectionBtn(); }),
                           {.name = "mCollectionBtn"});
    addOfferPieces();
}

void SongSelectItem::addBadges()
{
    mHardTypeImg =
        place(*mBgSprite, kvo_CreateSprite("homeScene/hardType_1.png"),
              {.at = perVec(*mBgSprite, 0, 1), .anchor = Anchor::TopLeft, .depth = 999, .name = "mHardTypeImg"});
    const auto addText = [&](Vec2 offset, Colour colour, int opacity) {
        return place(*mHardTypeImg, keyLabel("Hard_songs", 26),
                     {.at = centre(*mHardTypeImg) + offset, .colour = colour, .opacity = opacity, .maxWidth = 70});
    };
    // The same text twice gives a drop shadow: a black copy one unit right and down at about a
    // quarter opacity, then the white one.
    mHardTypeShadowTxt = addText({1, -1}, colours::black, 63);
    mHardTypeTxt = addText({}, colours::white, 255);
    mHotTag = place(*mBgSprite, make<Sprite>(),
                    {.at = perVec(*mBgSprite, 1, 1) + Vec2{0, -10}, .anchor = Anchor::TopRight, .name = "mHotTag"});
}

void SongSelectItem::addOfferPieces()
{
    addPlayButton(rowPicture::play, unlockType::Free, "Play_Songs");
    mPlayPassBtnTxt = addCaption(*mPlayBtn, "activity", rowCaptionSize, rowColour::event, "mPlayPassBtnTxt");
    mPriceTxt =
        place(*mPlayBtn, textLabel("", rowCaptionSize),
              {.at = centre(*mPlayBtn) + Vec2{20, 0}, .name = "mPriceTxt", .colour = rowColour::price, .maxWidth = 64});
    mPriceIcon = place(*mPlayBtn, make<Sprite>());
    addVideoButton(unlockType::Video);

    // The record is looked up at the tap, not captured here, so the answer fits whichever song the
    // row shows by then.
    mTryTipBtn = place(*mBgSprite, rowButton("homeScene/tanhao1.png", [this] { showTriesLeft(*getRecord()); }),
                       {.at = perVec(*mBgSprite, 1, 0.5f) + Vec2{-30, 20}, .name = "mTryTipBtn"});
    // A child of the tip button, so hiding that button hides the count too.
    mTryNumberTxt = place(*mTryTipBtn, textLabel("", 26),
                          {.at = perVec(*mTryTipBtn, 0, 0.5f) + Vec2{-5, 0},
                           .anchor = Anchor::MiddleRight,
                           .name = "mTryNumberTxt",
                           .colour = rowColour::tries});
}

// A bare row sets the two lines evenly about the middle, at 20 and -20. A full row lifts them to
// 46 and 8, which leaves the space below for the stars or the lock and the heart.
void SongSelectItem::showTitles(bool bare)
{
    const Vec2 middle = centre(*mBgSprite);
    mLine->setPosition(middle + Vec2{-155, bare ? 0 : 25});
    mTitleTxt->setPosition(middle + Vec2{-170, bare ? 20 : 46});
    mTitleTxt->updateView(getRecord()->getTrueName());
    // Has to follow the new text, as the width to fit depends on it.
    fitToWidth(*mTitleTxt, rowTitleWidth);
    mAuthorTxt->setPosition(middle + Vec2{-170, bare ? -20 : 8});
    mAuthorTxt->updateView(getRecord()->getAuthor());
}

void SongSelectItem::keepLinesClear()
{
    // mFestivalImg can be null here, as it is when no festival picture has been placed, so the
    // list may hold a null pointer.
    for (GameLabel* line : {mTitleTxt, mAuthorTxt})
        keepBeforeButtons(*line, {mPlayBtn, mPlayADBtn, mTryTipBtn, mTryNumberTxt, mHotTag, mFestivalImg.get()});
}

// 1 is hard and 2 is expert; other values, such as the 0 passed for a bare row, hide the badge and
// leave its old picture and text in place.
void SongSelectItem::showDifficulty(int hardType)
{
    mHardTypeImg->setVisible(hardType == 1 || hardType == 2);
    if (!mHardTypeImg->isVisible()) return;
    mHardTypeImg->setPicture(fmt::format("homeScene/hardType_{}.png", hardType));
    for (MultiLangLabelTTF* label : {mHardTypeShadowTxt, mHardTypeTxt})
        label->updateView(hardType == 1 ? "Hard_songs" : "Expert_songs");
}

void SongSelectItem::showHotTag(int hot)
{
    mHotTag->setVisible(hot == 1 || hot == 2);
    if (!mHotTag->isVisible()) return;
    mHotTag->setPicture(hot == 1 ? "homeScene/sy_pic_7.png" : "homeScene/sy_pic_7_2.png");
    // The tag outlives the song it was lettered for, so without this the words would pile up on
    // each refresh.
    mHotTag->removeAllChildren();
    letter(*mHotTag, hot == 1 ? "tag_new" : "tag_hot", tagWord);
}

void SongSelectItem::addFestivalImg()
{
    // Clears the picture of the song shown before, even if the new one gets none.
    discard(mFestivalImg);
    if (!SongManger::getInstance()->isNewModeSongJson(getRecord()->getID())) return;
    // Both pictures sit in the top right corner, so the hot tag gives way.
    mHotTag->setVisible(false);
    mFestivalImg =
        place(*mBgSprite,
              kvo_CreateSprite(SpringtimeManager::getInstance()->getActivityTypeString("ModeTip/img_music_1", ".png")),
              {.at = perVec(*mBgSprite, 1, 1) + Vec2{0, -5}, .anchor = Anchor::TopRight});
    letter(*mFestivalImg, "tag_live", tagWord);
}

void SongSelectItem::showStanding(bool open, bool bare)
{
    mStarCrownView->setVisible(open && !bare);
    mStarCrownView->updateView(getRecord()->getCurStarCount());
    mStarCrownView->setStarPos(-20);
    // A bare row shows no lock, because its offer is made with open set to true.
    mLockImg->setVisible(!open);
    mCollectionBtn->setVisible(!bare);
    // The heart sits in the middle beside the stars, and 100 further left when the lock stands in
    // their place.
    mCollectionBtn->setPosition(centre(*mBgSprite) + Vec2{open ? 0 : -100, -38});
    mCollectionBtn->setPicture(heartPicture(getRecord()->getIsCollection()));
}

void SongSelectItem::showOffer(const SongOffer& offer)
{
    const bool priced = offer.button == Button::Price;
    mPlayBtn->setVisible(offer.button != Button::None);
    mPlayBtn->setPicture(pictureFor(offer.button));
    // A priced offer moves 170 to the left and leaves the corner to the video button; the other
    // offers take the corner themselves.
    mPlayBtn->setPosition(buttonCorner(*mBgSprite) - Vec2{priced ? buttonPitch : 0, 0});
    // The tag is one of the unlockType values that clickPlayBtn switches on, so it has to change
    // together with the picture.
    mPlayBtn->setTag(offer.tag);
    mPlayMoneyBtnTxt->setVisible(offer.button == Button::Play);

    const bool pass = offer.button == Button::Pass;
    mPlayPassBtnTxt->setVisible(pass || offer.button == Button::Event);
    if (mPlayPassBtnTxt->isVisible()) {
        mPlayPassBtnTxt->updateView(pass ? "Activity" : "activity");
        mPlayPassBtnTxt->setColour(pass ? rowColour::playText : rowColour::event);
    }

    for (Node* piece : std::initializer_list<Node*>{mPriceTxt, mPriceIcon, mPlayADBtn})
        piece->setVisible(priced);
    // Decided before showPrice, which reads this visibility to choose the video button's caption.
    // A song without a try limit has no tip.
    mTryTipBtn->setVisible(priced && getRecord()->getTryNumber() > 0);
    if (priced) showPrice(offer);
}

void SongSelectItem::showPrice(const SongOffer& offer)
{
    const SongRecordModel& song = *getRecord();
    const bool coins = offer.tag == unlockType::Coins;
    mPriceTxt->updateView(std::to_string(song.getUseMoney()));
    mPriceIcon->setPicture(coins ? "homeScene/sy_ic_1_2.png" : "homeScene/sy_ic_2_1.png");
    mPriceIcon->setPosition(centre(*mPlayBtn) + Vec2{coins ? -30 : -25, 0});
    // With 2 of 5 tries used the caption is Try and the count reads 2/5. With a limit of 0 the
    // caption is Play_adsongs and the count stays out of sight.
    mPlayADBtnTxt->updateView(mTryTipBtn->isVisible() ? "Try" : "Play_adsongs");
    mTryNumberTxt->updateView(fmt::format("{}/{}", song.getTryCount(), song.getTryNumber()));
}

} // namespace kestrune
