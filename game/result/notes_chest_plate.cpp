/*
 * Builds the tappable plate with a progress bar, a counter, a note icon and a chest icon.
 * notesChestPlate turns a chest snapshot into content, and notePlate lays that out for any
 * content. The caller places the returned button and can then run showChestProgress on its bar.
 */
#include "game/result/notes_chest_plate.h"

#include "engine/graphics/texture.h"
#include "game/result/egg_reward.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

namespace kestrune {
namespace {

constexpr std::string_view notePicture = "eggReward/ac_yinfu.png";
constexpr std::string_view lockPicture = "eggReward/suo.png";

} // namespace

NotesChestPlate notesChestPlate(const NotesChest& chest, const ChestPlateLook& look, std::function<void()> onTap)
{
    // An empty onTap becomes the default of opening the chest dialog, so notePlate gets a callable
    // one from here.
    if (!onTap) onTap = [] { addToScene(make<EggReward>(), 999); };
    return notePlate({.percent = chest.percent(),
                      .count = std::to_string(chest.shownNotes()) + "/" + std::to_string(chest.shownGoal()),
                      .caption = "esaterday_info",
                      .notePicture = notePicture,
                      .prize = nextChestIcon(chest)},
                     look, std::move(onTap));
}

// The returned bar, label and icons are children of the button and share its lifetime. They are
// handed out so that callers can animate them or swap their pictures, as the result screen does.
NotesChestPlate notePlate(const NotePlateContent& content, const ChestPlateLook& look, std::function<void()> onTap)
{
    MySprite* button = kvo_CreateMySprite(
        look.plate,
        [onTap = std::move(onTap)] {
            playSound(sfx::button);
            onTap();
        },
        EClickEffect::None);

    // Bar and counter share this point; the counter's depth of 100 keeps it above the bar at 20.
    const Vec2 middle = perVec(*button, look.barShare, 0.35f);
    const float midHeight = centre(*button).y;
    kvoUIProgressBar* bar = place(*button, kvoUIProgressBar::create(look.fill, look.track),
                                  {.at = middle, .depth = 20, .name = "progressBar"});
    bar->setPercentage(content.percent);
    MySelfLabelTTF* count =
        place(*button, textLabel(content.count, 28), {.at = middle, .depth = 100, .name = "barTxt"});
    place(*button, keyLabel(content.caption, 26),
          {.at = perVec(*button, 0.47f, 0.35f) + Vec2{-look.captionIndent, 35},
           .anchor = Anchor::MiddleLeft,
           .colour = {97, 160, 189},
           .maxWidth = bar->getWidth()});
    // Stands 50 units left of the bar's left end, so it follows the width of the bar's picture.
    Sprite* noteIcon = place(*button, kvo_CreateSprite(content.notePicture),
                             {.at = {middle.x - bar->getWidth() / 2 - 50, midHeight}, .depth = 200, .name = "musicSp"});
    Sprite* chestIcon =
        place(*button, content.prize,
              {.at = {button->getWidth() - look.chestInset, midHeight}, .depth = 300, .name = "lockSp"});
    return {button, bar, count, noteIcon, chestIcon};
}

void prepareNotesChestPlate(Object& owner)
{
    // Covers the default look; a caller with its own look has other plate and bar pictures to
    // prepare.
    const ChestPlateLook look;
    std::vector<std::string> pictures{std::string(look.plate), std::string(look.fill), std::string(look.track),
                                      std::string(notePicture), std::string(lockPicture)};
    // The three kinds are loaded together because the icon changes with the player's progress.
    for (const ChestKind kind : {ChestKind::Small, ChestKind::Middle, ChestKind::Big})
        pictures.push_back(chestPicture(kind));
    textures::prepare(pictures, owner);
}

Sprite* nextChestIcon(const NotesChest& chest)
{
    Sprite* icon = kvo_CreateSprite(chestPicture(chest.nextKind));
    // The lock shows that the current chest still lacks notes; at the threshold it goes away.
    if (!chest.isFull()) place(*icon, kvo_CreateSprite(lockPicture), {.at = perVec(*icon, 0.3f, 0.3f) + Vec2{0, 3}});
    return icon;
}

void showChestProgress(kvoUIProgressBar& bar, const NotesChest& chest)
{
    constexpr float fillSeconds = 0.5f;
    // The cached number counts as the latest gain. A gain of 40 on 100 of 400 notes runs the bar
    // from 15 to 25 in half a second.
    const float before = chest.percentBefore(gameData().getNoteNumberCache());
    bar.setPercentage(before);
    // Without a gain, or with a bar that was full before it, both values are equal and the bar
    // just stands.
    if (before < chest.percent()) bar.animFromValToVal(fillSeconds, before, chest.percent());
}

} // namespace kestrune
