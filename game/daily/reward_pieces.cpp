/*
 * Supplies the daily dialogs and reward pop-ups with shared parts. QuietDialog pauses the music
 * and shows the banner on entering the scene and undoes both on leaving it. Free functions add
 * badges, captions, glows and shades to a node of the caller's. The daily reward page has one
 * function that prepares and one that shows, and both take their pictures and title from the same
 * helpers.
 */
#include "game/daily/reward_pieces.h"

#include "engine/graphics/texture.h"
#include "game/songs/down_load_layer.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/ui/lettering.h"
#include "game/ui/multi_language_manager.h"

#include <fmt/core.h>

namespace kestrune {

void QuietDialog::onEnter()
{
    gameData().setIsOpenDialogAtc(true);
    SongManger::getInstance()->pauseMusicBg();
    showBanner();
    Dialog::onEnter();
}

// An override must call this one too, or the music stays paused and the banner visible. The music
// resumes only while getIsCurPlaySong holds.
void QuietDialog::onExit()
{
    if (gameData().getIsCurPlaySong()) SongManger::getInstance()->resumeMusicBg();
    gameData().setIsOpenDialogAtc(false);
    gameData().setBannerAdsVisible(false, "");
}

void QuietDialog::showBanner() const
{
    gameData().setBannerAdsVisible(true, mBannerSource);
}

Label* amountLabel(int amount)
{
    Label* label = textLabel("x" + std::to_string(amount), 27);
    label->setColour({40, 47, 96});
    return label;
}

Node* amountStrip(int coins, int diamonds, const std::function<void(Node&, float)>& grow)
{
    Node* strip = kvo_CreateSprite("itemBanners/dilan.png");
    const bool both = coins > 0 && diamonds > 0;
    const auto add = [&](int amount, const char* icon, Colour colour, float xWithBoth) {
        if (amount <= 0) return;
        grow(*place(*strip, kvo_CreateSprite(icon), {.at = perVec(*strip, both ? xWithBoth : 0.42f, 0.5f), .scale = 0}),
             0.9f);
        grow(*place(*strip, textLabel("+" + std::to_string(amount), 50),
                    {.at = perVec(*strip, both ? xWithBoth + 0.11f : 0.56f, 0.5f), .scale = 0, .colour = colour}),
             0.8f);
    };
    add(coins, "gameOver/H_js_icon_1.png", {255, 228, 132}, 0.3f);
    add(diamonds, "gameOver/H_js_icon_2.png", {80, 236, 236}, 0.55f);
    return strip;
}

void decorateChallengePrize(Node& medal)
{
    place(medal, kvo_CreateSprite("rank/dailychallenge/rewardsp.png"), {.at = centre(medal) + Vec2{0, 14}});
    place(medal, kvo_CreateSprite("rank/dailychallenge/rewardtime.png"), {.at = centre(medal) + Vec2{50, -45}});
}

void addHalo(Node& parent, Vec2 at)
{
    constexpr float smallScale = 0.6f;
    constexpr int brightOpacity = 220;
    Node* glow = place(parent, kvo_CreateSprite("turntableDialog/circle.png"),
                       {.at = at, .depth = -1, .scale = smallScale, .opacity = brightOpacity});
    // One round lasts 3 seconds: 1.5 of swelling and fading, a jump back in no time, then 1.5 of
    // rest. Without the jump back the next round would start at its own end values and nothing
    // would move.
    glow->runAction(act::loop({act::together({act::fadeTo(1.5f, 125), act::scaleTo(1.5f, 1.25f)}),
                               act::fadeTo(0, brightOpacity), act::scaleTo(0, smallScale), act::delay(1.5f)}));
    place(parent, kvo_CreateSprite("turntableDialog/circle_1.png"), {.at = at, .depth = -1})
        ->runAction(act::forever(act::rotateBy(15, 360)));
}

Node* addPrizeShade(Node& parent, Vec2 at)
{
    playSound("sfx/turnTableOpen.mp3");
    Node* shade = place(parent, blackPanel(windowSize(), 160), {.at = at, .depth = 98, .name = "nodeMask"});
    swallowTouches(*shade);
    return shade;
}

Node* addCornerBadge(Node& button, float scale)
{
    return place(button, kvo_CreateSprite("dialog/jbgm_ic_1.png"),
                 {.at = perVec(button, 1, 1) - Vec2{15, 15}, .name = "playAdNumberBg", .scale = scale});
}

// The label is returned rather than the badge; to hide the badge, a caller goes through the
// label's parent, as TurntableVideoDialog does.
MySelfLabelTTF* addCountBadge(Node& button, int count)
{
    Node& badge = *addCornerBadge(button);
    return place(badge, textLabel(std::to_string(count), 25), {.at = centre(badge), .name = "playAdNumberTxt"});
}

void addVideoCaption(Node& button, std::string_view key, float size, std::string_view icon, bool iconFirst)
{
    Node* picture = place(button, kvo_CreateSprite(icon));
    // Held to 0.6 of the button's width, which leaves room for the icon beside a long translation.
    Node* label = place(button, keyLabel(key, size), {.maxWidth = 0.6f * button.getWidth()});
    alignCenterPosX(button, iconFirst ? *picture : *label, iconFirst ? *label : *picture, 15);
    // The lift of 5 comes last because it adds to the positions that the alignment has set.
    for (Node* part : {picture, label})
        part->setPosition(part->getPosition() + Vec2{0, 5});
}

bool speaksChinese()
{
    return MultiLanguageManager::getInstance()->getCurLanguageType() == language::Chinese;
}

// A round takes 2 seconds and ends at scale 1, so it repeats without a jump on a button whose own
// scale is 1.
void pulseForever(Node& button)
{
    button.runAction(act::loop(
        {act::scaleTo(0.5f, 1.05f), act::scaleTo(0.5f, 1), act::scaleTo(0.5f, 0.95f), act::scaleTo(0.5f, 1)}));
}

namespace {

constexpr Lettering dailyRewardTitle{.at = {390, 85}, .size = 70, .width = 440, .shadow = 3};

std::string dailyRewardBackdrop()
{
    return fmt::format("homeScene/scene_{}/sy_bg_1.png", gameData().getCurSceneIndex());
}

const char* dailyRewardTitlePicture()
{
    return speaksChinese() ? "dailyReward/chinese.png" : "dailyReward/english.png";
}

} // namespace

Node& addDailyRewardPage(Node& dialog, float titleAboveCentre)
{
    Node& page = *place(dialog, make<Node>(), {.name = "mDailyRewardNode"});
    const Size window = windowSize();
    place(page, kvo_CreateSprite(dailyRewardBackdrop()),
          {.at = window.centre(), .depth = -1, .size = {window.width + 10, window.height + 10}});
    Node& title =
        *place(page, kvo_CreateSprite(dailyRewardTitlePicture()), {.at = window.centre() + Vec2{0, titleAboveCentre}});
    letter(title, "daily_reward_title", dailyRewardTitle);
    return page;
}

void prepareDailyRewardPage(Object& owner)
{
    textures::prepare({dailyRewardBackdrop(), dailyRewardTitlePicture()}, owner);
    // The title is lettered on a throwaway node. Key and lettering have to match those in
    // addDailyRewardPage, or the painting done ahead is of no use there.
    letter(*make<Node>(), "daily_reward_title", dailyRewardTitle)->paintAhead();
}

void unlockAndStart(const Node& dialog, const SongRecordModel* song, std::string_view overlayName)
{
    if (!song) return;
    SongManger::getInstance()->stopMusicBg();
    SongRecordManager::getInstance()->unlockForGood(song->getID());
    // The larger of the two depths is taken, so a dialog at depth 999 gets an overlay at 999 or
    // higher.
    downloadOrStart(song->getID(), {.overlayName = overlayName,
                                    .overlayDepth = std::max(SongStart().overlayDepth, dialog.getDepth())});
}

} // namespace kestrune
