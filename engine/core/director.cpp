#include "engine/core/director.h"

#include "engine/core/input.h"
#include "engine/core/main_queue.h"
#include "engine/core/scheduler.h"
#include "engine/graphics/texture.h"

#include <utility>

namespace kestrune {

Director& director()
{
    static Director& instance = *new Director;
    return instance;
}

void Director::replaceScene(Scene* scene)
{
    mNextScene = scene;
}

Node& Director::getOverlay()
{
    if (!mOverlay) {
        mOverlay = make<Node>();
        mOverlay->enter();
    }
    return *mOverlay;
}

Input& Director::getInput()
{
    static Input& input = *new Input;
    return input;
}

void Director::startAnimation()
{
    mResuming = !std::exchange(mAnimating, true) || mResuming;
}

void Director::step(float seconds)
{
    const auto prepare = [this] {
        if (mPrepare) mPrepare();
    };
    // Once the next scene has been drawn, the pictures of the one that ended are held only by the cache.
    if (mStepsToForgetPictures > 0 && --mStepsToForgetPictures == 0) textures::forgetUnused();
    textures::keepUnusedWithin();
    enterNextScene(1);
    runMainQueue();
    prepare();
    if (mAnimating) {
        advanceScheduler(std::exchange(mResuming, false) ? 0 : seconds);
        prepare();
        Node* const roots[] = {mOverlay, mScene};
        getInput().dispatch(roots);
        prepare();
        ++mFrameCount;
    }
    drainReleasePool();
}

void Director::enterNextScene()
{
    // The renderer holds the ended scene's pictures until it draws the next frame.
    enterNextScene(2);
}

void Director::enterNextScene(int stepsToForgetPictures)
{
    if (!mAnimating || !mNextScene) return;
    switchScene();
    mStepsToForgetPictures = stepsToForgetPictures;
    if (mPrepare) mPrepare();
}

void Director::draw(Renderer& renderer)
{
    if (mScene) mScene->visit(renderer, {});
    if (mOverlay) mOverlay->visit(renderer, {});
}

void Director::switchScene()
{
    Ref<Scene> next = std::move(mNextScene);
    takeDown(mScene);
    mScene = nullptr;
    drainReleasePool();
    mScene = std::move(next);
    mScene->enter();
}

void Director::takeDown(Node* root)
{
    if (!root) return;
    root->exit();
    root->stopBranch();
}

void Director::shutDown()
{
    takeDown(mScene);
    takeDown(mOverlay);
    mScene = nullptr;
    mNextScene = nullptr;
    mOverlay = nullptr;
    drainReleasePool();
    // A session that follows in the same process starts in the foreground, as a new process would.
    mAnimating = true;
    mResuming = false;
    mEnding = false;
}

} // namespace kestrune
