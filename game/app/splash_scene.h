#pragma once

#include "game/ui/scene_ex.h"

namespace kestrune {

class MySelfLabelTTF;
class ProgressTimer;

/// The first scene: it runs the loading steps, one a tick, then leaves for the home scene or for the guide song.
class SplashScene : public CSceneEx {
public:
    SplashScene();
    ~SplashScene() override;

    /// Opens the first-launch pages, which end in the loading view. The start-up does not use them.
    void initFirstOpen_Muisc();

private:
    enum class Page { Taste, Age, Thanks };

    void onEnter() override;
    void onKeyReleased(Key) override {}
    void initView();
    void initGame();
    void addIndicator();
    void initStepsFunc();
    void updateProgress();
    void updateTime(float seconds);
    void addProgress(float percent);
    void startGame();
    /// With false it takes the previous song in place of the guide song.
    void addFirstBegin(bool guideSong);

    // first_open_pages.cpp
    void initFirstOpen_Age();
    void initFirstOpen_Game(int age);

    std::vector<std::function<void()>> mSteps;
    std::size_t mNextStep = 0;
    bool mLoaded = false;
    float mProgress = 0;
    float mCountdown = 5;   ///< seconds left for an app-open ad to load
    int mCountdownMark = 5; ///< the next whole second at which it is tried
    ProgressTimer* mRing = nullptr;
    MySelfLabelTTF* mPercentLabel = nullptr;
    Page mPage = Page::Taste;
};

} // namespace kestrune
