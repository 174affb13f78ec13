/*
 * Centres one picture at depth -1 behind the page's content, sized to spill five points past each
 * window edge.
 */
#include "game/settings/page_sky.h"

#include "game/ui/layout.h"

namespace kestrune {

void addPageSky(Node& page)
{
    constexpr float overhang = 10; // points
    const Size window = windowSize();
    place(page, kvo_CreateSprite("homeScene/scene_1/sy_bg_1.png"),
          {.at = windowCentre(), .depth = -1, .size = {window.width + overhang, window.height + overhang}});
}

} // namespace kestrune
