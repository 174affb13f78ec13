/*
 * Builds the visible part of the result screen: background, song title, stars, score and the row
 * of buttons. addBackground has to come first, since the other builders place their nodes on
 * mBackground, and addScore has to come before addButtons, which reads the score's width. Timing
 * hangs on mStarCount: starSeconds gives the stars their time, and the sliding buttons wait for
 * it. Positions near the top go through fromTop, so the height read from game data shifts them
 * together.
 */
#include "engine/graphics/armature.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/texture.h"
#include "engine/text/bitmap_label.h"
#include "game/app/home_scene.h"
#include "game/home/top_bar_layer.h"
#include "game/platform/ad_data.h"
#include "game/result/egg_reward.h"
#include "game/result/game_over_dialog.h"
#include "game/result/notes_chest_plate.h"
#include "game/settings/local_music_rules.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_model.h"
#include "game/state/game_data.h"

namespace kestrune {
namespace {

constexpr float topOffset = 66;
constexpr int contentDepth = 11;
constexpr int particleDepth = 21;
constexpr float buttonRowY = 175;
constexpr float buttonSpacing = 250;
constexpr float slideSeconds = 0.4f;

constexpr char backgroundPicture[] = "gameOver/H_js_bg.jpg";
constexpr char emptyStarPicture[] = "gameOver/H_js_1_d.png";
constexpr char badgePicture[] = "gameOver/H_js_3.png";

/// Positions are arguments of `fromTop`.
struct StarSlot {
    Vec2 emptyAt;
    // The outer slots hang by the edge that faces the middle, so scaling them leaves the gap to
    // the middle star unchanged.
    Vec2 emptyAnchor;
    float emptyScale;
    Size size;
    // Differs from emptyAt because fillStar anchors the filled star at its middle right in each
    // slot, whatever emptyAnchor says.
    Vec2 starAt;
    float starScale;
    const char* starName;
    // Counted from createStar. The stars come in at 0, 0.35 and 0.7 seconds, with their bursts at
    // 0.1, 0.55 and 1.0.
    float startSeconds;
    float burstSeconds; ///< after the start
    const char* sound;
};

// clang-format off
constexpr StarSlot starSlots[] = {
    {{-80, 180}, Anchor::MiddleRight, 0.85f, {111, 111}, {-46, 140}, 0.73f, "star0", 0,     0.1f, "sfx/firstStarSound.mp3"},
    {{0, 175},   Anchor::Centre,      1,     {130, 129}, {110, 121}, 0.85f, "star1", 0.35f, 0.2f, "sfx/secondStarSound.mp3"},
    {{80, 180},  Anchor::MiddleLeft,  0.85f, {111, 111}, {210, 140}, 0.73f, "star3", 0.7f,  0.3f, "sfx/thirdStarSound.mp3"},
};
// clang-format on
constexpr int starSlotCount = std::size(starSlots);
// Later than the third star's burst at 0.7 + 0.3 = 1.0 second, so the celebration closes the
// sequence.
constexpr float celebrationSeconds = 1.55f;

void fillStar(Node& background, const StarSlot& slot, Vec2 at)
{
    auto* star = make<Armature>("plist/xingxing_1.ExportJson", "xingxing_1");
    // A star whose animation does not start is not placed, but its sound still plays.
    if (star->play("Animation1"))
        place(background, star,
              {.at = at,
               .anchor = Anchor::MiddleRight,
               .depth = contentDepth,
               .name = slot.starName,
               .size = slot.size,
               .scale = slot.starScale});
    playSound(slot.sound);
}

void addBurst(Node& emptyStar, const std::string& name)
{
    // As a child of the empty star the burst takes on that star's scale: 1.6 * 0.85 = 1.36 in the
    // outer slots.
    place(emptyStar, make<ParticleSystem>("plist/js_tx_1.plist"),
          {.at = centre(emptyStar), .depth = particleDepth, .name = name, .scale = 1.6f});
}

/// Keeps taps from the place of the favourite button, which a device song does not have.
void addFavouriteCover(Node& background)
{
    // Depth 200 puts the panel above the buttons, which lie at contentDepth.
    Node* cover =
        place(background, blackPanel({160, 100}, 0), {.at = {windowCentre().x + 270, buttonRowY}, .depth = 200});
    // Returning true from began claims the touch, so a tap inside the panel ends here.
    cover->setTouchListener(
        {.began = [cover](const Touch& touch) { return cover->containsWorldPoint(touch.location); }});
}

} // namespace

Vec2 GameOverDialog::fromTop(float right, float down)
{
    // A `down` of 270 ends up 270 + 66 units below the window's top edge, plus the height from
    // game data.
    return windowSize().at(0.5f, 1) + Vec2{right, -down - topOffset - gameData().getLiuHaiHeight()};
}

/// How long the earned stars are given to appear.
float GameOverDialog::starSeconds() const
{
    // Three stars give 1.5 seconds, enough for the last burst at 1.0. No stars give 0, and the
    // buttons then wait just their own half second.
    return 0.5f * static_cast<float>(mStarCount);
}

void GameOverDialog::preparePictures(Object& owner)
{
    textures::prepare({backgroundPicture, emptyStarPicture, badgePicture, "gameOver/H_js_anniu_4.png",
                       "gameOver/H_js_anniu_5.png", "gameOver/H_js_anniu_8.png", "gameOver/H_js_anniu_11.png"},
                      owner);
    TopBarLayer::preparePictures(owner);
    prepareNotesChestPlate(owner);
    // The notes chest opens on the result screen once a day.
    if (!gameData().getDailyPopSign(PopNotesChest) || currentNotesChest().isFull()) EggReward::preparePictures(owner);
}

void GameOverDialog::addBackground()
{
    const Size window = windowSize();
    mBackground = place(*this, kvo_CreateSprite(backgroundPicture),
                        {.at = windowCentre(), .depth = -1, .name = "bg", .size = window});
    // Ten units more than the window in width and height, for instance 760 / 750 on a window 750
    // wide.
    mBackground->setScale((window.width + 10) / window.width, (window.height + 10) / window.height);
    swallowTouches(*mBackground);
    // Subtracting topOffset cancels the one fromTop adds, which leaves the bar 10 units plus the
    // game data height below the top edge.
    addTopBar(*mBackground, 99)->setPosition(fromTop(0, 10 - topOffset));
}

void GameOverDialog::addTitle()
{
    if (!mSong) return;
    const std::string title =
        playedSongTitle(gameData().getLocalMusicState(), gameData().getLocalMusicName(), mSong->getTrueName());
    place(*mBackground, textLabel(title, 54),
          {.at = fromTop(0, 270),
           .depth = contentDepth,
           .name = "mSongName",
           .colour = {104, 204, 255},
           .maxWidth = windowSize().width - 70});
}

// Each slot gets an empty star; the first `stars` of them also get a filled star and a burst on
// their own delays. With two stars, slots 0 and 1 fill at 0 and 0.35 seconds, slot 2 stays empty
// and nothing is celebrated.
void GameOverDialog::createStar(int stars)
{
    for (int index = 0; index < starSlotCount; ++index) {
        const StarSlot& slot = starSlots[index];
        const std::string number = std::to_string(index);
        Node& empty = *place(*mBackground, kvo_CreateSprite(emptyStarPicture),
                             {.at = fromTop(slot.emptyAt.x, slot.emptyAt.y),
                              .anchor = slot.emptyAnchor,
                              .depth = contentDepth,
                              .name = "starBg" + number,
                              .size = slot.size,
                              .scale = slot.emptyScale});
        if (index >= stars) continue;
        // The lambda runs after the loop has ended. Holding slot by reference works because
        // starSlots has static storage, while number below is copied since it dies with its
        // iteration.
        after(empty, slot.startSeconds,
              [this, &slot] { fillStar(*mBackground, slot, fromTop(slot.starAt.x, slot.starAt.y)); });
        after(empty, slot.startSeconds + slot.burstSeconds, [&empty, number] { addBurst(empty, "BgP" + number); });
    }
    if (stars >= starSlotCount) after(*mBackground, celebrationSeconds, [this] { celebrate(); });
}

void GameOverDialog::celebrate()
{
    place(*mBackground, make<ParticleSystem>("plist/caidai_texture.plist"),
          {.at = windowSize().at(0.5f, 1.1f), .depth = particleDepth, .name = "caiDai"});
    place(*mBackground, make<ParticleSystem>("plist/js_tx_2.plist"),
          {.at = windowSize().at(0.5f, 0.85f), .depth = particleDepth, .name = "lihua"});
    playSound("sfx/celebrate.mp3");
}

void GameOverDialog::addScore()
{
    mScore =
        place(*mBackground, make<BitmapLabel>(std::to_string(finishedSong().score), DigitStrip{"gameOver/H_js_2.png"}),
              {.at = fromTop(0, 340), .depth = contentDepth, .name = "mScore", .scale = 0.75f});
    if (!gameData().getIsNewJilu()) return;
    Node& badge = *place(*mBackground, kvo_CreateSprite(badgePicture),
                         {.at = fromTop(0, 390), .depth = contentDepth, .name = "mNewJiluBg", .scale = 0.62f});
    addCaption(badge, "New_score", 34, {255, 226, 255}, "mNewJilu");
}

std::string_view GameOverDialog::favouritePicture() const
{
    // A missing song reads as one outside the collection, so the button has a picture either way.
    return mSong && mSong->getIsCollection() ? "gameOver/js_ic_1.png" : "gameOver/H_js_anniu_4.png";
}

MySprite* GameOverDialog::addButton(std::string_view picture, const Placement& placement, float touchScale)
{
    // A button that shrinks under the finger would stop sliding.
    MySprite* button = kvo_CreateMySprite(
        picture, [this](MySprite* tapped) { clickBtnEvent(*tapped); }, EClickEffect::Grey);
    button->setTouchAreaSizeScale(touchScale);
    // The depth is set after place, so it overrides one given in the placement, and callers can
    // leave it out.
    place(*mBackground, button, placement)->setDepth(contentDepth);
    return button;
}

// Shifts a placed button one window width to the right, then sends it back by the same distance.
// The move is relative, so the final position must be set before this call. With three stars the
// slide runs from 2.0 to 2.4 seconds.
MySprite* GameOverDialog::slideIn(MySprite* button)
{
    const Vec2 way{windowSize().width, 0};
    button->setPosition(button->getPosition() + way);
    button->runAction(act::sequence({act::delay(starSeconds() + 0.5f), act::moveBy(slideSeconds, -way)}));
    return button;
}

// A device song gets home, replay in the middle and a hidden, covered favourite button. Other
// songs get next in the middle and the favourite button beside the score, where it does not slide
// in.
void GameOverDialog::addButtons()
{
    const Vec2 middle{windowCentre().x, buttonRowY};
    const Vec2 left = middle - Vec2{buttonSpacing, 0};
    const Vec2 right = middle + Vec2{buttonSpacing, 0};
    slideIn(addButton("gameOver/H_js_anniu_5.png", {.at = left, .name = homeButton, .scale = 1.5f}, 1.5f));
    if (gameData().getLocalMusicState()) {
        slideIn(addButton("gameOver/H_js_anniu_6.png", {.at = middle, .name = replayButton, .scale = 1.2f}, 1));
        slideIn(
            addButton(favouritePicture(), {.at = right, .name = favouriteButton, .scale = 1.5f, .hidden = true}, 1.5f));
        return addFavouriteCover(*mBackground);
    }

    constexpr float beat = 0.3f;
    MySprite* next =
        slideIn(addButton("gameOver/H_js_anniu_11.png", {.at = middle, .name = nextButton, .scale = 1.2f}, 1));
    addCaption(*next, "next_song", 36, {97, 160, 189});
    // The pulse waits for the slide to end, 1.5 + 0.5 + 0.4 = 2.4 seconds with three stars, then
    // repeats four beats lasting 1.2 seconds together.
    next->runAction(act::sequence({act::delay(starSeconds() + 0.5f + slideSeconds),
                                   act::loop({act::scaleTo(beat, 1.05f), act::scaleTo(beat, 1),
                                              act::scaleTo(beat, 0.95f), act::scaleTo(beat, 1)})}));
    // Half the score's width plus 30 keeps the button clear of the last digit, however long the
    // score is.
    addButton(favouritePicture(),
              {.at = fromTop(mScore->getWidth() / 2 + 30, 340), .name = favouriteButton, .scale = 1.5f}, 1.5f);
    // Replay is left out just when three stars were earned and getShowFacebookSync returns 1.
    if (mStarCount < starSlotCount || AdData::getInstance()->getShowFacebookSync() != 1)
        slideIn(addButton("gameOver/H_js_anniu_8.png", {.at = right, .name = replayButton, .scale = 1.2f}, 1.5f));
}

} // namespace kestrune
