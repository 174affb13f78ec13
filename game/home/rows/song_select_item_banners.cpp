/*
 * Fills the rows that are not plain songs: a scene group's picture with its extras, the
 * device-music row and the card row. Each builder adds the background first, then text and buttons
 * on top of it, and the music and card rows end by fitting their text to the buttons, which must
 * exist by then. What appears depends on the game data, and building a group's row also writes
 * there: the scene index, the recommended song and the flag for a list's first creation. Taps go
 * to the row's own methods.
 */
#include "engine/core/random.h"
#include "engine/text/bitmap_label.h"
#include "game/home/rows/row_style.h"
#include "game/home/rows/side_entries.h"
#include "game/home/rows/song_offer.h"
#include "game/home/rows/song_select_item.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/lettering.h"
#include "game/ui/running_lights.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr int headWithEntries = 2001;
/// A scene group's name, at the top of its picture.
constexpr Lettering groupName{.at = {344.5f, 58}, .size = 46, .width = 400, .shadow = 2};

// The values `getCardRandom` is compared with. They are also part of the picture's name, so card 3
// loads "homeScene/sy_card_3.png" and the numbers cannot change without the pictures.
enum CardNumber { DiamondCard = 1, WheelCard = 2, VipCard = 3 };

bool isFirstGroup(const SongRecordModel& head)
{
    return head.getIconType() == 1;
}

/// The home scene takes the backdrop of the group that was scrolled to last.
void followScene(const SongRecordModel& head)
{
    GameData& data = gameData();
    // The first group's row built after the flag was set only clears it, so the backdrop in use is
    // not replaced just because the list is being made.
    if (data.getIsFirstCreateSongList()) return data.setIsFirstCreateSongList(false);
    // Set before the notice goes out, so that whoever receives it reads the new index.
    data.setCurSceneIndex(head.getBgType());
    notify(notice::homeSceneUi);
}

/// The song recommended so far while it is still locked, else a new one; null when none is left.
SongRecordModel* chooseRecommendedSong()
{
    const SongRecordManager& records = *SongRecordManager::getInstance();
    SongRecordModel* song = records.getRecord(gameData().getRecomSongId());
    // A tagged song is dropped because its tag may tie it to a pack or an event. An unlocked one
    // has nothing left to recommend.
    if (song && !song->getIsUnLock() && song->getSongTagStr().empty()) return song;
    song = records.getRoundRecordNew();
    // Stored so that the next build of the row finds the same song again, until it is unlocked.
    if (song) gameData().setRecomSongId(song->getID());
    return song;
}

/// "12/27" at the bottom left of the group's picture.
void addStarCounter(Node& background, int group)
{
    constexpr DigitStrip digits{"fonts/num/num.png"};
    const SongRecordManager& records = *SongRecordManager::getInstance();
    place(background, kvo_CreateSprite("homeScene/sy_pic_1.png"),
          {.at = {-31, 11}, .anchor = Anchor::BottomLeft, .depth = 1, .name = "mIcon"});
    Node& star = *place(
        background, kvo_CreateSprite("homeScene/sy_ic_13.png"),
        {.at = {5, background.getHeight() / 2 - 148}, .anchor = Anchor::MiddleLeft, .depth = 1, .name = "mLine"});
    // The pieces hang on each other: the slash is a child of this number and the total a child of
    // the slash, each at the right edge of the one before. A longer count, 12 after 9, therefore
    // pushes the rest along.
    Node& won = *place(
        background, make<BitmapLabel>(std::to_string(records.getCurSceneStarGetCount(group)), digits),
        {.at = perVec(star, 1, 1) + Vec2{5, -5}, .anchor = Anchor::MiddleLeft, .depth = 2, .name = "mGetAllStarCount"});
    Node& slash = *place(won, kvo_CreateSprite("homeScene/sy_ic_14.png"),
                         {.at = perVec(won, 1, 0.5f) + Vec2{1, -5}, .anchor = Anchor::MiddleLeft, .name = "mStarLine"});
    place(slash, make<BitmapLabel>(std::to_string(records.getCurSceneStarAllCount(group)), digits),
          {.at = perVec(slash, 1, 0.5f),
           .anchor = Anchor::MiddleLeft,
           .depth = 1,
           .name = "mAllStarCount",
           .scale = 0.6f});
}

} // namespace

// Needs no row, so it can be asked before one is built, for instance to choose the row's height.
// With two songs played today the answer is no; from the third on it is yes, provided
// `getDailyRecom` is 0.
bool SongSelectItem::hasRecommendedStrip(const SongRecordModel& head)
{
    constexpr int songsBeforeRecommending = 3;
    return isFirstGroup(head) && gameData().getDailyRecom() == 0 &&
           gameData().getCurDayPlaySongNum() >= songsBeforeRecommending;
}

void SongSelectItem::addRecommendedRow()
{
    const SongRecordModel& head = *getRecord();
    followScene(head);
    SongRecordModel* song = chooseRecommendedSong();
    // Even when the day's conditions are met, there is no strip without a song to put on it.
    const bool hasStrip = song && hasRecommendedStrip(head);
    const float extra = hasStrip ? recommendedStripHeight : 0;

    addBackground(fmt::format("sceneIcon/{}.png", head.getIconType()));
    letter(*mBgSprite, fmt::format("scene_title_{}", head.getIconType()), groupName);
    // Moves the picture up by half the extra height. In a row 492 high with a strip its centre is
    // at (492 + 92) / 2 = 292, so a picture 400 high fills 92 to 492 and leaves the lowest 92
    // points free.
    mBgSprite->setPositionY((getHeight() + extra) / 2);
    if (hasStrip) addRecommendedStrip(*song);
    addStarCounter(*mBgSprite, head.getIsSceneType());
    if (head.getID() == headWithEntries)
        place(*mBgSprite, make<SideEntries>(mBgSprite->getContentSize()), {.depth = 89});
    if (isFirstGroup(head)) addHeadBanner(*mBgSprite);
}

void SongSelectItem::addRecommendedStrip(SongRecordModel& song)
{
    // In the band that the taller row leaves under the group's picture, so that it covers none of it.
    Node& strip =
        *place(*mBgSprite, kvo_CreateSprite("homeScene/disel.png"),
               {.at = {mBgSprite->getWidth() / 2, -recommendedStripHeight / 2}, .depth = 20, .name = "dailyNode"});
    // Widened before anything is placed on it, because the icon, the texts and the button take
    // their positions from the strip's size.
    strip.setContentSize({getWidth(), strip.getHeight()});
    for (const float delay : {0.f, 1.f})
        createRotating(strip, "homeScene/disel2.png", "homeScene/gt_l.png", delay, 1000, "clipperName", 0);

    const Vec2 left = perVec(strip, 0, 0.5f);
    place(strip, kvo_CreateSprite(GameData::getSongIconPath(song.getIconType())),
          {.at = left + Vec2{15, 0}, .anchor = Anchor::MiddleLeft, .scale = 0.45f});
    addRecommendedButton(strip, song);
    const auto addLine = [&](const std::string& text, float size, float dy, Colour colour) {
        place(strip, textLabel(text, size),
              {.at = left + Vec2{100, dy}, .anchor = Anchor::MiddleLeft, .colour = colour, .maxWidth = 390});
    };
    addLine(song.getTrueName(), 30, 20, rowColour::title);
    // The number in this line is drawn at random each time the strip is built; it is not taken
    // from the song's record.
    addLine(localText("rec_topsong1", randomInt(3000, 8000)), 25, -20, rowColour::author);
}

void SongSelectItem::addRecommendedButton(Node& strip, SongRecordModel& song)
{
    const bool vip = gameData().getIsVip();
    // `vip` is read once, so picture, tag, caption and action agree with each other until the row
    // is built anew. The song is captured by reference and must outlive the button.
    const auto start = [this, &song, vip] { vip ? songItemSelectStart(song) : watchForSong(&song); };
    Node& button = *place(strip, rowButton(vip ? rowPicture::play : rowPicture::video, start),
                          {.at = perVec(strip, 1, 0.5f) + Vec2{-25, 0},
                           .anchor = Anchor::MiddleRight,
                           .name = "rPlayADBtn",
                           .tag = vip ? unlockType::Free : unlockType::Video});
    if (vip)
        addCaption(button, "Play_adsongs", rowCaptionSize, rowColour::playText, "rPlayADBtnTxt");
    else
        place(button, make<VideoCaption>(button.getContentSize(), "rPlayADBtnTxt", "rPlayAdBtnTx"));
    // Kept so that `onDailyChallengeRewardTimeBtn`, which runs at the end of `createItemNode`, can
    // mark this button too.
    mRecommendedBtn = &button;
}

void SongSelectItem::addLocalMusicRow()
{
    addBackground("homeScene/sy_bg_3.png");
    mIcon = place(*mBgSprite, kvo_CreateSprite("customPanel/music_cd.png"),
                  {.at = perVec(*mBgSprite, 0, 0.5f), .anchor = Anchor::MiddleLeft});
    addTitles({-170, 46}, {-170, 8});
    mTitleTxt->updateView(getLocalString("play_mysongs"));
    mAuthorTxt->updateView(getLocalString("import_songs"));
    addPlayButton(rowPicture::play, unlockType::LocalMusic, "Play_Songs");
    addVideoButton(unlockType::LocalMusic);
    // Both buttons sit in the same corner, so this has to follow their creation and leave just one
    // of them visible.
    showLocalMusicButtons();
    keepBeforeButtons(*mAuthorTxt, {mPlayBtn, mPlayADBtn});

    const auto openInfoPanel = [] { notifyBool(notice::createLocalInfoDialog, true); };
    place(
        *this, rowButton("customPanel/tanhao.png", openInfoPanel),
        {.at = perVec(*mBgSprite, 1, 1) + Vec2{-5, -5}, .anchor = Anchor::TopRight, .depth = 8080, .name = "mInfoBtn"});
}

void SongSelectItem::showLocalMusicButtons()
{
    const bool firstUse = gameData().getCustomFree();
    // Either flag gives the play button, and the first use differs only in its caption. With
    // neither flag set the video button takes its place.
    const bool admitted = firstUse || gameData().getCustomTick();
    mPlayMoneyBtnTxt->updateView(firstUse ? "Turntable_reward" : "Play_Songs");
    mPlayBtn->setVisible(admitted);
    mPlayADBtn->setVisible(!admitted);
}

void SongSelectItem::addCardRow()
{
    const int card = gameData().getCardRandom();
    const bool vip = card == VipCard;
    const Colour textColour = vip ? Colour{214, 150, 184} : Colour{85, 178, 221}; // 4.5:1 with room on the card
    const std::string key = card == DiamondCard ? "card_diamond" : card == WheelCard ? "card_turntable" : "card_vip";
    // Makes room for the third line of the VIP card: title and text move from (-150, 20) and
    // (-150, -18) to (-170, 43) and (-170, 5), in line with the extra text at (-170, -24).
    const Vec2 shift = vip ? Vec2{-20, 23} : Vec2{};

    addBackground(fmt::format("homeScene/sy_card_{}.png", card));
    addTitles(shift + Vec2{-150, 20}, shift + Vec2{-150, -18});
    mTitleTxt->updateView(getLocalString(key + "1"));
    mTitleTxt->setColour(vip ? Colour{249, 216, 194} : colours::white);
    mAuthorTxt->updateView(getLocalString(key + "2"));
    mAuthorTxt->setColour(textColour);

    if (card == DiamondCard) addVideoButton(unlockType::DiamondCard);
    if (card == WheelCard) addPlayButton(rowPicture::play, unlockType::WheelCard, "Play_adsongs");
    if (vip) {
        addPlayButton("homeScene1/sy_card_button.png", unlockType::VipCard, "card_vip4");
        // Replaces the colour that `addPlayButton` has just given the caption, so it cannot come
        // earlier.
        mPlayMoneyBtnTxt->setColour(colours::white);
        keepBeforeButtons(
            *place(*mBgSprite, textLabel(getLocalString("card_vip3"), 26),
                   {.at = centre(*mBgSprite) + Vec2{-170, -24}, .anchor = Anchor::MiddleLeft, .colour = textColour}),
            {mPlayBtn});
    }
    // A card has one of these two buttons and the other pointer is null: the diamond card has the
    // video button, the other two the play button.
    keepBeforeButtons(*mAuthorTxt, {mPlayBtn, mPlayADBtn});
}

} // namespace kestrune
