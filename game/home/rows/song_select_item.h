#pragma once

#include "engine/core/notifications.h"
#include "game/home/rows/base_select_item.h"

namespace kestrune {

class AtcionDialog;
class MultiLangLabelTTF;
class MySelfLabelTTF;
class MySprite;
class ProgressTimer;
class StarCrownView;
class VideoCaption;
struct CCDownLoadRef;
struct SongOffer;

/// One row of a song list. It handles its own taps.
class SongSelectItem : public BaseSongSelectItem {
public:
    /// `overLayer` is for rows outside the home scene's lists.
    static SongSelectItem* create(SongRecordModel* record, Size cellSize, SONG_ITEM_TYPE type, bool overLayer);
    SongSelectItem(SongRecordModel* record, Size cellSize, SONG_ITEM_TYPE type, bool overLayer);
    bool init() override;

    /// The head of the first group is this much taller while it recommends a song.
    static constexpr float recommendedStripHeight = 92;
    static bool hasRecommendedStrip(const SongRecordModel& head);

    /// Shows another song, or the same one anew. Banners, cards and the device-music row stay as they are.
    void updateRecord(SongRecordModel* record, SONG_ITEM_TYPE type = SONG_ITEM_TYPE::Song);
    /// Shows or hides the play or price button until the next `updateRecord`.
    void updatePlayMoneyBtn(bool visible);
    /// Starts, stops or fetches the song's preview.
    void clickIconPlaySongBtn();
    // The lights that run round a suggested row.
    void runEffect();
    void removeEffect();

    KESTRUNE_PROPERTY(bool, IsOverLayer);
    KESTRUNE_PROPERTY(bool, IsInGameOverLayer);
    KESTRUNE_PROPERTY(bool, SearchPlay);
    // For the owner
    KESTRUNE_PROPERTY(int, IsSearch);
    KESTRUNE_PROPERTY(std::string, SearchName);
    KESTRUNE_PROPERTY(bool, FirstFree);

private:
    // song_select_item.cpp
    void createItemNode(SONG_ITEM_TYPE type);
    void observe();
    void refreshIfTagged(std::initializer_list<std::string_view> tags);
    void onDailyChallengeRewardTimeBtn();
    void addBackground(std::string_view picture, int opacity = 255);
    void addTitles(Vec2 titleOffset, Vec2 authorOffset);
    void addPlayButton(std::string_view picture, int tag, std::string_view key);
    void addVideoButton(int tag);

    // The song row: song_select_item_song.cpp. Its pieces are made once, and `showSong` alone fills them.
    void showSong(bool bare);
    void addSongPieces();
    void addBadges();
    void addOfferPieces();
    void showTitles(bool bare);
    void showDifficulty(int hardType);
    void showHotTag(int hot);
    void addFestivalImg();
    void showStanding(bool open, bool bare);
    void showOffer(const SongOffer& offer);
    void showPrice(const SongOffer& offer);
    void keepLinesClear();

    // Previews: song_select_item_preview.cpp
    void addIcon();
    void showIcon();
    void showPreview();
    void updatePlaySongAtc();
    void showEqualiser(bool playing);
    void showDownloadMask(bool shown);
    void updateDownLayer();
    void updateDownLayerPost(const CCDownLoadRef& download);
    void removeDownLayer();

    // Taps: song_select_item_taps.cpp
    bool acceptClick();
    void clickPlayBtn(int tag);
    void clickCollectionBtn();
    void buySong(bool withCoins);
    void watchThen(const std::string& placement, const std::string& detail, std::function<void()> onReward);
    void watchForSong(SongRecordModel* song);
    void watchForDiamond();
    void loadLocalMusic();
    void songItemSelectStart(SongRecordModel& song);

    // The other kinds: song_select_item_banners.cpp
    void addLocalMusicRow();
    void showLocalMusicButtons();
    void addCardRow();
    void addRecommendedRow();
    void addRecommendedStrip(SongRecordModel& song);
    void addRecommendedButton(Node& strip, SongRecordModel& song);
    /// The battle pass's entry on top of a picture of the row. Nothing builds it while the pass is closed.
    void createPassNode(Node& sender);

    // A song row has all of these, the other kinds a few.
    Sprite* mBgSprite = nullptr;
    MySelfLabelTTF* mTitleTxt = nullptr;
    MySelfLabelTTF* mAuthorTxt = nullptr;
    Node* mLine = nullptr;

    Sprite* mIcon = nullptr;
    MySprite* mIconBtn = nullptr;
    Node* mPauseSign = nullptr;
    AtcionDialog* mEqualiser = nullptr; ///< made for the first preview
    ProgressTimer* mDownProgress = nullptr;

    Sprite* mHardTypeImg = nullptr;
    MultiLangLabelTTF* mHardTypeShadowTxt = nullptr;
    MultiLangLabelTTF* mHardTypeTxt = nullptr;
    Sprite* mHotTag = nullptr;
    Weak<Node> mFestivalImg;
    StarCrownView* mStarCrownView = nullptr;
    Node* mLockImg = nullptr;
    MySprite* mCollectionBtn = nullptr;

    MySprite* mPlayBtn = nullptr;
    MultiLangLabelTTF* mPlayMoneyBtnTxt = nullptr;
    MultiLangLabelTTF* mPlayPassBtnTxt = nullptr;
    MySelfLabelTTF* mPriceTxt = nullptr;
    Sprite* mPriceIcon = nullptr;
    MySprite* mPlayADBtn = nullptr;
    VideoCaption* mPlayADBtnTxt = nullptr;
    MySprite* mTryTipBtn = nullptr;
    MySelfLabelTTF* mTryNumberTxt = nullptr;
    Node* mRecommendedBtn = nullptr;

    Weak<Node> mEffectNode;
    bool mCanClick = true;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
