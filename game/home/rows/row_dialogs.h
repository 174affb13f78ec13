#pragma once

// Where the rows lead. Each of these puts a dialog on the running scene.
namespace kestrune {

enum class WheelOpener { SideEntry = 0, Card = 1 };

/// The free wheel, or the video wheel once the day's free turn is spent.
void openPrizeWheel(WheelOpener opener);
void openSignIn();
void openDailyChallenge();
void openNoteRace();
void openDailyTask();
void openStarGift();

/// Nothing while VIP is switched off.
void openVipOffer(int depth);
// A pack's dialog, over the shop.
void openArtistPack();
void openQuarterPack();

void openEventBoard();
/// Uploads the player's data first if the board would show an old score; nothing opens when that fails.
void enterActivity();

} // namespace kestrune
