#include "engine/graphics/colour_layer.h"
#include "game/home/rows/song_select_item.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

/// A page of the rows that a new player's lists lack, and one of each kind of button.
void showRowSamples(Driver&)
{
    using enum SONG_ITEM_TYPE;
    Node* page = make<ColourLayer>(Colour{20, 18, 72});
    swallowTouches(*page);
    float y = windowSize().height - 80;
    const auto addRow = [&](int id, SONG_ITEM_TYPE type) {
        auto* row = SongSelectItem::create(SongRecordManager::getInstance()->getRecord(id), {678, 147}, type, false);
        return place(*page, row, {.at = {windowCentre().x, std::exchange(y, y - 158)}});
    };
    addRow(1007, Song)->runEffect();
    addRow(1019, Song);
    addRow(1249, Song);
    addRow(1012, FreeSong);
    addRow(2022, LocalMusic);
    const int usualCard = gameData().getCardRandom();
    for (const int card : {1, 2, 3}) {
        gameData().setCardRandom(card);
        addRow(2021, Card);
    }
    gameData().setCardRandom(usualCard);
    showOnTop(page);
}

const ScreenList screens{
    {"SongSelectItem", showRowSamples},
};

} // namespace
} // namespace kestrune
