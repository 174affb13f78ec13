/*
 * Builds three views for a first start: an invitation to play, a choice of genre and a list of
 * that genre's songs. The genre table ties the last two together: a tile carries its index as a
 * tag, clickButton() passes the tag on as the song type, and the dialog looks up its background,
 * particles and songs with it. Each view builds its children on its first entry only, so entering
 * again adds nothing twice.
 */
#include "game/app/first_start_guide.h"

#include "engine/graphics/particle_system.h"
#include "game/home/rows/song_select_item.h"
#include "game/platform/function_library.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/device_manager.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"

#include <span>

namespace kestrune {
namespace {

constexpr Colour headingColour{209, 225, 248};
constexpr Size rowSize{678, 147};
// Rows are 147 high, which leaves a gap of 3 between them.
constexpr float rowPitch = 150;

struct Genre {
    const char* tile;
    const char* key;
    Vec2 offset; ///< of the tile, from the screen's centre
    const char* background;
    int songs[4];
    const char* particles;
};

// The order matters: the index is the tile's tag and the dialog's song type, and the dialog names
// its particles by it. Index 2 is EDM, for example.
constexpr Genre genres[] = {
    {"choice/tz_hip.png",
     "HIP HOP",
     {-175, 175},
     "choice/tz_hip_di.png",
     {1105, 1128, 1114, 1120},
     "plist/triangle.plist"},
    {"choice/tz_fnf.png", "FNF", {175, 175}, "choice/tz_fnf_di.png", {1189, 1181, 1190, 1191}, "plist/triangle.plist"},
    {"choice/tz_edm.png",
     "EDM",
     {-175, -175},
     "choice/tz_edm_di.png",
     {1106, 1003, 1154, 1144},
     "plist/circle_k/circle_l.plist"},
    {"choice/tz_pop.png",
     "POP",
     {175, -175},
     "choice/tz_pop_di.png",
     {1158, 1187, 1004, 1017},
     "plist/circle_h/circle_h.plist"},
};

bool isLowMemory()
{
    return DeviceManager::getInstance()->isLowMemoryDevice();
}

/// A picture that covers the screen with a little to spare, behind everything.
Sprite& addBackdrop(Node& parent, std::string_view picture)
{
    // The 10 extra units leave 5 beyond each edge of the window.
    const Size window = windowSize();
    return *place(parent, kvo_CreateSprite(picture),
                  {.at = windowCentre(), .depth = -1, .size = {window.width + 10, window.height + 10}});
}

void addParticles(Node& background, std::initializer_list<std::pair<const char*, const char*>> systems)
{
    // Particles are decoration, so a device short of memory goes without them.
    if (isLowMemory()) return;
    for (const auto& [file, name] : systems)
        place(background, make<ParticleSystem>(file), {.at = centre(background), .depth = 1, .name = name});
}

void addHeading(Node& parent, std::string_view key)
{
    place(parent, keyLabel(key, 42),
          {.at = windowCentre() + Vec2{0, 400}, .depth = 100, .colour = headingColour, .maxWidth = 600});
}

/// Shrinks and swells in time with the glow of the start button, with a rest between.
Action beatOf(std::vector<Action> steps)
{
    // Both callers pass steps that last 1.16 seconds in all; with the delays a round takes 2.17
    // seconds. Different lengths would let the button and its glow drift apart.
    steps.insert(steps.begin(), act::delay(0.01f));
    steps.push_back(act::delay(1));
    return act::forever(act::sequence(std::move(steps)));
}

} // namespace

NewStartGuide::~NewStartGuide()
{
    unscheduleAll();
}

void NewStartGuide::setColseCallback(const Callback& callback)
{
    // An empty callback is ignored, so a handler once set can be replaced but not cleared.
    if (callback) mCloseCallback = callback;
}

void NewStartGuide::onClose()
{
    // The callback runs while the guide is still in the scene; the removal comes after it, as an
    // action.
    if (mCloseCallback) mCloseCallback(nullptr);
    runAction(act::removeSelf());
}

void NewStartGuide::onEnter()
{
    Layer::onEnter();
    if (std::exchange(mBuilt, true)) return;
    const bool tall = FunctionLibrary::getInstance()->isDeviceIsDoublePage();
    const float notch = gameData().getLiuHaiHeight();
    Sprite& background = *place(*this, kvo_CreateSprite("dialog/bg.png"),
                                {.at = {0, 0}, .anchor = Anchor::BottomLeft, .depth = -1, .size = windowSize()});
    // Keeps taps beside the button from reaching what lies under the guide.
    swallowTouches(background);
    const Size b = background.getContentSize();
    Sprite& ring = *place(background, kvo_CreateSprite("dialog/circle.png"),
                          {.at = {0.5f * b.width, 0.65f * b.height - notch - (tall ? 0 : 40)}});
    place(ring, kvo_CreateSprite("dialog/cd.png"), {.at = perVec(ring, 0.5f, 0.65f)})
        ->runAction(act::forever(act::rotateBy(1, 50)));
    place(ring, kvo_CreateSprite("dialog/cd_ren.png"), {.at = perVec(ring, 0.5f, 0.65f)});
    place(background, kvo_CreateSprite("dialog/wenli.png"),
          {.at = {0, 0.07f * b.height}, .anchor = Anchor::BottomLeft});
    // The scale of -1 flips the picture about its anchor, the left edge. Placed at the right
    // border, it therefore reaches inwards and mirrors the one on the left.
    Sprite* mirrored = place(background, kvo_CreateSprite("dialog/wenli.png"),
                             {.at = {b.width, 0.07f * b.height}, .anchor = Anchor::BottomLeft});
    mirrored->setScaleX(-1);
    place(background, keyLabel("Start_firstsong", 44),
          {.at = {0.5f * b.width, 0.5f * b.height + 35},
           .name = "mStartTitle",
           .colour = {108, 215, 255},
           .maxWidth = 640});
    place(background, kvo_CreateSprite("dialog/Faded.png"), {.at = perVec(background, 0.5f, 0.45f)});
    place(background, kvo_CreateSprite("dialog/line_1.png"), {.at = perVec(background, 0.5f, 0.39f)});
    addStartButton(background, tall);
    addHeadphones(background, tall);
}

void NewStartGuide::addStartButton(Node& background, bool /*tall*/)
{
    MySprite& button =
        *place(background,
               kvo_CreateMySprite(
                   GameData::getBtnStr("dialog", "/button_video.png"), [this] { onClose(); }, EClickEffect::None),
               {.at = perVec(background, 0.5f, 0.3f) - Vec2{0, 10}, .name = "mStartBtn"});
    // The limit of 0.8 of the button's width keeps a long translation inside the button.
    place(button, keyLabel("Start_fsong", 45),
          {.at = centre(button), .name = "mStartTxt", .colour = {226, 251, 255}, .maxWidth = 0.8f * button.getWidth()});
    Sprite& glow = *place(button, kvo_CreateSprite("dialog/light.png"), {.at = centre(button)});
    // The steps have the same durations as those of the glow below. The glow is a child of the
    // button, so its own scale is multiplied by this one.
    button.runAction(beatOf({act::scaleTo(0.25f, 0.85f), act::scaleTo(0.15f, 0.9f), act::scaleTo(0.25f, 0.85f),
                             act::scaleTo(0.2f, 0.8f), act::scaleTo(0.17f, 0.78f), act::scaleTo(0.14f, 0.75f)}));
    const auto step = [](float seconds, float scale, int opacity) {
        return act::together({act::scaleTo(seconds, scale), act::fadeTo(seconds, opacity)});
    };
    // The glow is brightest at the third step and has faded to nothing by the last, which brings
    // it back to its own size for the next round. It stays unseen during the rest.
    glow.runAction(beatOf({step(0.25f, 1.01f, 200), step(0.15f, 1.05f, 220), step(0.25f, 1.11f, 255),
                           step(0.2f, 1.15f, 100), step(0.17f, 1.2f, 10), step(0.14f, 1.0f, 0)}));
}

void NewStartGuide::addHeadphones(Node& background, bool tall)
{
    // Raises the picture and its text together, so their distance stays the same on both kinds of
    // screen.
    const float lift = tall ? 0 : 60;
    place(background, kvo_CreateSprite("dialog/headphone.png"),
          {.at = perVec(background, 0.5f, 0.14f) + Vec2{0, lift}});
    place(background, keyLabel("please_Headphone", 30),
          {.at = perVec(background, 0.5f, 0.08f) + Vec2{0, lift},
           .name = "mBottemTxt",
           .colour = {166, 199, 232},
           .maxWidth = 640});
}

void ChoiceScene::onEnter()
{
    CSceneEx::onEnter();
    if (std::exchange(mBuilt, true)) return;
    Sprite& background = addBackdrop(*this, "homeScene/scene_1/sy_bg_1.png");
    addParticles(background, {{"plist/point.plist", "mBgtx1"}, {"plist/triangle.plist", "triangle"}});
    for (int index = 0; index < std::ssize(genres); ++index) {
        const Genre& genre = genres[index];
        MySprite* tile = kvo_CreateMySprite(
            genre.tile, [this](MySprite* sender) { clickButton(sender); }, EClickEffect::None);
        // The tag is all that clickButton() learns of the genre.
        place(*this, tile, {.at = windowCentre() + genre.offset, .depth = 99, .tag = index});
        place(*tile, keyLabel(genre.key, 31),
              {.at = {15, tile->getHeight() - 30},
               .anchor = Anchor::MiddleLeft,
               .depth = 1,
               .maxWidth = tile->getWidth() - 30});
    }
    addHeading(*this, "select_genre");
}

void ChoiceScene::onExit()
{
    unscheduleAll();
    CSceneEx::onExit();
}

void ChoiceScene::clickButton(Node* sender)
{
    if (!sender) return;
    ChoiceSongDialog* songs = ChoiceSongDialog::create();
    // Set before the dialog joins the scene, because its onEnter() already picks the genre by it.
    songs->setSongType(sender->getTag());
    addToScene(songs, 10000);
}

void ChoiceSongDialog::onEnter()
{
    Node::onEnter();
    if (std::exchange(mBuilt, true)) return;
    // A type outside the table takes the nearest genre: -1 gives the first and 9 the last.
    const Genre& genre = genres[std::clamp(mSongType, 0, static_cast<int>(std::size(genres)) - 1)];
    Sprite& background = addBackdrop(*this, genre.background);
    // Stops taps from reaching the genre tiles underneath.
    swallowTouches(background);
    MySprite* close = kvo_CreateMySprite(
        "dialog/zsgm_bt_3.png", [this] { removeFromParent(); }, EClickEffect::None);
    // Taps count a little outside the picture too, by a tenth of its size.
    close->setTouchAreaSizeScale(1.1f);
    place(*this, close,
          {.at = {windowSize().width - 70, windowSize().height / 2 + 500}, .depth = 10, .name = "mCloseBtn"});
    // The name goes with the kind of particles: types 0 and 1 use the triangles, 2 and 3 the
    // circles.
    addParticles(background,
                 {{"plist/point.plist", "mBgtx1"}, {genre.particles, mSongType >= 2 ? "mBgtx2" : "triangle"}});
    addSongs();
    addHeading(*this, "select_tutorial");
}

void ChoiceSongDialog::addSongs()
{
    const Genre& genre = genres[std::clamp(mSongType, 0, static_cast<int>(std::size(genres)) - 1)];
    // With all four records there, the rows stand at 270, 120, -30 and -180 from the middle of the
    // window.
    float y = windowSize().height / 2 + 270;
    for (const int id : genre.songs) {
        SongRecordModel* record = SongRecordManager::getInstance()->getRecord(id);
        // A song without a record is left out, and y stays where it is, so the next row closes the
        // gap.
        if (!record) continue;
        SongSelectItem* row = SongSelectItem::create(record, rowSize, SONG_ITEM_TYPE::FreeSong, true);
        row->setFirstFree(true);
        place(*this, row, {.at = {windowSize().width / 2, y}, .depth = 100});
        // Starts the preview once the row is in place. It depends on the first song: if that one
        // has no record, no other row plays instead.
        if (id == genre.songs[0]) row->clickIconPlaySongBtn();
        y -= rowPitch;
    }
}

void ChoiceSongDialog::onExit()
{
    // The preview started by addSongs() would otherwise play on after the dialog has gone.
    SongManger::getInstance()->stopMusicBg();
    unscheduleAll();
    Node::onExit();
}

} // namespace kestrune
