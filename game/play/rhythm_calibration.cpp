/*
 * Plays a looping preview in which tiles fall onto a mark in time with the guide song while the
 * offset is edited. Entering builds the page and sets a timer for nextRhythmCalibration, which
 * resets the round, queues tiles and starts the music; updateOne then moves and lands the tiles
 * and tops them up from the chart until none is left and a new round begins. mCursor, the height
 * of the next chart row, sinks along with the tiles, so rows read later stay in line with those
 * already falling. The song manager's current song is borrowed for this and loaded back on exit.
 */
#include "game/play/rhythm_calibration.h"

#include "engine/graphics/armature.h"
#include "game/platform/function_library.h"
#include "game/play/seek_factors.h"
#include "game/songs/chart_models.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

// The offset may go from -0.20 s to 0.80 s; the bounds compared lie a little outside, so that steps on the 0.01
// grid reach both ends.
constexpr float lowestTitleTime = -0.209f;
constexpr float highestTitleTime = 0.809f;

constexpr char tilePicture[] = "rhythmCalibration/wf1_pic_1.png";
constexpr int firstTileDepth = 1000;            // each later tile is drawn one lower
constexpr int headerDepth = firstTileDepth + 1; // the tiles come down behind the title and its hint
constexpr float tileScale = 0.75f;
constexpr float holdDelay = 0.5f; // seconds before a held arrow repeats
constexpr float repeatSeconds = 0.05f;
constexpr char startTimer[] = "nextRhythmCalibration";
constexpr char repeatTimer[] = "updateCheckTime";
constexpr char repeatStartTimer[] = "updateCheckTimeStart";

std::string secondsText(float seconds)
{
    return fmt::format("{:.2f}s", seconds);
}

} // namespace

std::optional<float> steppedTitleTime(float current, float step)
{
    // From -0.20 a step down gives -0.21, which is below -0.209 and refused; a step from 0.79 to
    // 0.80 passes even if float rounding leaves the sum a hair above 0.80.
    const float next = current + step;
    if (next < lowestTitleTime || next > highestTitleTime) return std::nullopt;
    return next;
}

RhythmCalibration::~RhythmCalibration()
{
    // The timers' callbacks capture this page, so none of them may outlive it.
    unscheduleAll();
}

void RhythmCalibration::onEnter()
{
    initView();
    Layer::onEnter();
}

void RhythmCalibration::onExit()
{
    SongManger::getInstance()->loadSong(mSavedSongId);
    Layer::onExit();
}

void RhythmCalibration::initView()
{
    // The mask added below carries this name and so marks the page as built; entering again adds
    // nothing twice and keeps the saved song id.
    if (getChildByName("mBgLayer")) return;
    // Must be read before addGameTitleTime loads the guide song.
    mSavedSongId = SongManger::getInstance()->getCurSongId();
    const Size window = windowSize();
    NineSlice* mask = create_9scale_mask(this);
    mask->setName("mBgLayer");
    mask->setOpacity(0);
    swallowTouches(*mask);
    Sprite* ground = place(*this, kvo_CreateSprite("homeScene/scene_1/sy_bg_1.png"),
                           {.at = windowCentre(), .depth = -1, .size = window});
    ground->setScale((window.width + 10) / window.width, (window.height + 10) / window.height);
    addHeader();
    MySprite* close = place(*this,
                            kvo_CreateMySprite(
                                "set/closeBtn.png", [this] { this->close(); }, EClickEffect::Shrink),
                            {.at = {window.width - 25, window.height - 70 - gameData().getLiuHaiHeight()},
                             .anchor = Anchor::TopRight,
                             .depth = 10,
                             .name = "closeBtn"});
    close->setIsOnlyOnceClick(true);
    addGameTitleTime();
}

void RhythmCalibration::addHeader()
{
    const Size window = windowSize();
    const float notch = gameData().getLiuHaiHeight();
    // For a window 1000 high the band is 84 + 20 = 104 points. The title, placed from the band's
    // bottom edge, then sits at 52 - 160 = -108 less the notch, so it hangs below the band.
    const float bandHeight = 0.084f * window.height + 120 - 100;
    NineSlice* band =
        place(*this, blackPanel({window.width, bandHeight}, 0),
              {.at = {0, window.height - bandHeight}, .anchor = Anchor::BottomLeft, .depth = headerDepth});
    Sprite* title = place(*band, kvo_CreateSprite("rhythmCalibration/szjz_pic_3.png"),
                          {.at = {window.width / 2, bandHeight / 2 - 60 - 100 - notch}, .depth = 1});
    const Colour shadow{17, 0, 105};
    // Two passes make a drop shadow: first the dark copy, 4 points right and down, then the white
    // heading at the centre.
    for (const bool copy : {true, false}) {
        MultiLangLabelTTF* heading = MultiLangLabelTTF::create("setting_offset", 45);
        heading->setItalic();
        heading->setBold();
        place(*title, heading,
              {.at = centre(*title) + (copy ? Vec2{4, -4} : Vec2{}),
               .colour = copy ? shadow : colours::white,
               .opacity = copy ? 135 : 255});
    }
    MultiLangLabelTTF* hint = keyLabel("offset_title", 40, {380, 0});
    hint->setShadow({.colour = shadow, .offset = {3, -3}, .blur = 3, .opacity = 135});
    place(*title, hint, {.at = {title->getWidth() / 2, -50}, .anchor = Anchor::TopCentre, .colour = {101, 242, 255}});
    // Level with the middle of the hint, whose top is at -50: a hint 80 high puts both ornaments
    // at -90.
    const float ornamentY = -(hint->getHeight() / 2 + 50);
    place(*title, kvo_CreateSprite("rhythmCalibration/oa_deco1.png"), {.at = {title->getWidth() / 2 - 250, ornamentY}});
    Sprite* mirrored = place(*title, kvo_CreateSprite("rhythmCalibration/oa_deco1.png"),
                             {.at = {title->getWidth() / 2 + 250, ornamentY}});
    mirrored->setFlippedX(true);
}

void RhythmCalibration::addGameTitleTime()
{
    const Size window = windowSize();
    mRowHeight = window.height * 0.25f;
    mLandingHeight = window.height * 0.35f;
    // Points a second. One beat lasts 60 / tempo seconds, in which a tile falls half the window
    // height, or two rows of mRowHeight; addNextBlock_New relies on that ratio. A window 1200 high
    // gives a speed of 1100 and rows of 300.
    mSpeed = window.height * tempo / 120;
    // Has the picture, scale and anchor of the falling tiles, so a tile that lands on the mark
    // covers it exactly.
    place(*this, kvo_CreateSprite(tilePicture),
          {.at = {window.width / 2, mLandingHeight},
           .anchor = Anchor::BottomCentre,
           .depth = 1,
           .name = "mBlocksStart",
           .scale = tileScale,
           .opacity = 76});
    place(*this, kvo_CreateSprite("gameSc/wf1_bg_3.png"),
          {.at = {window.width / 2, mLandingHeight - 90}, .name = "line"});

    // addArrow looks this node up by name and uses it unchecked, so it has to be in place before
    // the arrows are added.
    Node* values = place(*this, make<Node>(), {.depth = 1000, .name = valueNodeName});
    NineSlice* well = kvo_CreateScale9Sprite("rhythmCalibration/szjz_pic_2.png", {250, 76});
    if (well) well->setCapInsets({{50, 50}, {2, 2}});
    place(*values, well,
          {.at = {window.width / 2, mLandingHeight - 240}, .depth = 1000, .name = "mCurCheckTimeLabelDi"});
    if (well) {
        const std::string text = secondsText(gameData().getTitleTime());
        // Both copies get a name because showValue must rewrite them together, or the shadow would
        // keep the old digits.
        for (const bool copy : {true, false}) {
            MySelfLabelTTF* digits = MySelfLabelTTF::create(text, 42);
            digits->setBold();
            place(*well, digits,
                  {.at = centre(*well) + (copy ? Vec2{1, -1} : Vec2{-1, 1}),
                   .depth = 99,
                   .name = copy ? "mCurCheckTimeLabel_1" : "mCurCheckTimeLabel_2",
                   .colour = copy ? Colour{216, 0, 255} : colours::white,
                   .opacity = copy ? 135 : 255});
        }
    }
    addArrow("rhythmCalibration/szjz_bt_4.png", "mLeftBtn", -250, 2);
    addArrow("rhythmCalibration/szjz_bt_3.png", "mRightBtn", 250, 1);

    mLastStep = 0;
    mNextDepth = firstTileDepth;
    const int guide = gameData().getGuideSongId();
    SongManger& songs = *SongManger::getInstance();
    songs.loadSong(guide);
    // Settled before the timer starts the first round, since fillTiles picks its chart reader by
    // it. Without a loaded song the page falls back to the old format.
    mIsNewFormat = songs.getSong() && songs.getSong()->getIsNewSongJson();
    songs.stopMusicBg();
    scheduleOnce(startTimer, 0.2f, [this] { nextRhythmCalibration(); });
}

void RhythmCalibration::addArrow(std::string_view picture, std::string_view name, float dx, int direction)
{
    Node* values = getChildByName(valueNodeName);
    const Size window = windowSize();
    Sprite* arrow = place(*values, kvo_CreateSprite(picture),
                          {.at = {window.width / 2 + dx, mLandingHeight - 240}, .depth = 1000, .name = name});
    // Held weakly, so a touch that comes after the arrow is gone is refused instead of reaching a
    // dead sprite.
    Weak<Sprite> held = arrow;
    arrow->setTouchListener({.swallows = true,
                             .began =
                                 [this, held, direction](const Touch& touch) {
                                     if (!held || !held->containsWorldPoint(touch.location)) return false;
                                     pressArrow(direction);
                                     return true;
                                 },
                             .ended = [this, direction](const Touch&) { releaseArrow(direction); },
                             .cancelled = [this, direction](const Touch&) { releaseArrow(direction); }});
}

namespace {

Sprite* arrowOf(Node& page, int direction)
{
    Node* values = page.getChildByName(RhythmCalibration::valueNodeName);
    return values ? values->getChildByName<Sprite>(direction == 1 ? "mRightBtn" : "mLeftBtn") : nullptr;
}

} // namespace

void RhythmCalibration::pressArrow(int direction)
{
    if (Sprite* arrow = arrowOf(*this, direction)) {
        // A scaling still under way from the last touch would compete with the new one for the
        // arrow's size.
        arrow->stopAllActions();
        arrow->runAction(act::scaleTo(0.05f, 0.95f));
    }
    // The press itself changes no value. A short tap takes its one step on release; a hold of 0.5
    // s starts the repeating timer, which gives twenty steps a second, or 0.20 s of offset.
    mHoldDirection = direction;
    mRepeated = false;
    scheduleOnce(repeatStartTimer, holdDelay,
                 [this] { schedule(repeatTimer, repeatSeconds, [this](float seconds) { updateCheckTime(seconds); }); });
}

void RhythmCalibration::releaseArrow(int direction)
{
    if (Sprite* arrow = arrowOf(*this, direction)) {
        arrow->stopAllActions();
        arrow->runAction(act::scaleTo(0.05f, 1.0f));
    }
    // Either timer may be pending: the first during the opening half second, the second after it.
    unschedule(repeatStartTimer);
    unschedule(repeatTimer);
    // A hold that has repeated gets no further step on release, while a lift before the first
    // repeat still counts as a tap. mHoldDirection is cleared only afterwards, because this test
    // needs it.
    if (!mRepeated && mHoldDirection != 0) setCheckTime(direction == 1 ? step : -step);
    mHoldDirection = 0;
}

void RhythmCalibration::updateCheckTime(float)
{
    if (mHoldDirection == 0) return;
    mRepeated = true;
    setCheckTime(mHoldDirection == 1 ? step : -step);
}

void RhythmCalibration::setCheckTime(float change)
{
    mLastStep = change;
    GameData& data = gameData();
    const std::optional<float> next = steppedTitleTime(data.getTitleTime(), change);
    // At the end of the range the value, the digits and the tiles all stay as they are.
    if (!next) return;
    data.setTitleTime(*next);
    showValue();
    // Tiles already falling shift by the distance they cover in the changed time: 0.01 s at 1100
    // points a second is 11 points, upwards for a later landing. The cursor stays put, since
    // placeTile adds the saved offset to each new tile.
    for (const Weak<Sprite>& tile : mTiles)
        if (tile) tile->setPositionY(tile->getPositionY() + change * mSpeed);
}

void RhythmCalibration::showValue()
{
    Node* values = getChildByName(valueNodeName);
    Node* well = values ? values->getChildByName("mCurCheckTimeLabelDi") : nullptr;
    if (!well) return;
    const std::string text = secondsText(gameData().getTitleTime());
    for (const char* name : {"mCurCheckTimeLabel_1", "mCurCheckTimeLabel_2"})
        if (auto* label = well->getChildByName<MySelfLabelTTF>(name)) label->updateView(text);
}

void RhythmCalibration::nextRhythmCalibration()
{
    mNextDepth = firstTileDepth;
    mBlockIndex = 0;
    // With no offset, a tile at the very start of the chart would stand on the mark at time zero.
    mCursor = mLandingHeight;
    mLastBeat = 0;
    mElapsed = 0;
    SongManger& songs = *SongManger::getInstance();
    const int guide = gameData().getGuideSongId();
    // The previous round has drawn tiles from this song through nextTile, so it is loaded afresh
    // before fillTiles reads it.
    songs.loadSong(guide);
    fillTiles();
    songs.playMusicBg(fmt::format("cv/{}.mp3", guide), false);
    // Silent until the timer at 0.6 s, so the jump made by the seek at 0.4 s is not heard.
    songs.setBgMusicVolume(0);
    // The seek reads the time when it fires: frames have gone by since it was asked for.
    scheduleOnce("setCurrentTime", 0.4f,
                 [this] { SongManger::getInstance()->setCurrentTime(mElapsed * calibrationSeekFactor()); });
    scheduleOnce("mSongMp3Num", 0.6f, [] { SongManger::getInstance()->setBgMusicVolume(1); });
    schedule("updateOne", 0, [this](float seconds) { updateOne(seconds); });
}

void RhythmCalibration::fillTiles()
{
    // Rows that place no tile leave the list as short as before, so the loop reads on past them
    // until six tiles wait or the chart ends.
    while (static_cast<int>(mTiles.size()) < tilesAhead)
        if (!(mIsNewFormat ? addNextBlock_New() : addNextBlock())) return;
}

void RhythmCalibration::placeTile()
{
    const GameData& data = gameData();
    // The offsets are seconds and become height through the speed: 0.10 s at 1100 points a second
    // puts the tile 110 points higher.
    const float y = (data.getTitleTime() + data.getCurTitleTime()) * mSpeed + mCursor;
    Sprite* tile = place(
        *this, kvo_CreateSprite(tilePicture),
        {.at = {windowSize().width / 2, y}, .anchor = Anchor::BottomCentre, .depth = mNextDepth--, .scale = tileScale});
    mTiles.emplace_back(tile);
}

bool RhythmCalibration::addNextBlock()
{
    const SongNoteModel* note = SongManger::getInstance()->nextTile();
    if (!note || note->getLength() <= 0) return false;
    // The tile takes the cursor before its own length is added, so the next row begins where this
    // one ends. An empty row leaves a gap of its length.
    if (!note->getIsEmpty()) placeTile();
    mCursor += mRowHeight * note->getTileLength();
    return true;
}

bool RhythmCalibration::addNextBlock_New()
{
    const BlockAttribute* block = SongManger::getInstance()->nextTile(mBlockIndex++, 0);
    if (!block || block->getBlockBeatNum() <= 0) return false;
    // Blocks on the same beat share one height, so the cursor rises only for a later beat. From
    // beat 1 to 2.5 with rows of 300 it gains 1.5 * 2 * 300 = 900.
    if (block->getBlockBeatNum() > mLastBeat) {
        mCursor += (block->getBlockBeatNum() - mLastBeat) * 2 * mRowHeight;
        mLastBeat = block->getBlockBeatNum();
    }
    // A block that fails this test gets no tile, but its beat has already moved the cursor.
    if (block->getBlockNoteO() == 0 && block->getBlockNoteN() % 2 == 0) placeTile();
    return true;
}

void RhythmCalibration::updateOne(float seconds)
{
    mElapsed += seconds;
    mCursor -= mSpeed * seconds;
    // Walking from the back keeps the lower indices valid across an erase. It also passes over the
    // tiles fillTiles appends, which are placed from the cursor already lowered for this frame and
    // must not be moved again.
    for (std::size_t i = mTiles.size(); i-- > 0;) {
        Sprite* tile = mTiles[i];
        if (!tile) {
            mTiles.erase(mTiles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        tile->setPositionY(tile->getPositionY() - mSpeed * seconds);
        if (tile->getPositionY() > mLandingHeight) continue;
        landTile(*tile);
        mTiles.erase(mTiles.begin() + static_cast<std::ptrdiff_t>(i));
        // Comes after the erase, which makes the room that fillTiles looks for.
        fillTiles();
    }
    // Landings refill the list, so it runs empty once the chart has no more tiles to give; the
    // next round follows after 0.2 s.
    if (!mTiles.empty()) return;
    unschedule("updateOne");
    scheduleOnce(startTimer, 0.2f, [this] { nextRhythmCalibration(); });
}

void RhythmCalibration::landTile(Sprite& tile)
{
    FunctionLibrary::getInstance()->doShake(25);
    // The tile's position is its bottom centre, so half its drawn height is added: 400 points at a
    // scale of 0.75 give 150. This is read before the tile is removed.
    const Vec2 middle = tile.getPosition() + Vec2{0, tile.getHeight() * tile.getScale() / 2};
    auto* splash =
        place(*this, make<Armature>("plist/wanfa_dj_3.ExportJson", "wanfa_dj_3"), {.at = middle, .depth = 999});
    if (!splash->play("Animation1")) splash->removeFromParent();
    tile.removeFromParent();
}

void RhythmCalibration::close()
{
    playSound("sfx/menuClick.mp3");
    SongManger& songs = *SongManger::getInstance();
    songs.stopMusicBg();
    // A round mutes the music for its first 0.6 s, and closing within that time would otherwise
    // leave it silent.
    songs.setBgMusicVolume(1);
    GameData& data = gameData();
    data.setIsCurPlaySong(false);
    data.setIsCurPlaySongOk(false);
    data.setPlayBgSong();
    // Kept last, as the page may be destroyed once it leaves its parent.
    removeFromParent();
}

} // namespace kestrune
