/*
 * Registers the game's general dialogs, overlays and toasts, and a sample page for the star view.
 * Most are made and put on top of the running scene; the touch dialogs are brought up by their own
 * show functions, and the network prompt comes as a toast.
 */
#include "engine/graphics/colour_layer.h"
#include "game/songs/down_load_layer.h"
#include "game/ui/evaluation_dialog.h"
#include "game/ui/exit_dialog.h"
#include "game/ui/language_set_scene.h"
#include "game/ui/prompts.h"
#include "game/ui/star_crown_view.h"
#include "game/ui/wait_overlays.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

/// Every level the view can show, from no star to three crowns, with the pictures of the song rows.
void showStarLevels(Driver&)
{
    constexpr char lit[] = "homeScene/sy_ic_7.png";
    constexpr char unlit[] = "homeScene/sy_ic_7_2.png";
    constexpr int levels = 7;
    Node* page = make<ColourLayer>(Colour{20, 18, 72});
    swallowTouches(*page);
    for (int level = 0; level < levels; ++level) {
        StarCrownView* view = StarCrownView::create(level, lit, unlit, lit, unlit, true);
        view->setStarPos(-20);
        // Spreads the levels evenly from top to bottom: level 0 stands at 7/8 of the height, level
        // 6 at 1/8, with the same gap at both edges. The 1.f matters, since whole-number division
        // would give 0 for every level.
        place(*page, view, {.at = windowSize().at(0.5f, (levels - level) / (levels + 1.f)), .anchor = Anchor::Centre});
    }
    showOnTop(page);
}

const ScreenList screens{
    {"DownLoadLayer", [](Driver&) { showOnTop(make<DownLoadLayer>()); }},
    {"EvaluationDialog", [](Driver&) { showOnTop(make<EvaluationDialog>()); }},
    {"ExitDialog", [](Driver&) { showOnTop(make<ExitDialog>()); }},
    {"LanguageSetScene", [](Driver&) { showOnTop(LanguageSetScene::create()); }},
    {"LoadTouchDialog", [](Driver&) { LoadTouchDialog::show(); }},
    {"ProgressTouchDialog", [](Driver&) { ProgressTouchDialog::show(); }},
    {"PromptDialog", [](Driver&) { showOnTop(make<PromptDialog>()); }},
    {"PromptNetDialog", [](Driver&) { addToast(*runningScene(), Toast::NoNetwork); }},
    {"StarCrownView", showStarLevels},
};

} // namespace
} // namespace kestrune
