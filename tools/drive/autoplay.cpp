#include "tools/drive/autoplay.h"
#include "tools/drive/tile_reading.h"

#include "engine/audio/mixer.h"
#include "engine/core/director.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/play/game_scene.h"
#include "game/play/snow_block_guide.h"
#include "game/result/game_over_dialog.h"
#include "game/result/game_relive_dialog_new.h"
#include "game/songs/down_load_layer.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/ui/my_sprite.h"

#include <algorithm>
#include <map>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kestrune {
namespace {

constexpr int firstFinger = 100;       // clear of the driver's own tap finger
constexpr float swipeDistance = 60;    // points
constexpr float obliqueEndMargin = 30; // points below the top of an oblique tile at which its hold ends

/// One finger on one tile, from its touch until it lets go.
struct Press {
    Weak<BlockNode> tile;
    Vec2 point;
    double releaseAt = 0; ///< play time
    bool swipe = false;
    bool oblique = false;
    std::uint64_t touchedAt = director().getFrameCount(); ///< by frames: a run may end, and the next begin, in one

    /// 1 until a frame has taken the touch.
    std::uint64_t framesDown() const { return director().getFrameCount() - touchedAt + 1; }
};

/// Whether a snow tile's cover still hides it: the cover is the tile's one touchable picture, and takes no touch once
/// broken (hidden) or taken away by the snow guide.
bool coverShows(const BlockNode& tile)
{
    if (!tile.getIsSnowBlock()) return false;
    const auto& children = tile.getChildren();
    return std::any_of(children.begin(), children.end(), [](const Ref<Node>& child) {
        return dynamic_cast<const MySprite*>(child.get()) && child->isShown();
    });
}

Vec2 direction(CLICK_MOVE_DIR dir)
{
    switch (dir) {
    case CLICK_MOVE_DIR::Left: return {-1, 0};
    case CLICK_MOVE_DIR::Right: return {1, 0};
    case CLICK_MOVE_DIR::Up: return {0, 1};
    case CLICK_MOVE_DIR::Down: return {0, -1};
    default: return {};
    }
}

/// The node as a `T`, or null. Whether a class is one is remembered: a cast that fails compares the names of classes,
/// and each frame of play asks it of every child of the scene several times.
template <typename T>
T* as(Node* node)
{
    static std::vector<std::pair<const std::type_info*, bool>> known; // by the node's own class
    if (!node) return nullptr;
    const std::type_info* type = &typeid(*node);
    auto found = std::ranges::find(known, type, &std::pair<const std::type_info*, bool>::first);
    if (found == known.end()) found = known.emplace(known.end(), type, dynamic_cast<T*>(node) != nullptr);
    return found->second ? dynamic_cast<T*>(node) : nullptr;
}

/// The running scene, or one of its own children, where the play scene puts its dialogs and its guides: far cheaper
/// than a search of the whole tree, which each frame of play asks for several times.
template <typename T>
T* onTheScene()
{
    Scene* scene = runningScene();
    if (auto* found = as<T>(scene); found || !scene) return found;
    for (const Ref<Node>& child : scene->getChildren())
        if (auto* found = as<T>(child.get())) return found;
    return nullptr;
}

/// Plays one field, over as many calls as it takes: a run that returns on its time limit leaves its holds down, and
/// between runs the field's own timer lets each go when it is due, and every one when the song ends.
class Autoplayer : public std::enable_shared_from_this<Autoplayer> {
public:
    Autoplayer(Driver& driver, BlockLayer& field) : mDriver(driver), mField(&field) {}

    bool plays(const Driver& driver, const BlockLayer* field) const { return &driver == &mDriver && mField == field; }
    AutoplayResult run(double lateMs, double seconds, bool untilOver);
    /// Lets go of every finger it holds.
    void liftAll();

private:
    static constexpr char holdsTimer[] = "autoplayHolds";

    void keepHolding();
    bool ended() const
    {
        return onTheScene<GameOverDialog>() != nullptr || onTheScene<GameReliveDialogNew>() != nullptr;
    }
    void closeSnowGuide();
    bool tapStartTile(BlockLayer& field);
    void breakSnowCovers(BlockLayer& field);
    void pressDueTiles(BlockLayer& field);
    void press(BlockLayer& field, BlockNode& tile);
    void steerFingers(const BlockLayer& field);
    void countMisses(const BlockLayer& field);
    int nextFinger() { return mFinger++; }

    Driver& mDriver;
    Weak<BlockLayer> mField;
    double mLate = 0;
    bool mRunning = false;
    int mFinger = firstFinger;
    std::map<int, Press> mPresses;
    std::vector<Weak<BlockNode>> mTouched;
    std::vector<Weak<BlockNode>> mBroken;                   ///< snow covers
    std::vector<std::pair<Weak<BlockRow>, bool>> mSeenRows; ///< and whether it was ours to play
    int mMissed = 0;
};

bool wasTouched(const std::vector<Weak<BlockNode>>& touched, const BlockNode* tile)
{
    return std::any_of(touched.begin(), touched.end(), [tile](const Weak<BlockNode>& one) { return one == tile; });
}

AutoplayResult Autoplayer::run(double lateMs, double seconds, bool untilOver)
{
    AutoplayResult result;
    BlockLayer* startField = mField.get();
    if (!startField) return {.error = "no song is being played"};
    mLate = lateMs / 1000;
    mRunning = true;
    // What went by between two runs was not theirs to play.
    const std::vector<BlockRow*>& rows = startField->getRows();
    std::erase_if(mSeenRows, [&rows](const auto& seen) {
        BlockRow* row = seen.first;
        return !row || row->getIsPlayed() || std::find(rows.begin(), rows.end(), row) == rows.end();
    });
    const int perfect = startField->getPerfectNum(), great = startField->getGreatNum(), cool = startField->getCollNum();
    const bool done = mDriver.until(
        [&] {
            const auto* game = onTheScene<GameScene>();
            BlockLayer* field = game ? game->getBlockLayer() : nullptr;
            if (untilOver && (!field || field != mField.get() || field->isOver())) return true;
            if (ended()) return true;
            if (!field) return false;
            closeSnowGuide();
            if (!field->isRunning() && !field->isOver() && tapStartTile(*field)) return ended();
            if (field->isRunning()) {
                breakSnowCovers(*field);
                pressDueTiles(*field);
            }
            steerFingers(*field);
            countMisses(*field);
            return false;
        },
        seconds);
    mRunning = false;
    if (done || !mField) liftAll();
    keepHolding();
    const auto* game = onTheScene<GameScene>();
    if (const BlockLayer* field = game ? game->getBlockLayer() : nullptr) {
        result.perfect = field->getPerfectNum() - perfect;
        result.great = field->getGreatNum() - great;
        result.cool = field->getCollNum() - cool;
        result.score = field->getScore();
    }
    result.missed = mMissed;
    result.timedOut = !done;
    if (!done) result.error = "neither the result screen nor the revive offer came";
    return result;
}

void Autoplayer::keepHolding()
{
    BlockLayer* field = mField.get();
    if (!field || mPresses.empty()) return;
    field->schedule(holdsTimer, 0, [player = weak_from_this()](float) {
        const std::shared_ptr<Autoplayer> self = player.lock();
        BlockLayer* own = self ? self->mField.get() : nullptr;
        if (!own || self->mRunning) return;
        if (self->ended()) self->liftAll();
        self->steerFingers(*own);
        if (self->mPresses.empty()) own->unschedule(holdsTimer);
    });
}

void Autoplayer::liftAll()
{
    for (const auto& [finger, press] : mPresses)
        mDriver.up(finger);
    mPresses.clear();
    if (BlockLayer* field = mField.get()) field->unschedule(holdsTimer);
}

void Autoplayer::closeSnowGuide()
{
    const auto* guide = onTheScene<SnowBlockGuide>();
    if (!guide || !guide->isRunning()) return;
    // The copy of the tile stands over the tile's pictures, half a tile left of the position the guide is given.
    const Size tile = guide->getBlockSize();
    mDriver.tap(guide->getBlockPos() + Vec2{-tile.width / 2, tile.height / 2});
}

bool Autoplayer::tapStartTile(BlockLayer& field)
{
    for (BlockRow* row : field.getRows())
        for (BlockNode* tile : row->getNotPlayedBlockTitles())
            if (tile && isStartTile(*tile) && tile->isShown()) {
                mDriver.tap({middleX(*tile), tile->getWorldBox().centre().y});
                return true;
            }
    return false;
}

void Autoplayer::breakSnowCovers(BlockLayer& field)
{
    const float top = windowSize().height;
    for (BlockRow* row : field.getRows())
        for (BlockNode* tile : row->getNotPlayedBlockTitles()) {
            if (!tile || !coverShows(*tile) || wasTouched(mBroken, tile)) continue;
            const Rect box = tile->getWorldBox();
            if (box.top() > top || box.bottom() < field.getJudgeLine() + field.getContentSize().height * 0.25f)
                continue;
            const Vec2 point{middleX(*tile), box.centre().y};
            const int finger = nextFinger();
            mDriver.down(finger, point);
            mPresses[finger] = {.tile = nullptr, .point = point, .releaseAt = field.getPlayTime()};
            mBroken.emplace_back(tile);
        }
}

void Autoplayer::pressDueTiles(BlockLayer& field)
{
    const double now = heardTime(field);
    const double halfFrame = mDriver.frameSeconds() / 2;
    for (BlockRow* row : field.getRows()) {
        if (!row || row->getIsPlayed()) continue;
        if (now + halfFrame < field.getLineTime(*row) + mLate) continue;
        for (BlockNode* tile : row->getNotPlayedBlockTitles()) {
            if (!tile || coverShows(*tile) || isStartTile(*tile) || wasTouched(mTouched, tile)) continue;
            if (std::any_of(mPresses.begin(), mPresses.end(),
                            [tile](const auto& one) { return one.second.tile == tile; }))
                continue;
            press(field, *tile);
        }
    }
}

void Autoplayer::press(BlockLayer& field, BlockNode& tile)
{
    const Rect box = tile.getWorldBox();
    const float unit = gameData().getBlockUnitHeight();
    const float reach = std::min(box.size.height * 0.5f, unit * 0.5f);
    Press press{.tile = &tile, .point = {middleX(tile), box.bottom() + reach}, .releaseAt = field.getPlayTime()};
    if (tile.getBlockType() == BLOCK_TYPE::Oblique) {
        press.oblique = true;
        const float local = tile.toLocal(press.point).y;
        press.point.x = tile.toWorld({tile.obliquePathX(local), local}).x;
        press.releaseAt = 1e9;
    } else if (tile.getBlockMoveDir() != CLICK_MOVE_DIR::None) {
        press.swipe = true;
    } else if (tile.needLongPress()) {
        press.releaseAt += tile.holdSeconds(reach / std::max(0.001f, tile.getScaleY())) + mDriver.frameSeconds();
    }
    const int finger = nextFinger();
    mDriver.down(finger, press.point);
    mPresses[finger] = press;
    mTouched.emplace_back(&tile);
}

void Autoplayer::steerFingers(const BlockLayer& field)
{
    const double now = field.getPlayTime();
    for (auto it = mPresses.begin(); it != mPresses.end();) {
        auto& [finger, press] = *it;
        bool release = press.framesDown() > 1 && now >= press.releaseAt;
        BlockNode* tile = press.tile;
        if (press.swipe && press.framesDown() == 1 && tile) {
            mDriver.move(finger, press.point + direction(tile->getBlockMoveDir()) * swipeDistance);
            release = false;
        } else if (press.swipe) {
            release = true;
        }
        if (press.oblique) {
            if (!tile || !tile->isRunning()) {
                release = true;
            } else {
                const float local = tile->toLocal(press.point).y;
                release = local >= tile->getContentSize().height - obliqueEndMargin;
                if (!release)
                    mDriver.move(finger, {tile->toWorld({tile->obliquePathX(local), local}).x, press.point.y});
            }
        }
        if (!release) {
            ++it;
            continue;
        }
        mDriver.up(finger);
        // A touch that the tile did not take may be tried again while the row is in reach.
        if (tile && !tile->getIsPlayed())
            std::erase_if(mTouched, [tile](const Weak<BlockNode>& one) { return one == tile; });
        it = mPresses.erase(it);
    }
}

void Autoplayer::countMisses(const BlockLayer& field)
{
    const std::vector<BlockRow*>& rows = field.getRows();
    for (auto it = mSeenRows.begin(); it != mSeenRows.end();) {
        BlockRow* row = it->first;
        const bool gone = !row || std::find(rows.begin(), rows.end(), row) == rows.end() || row->getIsPlayed();
        if (!gone) {
            ++it;
            continue;
        }
        const bool played = row && std::any_of(mTouched.begin(), mTouched.end(), [row](const Weak<BlockNode>& tile) {
                                return tile && tile->getParent() == row;
                            });
        if (it->second && !played && field.getGameMode() == EGAME_MODE::Normal) ++mMissed;
        it = mSeenRows.erase(it);
    }
    for (BlockRow* row : rows) {
        if (!row || row->getIsPlayed()) continue;
        if (std::any_of(mSeenRows.begin(), mSeenRows.end(), [row](const auto& seen) { return seen.first == row; }))
            continue;
        const BlockNode* first = row->getBlockTitles();
        mSeenRows.emplace_back(row, first && !isStartTile(*first));
    }
}

} // namespace

std::string startSong(Driver& driver, int songId, double seconds)
{
    if (!SongRecordManager::getInstance()->getRecord(songId)) return "there is no song " + std::to_string(songId);
    GameData& data = gameData();
    SongManger::getInstance()->stopMusicBg();
    data.setCurSongMethod("main_song_list");
    data.setHomeEnter(true);
    const Weak<GameScene> before = driver.find<GameScene>();
    downloadOrStart(songId);
    const bool started = driver.until(
        [&] {
            const GameScene* scene = driver.find<GameScene>();
            return scene && scene != before.get() && scene->getBlockLayer();
        },
        seconds);
    if (started) return {};
    return driver.find<DownLoadLayer>() ? "the song did not download" : "the song did not start";
}

bool untilPlaying(Driver& driver, double seconds)
{
    return driver.until(
        [&] {
            const GameScene* scene = driver.find<GameScene>();
            return scene && scene->getBlockLayer();
        },
        seconds);
}

AutoplayResult autoplay(Driver& driver, double lateMs, double seconds, bool untilOver)
{
    static std::shared_ptr<Autoplayer> last; // goes on with the holds of the last run on the same field
    const auto* scene = onTheScene<GameScene>();
    BlockLayer* field = scene ? scene->getBlockLayer() : nullptr;
    if (!field) return {.error = "no song is being played"};
    if (!last || !last->plays(driver, field)) {
        if (last) last->liftAll();
        last = std::make_shared<Autoplayer>(driver, *field);
    }
    return last->run(lateMs, seconds, untilOver);
}

} // namespace kestrune
