#include "engine/graphics/colour_layer.h"
#include "game/home/backdrop.h"
#include "game/home/rows/song_select_item.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"
#include "tools/drive/screens.h"

#include <map>

namespace kestrune {
namespace {

/// A copy of a song's record that credits an artist whose name fills the whole line, the longest a row shows.
SongRecordModel* withLongArtist(int id)
{
    static std::map<int, Ref<SongRecordModel>> copies; // the rows hold their records by pointer
    Ref<SongRecordModel>& copy = copies[id];
    if (!copy) {
        const SongRecordModel& original = *SongRecordManager::getInstance()->getRecord(id);
        copy = make<SongRecordModel>();
        static_cast<SongListing&>(*copy) = original;
        copy->applyText(original.toText());
        copy->setAuthor("Pyotr Ilyich Tchaikovsky and the Orchestra");
    }
    return copy.get();
}

/// A page of the rows that a new player's lists lack, and one of each kind of button.
void showRowSamples(Driver&)
{
    using enum SONG_ITEM_TYPE;
    Node* page = make<ColourLayer>(Colour{20, 18, 72});
    swallowTouches(*page);
    // The home list's own backdrop and drift, which show through the rows' cards where these let them.
    addDrift(*addBackdrop(*page, homeSkinPicture(gameData().getCurSceneIndex(), "sy_bg_1.png")));
    float y = windowSize().height - 80;
    const auto addRow = [&](SongRecordModel* record, SONG_ITEM_TYPE type) {
        auto* row = SongSelectItem::create(record, {678, 147}, type, false);
        return place(*page, row, {.at = {windowCentre().x, std::exchange(y, y - 158)}});
    };
    const auto record = [](int id) { return SongRecordManager::getInstance()->getRecord(id); };
    addRow(withLongArtist(1007), Song)->runEffect(); // priced, with a try badge, its count and a tag
    addRow(record(1019), Song);
    addRow(record(1249), Song);
    addRow(withLongArtist(1012), FreeSong);
    addRow(record(2022), LocalMusic);
    const int usualCard = gameData().getCardRandom();
    for (const int card : {1, 2, 3}) {
        gameData().setCardRandom(card);
        addRow(record(2021), Card);
    }
    gameData().setCardRandom(usualCard);
    showOnTop(page);
}

const ScreenList screens{
    {"SongSelectItem", showRowSamples},
};

} // namespace
} // namespace kestrune
