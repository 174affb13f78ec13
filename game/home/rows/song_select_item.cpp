/*
 * Builds one row of a list according to its kind, and refills a song row when its record or the
 * game state changes. `init` builds the content once and then subscribes to notices; several of
 * these lead to `updateRecord`, which leaves the other kinds of row as they were built. Titles and
 * buttons are placed on `mBgSprite`, so `addBackground` has to run before the other `add` helpers.
 */
#include "game/home/rows/song_select_item.h"

#include "game/home/rows/row_style.h"
#include "game/home/rows/star_banner.h"
#include "game/songs/song_record_model.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/running_lights.h"

#include <algorithm>

namespace kestrune {

SongSelectItem* SongSelectItem::create(SongRecordModel* record, Size cellSize, SONG_ITEM_TYPE type, bool overLayer)
{
    return make<SongSelectItem>(record, cellSize, type, overLayer);
}

SongSelectItem::SongSelectItem(SongRecordModel* record, Size cellSize, SONG_ITEM_TYPE type, bool overLayer)
    : BaseSongSelectItem(record, cellSize, type), mIsOverLayer(overLayer)
{}

bool SongSelectItem::init()
{
    // A row without a record stays empty but still observes, and a later `updateRecord` can turn
    // it into a song row.
    if (getRecord()) createItemNode(getItemType());
    observe();
    return true;
}

void SongSelectItem::createItemNode(SONG_ITEM_TYPE type)
{
    using enum SONG_ITEM_TYPE;
    switch (type) {
    case Song:
    case FreeSong:
        // A new row starts its preview from the beginning; a reused one lets it play on.
        if (gameData().getCurrPlaySongIdx() == getRecord()->getID()) gameData().setIsCurPlaySong(false);
        showSong(type == FreeSong);
        break;
    case Recommended: addRecommendedRow(); break;
    case StarBanner:
        addBackground("itemBanners/sy_diz.png");
        fillStarBanner(*mBgSprite, *getRecord());
        break;
    case LocalMusic: addLocalMusicRow(); break;
    case Card: addCardRow(); break;
    case None: break;
    }
    // Comes after the switch because it marks the buttons that the switch has just made.
    onDailyChallengeRewardTimeBtn();
}

void SongSelectItem::updateRecord(SongRecordModel* record, SONG_ITEM_TYPE type)
{
    // Banners, cards and the device-music row have a background but no icon button. An empty row
    // has neither, so it does not count as another kind and may be filled.
    const bool builtAsOtherKind = mBgSprite && !mIconBtn;
    if (record && type == SONG_ITEM_TYPE::Song && !builtAsOtherKind) {
        // Must precede `showSong`, which is not handed the record and has to take it from the row.
        setRecord(record);
        showSong(false);
    }
    onDailyChallengeRewardTimeBtn();
}

void SongSelectItem::observe()
{
    mSubscriptions.on(notice::removeDownload, [this] { removeDownLayer(); });
    mSubscriptions.on(notice::previewChanged, [this] { updatePlaySongAtc(); });
    mSubscriptions.on<CCDownLoadRef>(notice::songLoading, [this](CCDownLoadRef& file) { updateDownLayerPost(file); });
    mSubscriptions.on(notice::dailyChallengeRewardTaken, [this] { onDailyChallengeRewardTimeBtn(); });
    // The notice reaches all rows that observe it, so the id picks out the ones showing that song.
    mSubscriptions.on<CCInt>(notice::recommendedSong, [this](CCInt& id) {
        if (getRecord() && getRecord()->getID() == id.value) updateRecord(getRecord());
    });
    mSubscriptions.on(notice::songPackBought, [this] { refreshIfTagged({"Quenvoril_iap"}); });
    mSubscriptions.on(notice::dizade2010PackBought, [this] { refreshIfTagged({"Dizade2010_iap", "Dizade2010"}); });
    mSubscriptions.on(notice::quarterPackBought, [this] { refreshIfTagged({"DidereDoro_iap", "DidereDoro"}); });
    // Any tagged song is shown anew, whatever its tag, since the event's state can change how such
    // a song is offered.
    mSubscriptions.on(notice::updateActivityState, [this] {
        if (getRecord() && !getRecord()->getSongTagStr().empty()) updateRecord(getRecord());
    });
}

void SongSelectItem::refreshIfTagged(std::initializer_list<std::string_view> tags)
{
    if (getRecord() && std::ranges::count(tags, getRecord()->getSongTagStr()) > 0) updateRecord(getRecord());
}

void SongSelectItem::onDailyChallengeRewardTimeBtn()
{
    // A row has only some of these buttons and the rest are null. This runs after each build and
    // update, so the same button may be passed on many times.
    for (Node* button : std::initializer_list<Node*>{mPlayBtn, mPlayADBtn, mRecommendedBtn})
        if (button) addDailyChallengeRewardTimeSp(*button);
}

void SongSelectItem::updatePlayMoneyBtn(bool visible)
{
    if (mPlayBtn) mPlayBtn->setVisible(visible);
}

void SongSelectItem::runEffect()
{
    // A second call while the lights are there adds no second set.
    if (!mEffectNode) mEffectNode = place(*this, makeHighlight(getItemSize()), {.depth = 2000, .name = "mEffectNode"});
}

void SongSelectItem::removeEffect()
{
    discard(mEffectNode);
}

void SongSelectItem::addBackground(std::string_view picture, int opacity)
{
    mBgSprite = place(*this, kvo_CreateSprite(picture), {.at = centre(*this), .name = "bg", .opacity = opacity});
}

void SongSelectItem::addTitles(Vec2 titleOffset, Vec2 authorOffset)
{
    // The anchor is at the left, so an offset from the centre marks where the line begins: -170
    // starts it 170 points left of the middle. The text is empty until the caller fills it.
    const auto addLine = [&](float size, Vec2 offset, Colour colour) {
        return place(*mBgSprite, textLabel("", size),
                     {.at = centre(*mBgSprite) + offset,
                      .anchor = Anchor::MiddleLeft,
                      .colour = colour,
                      .maxWidth = rowTitleWidth});
    };
    mTitleTxt = addLine(30, titleOffset, rowColour::title);
    mAuthorTxt = addLine(25, authorOffset, rowColour::author);
}

void SongSelectItem::addPlayButton(std::string_view picture, int tag, std::string_view key)
{
    // The tap reads the button's tag at that moment and not the `tag` given here, so a reused row
    // can change what its button does by setting a new tag.
    mPlayBtn = place(*mBgSprite, rowButton(picture, [this] { clickPlayBtn(mPlayBtn->getTag()); }),
                     {.at = buttonCorner(*mBgSprite), .anchor = Anchor::BottomRight, .name = "mPlayBtn", .tag = tag});
    mPlayMoneyBtnTxt = addCaption(*mPlayBtn, key, rowCaptionSize, rowColour::playText, "mPlayMoneyBtnTxt");
}

void SongSelectItem::addVideoButton(int tag)
{
    // Here `tag` is captured, so the action is fixed when the button is made. Changing the node's
    // tag later would not change the tap.
    mPlayADBtn =
        place(*mBgSprite, rowButton(rowPicture::video, [this, tag] { clickPlayBtn(tag); }),
              {.at = buttonCorner(*mBgSprite), .anchor = Anchor::BottomRight, .name = "mPlayADBtn", .tag = tag});
    mPlayADBtnTxt =
        place(*mPlayADBtn, make<VideoCaption>(mPlayADBtn->getContentSize(), "mPlayADBtnTxt", "mPlayAdBtnTx"));
}

} // namespace kestrune
