/*
 * Registers the home scene and the layers that lie over it. The layers go onto whatever scene is
 * running and do not bring up HomeScene first, so a script that wants it behind them opens it
 * beforehand.
 */
#include "game/app/home_scene.h"
#include "game/home/home_recommend_song.h"
#include "game/home/level_layer.h"
#include "game/home/search_layer.h"
#include "game/home/top_bar_layer.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

const ScreenList screens{
    {"HomeScene", [](Driver&) { director().replaceScene(HomeScene::create()); }},
    {"HomeRecommendSong", [](Driver&) { showOnTop(HomeRecommendSong::create()); }},
    {"LevelLayer", [](Driver&) { showOnTop(make<LevelLayer>()); }},
    {"SearchLayer", [](Driver&) { showOnTop(SearchLayer::create()); }},
    {"TopBarLayer", [](Driver&) { addTopBar(*runningScene(), 100); }},
};

} // namespace
} // namespace kestrune
