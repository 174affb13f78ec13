#include "game/platform/function_library.h"
#include "game/settings/local_info_dialog.h"
#include "game/settings/local_music_dialog.h"
#include "game/settings/local_music_item.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

/// A listing as a music folder gives it: long and short titles, other scripts, a song without an artist.
void listSampleSongs()
{
    FunctionLibrary& kit = *FunctionLibrary::getInstance();
    int id = 0;
    for (const char* title : {"Morning Coffee", "A Very Long Title That Will Not Fit In One Row", "夜に駆ける",
                              "Rock Song", "Zoë's Piano Piece", "Summer Rain", "Lullaby for Ada"})
        kit.addLocalMusic({title, "/music/" + std::to_string(id) + ".mp3", id % 3 ? "The Band" : "", 185000, id++});
    kit.finishLocalMusics();
}

void showPicker(Driver&)
{
    listSampleSongs();
    showOnTop(LocalMusicDialog::create());
}

/// The picker with the confirmation of its second song.
void showConfirmation(Driver& driver)
{
    showPicker(driver);
    driver.wait(0.2);
    const std::vector<LocalMusicItem*> rows = driver.findAll<LocalMusicItem>();
    if (rows.size() > 1) rows[rows.size() - 2]->initPop();
}

const ScreenList screens{
    {"LocalInfoDialog", [](Driver&) { showOnTop(LocalInfoDialog::create()); }},
    {"LocalMusicDialog", showPicker},
    {"LocalMusicItem", showConfirmation},
};

} // namespace
} // namespace kestrune
