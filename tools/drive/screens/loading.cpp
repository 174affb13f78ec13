/*
 * Registers the splash scene and its first-open pages.
 */
#include "engine/core/director.h"
#include "game/app/splash_scene.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

const ScreenList screens{
    {"SplashScene", [](Driver&) { director().replaceScene(make<SplashScene>()); }},
    {"FirstOpenPages",
     [](Driver& game) {
         auto* scene = make<SplashScene>();
         director().replaceScene(scene);
         game.frame();
         // openScreen waits for the entry's name, so the scene itself takes it, once the frame has
         // brought it in.
         scene->setName("FirstOpenPages");
         scene->initFirstOpen_Muisc();
     }},
};

} // namespace
} // namespace kestrune
