#pragma once

#include "game/ui/layout.h"
#include "game/ui/scene_ex.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrune {

class BlockLayer;
class SongInfoDialog;
class SongRecordModel;
class SkinUrlModel;
class kvoUIProgressBar;
class BitmapLabel;

/// The scene in which one song is played: the play field, and around it the backdrop, the hearts, score, progress
/// and stars, the song panel, the buttons of the wait before the start, and the way to the revive offer, the result
/// screen and a replay. The loading scene builds a new one for every start of a song.
class GameScene : public CSceneEx {
public:
    // Children found again by name or tag
    static constexpr char fieldName[] = "blockLayer";
    static constexpr char panelName[] = "songInfoDialog";
    static constexpr char scoreName[] = "scoredLable";
    static constexpr char progressName[] = "scoredProgressBar";
    static constexpr char reviveName[] = "relive";
    static constexpr char resultName[] = "overPrompt";
    static constexpr int heartTag = 300; ///< plus the slot, 0 on the right

    /// The backdrop mode that the next scene made will draw, unless something draws before it; draws nothing. Of the
    /// three, 0 fades between the skin's two looks, 1 and 2 slide a tall picture.
    static int nextBackdropMode();
    /// The pictures of a backdrop mode to decode ahead: the skin's first look, and the sliding picture of modes 1
    /// and 2.
    static std::vector<std::string> backdropPictures(int skin, int backdropMode);
    static GameScene* create() { return make<GameScene>(); }
    GameScene();
    ~GameScene() override;
    bool init() override;

    bool getIsFromFirstSong() const { return mIsFromFirstSong; }
    void setIsFromFirstSong(bool fromFirstSong) { mIsFromFirstSong = fromFirstSong; }

    // Neither the back key nor the edge swipe does anything during play.
    void onKeyReleased(Key) override {}
    void onkeyBack() override {}

    BlockLayer* getBlockLayer() const { return mBlockLayer; }
    int getMaxLife() const { return mMaxLife; }
    int getLostLife() const { return mLostLife; }
    int getReliveCount() const { return mReliveCount; }
    int getScore() const { return mScore; }
    int getBackdropMode() const { return mBgMode; }
    /// Around the counters at the top left, which words over the field keep clear of; none before they are built.
    std::optional<Rect> getCountersBox() const;

    // Layout and HUD: game_scene.cpp
    void initView();
    void addScoredLable();
    void createProgressBar();
    void addStar();
    void addCrown();

    // The play field's nine callbacks: game_scene.cpp and game_scene_lives.cpp
    void onGameOver(Object* field);
    bool deleteGameLife(int count);
    void updateProgressBar(Object* percent);
    void updateScoredLable(Object* score);
    void updateStar(Object* stars);
    void updateCrown(Object* level);
    void updateProgressFrame(Object* frame);
    void reliveLife(Object* unused);
    void onGameStartCallback();

    // Hearts, the heart video, game over, revive and replay: game_scene_lives.cpp
    void addLife(bool animated, Vec2 from);
    void propAddLife();
    void startHeartVideo();
    void fullADCheck();
    void addGameReliveDialogNew(float seconds);
    void gameOverCallBack(float seconds);
    void overHideUi();
    void resetUiData();
    /// What the result screen's replay runs.
    void replayGame(Node* resultScreen);

    // Backdrops and skins: game_scene_backdrop.cpp
    void createBg();
    void createBgTx(Node* parent);
    void removeBgTx();
    void updateBg(Object* seconds);
    void scaleBgTx();
    void changeSkin();
    void skinButton();
    /// The skin picker, unless it is open already.
    void openSkinPicker();
    void setSpChildFadeOut(Node* button, float delay);
    void setSpChildFadeIn(Node* node);

    // Effects and counters: game_scene_effects.cpp
    void showCrazeParticle();
    void hideCrazeParticle();
    void showShieldIcon();
    void addMusicLable();
    void addVALable();
    void updateMusicLable();
    void updateVALable();
    void updateBtnVisible();
    void showLoginView(Object* shown);
    void showGuideMask(Object* rectangle);
    void hideGuideMask();

private:
    void onEnter() override;
    void onExit() override;
    void observeNotices();
    void addLaneLines();
    void addPlayField();
    void bindStartCallback();
    void addHeartVideoButton();
    void addReplayHeartVideoButton();
    /// On a replay, when its rule allows: two more hearts for a video.
    void offerExtraHearts();
    /// A new bar with its three star marks, and neither crown nor point shown.
    void resetProgressMarks();
    void restoreBackdrop();
    void grantVideoHearts();
    Vec2 heartSlot(int slot, Size heart) const;
    void addCounterPanel(std::string_view panelName, float fromTop, std::string_view labelName, std::string_view icon);
    void resetCounter(Node* label);
    /// Drawn as the scene is made, and again for each replay.
    static int drawBackdropMode();
    std::string backdropPicture(int qteLook) const;
    static std::string slidePicture(int skin, int backdropMode);
    Sprite* makeSlideBg();
    /// Has the pictures of this song's result decoded ahead, for this song alone.
    void prepareResultPictures();

    Weak<BlockLayer> mBlockLayer;
    Weak<SongInfoDialog> mSongInfoDialog;
    bool mIsFromFirstSong = false;
    int mHalloweenNum = 0;
    Weak<Node> mLoginRoot;
    int mLostLife = 0;
    int mMaxLife = 1;
    int mScore = 0;
    int mReliveCount = 0;
    int mStarCount = 0;
    int mBgMode = 0;
    int mIsQTEModel = 1;
    int mSkinImgId = 1;
    float mProgressPercent = 0;
    SkinUrlModel* mSkinUrl = nullptr;        ///< may be null
    SongRecordModel* mCurPlaySong = nullptr; ///< may be null
    Weak<Sprite> mGameBg;
    Weak<Sprite> mSlideBg;
    Weak<kvoUIProgressBar> mProgressBar;
    Weak<BitmapLabel> mScoredLable;
    Weak<BitmapLabel> mMusicLable;
    Weak<MySprite> mVideoLifeBtn;
    Weak<MySprite> mSkinBtn;
    /// What the pictures of the coming result are held for: made anew with each song, so that what one result needed,
    /// such as the chest of a kind that has been opened since, is let go with the next song.
    Ref<Object> mResultPictures;
};

} // namespace kestrune
