#pragma once

#include "game/result/song_booking.h"
#include "game/result/suggestions.h"
#include "game/ui/layout.h"

namespace kestrune {

class kvoUITableView;

/// The result screen. Making it books the song that the game state holds; it lays itself out at once after the
/// player's first song, and otherwise when the interstitial, if any, is over.
class GameOverDialog : public Layer {
public:
    using Callback = std::function<void(Node* screen)>;

    static GameOverDialog* create() { return make<GameOverDialog>(); }
    /// Has the largest pictures that the screen shows at once decoded ahead, while `owner` lasts.
    static void preparePictures(Object& owner);
    GameOverDialog();
    ~GameOverDialog() override;
    bool init() override;

    /// What the replay button runs. An empty callback leaves the earlier one in place.
    void setGameNewStartCallback(Callback callback);

    KESTRUNE_PROPERTY(int, StarCount);
    KESTRUNE_PROPERTY(float, ScoreNum);
    KESTRUNE_PROPERTY(int, GetDiamondCount);
    KESTRUNE_PROPERTY(int, GetGlodCount); ///< caught in the gold bonus stage
    KESTRUNE_PROPERTY(int, HalloweenNum);

private:
    // The names by which taps are told apart
    static constexpr char homeButton[] = "mBackHomeBtn";
    static constexpr char nextButton[] = "mNextGameBtn";
    static constexpr char replayButton[] = "mReliveGameBtn";
    static constexpr char favouriteButton[] = "mCollectionBtn";

    // Life cycle: game_over_dialog.cpp
    void onEnter() override;
    void onExit() override;
    void initView();
    void onPcSetBannerVisible();
    FinishedSong finishedSong() const;

    // Layout: game_over_dialog_layout.cpp
    /// A point counted from the middle of the top, below the notch and the top bar.
    static Vec2 fromTop(float right, float down);
    void addBackground();
    void addTitle();
    void createStar(int stars);
    void celebrate();
    void addScore();
    void addButtons();
    MySprite* addButton(std::string_view picture, const Placement& placement, float touchScale);
    MySprite* slideIn(MySprite* button);
    std::string_view favouritePicture() const;
    float starSeconds() const;

    // Rewards and pop-ups: game_over_dialog_rewards.cpp
    void startRewards();
    void grantCoins();
    void createReword();
    void createEggBtn();
    void openChest(int depth);
    void openChestOrPopUp();
    void checkPop();

    // Going on: game_over_dialog_actions.cpp
    void sortSongList();
    void createSongList();
    void _cellProcess(kvoUITableView& table);
    static void addOrUpdateItem(Node& cell, int index, SongRecordModel& song);
    void clickBtnEvent(MySprite& button);
    void trackLeaving(std::string_view event) const;
    void goHome();
    void delyUiAtcCallBack();
    void delyHomeCallBack();
    void playNext();
    void replay();
    void toggleFavourite(MySprite& button);
    void songItemSelectStart(const SongRecordModel& song);

    SongRecordModel* mSong = nullptr; ///< may be null
    Suggestions mSuggestions;
    bool mFirstClearDue = true;
    int mCoinsOwed = 0; ///< until the fly-in takes them over
    Callback mGameNewStartCallback;
    Sprite* mBackground = nullptr;
    Node* mScore = nullptr;
    Weak<MySprite> mEggButton;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
