/*
 * Sets up the play field and returns it to its starting state. The constructor works out the
 * geometry and the song's mode and shares them through GameData; init then reads the song's
 * values, spawns the first rows and preloads the music. Rows are spawned until a fixed number
 * stand or the chart runs out, with the chart's format choosing the spawner. A reset rebuilds the
 * run from the song values already held, without reading the song again.
 */
#include "game/play/block_layer.h"

#include "engine/core/director.h"
#include "engine/text/bitmap_label.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/play/play_field_rules.h"
#include "game/songs/skins.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

constexpr char firstTouchKey[] = "guide_first_touch";
constexpr int extraRows = 6; ///< rows spawned beyond those that fit the height
constexpr int hintDepth = 1000;
constexpr Colour hintColour{211, 248, 253};

// Visits a node before its own children. The child list is copied with owning references, so a
// visit may add or remove children without upsetting the loop or freeing a child still to be
// visited.
void eachDescendant(Node& node, const std::function<void(Node&)>& visit)
{
    for (const Ref<Node>& child : std::vector(node.getChildren())) {
        visit(*child);
        eachDescendant(*child, visit);
    }
}

} // namespace

void setChildrenStopActions(Node* node)
{
    if (node) eachDescendant(*node, [](Node& child) { child.stopAllActions(); });
}

void setChildrenOpacity(Node* node, int opacity)
{
    if (node) eachDescendant(*node, [opacity](Node& child) { child.setOpacity(opacity); });
}

BlockLayer* BlockLayer::create(int width, int height, int columns, int visibleRows, bool /*unused*/)
{
    return make<BlockLayer>(width, height, columns, visibleRows);
}

// Both counts are raised to at least 1 because they are divisors below. For example, 800 by 1000
// with 4 columns and 4 visible rows gives tiles 200 wide and 250 high and a start height of 350,
// which puts the judge line at 350 - 125 = 225.
BlockLayer::BlockLayer(int width, int height, int columns, int visibleRows)
{
    GameData& data = gameData();
    mGeometry.width = static_cast<float>(width);
    mGeometry.height = static_cast<float>(height);
    mGeometry.columns = std::max(columns, 1);
    mGeometry.visibleRows = std::max(visibleRows, 1);
    mGeometry.startHeight = static_cast<float>(0.35 * static_cast<double>(mGeometry.height));
    mGeometry.unitWidth = mGeometry.width / static_cast<float>(mGeometry.columns);
    mGeometry.unitHeight = mGeometry.height / static_cast<float>(mGeometry.visibleRows);
    mGeometry.halfUnitHeight = mGeometry.unitHeight * 0.5f;
    mFirstTouchSeen = data.getBoolForKey(firstTouchKey, false);
    data.setBlockUnitWidth(mGeometry.unitWidth);
    data.setBlockUnitHeight(mGeometry.unitHeight);
    data.setStartHeiht(mGeometry.startHeight);

    // The record must be set before the speed factor and the coin reward are worked out, since
    // both read it. It may be null, which leaves the QTE mode off.
    mSong.record = SongRecordManager::getInstance()->getCurPlaySong();
    mSong.qteMode = mSong.record && GameData::getSongType(mSong.record->getSongType());
    data.setIsAddMoved(speedFactor(mSong.qteMode));
    refreshFirstCoinReward(true);
    data.setIsStartQTEModel(mSong.qteMode);
    data.setIsStartQTEModelTx(mSong.qteMode);
    readSkin();
    mHalloweenOn = data.checkHalloweenOpen() == SeasonOpen && !data.getIsFirstGame();
    mBlinkHeight = mGeometry.unitHeight;
    mGold.spawnHeight = mGeometry.halfUnitHeight;
    data.setIsCurPlaySong(false);
    observeNotifications();
}

BlockLayer::~BlockLayer() = default;

bool BlockLayer::init()
{
    if (!Layer::init()) return false;
    initView();
    return true;
}

void BlockLayer::observeNotifications()
{
    // Adapts a handler that takes a tile to a notice that carries a plain Object. A payload that
    // is null or not a BlockNode reaches the handler as null.
    const auto withTile = [this](void (BlockLayer::*handler)(BlockNode*)) {
        return std::function<void(Object*)>(
            [this, handler](Object* tile) { (this->*handler)(dynamic_cast<BlockNode*>(tile)); });
    };
    Subscriptions& on = mSubscriptions;
    on.on(notice::blockRowUpdate, [this] { updataCurPlayBlockRowCount(); });
    on.on(notice::stopGame, [this] { stopGame(); });
    on.on(notice::resumeGame, [this] { resumeGame(); });
    on.on(notice::setGameSongState, [this] { setGameSongState(); });
    on.on(notice::addStartLayer, [this] { addStartLayer(); });
    on.on(notice::blockEffectShow, [this] { showEffect(); });
    on.on(notice::blockPerfectAniShow, withTile(&BlockLayer::showBlockAni));
    on.on(notice::blockElectricAniShow, withTile(&BlockLayer::showBlockAniElectric));
    on.on(notice::blockElectricAniShowTx, [this] { showBlockAniElectricTx(); });
    on.on(notice::musicAniShow, withTile(&BlockLayer::showMusicAni));
    on.on(notice::goodsAniShow, withTile(&BlockLayer::showVAAni));
    on.on(notice::snowBlockParShow, [this] { showSnowBlockPar(); });
    on.on(notice::skinUrlData, [this] { onSkinUrlData(); });
}

// The image id is taken even when no skin is found for it, and it still picks the judge line's
// picture. The names then keep their previous values.
void BlockLayer::readSkin()
{
    mSkin.imageId = gameData().getCurSkinImgId();
    const SkinUrlModel* skin = SkinUrlManger::getInstance()->getSkinByID(mSkin.imageId);
    if (!skin) return;
    mSkin.perfect = skin->getPerfectName();
    mSkin.great = skin->getGreatName();
    mSkin.cool = skin->getCoolName();
    mSkin.miss = skin->getMissName();
    mSkin.font = skin->getFountName();
}

float BlockLayer::speedFactor(bool qteMode) const
{
    return play_field::speedFactor(mSong.record != nullptr, mSong.record ? mSong.record->getSongType() : 0, qteMode);
}

// Local music uses its own flag and skips the trial rule. Otherwise, with a try number of 3 and a
// try count of 1, a player who is not VIP loses the reward; once the count reaches 3 the rule no
// longer applies. A reset passes false, so there the record's flag stands as it is.
void BlockLayer::refreshFirstCoinReward(bool applyTrialRule)
{
    const GameData& data = gameData();
    const SongRecordModel* record = mSong.record;
    mSong.firstCoinReward = record && record->getFirstGetCoinReword();
    if (data.getLocalMusicState()) {
        mSong.firstCoinReward = data.getCustomFirstGold();
        return;
    }
    const bool tried = record && record->getTryNumber() >= 1 && record->getTryCount() < record->getTryNumber();
    if (applyTrialRule && tried && !data.getIsVip()) mSong.firstCoinReward = false;
}

// Without a song, the music id falls back to 1006 and the other values keep their defaults:
// classic format and no tiles.
void BlockLayer::readSong()
{
    GameData& data = gameData();
    mSong.song = SongManger::getInstance()->getSong();
    SongModel* song = mSong.song;
    mSong.musicId = song ? song->getID() : 1006;
    if (!song) return;
    trackStartEvent();
    data.setCurSongMethod("other");
    data.setPreviousSongId(song->getID());
    mSong.newFormat = song->getIsNewSongJson();
    mSong.bpm = mSong.newFormat ? song->getNewBPM() : song->getBPM();
    mSong.tileTotal = mSong.newFormat ? song->getTilesNewNum() : song->getTilesNum();
    mSong.feverTile = song->getFeverTile();
    mSong.vbr = song->getIsVBRSong();
    mSong.firstStar = 33;
    mSong.secondStar = 66;
    // Needs the tempo, so it follows the choice between the two formats' values.
    mSong.rowHeight = play_field::rowHeight(mGeometry.unitHeight, mSong.bpm);
    // Replaces the total taken from the chart, so this has to come after it.
    if (data.getLocalMusicState()) mSong.tileTotal = data.getMyBlockNumber() + 1;
}

void BlockLayer::initView()
{
    // Comes first because the spawners depend on the song's format and the preload at the end
    // needs its music id.
    readSong();
    const Size window = windowSize();
    const std::string line = "gameSc/wf" + std::to_string(mSkin.imageId) + "_bg_3.png";
    // Anchored at its top centre, so the picture hangs down from 18 above the start height.
    place(*this, kvo_CreateSprite(line),
          {.at = {window.width * 0.5f, mGeometry.startHeight + 18}, .anchor = {0.5f, 1}, .depth = -1, .name = "line"});
    setContentSize({mGeometry.width, mGeometry.height});
    addFirstBlock();
    fillRows();
    // The key is stored as the hint goes up, not when the player touches, so a layer created later
    // does not show it again even if this one is left untouched.
    if (!mFirstTouchSeen) {
        mFirstTouchSeen = true;
        gameData().setBoolForKey(firstTouchKey, true, false);
        MultiLangLabelTTF* hint = keyLabel("guide_start", 40, {window.width * 0.85f, 0});
        mFeedback.startHint =
            place(*this, hint, {.at = window.at(0.5f, 0.7f), .depth = hintDepth, .colour = hintColour});
    }
    SongManger::getInstance()->palyLoadBgMusic(mSong.musicId);
}

// With 4 visible rows this fills up to 10. The break matters at the chart's end, where the count
// can no longer grow and the loop would not finish. When enough rows stand already, nothing is
// spawned.
void BlockLayer::fillRows()
{
    const auto wanted = static_cast<std::size_t>(mGeometry.visibleRows + extraRows);
    while (mRows.size() < wanted)
        if (!spawnNext()) break;
}

// The exhausted mark stays set when a later call finds nothing more to spawn; a reset clears it
// along with the rest of the run state.
bool BlockLayer::spawnNext()
{
    const bool spawned = mSong.newFormat ? addNextBlock_New() : addNextBlock();
    if (!spawned) mRun.chartExhausted = true;
    return spawned;
}

void BlockLayer::reset()
{
    // Removing a row from its parent may free it, so the raw pointers are used once here and then
    // cleared before anything else reads the list.
    for (BlockRow* row : mRows)
        if (row) row->removeFromParent();
    mRows.clear();
    // Stops the frame loop and a pending game over, which would otherwise act on the new field.
    unscheduleUpdate();
    unschedule(gameOverKey);
    GameData& data = gameData();
    // Derived from the record again, so the new run begins in the song's own mode whatever the
    // last run left here.
    mSong.qteMode = mSong.record && GameData::getSongType(mSong.record->getSongType());
    data.setIsAddMoved(speedFactor(mSong.qteMode));
    data.setIsStartQTEModel(mSong.qteMode);
    data.setIsStartQTEModelTx(mSong.qteMode);
    mGameMode = EGAME_MODE::Normal;
    refreshFirstCoinReward(false);
    // Restores the defaults of all run fields, including the spawn cursor, the row and tile
    // indices and the exhausted mark. It must happen before the rows are spawned below, or they
    // would continue from where the last run stopped.
    mRun = {};
    mCurPercent = 0;
    mEndlessSpeed = 1;
    mEndlessMode = false;
    mParticleSign = false;
    mHalloweenNumber = 0;
    mPerfectNum = mGreatNum = mCollNum = mCurPerfectNumMax = mPerfectNumMax = 0;
    for (Weak<Node>& grade : mFeedback.grades)
        discard(grade);
    discard(mFeedback.combo);
    // As with the rows, the coins leave the scene first and their raw pointers are dropped
    // straight after.
    for (Node* coin : mGold.coins)
        coin->removeFromParent();
    mGold.coins.clear();
    mGold.phase = 0;
    mGold.left = 0;
    mGold.caught = 0;
    mGold.dropped = false;
    mGold.spawnHeight = mGeometry.halfUnitHeight;
    // Cancels the gold stage's timers, so that a step left over from the last run cannot drop
    // coins into the new one.
    unschedule("addGoldNew");
    unschedule("updateGoldNew");
    unschedule("delayTimeGoldNew");
    // The icon and label are hidden rather than removed, so they can be used again. The weak
    // references read as null if the nodes are already gone.
    if (Sprite* icon = mGold.icon) icon->setVisible(false);
    if (Node* label = mGold.label) label->setVisible(false);
    data.setEffectSign(false);
    data.setIsCurPlaySong(false);
    SongManger::getInstance()->reset();
    // Spawning waits until the run state, the speed and the song manager have been reset, and the
    // old rows are out of the list that fillRows counts.
    addFirstBlock();
    fillRows();
    discard(mFeedback.snowParticles);
    mFeedback.snowShown = false;
}

} // namespace kestrune
