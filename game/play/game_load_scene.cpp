#include "game/play/game_load_scene.h"

#include "engine/core/director.h"
#include "engine/graphics/armature.h"
#include "engine/graphics/sprite_frame.h"
#include "game/platform/mobile_ads_library.h"
#include "game/play/game_scene.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"

namespace kestrune {

namespace {

/// A sheet of "plist/", cut from its picture of the same name.
void addSheet(const std::string& name)
{
    frames::addSheet("plist/" + name + ".plist", "plist/" + name + ".png");
}

/// An animation of "plist/" and the sheets its pictures are cut from.
void addArmature(const std::string& name, std::initializer_list<std::string> sheets)
{
    armatures::addFile("plist/" + name + ".ExportJson");
    for (const std::string& sheet : sheets)
        addSheet(sheet);
}

} // namespace

GameLoadScene* GameLoadScene::create(bool fromFirstSong)
{
    auto* scene = make<GameLoadScene>();
    if (!scene) return nullptr;
    scene->setIsFromFirstSong(fromFirstSong);
    scene->initView();
    return scene;
}

GameLoadScene::~GameLoadScene()
{
    unscheduleAll();
}

void GameLoadScene::initView()
{
    Sprite* backdrop = place(*this, kvo_CreateSprite("gameSc/wf1_bg_1.jpg"),
                             {.at = windowCentre(), .depth = -1, .name = "GameLoadScene", .scale = 1.05f});
    constexpr int shownOpacity = 200;
    backdrop->runAction(act::sequence({act::fadeTo(0.15f, shownOpacity), act::delay(0.1f),
                                       act::call(whileAlive(*this, [this] { preload(); })),
                                       act::call(whileAlive(*this, [this] { openGame(); }))}));
    gameData().setFirstTouch(false);
    if (!gameData().getIsFirstGame()) MobileAdsLibrary::getInstance()->requestFullAds();
}

void GameLoadScene::preload()
{
    addSheet("xy_ban2_tx_5");
    addSheet("xy_ban2_tx_6");
    addSheet("xy_ban2_tx_7_3");
    addSheet("tiles_press");
    addArmature("wanfa_dj_5_xing", {"wanfa_dj_5_xing0"});
    addArmature("perfect_2", {"perfect_20"});
    addArmature("Great_2", {"Great_20"});
    addArmature("Cool", {"Cool0"});
    addArmature("Miss", {"Miss0"});
    addArmature("wanfa_dj_2_2", {"wanfa_dj_2_20"});
    addArmature("wanfa_dj_3", {"wanfa_dj_30"});
    addArmature("wanfa_dj_4_2", {"wanfa_dj_4_20", "wanfa_dj_4_21"});
    // Drawn once so that its texture stays cached for the play scene's light.
    Sprite* light = place(*this, kvo_CreateSprite("gameSc/sy_pic_13.png"), {.at = {0, 0}, .opacity = 153});
    light->setBlend(Blend::Additive);
    light->removeFromParent();
}

void GameLoadScene::openGame()
{
    GameScene* game = GameScene::create();
    if (!game) return;
    game->setIsFromFirstSong(mIsFromFirstSong);
    director().replaceScene(game);
}

} // namespace kestrune
