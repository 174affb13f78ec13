#include "game/play/game_scene.h"
#include "game/play/rhythm_calibration.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

/// The settings page puts the page in front of everything but the download overlay.
void openCalibration(Driver&)
{
    RhythmCalibration* page = RhythmCalibration::create();
    page->setAnchorPoint(Anchor::Centre);
    addToScene(page, 10001);
}

const ScreenList screens{
    {"GameScene", [](Driver& driver) { startSong(driver, gameData().getGuideSongId()); }},
    {"RhythmCalibration", openCalibration},
    {"GameSkinDialog",
     [](Driver& driver) {
         startSong(driver, 1001);
         if (auto* scene = driver.find<GameScene>()) scene->openSkinPicker();
     }},
};

} // namespace
} // namespace kestrune
