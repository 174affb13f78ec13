#pragma once

#include "game/result/notes_chest.h"
#include "game/ui/layout.h"
#include "game/ui/progress_bar.h"

namespace kestrune {

/// The defaults are those of the song list and the result screen.
struct ChestPlateLook {
    std::string_view plate = "eggReward/ac_dise.png";
    std::string_view fill = "eggReward/ac_jdt1.png";
    std::string_view track = "eggReward/ac_jdt2.png";
    float captionIndent = 231; ///< to the left of the plate's 47 %
    float chestInset = 190;    ///< from the plate's right edge
    float barShare = 0.47f;    ///< of the plate's width, where the bar's middle stands
};

/// The button that shows the way to the next notes chest, and its pieces.
struct NotesChestPlate {
    MySprite* button;
    kvoUIProgressBar* bar;
    MySelfLabelTTF* count;
    Sprite* noteIcon;
    Sprite* chestIcon;
};

/// What a plate of notes shows: a bar with a count on it, a caption above, a note on the left and a prize on the right.
struct NotePlateContent {
    float percent;
    std::string count;
    std::string_view caption; ///< a string key
    std::string_view notePicture;
    Sprite* prize;
};
/// The plate of the notes chest, and of the pass card. A tap clicks and runs `onTap`.
NotesChestPlate notePlate(const NotePlateContent& content, const ChestPlateLook& look, std::function<void()> onTap);

/// The caller places the button. A tap clicks and runs `onTap`; without one it opens the chest.
NotesChestPlate notesChestPlate(const NotesChest& chest, const ChestPlateLook& look = {},
                                std::function<void()> onTap = {});

/// Prepares the pictures of a plate of the default look, whichever chest it shows, for a screen that shows one as it
/// opens.
void prepareNotesChestPlate(Object& owner);

/// The picture of the chest after this one, with a lock until this one is full.
Sprite* nextChestIcon(const NotesChest& chest);
/// Fills a bar, running over the stretch that the last song's notes have added.
void showChestProgress(kvoUIProgressBar& bar, const NotesChest& chest);

} // namespace kestrune
