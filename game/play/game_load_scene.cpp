#include "game/play/game_load_scene.h"

#include "engine/core/director.h"
#include "engine/graphics/armature.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/graphics/texture.h"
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

struct Preload {
    const char* armature; ///< of "plist/", or null for a sheet alone
    std::vector<std::string> sheets;
};

/// The sheets and animations of the preload step, in its order.
const Preload preloads[] = {
    {nullptr, {"xy_ban2_tx_5"}},
    {nullptr, {"xy_ban2_tx_6"}},
    {nullptr, {"xy_ban2_tx_7_3"}},
    {nullptr, {"tiles_press"}},
    {"wanfa_dj_5_xing", {"wanfa_dj_5_xing0"}},
    {"perfect_2", {"perfect_20"}},
    {"Great_2", {"Great_20"}},
    {"Cool", {"Cool0"}},
    {"Miss", {"Miss0"}},
    {"wanfa_dj_2_2", {"wanfa_dj_2_20"}},
    {"wanfa_dj_3", {"wanfa_dj_30"}},
    {"wanfa_dj_4_2", {"wanfa_dj_4_20", "wanfa_dj_4_21"}},
};

constexpr char backdropPicture[] = "gameSc/wf1_bg_1.jpg";
constexpr char light[] = "gameSc/sy_pic_13.png";

} // namespace

void GameLoadScene::prepareBackdrop(Object& owner)
{
    textures::prepare({backdropPicture}, owner);
}

void GameLoadScene::preparePictures()
{
    std::vector<std::string> pictures{light};
    for (const Preload& preload : preloads)
        for (const std::string& sheet : preload.sheets)
            pictures.push_back("plist/" + sheet + ".png");
    // Those of the backdrop that the play scene will draw alone: a sliding picture not shown is 10 MB decoded. Were
    // something to draw in between, such as a new day beginning meanwhile, the one drawn is decoded as it is shown.
    for (const std::string& picture : GameScene::backdropPictures(gameData().getCurSkinImgId(), mBackdropMode))
        pictures.push_back(picture);
    textures::prepare(pictures, *this);
}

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
    Sprite* backdrop = place(*this, kvo_CreateSprite(backdropPicture),
                             {.at = windowCentre(), .depth = -1, .name = "GameLoadScene", .scale = 1.05f});
    mBackdropMode = GameScene::nextBackdropMode();
    preparePictures();
    constexpr int shownOpacity = 200;
    backdrop->runAction(act::sequence({act::fadeTo(0.15f, shownOpacity), act::delay(0.1f),
                                       act::call(whileAlive(*this, [this] { preload(); })),
                                       act::call(whileAlive(*this, [this] { openGame(); }))}));
    gameData().setFirstTouch(false);
    if (!gameData().getIsFirstGame()) MobileAdsLibrary::getInstance()->requestFullAds();
}

void GameLoadScene::preload()
{
    for (const auto& [armature, sheets] : preloads) {
        if (armature) armatures::addFile(std::string("plist/") + armature + ".ExportJson");
        for (const std::string& sheet : sheets)
            addSheet(sheet);
    }
    // Drawn once so that its texture stays cached for the play scene's light.
    Sprite* shine = place(*this, kvo_CreateSprite(light), {.at = {0, 0}, .opacity = 153});
    shine->setBlend(Blend::Additive);
    shine->removeFromParent();
}

void GameLoadScene::openGame()
{
    GameScene* game = GameScene::create();
    if (!game) return;
    game->setIsFromFirstSong(mIsFromFirstSong);
    director().replaceScene(game);
}

} // namespace kestrune
