#pragma once

#include "engine/core/node.h"

#include <functional>

namespace kestrune {

class Input;

/// Runs the scene, one frame at a time. Whoever owns the window and the clocks calls `step`, then `draw`.
class Director {
public:
    /// Takes effect between frames.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return mScene; }
    /// A tree in front of every scene, which outlives them all. It belongs to the host.
    Node& getOverlay();
    Input& getInput();

    /// Answers from other threads, a waiting scene change, actions, updates, timers, input, the release pool.
    /// While the animation is stopped, only the answers and the pool.
    void step(float seconds);
    void draw(Renderer& renderer);
    /// Enters the scene asked for meanwhile at once, rather than as the next step begins. Called once a frame has
    /// been drawn, as it waits for its show point or after it is shown, it builds the new scene within that frame,
    /// which had little else to do, and the next frame only draws it. What runs in between and in which order is the
    /// same.
    void enterNextScene();
    /// Runs after each part of a step (the scene change, the answers, the timers, the input), so that what each
    /// showed anew can be prepared for drawing on other threads while the rest of the frame's work goes on.
    void setPreparation(std::function<void()> prepare) { mPrepare = std::move(prepare); }
    std::uint64_t getFrameCount() const { return mFrameCount; }

    void stopAnimation() { mAnimating = false; }
    /// The next frame is 0 seconds long.
    void startAnimation();
    bool isAnimating() const { return mAnimating; }
    float getFrameInterval() const { return mFrameInterval; }
    void setFrameInterval(float seconds) { mFrameInterval = seconds; }

    /// Asks the owner of the window to quit.
    void end() { mEnding = true; }
    bool isEnding() const { return mEnding; }
    /// Takes down the scene and the overlay, as at the end of the process, and leaves the director as a new one.
    void shutDown();

    /// The window in pixels; 0 x 0 until somebody has decided it.
    Size getFrameSize() const { return mFrameSize; }
    void setFrameSize(Size pixels) { mFrameSize = pixels; }
    /// The size in which scenes are laid out. All of it is shown, as large as the frame allows.
    Size getDesignSize() const { return mDesignSize; }
    void setDesignSize(Size points) { mDesignSize = points; }

private:
    /// The pictures that only the ended scene showed are let go after that many steps.
    void enterNextScene(int stepsToForgetPictures);
    void switchScene();
    static void takeDown(Node* root);

    Ref<Scene> mScene;
    Ref<Scene> mNextScene;
    Ref<Node> mOverlay;
    std::function<void()> mPrepare;
    Size mFrameSize;
    Size mDesignSize{720, 1280};
    float mFrameInterval = 1.f / 60;
    std::uint64_t mFrameCount = 0;
    bool mAnimating = true;
    bool mResuming = false;
    bool mEnding = false;
    int mStepsToForgetPictures = 0;
};

Director& director();

/// The window in design points.
inline Size windowSize()
{
    return director().getDesignSize();
}

/// Null before the first scene, and while the old one is being destroyed.
inline Scene* runningScene()
{
    return director().getRunningScene();
}

} // namespace kestrune
