/*
 * Fits the design size to the window's shape and keeps the result in one shared instance. The
 * first `getInstance` runs `initData`, which copies the design size, so a size set later has no
 * effect until `initData` runs again.
 */
#include "game/state/game_config.h"

#include "engine/core/director.h"

namespace kestrune {
namespace {

Size designDeviceSize{320, 480};

} // namespace

void GameConfig::setDesignDeviceSize(Size size)
{
    designDeviceSize = size;
}

Size GameConfig::getDesignDeviceSize()
{
    return designDeviceSize;
}

GameConfig* GameConfig::getInstance()
{
    static GameConfig instance = [] {
        GameConfig config;
        config.initData();
        return config;
    }();
    return &instance;
}

void GameConfig::adpativeScreen()
{
    director().setDesignSize(getInstance()->getDesignResolutionSize());
}

void GameConfig::initData()
{
    const Size design = designDeviceSize;
    Size frame = director().getFrameSize();
    // Without a usable frame both ratios become 1, which also avoids dividing by zero below.
    if (frame.width <= 0 || frame.height <= 0) frame = design;

    const float widthRatio = frame.width / design.width;
    const float heightRatio = frame.height / design.height;
    const float height = frame.height / widthRatio;
    mDesignHScale = height / design.height;
    // A 768x1024 window has ratios 2.4 and 2.13, so the height stays 480 and the width grows to
    // 360. A 640x1136 window keeps the width of 320 and gets a height of 568.
    if (widthRatio > heightRatio) {
        const float width = frame.width / heightRatio;
        mBgScale = mDesignWScale = width / design.width;
        mDesignResolutionSize = {width, design.height};
    } else {
        mBgScale = mDesignHScale;
        mDesignResolutionSize = {design.width, height};
    }
}

} // namespace kestrune
