#include "game/result/notes_chest_plate.h"

#include "game/result/egg_reward.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

namespace kestrune {

NotesChestPlate notesChestPlate(const NotesChest& chest, const ChestPlateLook& look, std::function<void()> onTap)
{
    if (!onTap) onTap = [] { addToScene(make<EggReward>(), 999); };
    MySprite* button = kvo_CreateMySprite(
        look.plate,
        [onTap = std::move(onTap)] {
            playSound(sfx::button);
            onTap();
        },
        EClickEffect::None);

    const Vec2 middle = perVec(*button, 0.47f, 0.35f);
    const float midHeight = centre(*button).y;
    kvoUIProgressBar* bar = place(*button, kvoUIProgressBar::create(look.fill, look.track),
                                  {.at = middle, .depth = 20, .name = "progressBar"});
    bar->setPercentage(chest.percent());
    place(*button, textLabel(std::to_string(chest.shownNotes()) + "/" + std::to_string(chest.shownGoal()), 28),
          {.at = middle, .depth = 100});
    place(*button, keyLabel("esaterday_info", 26),
          {.at = middle + Vec2{-look.captionIndent, 35},
           .anchor = Anchor::MiddleLeft,
           .colour = {89, 155, 186},
           .maxWidth = bar->getWidth()});
    Sprite* noteIcon = place(*button, kvo_CreateSprite("eggReward/ac_yinfu.png"),
                             {.at = {middle.x - bar->getWidth() / 2 - 50, midHeight}, .depth = 200});
    Sprite* chestIcon =
        place(*button, nextChestIcon(chest), {.at = {button->getWidth() - look.chestInset, midHeight}, .depth = 300});
    return {button, bar, noteIcon, chestIcon};
}

Sprite* nextChestIcon(const NotesChest& chest)
{
    Sprite* icon = kvo_CreateSprite(chestPicture(chest.nextKind));
    if (!chest.isFull())
        place(*icon, kvo_CreateSprite("eggReward/suo.png"), {.at = perVec(*icon, 0.3f, 0.3f) + Vec2{0, 3}});
    return icon;
}

void showChestProgress(kvoUIProgressBar& bar, const NotesChest& chest)
{
    constexpr float fillSeconds = 0.5f;
    const float before = chest.percentBefore(gameData().getNoteNumberCache());
    bar.setPercentage(before);
    if (before < chest.percent()) bar.animFromValToVal(fillSeconds, before, chest.percent());
}

} // namespace kestrune
