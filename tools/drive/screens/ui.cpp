#include "game/songs/down_load_layer.h"
#include "game/ui/evaluation_dialog.h"
#include "game/ui/exit_dialog.h"
#include "game/ui/language_set_scene.h"
#include "game/ui/prompts.h"
#include "game/ui/wait_overlays.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

const ScreenList screens{
    {"DownLoadLayer", [](Driver&) { showOnTop(make<DownLoadLayer>()); }},
    {"EvaluationDialog", [](Driver&) { showOnTop(make<EvaluationDialog>()); }},
    {"ExitDialog", [](Driver&) { showOnTop(make<ExitDialog>()); }},
    {"LanguageSetScene", [](Driver&) { showOnTop(LanguageSetScene::create()); }},
    {"LoadTouchDialog", [](Driver&) { LoadTouchDialog::show(); }},
    {"ProgressTouchDialog", [](Driver&) { ProgressTouchDialog::show(); }},
    {"PromptDialog", [](Driver&) { showOnTop(make<PromptDialog>()); }},
    {"PromptNetDialog", [](Driver&) { addToast(*runningScene(), Toast::NoNetwork); }},
};

} // namespace
} // namespace kestrune
