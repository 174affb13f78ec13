#include "game/events/springtime_rank_dialog.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

void openEventPage(Driver&)
{
    auto* page = make<SpringtimeRankDialog>();
    showOnTop(page);
    page->initView();
}

const ScreenList screens{
    {"SpringtimeRankDialog", openEventPage},
};

} // namespace
} // namespace kestrune
