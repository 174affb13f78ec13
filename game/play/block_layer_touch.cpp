/*
 * Answers the callbacks that tiles were given when they were spawned. A touch first reaches
 * onBlockTouchStarted, which may start the run and arms the next row; isTouchBeganPerfect counts
 * the grade and shows it; onBlockTouchEnded adds the score and reports progress and stars. The
 * counts live in mRun and the pictures in mFeedback, where they are kept and used again. Once
 * mRun.over is set, these three handlers do nothing.
 */
#include "engine/core/director.h"
#include "engine/graphics/armature.h"
#include "engine/text/bitmap_label.h"
#include "game/app/home_scene.h"
#include "game/platform/function_library.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/play/game_scene.h"
#include "game/play/play_field_rules.h"
#include "game/songs/song_model.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"
#include "game/ui/prompts.h"

#include <fmt/format.h>

// What the play field does with the tiles' touches: starting, counting grades and the run of perfects, score,
// progress and stars.
namespace kestrune {
namespace {

constexpr int gradeDepth = 1000;
constexpr int diamondDepth = 999;
constexpr int diamondCountDepth = 99;
constexpr char movement[] = "Animation1";
constexpr char diamondCountName[] = "mDiamondBlockGetCountT";

// The kinds are matched by their numbers in BLOCK_TYPE, so a change in the order of that enum
// changes which rows are armed.
bool armsNext(BLOCK_TYPE kind)
{
    const int value = static_cast<int>(kind);
    return value == 0 || value == 7 || value == 8 || value == 9;
}

} // namespace

void BlockLayer::onBlockTouchStarted(BlockNode* tile)
{
    if (!tile || mRun.over) return;
    if (tile->getIsStartBlock()) {
        // leaveEmptySong may already have replaced the scene, so nothing more is done here once it
        // returns true.
        if (leaveEmptySong()) return;
        if (play_field::mayStart(mRun.rowIndex, mRun.chartExhausted)) startGame();
        if (!gameData().getShieldTime()) notify(notice::showShieldIcon);
    }
    // Arms only the first row that is not yet played and has a fitting kind. Rows of other kinds
    // are passed over and do not end the search.
    for (BlockRow* row : mRows)
        if (row && !row->getIsPlayed() && armsNext(row->getBlockType())) {
            row->addBlocksListener();
            break;
        }
    discard(mFeedback.startHint);
}

// True means that the run is over and the home scene is taking its place. All three must hold: the
// chart is exhausted, no chart row was ever spawned, and a gameStart callback is set.
bool BlockLayer::leaveEmptySong()
{
    // A missing or broken chart gives no rows: nothing could be played, so the player goes back to the list.
    if (!mRun.chartExhausted || mRun.rowsSpawned > 0 || !mCallbacks.gameStart) return false;
    stopGame();
    mRun.over = true;
    gameData().setIsStartGame(false);
    HomeScene* home = make<HomeScene>();
    addToast(*home, Toast::SongUnreadable);
    director().replaceScene(home);
    return true;
}

// A Perfect lengthens the run; other types, None too, break it. None is not counted as a grade and
// shows no picture. The counting comes before showGrade, so the combo label shows the new number.
void BlockLayer::isTouchBeganPerfect(CLICK_EVENT_TYPE type)
{
    if (mRun.over) return;
    if (type == CLICK_EVENT_TYPE::Perfect) {
        ++mRun.combo;
        ++mPerfectNum;
        // The current run never exceeds the longest one, so the longest moves only when they were
        // level: at 5 and 5 both become 6, while at 3 and 5 only the current run grows, to 4.
        const int before = mCurPerfectNumMax++;
        if (before >= mPerfectNumMax) mPerfectNumMax = mCurPerfectNumMax;
    } else {
        mRun.combo = 0;
        mCurPerfectNumMax = 0;
        if (type == CLICK_EVENT_TYPE::None) return;
        if (type == CLICK_EVENT_TYPE::Cool) ++mCollNum;
        if (type == CLICK_EVENT_TYPE::Great) ++mGreatNum;
    }
    showGrade(type);
}

// On a window 1280 high that is not a double page, the height is 1088 - 60 = 1028. Counters whose
// bottom is at 1050 allow only 1050 - 8 - 65 = 977, and the lower value wins. Without a game scene
// or a counters' box the first value stands.
float BlockLayer::feedbackHeight() const
{
    const Size window = windowSize();
    const float height = window.height * 0.85f - (FunctionLibrary::getInstance()->isDeviceIsDoublePage() ? 30.f : 60.f);
    // The grade's picture keeps below the counters at the top left, which reach lower while an event counts its
    // goods: on a short screen they would stand under its left end.
    constexpr float gradeHalfHeight = 65; // the grade pictures are 130 high
    constexpr float clearance = 8;
    const auto* scene = dynamic_cast<const GameScene*>(getParent());
    const auto counters = scene ? scene->getCountersBox() : std::nullopt;
    return counters ? std::min(height, counters->bottom() - clearance - gradeHalfHeight) : height;
}

// Type values 1 to 4 become slots 0 to 3, and others show nothing. A grade's picture is made the
// first time it is needed and then only hidden and played again, so its height is the one
// feedbackHeight gave at that time.
void BlockLayer::showGrade(CLICK_EVENT_TYPE type)
{
    const int slot = static_cast<int>(type) - 1;
    if (slot < 0 || slot > 3) return;
    for (int other = 0; other < 4; ++other)
        if (Node* grade = mFeedback.grades[other]; grade && other != slot) grade->setOpacity(0);
    Node* grade = mFeedback.grades[slot];
    if (grade) {
        grade->setOpacity(255);
        if (auto* armature = dynamic_cast<Armature*>(grade)) armature->play(movement);
    } else {
        // The names must stand in the order of CLICK_EVENT_TYPE, because the slot is worked out
        // from its value.
        const std::string* names[] = {&mSkin.perfect, &mSkin.great, &mSkin.cool, &mSkin.miss};
        auto* armature = new Armature("plist/" + *names[slot] + ".ExportJson", *names[slot]);
        armature->releaseLater();
        mFeedback.grades[slot] =
            place(*this, armature, {.at = {windowSize().width / 2, feedbackHeight()}, .depth = gradeDepth});
        armature->play(movement);
        grade = armature;
    }
    if (type == CLICK_EVENT_TYPE::Perfect) showCombo(*grade);
}

// The label is a child of the Perfect picture and is made once. Its old actions are stopped first,
// or two quick perfects would run their fades and scalings against each other.
void BlockLayer::showCombo(Node& perfect)
{
    const std::string text = fmt::format("X{}", mRun.combo);
    BitmapLabel* combo = mFeedback.combo;
    if (combo) {
        combo->stopAllActions();
        combo->setText(text);
    } else {
        combo = new BitmapLabel(text, "fonts/xt_pgcm_t_1_2/" + mSkin.font + ".fnt");
        combo->releaseLater();
        mFeedback.combo = place(perfect, combo, {.at = {perfect.getWidth() * 0.5f, -100}, .anchor = {0, 0.5f}});
    }
    combo->setOpacity(0);
    if (mRun.combo < 1) return;
    combo->runAction(act::together({act::sequence({act::fadeIn(0.25f), act::fadeOut(0.25f)}),
                                    act::sequence({act::scaleTo(0.25f, 1.1f), act::scaleTo(0.25f, 1.f)})}));
}

// The score callback gets the new total, not the tile's share. Once the third star is reached,
// progress is no longer reported from here.
void BlockLayer::onBlockTouchEnded(BlockNode* tile)
{
    if (!tile || mRun.over) return;
    mRun.score += tile->getScore();
    if (mCallbacks.score) mCallbacks.score(make<CCInt>(mRun.score));
    // The mode is handed on when the long tile ends, not when its row is spawned; start tiles
    // choose their picture by this value.
    if (tile->getBlockType() == BLOCK_TYPE::Long) gameData().setIsStartQTEModelTx(mSong.qteMode);
    if (mRun.stars <= 2) reportProgress();
}

// Progress follows the rows passed, not the tiles touched. The progress callback runs at each
// call, the stars callback only when the number of stars changes.
void BlockLayer::reportProgress()
{
    mCurPercent = play_field::progressPercent(mRun.rowsPassed, mSong.tileTotal);
    if (mCallbacks.progress) mCallbacks.progress(make<CCFloatRef>(mCurPercent));
    const int stars = play_field::starsAfter(mRun.stars, mCurPercent, mSong.firstStar, mSong.secondStar);
    if (stars == mRun.stars) return;
    mRun.stars = stars;
    if (mCallbacks.stars) mCallbacks.stars(make<CCInt>(stars));
}

// Only counts; the percentage is worked out at the next reportProgress.
void BlockLayer::updataCurPlayBlockRowCount()
{
    mRun.rowsPassed += 1;
}

void BlockLayer::getDiamondAtc(BlockRow* row)
{
    if (!row) return;
    const Size window = windowSize();
    // The row's x is the middle of the four lanes, so column 0 lies 1.5 unit widths to its left
    // and column 3 the same to its right. Place and column are read before the row is removed.
    const Vec2 origin = row->getParent() ? row->getParent()->toWorld(row->getPosition()) : row->getPosition();
    const float column = static_cast<float>(row->getBlockRowColIndex());
    const Vec2 at{origin.x + mGeometry.unitWidth * (column + 0.5f) - 2 * mGeometry.unitWidth,
                  origin.y + mGeometry.unitHeight / 2};
    Sprite* icon = place(*this, kvo_CreateSprite("gameSc/sy_ic_2.png"), {.at = at, .depth = diamondDepth});
    row->removeFromParent();
    const float topY = window.height - 300 + mGeometry.unitHeight / 4;
    // The flight outlasts this call, and the field may be gone before it ends, so the actions hold
    // it weakly and check it before use.
    const Weak<BlockLayer> field = this;
    // The icon flies for half a second, then the new count shows for another half second. The icon
    // stays until the end because it carries these actions.
    icon->runAction(
        act::sequence({act::together({act::moveTo(0.5f, {window.width - 100, topY}), act::scaleTo(0.5f, 0.35f)}),
                       act::call([field, topY, window] {
                           BlockLayer* self = field;
                           if (!self) return;
                           ++self->mRun.diamonds;
                           MySelfLabelTTF* count = textLabel(fmt::format("+{}", self->mRun.diamonds), 37);
                           place(*self, count,
                                 {.at = {window.width - 60, topY},
                                  .anchor = {0, 0.5f},
                                  .depth = diamondCountDepth,
                                  .name = diamondCountName,
                                  .scale = 1.2f});
                       }),
                       act::delay(0.5f), act::call([field] {
                           if (BlockLayer* self = field) self->removeChildByName(diamondCountName);
                       }),
                       act::removeSelf()}));
}

// Sends the notice once at most. A feverTile below 1 means that the song has none; otherwise it is
// compared with the play time.
void BlockLayer::checkParticle()
{
    if (mSong.feverTile < 1 || mParticleSign || mRun.playTime < mSong.feverTile) return;
    mParticleSign = true;
    notify(notice::showCrazeParticle);
}

} // namespace kestrune
