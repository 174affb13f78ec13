/*
 * Runs the coin stage on two timers: addGoldNew drops rows of coins until mGold.left is used up,
 * and updateGoldNew moves them down and removes those below the window. delayTimeGoldNew sets
 * phase 2, shows the counter and starts both. A tap sends a picture flying to the counter, and its
 * arrival is what raises mGold.caught. When the last coin has gone, phase returns to 0 and
 * onGameOver is scheduled. A pause stops just the timers, so the coins and counts stay as they
 * were.
 */
#include "engine/audio/mixer.h"
#include "engine/core/director.h"
#include "engine/core/random.h"
#include "game/play/block_layer.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"

#include <fmt/format.h>

// The gold bonus stage after a cleared song: coins rain down the lanes, and every one tapped flies to the counter.
namespace kestrune {
namespace {

constexpr int coinsPerStage = 50;
constexpr float dropInterval = 0.08f; ///< seconds between rows of coins
constexpr float endDelay = 1.3f;      ///< seconds after the last coin has gone
constexpr int counterDepth = 999;
constexpr int flyingDepth = 1000;
constexpr int touchDepth = 10;
constexpr int quietAfter = 45;     ///< coins left below which the music fades
constexpr float fadeStep = 0.03f;  ///< of the music's volume, for each row
constexpr float soundDuck = 0.01f; ///< the effects' volume while the stage's first sound starts
constexpr float duckSeconds = 0.25f;
constexpr char dropKey[] = "addGoldNew";
constexpr char moveKey[] = "updateGoldNew";
constexpr char coinSound[] = "sfx/getGold.mp3";

std::string coinPicture(int skinImageId)
{
    return skinImageId == 6 ? "gameSc/2_wf1_pic_Glod.png" : "gameSc/1_wf1_pic_Glod.png";
}

} // namespace

void BlockLayer::delayTimeGoldNew(float /*unused*/)
{
    const Size window = windowSize();
    const Vec2 counter{window.width - 98, window.height - 300 + mGeometry.unitHeight / 4};
    mGold.phase = 2;
    mGold.left = coinsPerStage;
    // The icon and the label are made once, then hidden or shown, so a later stage finds them
    // here.
    if (Sprite* icon = mGold.icon)
        icon->setVisible(true);
    else
        mGold.icon = place(*this, kvo_CreateSprite("homeScene/sy_ic_1.png"),
                           {.at = counter, .depth = counterDepth, .scale = 1.2f});
    if (auto* label = dynamic_cast<MySelfLabelTTF*>(mGold.label.get())) {
        label->updateView("0");
        label->setVisible(true);
    } else {
        mGold.label = place(*this, textLabel(fmt::format("+{}", mGold.caught), 34),
                            {.at = {window.width - 77, counter.y},
                             .anchor = {0, 0.5f},
                             .depth = counterDepth,
                             .name = "mCurGlodShow",
                             .scale = 1.2f});
    }
    mixer().setEffectsVolume(soundDuck);
    SongManger::getInstance()->playEffect(coinSound);
    scheduleOnce("getGold", duckSeconds, [] { mixer().setEffectsVolume(1); });
    resumeGoldStage();
}

// Serves both the first start and the return from a pause. One row drops at once and the timer
// brings the rest; if no coins are left, the timer's first tick cancels it.
void BlockLayer::resumeGoldStage()
{
    addGoldNew();
    schedule(dropKey, dropInterval, [this](float) { addGoldNew(); });
    schedule(moveKey, 0, [this](float dt) { updateGoldNew(dt); });
}

void BlockLayer::suspendGoldStage()
{
    unschedule(dropKey);
    unschedule(moveKey);
}

void BlockLayer::addGoldNew(float /*unused*/)
{
    // Tests for less than 1 because a row is not cut to what is left: with 1 left, a row of 4
    // takes the count to -3.
    if (mGold.left < 1) {
        unschedule(dropKey);
        return;
    }
    // Tells updateGoldNew that an empty list now means the end of the stage, and not that the
    // first row has yet to come.
    mGold.dropped = true;
    const int count = randomInt(2, 4);
    int lane = randomInt(0, 3);
    const Size window = windowSize();
    const std::string picture = coinPicture(mSkin.imageId);
    for (int coin = 0; coin < count; ++coin) {
        Sprite* cell = kvo_CreateSprite(picture);
        const Size size = cell->getContentSize();
        // The lanes' centres lie 1.5 and 0.5 unit widths to either side of the window's middle:
        // lane 0 gives (0 - 3) / 2 = -1.5.
        const float x = window.width / 2 + mGeometry.unitWidth * static_cast<float>(2 * lane - 3) / 2;
        place(*this, cell, {.at = {x, window.height + mGold.spawnHeight}, .name = "goldSpNew", .tag = mGold.left});
        if (size.width > 0 && size.height > 0)
            cell->setScale(mGeometry.unitWidth / size.width, mGeometry.unitHeight / size.height);
        Sprite* touch = place(
            *cell, kvo_CreateSprite(picture),
            {.at = centre(*cell), .depth = touchDepth, .name = "goldSpNewTouch", .tag = mGold.left, .opacity = 0});
        Sprite* icon = place(*touch, kvo_CreateSprite("gameSc/glod.png"), {.at = centre(*touch), .name = "icon"});
        // Undoes the stretch of the cell so the icon keeps its own size: a picture 100 wide in a
        // cell of 200 is doubled, and the icon inside is halved.
        if (mGeometry.unitWidth > 0 && mGeometry.unitHeight > 0)
            icon->setScale(touch->getWidth() / mGeometry.unitWidth, touch->getHeight() / mGeometry.unitHeight);
        // The cell can be removed while a touch is on its way, so the listener checks it first. It
        // neither claims nor swallows the touch, which leaves it to other listeners.
        const Weak<Node> weakCell = cell;
        touch->setTouchListener({.swallows = false, .began = [this, weakCell, touch](const Touch& finger) {
                                     if (Node* target = weakCell.get();
                                         target &&
                                         Rect{{}, touch->getContentSize()}.contains(touch->toLocal(finger.location)))
                                         catchCoin(*target);
                                     return false;
                                 }});
        mGold.coins.push_back(cell);
        --mGold.left;
        // Wraps round the four lanes, so 3 coins from lane 3 land in lanes 3, 0 and 1. With at
        // most 4 coins, no lane gets two in one row.
        lane = (lane + 1) % 4;
    }
    // Grows by one unit for each row while updateGoldNew takes off the fall, so a new row starts
    // exactly one unit above the last, however far that one has come.
    mGold.spawnHeight += mGeometry.unitHeight;
    if (mGold.left < quietAfter) {
        SongManger& songs = *SongManger::getInstance();
        songs.setBgMusicVolume(std::max(0.f, songs.getBgMusicVolum() - fadeStep));
    }
}

void BlockLayer::catchCoin(Node& cell)
{
    // Hides the cell but leaves it in mGold.coins, so the stage still waits for it to fall out of
    // the window.
    cell.setOpacity(0);
    const Size window = windowSize();
    Sprite* flying = place(*this, kvo_CreateSprite("gameSc/glod.png"),
                           {.at = cell.getPosition(), .depth = flyingDepth, .scale = 0.62f});
    const float seconds = static_cast<float>(randomInt(4, 6)) / 10;
    // The same point as the icon's in delayTimeGoldNew; if one moves, the other has to follow.
    const Vec2 counter{window.width - 98, window.height - 300 + mGeometry.unitHeight / 4};
    const Weak<BlockLayer> field = this;
    flying->runAction(act::sequence({act::moveTo(seconds, counter, ease::sineInOut), act::call([field] {
                                         BlockLayer* self = field;
                                         if (!self) return;
                                         ++self->mGold.caught;
                                         if (auto* label = dynamic_cast<MySelfLabelTTF*>(self->mGold.label.get()))
                                             label->updateView(fmt::format("+{}", self->mGold.caught));
                                         SongManger& songs = *SongManger::getInstance();
                                         // Cuts off the sound of the coin before, so quick
                                         // arrivals do not pile up.
                                         songs.stopAllEffects();
                                         songs.playEffect(coinSound);
                                     }),
                                     act::removeSelf()}));
    // Once caught, a coin cannot be caught again; its empty cell falls on.
    cell.removeChildByName("goldSpNewTouch");
}

void BlockLayer::updateGoldNew(float dt)
{
    // A coin falls by the field's height in one second, whatever the frame rate.
    const float fall = mGeometry.height * dt;
    for (std::size_t index = mGold.coins.size(); index-- > 0;) {
        Node* coin = mGold.coins[index];
        coin->setPositionY(coin->getPositionY() - fall);
        if (coin->getPositionY() < -mGeometry.unitHeight) {
            mGold.coins.erase(mGold.coins.begin() + static_cast<std::ptrdiff_t>(index));
            coin->removeFromParent();
        }
    }
    mGold.spawnHeight -= fall;
    if (!mGold.coins.empty() || !mGold.dropped) return;
    SongManger& songs = *SongManger::getInstance();
    songs.setBgMusicVolume(0);
    songs.pauseMusicBg();
    unschedule(moveKey);
    // The stage is over: a return from the background restarts neither it nor the song.
    mGold.phase = 0;
    // A flight to the counter takes at most 0.6 s, so the last coins caught land and are counted
    // before onGameOver passes mGold.caught on.
    scheduleOnce("onGameOver", endDelay, [this] { onGameOver(); });
}

// Moves the blocks by the distance updateOne gives the field, and removes those more than one unit
// below the window. Running from the back keeps an erase from skipping a block.
void BlockLayer::upGBlocks(float distance)
{
    for (std::size_t index = mGold.blocks.size(); index-- > 0;) {
        Node* block = mGold.blocks[index];
        block->setPositionY(block->getPositionY() - distance);
        if (block->getPositionY() < -mGeometry.unitHeight) {
            mGold.blocks.erase(mGold.blocks.begin() + static_cast<std::ptrdiff_t>(index));
            block->removeFromParent();
        }
    }
}

} // namespace kestrune
