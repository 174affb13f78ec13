/*
 * Shows the result of the song just played and pays coins once. The constructor takes the score
 * and the record, then `initView` builds the frame first, because the later steps place their
 * parts on its "Bg" node. Three buttons lead to `grantAndClose`: one pays at once, one after a
 * short wait and one after a rewarded video. They share `mGranted`, which lets only the first
 * payment through, whichever button it came from.
 */
#include "game/settings/share_dialog.h"

#include "engine/core/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/text/bitmap_label.h"
#include "game/platform/watch_video.h"
#include "game/result/collect_reward_dialog.h"
#include "game/settings/local_music_frame.h"
#include "game/settings/local_music_rules.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/songs/song_record_model.h"
#include "game/state/game_data.h"
#include "game/ui/multi_language_manager.h"
#include "game/ui/wait_overlays.h"

#include <algorithm>
#include <fmt/core.h>

namespace kestrune {
namespace {

// Bounds for the percentage on the page, which is drawn at random and does not depend on the
// score.
constexpr int lowestPercent = 90;
constexpr int highestPercent = 100;
// Paid both by the coin button and by the share button, under the same reason.
constexpr int freeCoins = 25;
constexpr int videoCoins = 50;
// A fixed text: changing `freeCoins` does not change the amount named in it.
constexpr char freeReason[] = "share_25";
constexpr float shareSeconds = 1.5f; ///< the wait that stands for sharing
// Longer than `shareSeconds`, so that the overlay's time does not run out before the coins are
// paid.
constexpr int shareTimeoutSeconds = 2;
constexpr int buttonDepth = 300;
constexpr Colour shareTextColour{215, 219, 244};

// One star and the burst behind it. `at` is measured from the group's origin, and `anchor` says
// which point of the star lies there.
struct StarSlot {
    const char* name;
    Vec2 at;
    Vec2 anchor;
    float scale;
    const char* burstName;
    float burstScale;
};
// The side stars hang by their inner edges, 70 to either side of the middle and 30 lower, so a
// wider picture grows outwards and not over the centre star.
constexpr StarSlot starSlots[] = {
    {"starBg0", {-70, -30}, Anchor::MiddleRight, 0.85f, "Bgp1", 1},
    {"starBg1", {0, 0}, Anchor::Centre, 1, "BgP0", 1.6f},
    {"starBg2", {70, -30}, Anchor::MiddleLeft, 0.85f, "BgP2", 1},
};

MySprite* shareButton(std::string_view suffix, ClickCallback onTap)
{
    return kvo_CreateMySprite(GameData::getBtnStr("showSkin", std::string(suffix)), std::move(onTap));
}

} // namespace

ShareDialog* ShareDialog::create()
{
    return make<ShareDialog>();
}

// Both values are read once, here, so the dialog must be made while game data still holds this
// song's score and the manager its record. The record may be null; the page then has no title.
ShareDialog::ShareDialog()
    : mScoreNum(gameData().getCurSongScore()), mRecord(SongRecordManager::getInstance()->getCurPlaySong())
{}

void ShareDialog::initView()
{
    // Must come first: the next line and `addStarsAndScore` dereference "Bg" without a test.
    addFrame();
    Node& background = *getChildByName("Bg");
    place(background, kvo_CreateSprite("share/draw_line.png"), {.at = {-80, 700}, .anchor = Anchor::MiddleLeft});
    addBeatenShare(background);
    addStarsAndScore();
    addButtons(background);
}

void ShareDialog::addFrame()
{
    addPageBackdrop(*this);
    constexpr float closeDelaySeconds = 2.75f;
    MySprite* close = addPageCloseButton(*this);
    // The button starts out transparent and is fully visible after 2.75 + 0.25 = 3 seconds.
    close->setOpacity(0);
    close->runAction(act::sequence({act::delay(closeDelaySeconds), act::fadeIn(0.25f)}));
}

void ShareDialog::addBeatenShare(Node& background)
{
    // Drawn anew for each page that is built.
    mPercent = randomInt(lowestPercent, highestPercent);
    const float middle = windowSize().width / 2;
    Node& percent = *place(background, textLabel(fmt::format("{}%", mPercent), 54),
                           {.at = {middle, 683}, .anchor = Anchor::BottomCentre, .colour = shareTextColour});
    // The side texts start 15 from the number and stop 20 short of the window's edge. At width 750
    // with a number 120 wide, `gap` is 75 and `sideWidth` 280: the left text ends at 300 and the
    // right one begins at 450.
    const float gap = percent.getWidth() / 2 + 15;
    const float sideWidth = middle - gap - 20;
    // The sentence reads "beyond N% players" in the language's own direction: from the right in a right-to-left one.
    const bool fromRight = MultiLanguageManager::getInstance()->writesRightToLeft();
    const auto addSide = [&](std::string_view key, bool before) {
        // True when exactly one of the two holds. Left to right, the "before" text goes left;
        // right to left, true != true is false and it goes right.
        const bool left = before != fromRight;
        place(background, keyLabel(key, 40),
              {.at = {left ? middle - gap : middle + gap, 685},
               .anchor = left ? Anchor::BottomRight : Anchor::BottomLeft,
               .colour = shareTextColour,
               .maxWidth = sideWidth});
    };
    addSide("share_beyond", true);
    addSide("share_players", false);
}

void ShareDialog::addStarsAndScore()
{
    // Points. On a short window the title comes down from 150 above the group, so that it keeps clear of the top.
    constexpr float groupHeight = 1100;
    // The title takes the smaller of this rise and the room left. A window 1334 high leaves 174,
    // so 150 stands; one 1280 high leaves 120, which puts the title at 1220, 60 below the top.
    constexpr float titleRise = 150;
    constexpr float titleRoomBelowTop = 60;
    Node& background = *getChildByName("Bg");
    Node& group = *place(background, make<Node>(), {.at = {windowSize().width / 2, groupHeight}});
    for (const StarSlot& slot : starSlots) {
        Node& star = *place(group, kvo_CreateSprite("gameOver/H_js_1.png"),
                            {.at = slot.at, .anchor = slot.anchor, .name = slot.name, .scale = slot.scale});
        // The burst is the star's child: depth -1 draws it behind the star's picture, and its
        // scale multiplies the star's, 0.85 * 1 at the sides and 1 * 1.6 in the middle.
        auto* burst = make<ParticleSystem>("plist/js_tx_1.plist");
        burst->setPicture("plist/js_tx_1.png");
        place(star, burst, {.at = centre(star), .depth = -1, .name = slot.burstName, .scale = slot.burstScale});
    }
    // The cast drops the fraction, so 1234.9 shows as 1234.
    place(group, make<BitmapLabel>(std::to_string(static_cast<int>(mScoreNum)), DigitStrip{"gameOver/H_js_2.png"}),
          {.at = {0, -150}, .name = "mScore"});
    if (mRecord)
        place(group,
              textLabel(playedSongTitle(gameData().getLocalMusicState(), gameData().getLocalMusicName(),
                                        mRecord->getTrueName()),
                        50),
              {.at = {0, std::min(titleRise, windowSize().height - groupHeight - titleRoomBelowTop)},
               .colour = {104, 204, 255},
               .maxWidth = windowSize().width - 60});
}

void ShareDialog::addButtons(Node& background)
{
    const float middle = background.getWidth() / 2;
    // Icon and label are placed without a position, then centred as a pair with 15 between them.
    // The label's limit of 55% of the button keeps room for the icon.
    const auto caption = [](Node& button, Node* icon, Label* label, std::string_view iconName,
                            std::string_view labelName) {
        place(button, icon, {.name = iconName});
        place(button, label, {.name = labelName, .maxWidth = 0.55f * button.getWidth()});
        alignCenterPosX(button, *icon, *label, 15);
    };

    Node& share = *place(background, shareButton("/button_video.png", [this] { shareClick(); }),
                         {.at = {middle, 220}, .depth = buttonDepth, .name = "mShareBtn"});
    caption(share, kvo_CreateSprite("share/icon_02.png"), keyLabel("share_button", 45), "mShareIcon", "mShareLabel");

    Node& coins =
        *place(background, shareButton("/button_diamond.png", [this] { grantAndClose(freeCoins, freeReason); }),
               {.at = {middle, 480}, .depth = buttonDepth, .name = "mGoldBtn"});
    caption(coins, kvo_CreateSprite("gameOver/coin_b_1.png"), textLabel(fmt::format("x{}", freeCoins), 45), "mGoldIcon",
            "mGoldLabel");

    Node& video = *place(background, shareButton("/button_playing.png", [this] { onVideoClicked(); }),
                         {.at = {middle, 350}, .depth = buttonDepth, .name = "mDoubleGoldBtn"});
    caption(video, kvo_CreateSprite("gameOver/coin_b_1.png"), textLabel(fmt::format("x{}", videoCoins), 45),
            "mDoubleGoldIcon", "mDoubleGoldLabel");
    // The pair moves left only after `caption` has centred it; the other way round, centring would
    // undo the shift. The parts are found by the names given to `caption`, so both places must
    // change together.
    constexpr float roomForTheVideoIcon = 24;
    for (Node* part : {video.getChildByName("mDoubleGoldIcon"), video.getChildByName("mDoubleGoldLabel")})
        part->setPosition(part->getPosition() - Vec2{roomForTheVideoIcon, 0});
    place(video, kvo_CreateSprite("share/icon_03.png"), {.at = perVec(video, 0.84f, 0.5f), .name = "mVideoIcon"});
}

// Nothing is sent anywhere: the overlay shows, and the coins are paid when the wait ends.
// `mGranted` is still false during the wait, so the check here stops only taps that follow a
// payment; `grantAndClose` settles the rest.
void ShareDialog::shareClick()
{
    if (mGranted) return;
    ProgressTouchDialog::show(shareTimeoutSeconds, "loading...");
    after(*this, shareSeconds, [this] { grantAndClose(freeCoins, freeReason); });
}

void ShareDialog::onVideoClicked()
{
    watchVideo(*this, "other", "other", [this](VideoOutcome outcome) {
        // With another outcome the page stays open and `mGranted` stays false, so the player can
        // still pick a button.
        if (outcome == VideoOutcome::Rewarded) grantAndClose(videoCoins, "ad");
    });
}

void ShareDialog::grantAndClose(int coins, std::string_view reason)
{
    // Reads the old value and sets the flag in one step. If the share button is tapped and the
    // coin button a second later, the coin button pays 25, and a call from the ended wait would
    // return here.
    if (std::exchange(mGranted, true)) return;
    // The only place on this page that gives coins; `credit` is left at its default.
    flyInCoins(coins, {.reason = std::string(reason), .depth = 999});
    removeFromParent();
}

} // namespace kestrune
