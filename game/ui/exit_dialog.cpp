/*
 * Asks before quitting and ends the game only from the success callback of the upload. The banner
 * is shown while the dialog is open, and mBannerWasVisible, taken in initView, tells onExit
 * whether to hide it again.
 */
#include "game/ui/exit_dialog.h"

#include "engine/core/log.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

namespace kestrune {

void ExitDialog::initView()
{
    // Has to be read before the banner is turned on; otherwise onExit would find it true and leave
    // the banner showing.
    mBannerWasVisible = gameData().getBannerVisible();
    if (!mBannerWasVisible) gameData().setBannerAdsVisible(true, "ExitDialog");

    Node& mask = *addModalMask(*this);
    Node& panel = *place(*this, kvo_CreateSprite("dialog/tc_bg_1.png"), {.at = centre(mask), .name = "diBg"});
    popIn(panel);
    place(panel, keyLabel("quit_game", 48),
          {.at = perVec(panel, 0.5f, 0.8f),
           .anchor = Anchor::TopCentre,
           .depth = 10,
           .maxWidth = 0.9f * panel.getWidth()});

    Node* no = place(panel, kvo_CreateMySprite("dialog/anniu.png", [this] { onNo(); }),
                     {.at = perVec(panel, 0.7f, 0.35f), .depth = 99, .name = "no"});
    addCaption(*no, "play_on", 36, {78, 235, 235});
    // Quitting is on the left here, whereas ChoiceDialog puts "yes" on the right.
    Node* yes = place(panel, kvo_CreateMySprite("dialog/anniu_h.png", [this] { onYes(); }),
                      {.at = perVec(panel, 0.3f, 0.35f), .depth = 99, .name = "yes"});
    addCaption(*yes, "quit", 36, {234, 155, 224});
}

void ExitDialog::onExit()
{
    if (!mBannerWasVisible) gameData().setBannerAdsVisible(false, "");
}

void ExitDialog::onNo()
{
    playSound(sfx::button);
    removeFromParent();
}

void ExitDialog::onYes()
{
    playSound(sfx::button);
    const auto quit = [] {
        logLine("ExitDialog::onYes uploadAllGameData success");
        director().end();
    };
    // A failed upload is only logged, and the game runs on. Neither callback captures the dialog,
    // so a late answer does not depend on it.
    RuskavenClientLibrary::getInstance()->uploadAllGameData(
        quit, [] { logLine("ExitDialog::onYes uploadAllGameData fail"); });
}

} // namespace kestrune
