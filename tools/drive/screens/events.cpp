#include "engine/graphics/colour_layer.h"
#include "game/events/pass_card_banner.h"
#include "game/events/pass_card_dialog.h"
#include "game/events/springtime_rank_dialog.h"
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

const ScreenList screens{
    {"PassCardBanner", showPassCardBanner},
    {"PassCardDialog", openPassCard},
    {"SpringtimeRankDialog", openEventPage},
};

} // namespace
} // namespace kestrune
