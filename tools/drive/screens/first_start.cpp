/*
 * Registers the openers for the first start's choice scene, song dialog and guide.
 */
#include "game/app/first_start_guide.h"
#include "game/ui/layout.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

/// The pop genre, whose songs the catalogue has.
constexpr int popGenre = 3;

void openGenreSongs(Driver& driver)
{
    director().replaceScene(ChoiceScene::create());
    // Lets the new ChoiceScene become the running one; without the frame the dialog would be added
    // to the scene on its way out.
    driver.frame();
    ChoiceSongDialog* songs = ChoiceSongDialog::create();
    songs->setSongType(popGenre);
    addToScene(songs, 10000);
}

const ScreenList screens{
    {"ChoiceScene", [](Driver&) { director().replaceScene(ChoiceScene::create()); }},
    {"ChoiceSongDialog", openGenreSongs},
    {"NewStartGuide", [](Driver&) { showOnTop(NewStartGuide::create()); }},
};

} // namespace
} // namespace kestrune
