/*
 * Registers the mail dialog, shown over the running scene.
 */
#include "game/settings/email_dialog.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

const ScreenList screens{
    {"EmailDialog", [](Driver&) { showOnTop(make<EmailDialog>()); }},
};

} // namespace
} // namespace kestrune
