/*
 * Repaints the home screen when the current song group, and with it the skin, changes.
 * `updateHomeUiImg` stores the new group in `mSkin` first, since `skinPicture` builds its paths
 * from it. A cross-fade lives in a child named by `overlayName`: its presence is the sign that a
 * fade is running.
 */
#include "engine/graphics/texture.h"
#include "game/app/home_scene.h"
#include "game/home/backdrop.h"
#include "game/state/game_data.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr char overlayName[] = "newSp";
constexpr float fadeSeconds = 0.3f;

// A sprite without a picture takes the size of its first one; later pictures are fitted to the
// size it has.
void showAtSameSize(Sprite& sprite, std::string_view picture)
{
    const bool sized = sprite.hasPicture();
    const Size size = sprite.getContentSize();
    sprite.setPicture(picture);
    if (sized) sprite.setContentSize(size);
}

// Jumps to the end state: the overlay's picture moves to the sprite at full opacity. It stops all
// of the sprite's actions, not just the fade.
void finishCrossFade(Sprite& sprite)
{
    auto* overlay = sprite.getChildByName<Sprite>(overlayName);
    if (!overlay) return;
    sprite.stopAllActions();
    showAtSameSize(sprite, overlay->getPicture());
    sprite.setOpacity(255);
    overlay->removeFromParent();
}

} // namespace

void HomeScene::preparePictures(Object& owner)
{
    textures::prepare({homeSkinPicture(gameData().getCurSceneIndex(), "sy_bg_1.png")}, owner);
}

void HomeScene::prepareNeighbourBackdrops()
{
    // The list takes the backdrop of the group scrolled to, and the next group up or down comes first. Its heading's
    // picture is numbered as its backdrop.
    std::vector<std::string> pictures;
    // With group 3 shown, this readies the backdrops and headings of groups 2 and 4.
    for (const int group : {mSkin - 1, mSkin + 1})
        pictures.insert(pictures.end(),
                        {homeSkinPicture(group, "sy_bg_1.png"), fmt::format("sceneIcon/{}.png", group)});
    textures::prepare(pictures, *this);
}

std::string HomeScene::skinPicture(std::string_view file) const
{
    return homeSkinPicture(mSkin, file);
}

void HomeScene::updateHomeUiImg()
{
    if (gameData().getCurSceneIndex() == mSkin) return;
    mSkin = gameData().getCurSceneIndex();

    if (auto* button = getChildByName<Sprite>(mPage); button && mPage != leaderboardPage) {
        const char* icon = mPage == songsPage ? "sy_ic_9.png" : mPage == shopPage ? "sy_ic_10.png" : "sy_ic_12.png";
        updateImgAtc(button, skinPicture("sy_bt_4.png"));
        updateImgAtc(button->getChildByName<Sprite>("icon"), skinPicture(icon));
    }
    // Unselected tabs have opacity 0, so only the selected one fades. A fade on the others would
    // end at opacity 255 and make them visible.
    for (const TabButton& tab : mTabs)
        (tab.button->getTag() == mTab ? updateImgAtc : updateImg)(tab.button, skinPicture("sy_bt_3.png"));
    updateImgAtc(mBackdrop, skinPicture("sy_bg_1.png"));
    prepareNeighbourBackdrops();
}

void HomeScene::updateImg(Sprite* sprite, std::string_view picture)
{
    if (!sprite) return;
    finishCrossFade(*sprite);
    showAtSameSize(*sprite, picture);
}

void HomeScene::updateImgAtc(Sprite* sprite, std::string_view picture)
{
    if (!sprite) return;
    // A change that comes 0.1 seconds into a fade completes that one first, so there is never more
    // than one overlay.
    finishCrossFade(*sprite);
    Node* overlay = place(*sprite, kvo_CreateSprite(picture),
                          {.at = centre(*sprite), .name = overlayName, .size = sprite->getContentSize(), .opacity = 0});
    sprite->runAction(act::fadeOut(fadeSeconds));
    overlay->runAction(act::sequence({act::fadeIn(fadeSeconds), act::call([sprite] { finishCrossFade(*sprite); })}));
}

} // namespace kestrune
