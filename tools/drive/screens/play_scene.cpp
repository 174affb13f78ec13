#include "game/play/game_scene.h"
#include "game/play/rhythm_calibration.h"
#include "game/play/snow_block_guide.h"
#include "game/songs/song_record_manager.h"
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

/// The guide over the snow song's field, on a tile of the third lane above the line, as a song shows it.
void openSnowGuide(Driver& driver)
{
    constexpr int snowSong = 1124;
    startSong(driver, snowSong);
    SnowBlockGuide* guide = SnowBlockGuide::create();
    guide->setBlockPos({windowSize().width * 0.625f, windowSize().height * 0.55f});
    addToScene(guide, 9999);
}

const ScreenList screens{
    {"GameLoadScene",
     [](Driver&) {
         gameData().setCurrPlaySongIdx(1001);
         SongRecordManager::getInstance()->replaceSence(1001, false, true);
     }},
    {"GameScene", [](Driver& driver) { startSong(driver, gameData().getGuideSongId()); }},
    {"RhythmCalibration", openCalibration},
    {"SnowBlockGuide", openSnowGuide},
    {"SongInfoDialog", [](Driver& driver) { startSong(driver, 1001); }},
    {"GameSkinDialog",
     [](Driver& driver) {
         startSong(driver, 1001);
         if (auto* scene = driver.find<GameScene>()) scene->openSkinPicker();
     }},
};

} // namespace
} // namespace kestrune
