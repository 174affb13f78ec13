#include "game/shop/skin_show_node.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

const ScreenList screens{
    {"SkinShowNode", [](Driver&) { showOnTop(make<SkinShowNode>()); }},
};

} // namespace
} // namespace kestrune
