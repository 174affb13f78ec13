#include "engine/core/wall_clock.h"
#include "engine/graphics/colour_layer.h"
#include "game/events/battle_pass_rules.h"
#include "game/events/pass_card_banner.h"
#include "game/events/pass_card_dialog.h"
#include "game/events/pass_dialog.h"
#include "game/events/pass_enter_node.h"
#include "game/events/pass_purchase_dialog.h"
#include "game/events/springtime_rank_dialog.h"
#include "game/home/rows/song_select_item.h"
#include "game/songs/song_record_manager.h"
#include "game/ui/layout.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

void openEventPage(Driver&)
{
    auto* page = make<SpringtimeRankDialog>();
    showOnTop(page);
    page->initView();
}

void openPassCard(Driver&)
{
    addToScene(make<PassCardDialog>(), 999)->initView();
}

/// The banner as the song list's first row carries it, on its own.
void showPassCardBanner(Driver&)
{
    Node* page = make<ColourLayer>(Colour{20, 18, 72});
    swallowTouches(*page);
    Node& passNode = *place(*page, make<Node>(), {.at = windowCentre(), .name = "passNode"});
    place(passNode, make<PassCardBanner>(), {.depth = 999});
    showOnTop(page);
}

/// The battle pass's views close once its season is over: the clock goes back into the season first.
void intoPassSeason(Driver& driver)
{
    constexpr std::int64_t midSeason = battle_pass::seasonEnd - 15 * 24 * 3600 - 5 * 3600;
    if (nowSeconds() >= battle_pass::seasonEnd) driver.skip(static_cast<double>(midSeason - nowSeconds()));
}

/// A song row with the pass's entry on its top edge, where a row would put it.
void showPassEntry(Driver& driver)
{
    intoPassSeason(driver);
    Node* page = make<ColourLayer>(Colour{20, 18, 72});
    swallowTouches(*page);
    auto* row = SongSelectItem::create(SongRecordManager::getInstance()->getRecord(1007), {678, 147},
                                       SONG_ITEM_TYPE::Song, false);
    place(*page, row, {.at = windowCentre()});
    place(*row, make<PassEnterNode>(), {.at = perVec(*row, 0.5f, 1), .depth = 99, .name = "passNode"});
    showOnTop(page);
}

const ScreenList screens{
    {"PassCardBanner", showPassCardBanner},
    {"PassCardDialog", openPassCard},
    {"PassDialog",
     [](Driver& driver) {
         intoPassSeason(driver);
         addToScene(make<PassDialog>(), 999);
     }},
    {"PassEnterNode", showPassEntry},
    {"PassPurchaseDialog",
     [](Driver& driver) {
         intoPassSeason(driver);
         addToScene(make<PassPurchaseDialog>(), 1000);
     }},
    {"SpringtimeRankDialog", openEventPage},
};

} // namespace
} // namespace kestrune
