/*
 * Draws the play scene's backdrop in two looks, chosen by mIsQTEModel, and switches between them
 * during a run. With mBgMode 0 one still picture gives way to another by fading; with any other
 * mode the still picture is transparent and a second one slides up or down. The picture names are
 * built from mSkinImgId, mBgMode and mIsQTEModel, so these must be set before createBg or
 * restoreBackdrop runs. The skin picker, the skin change and the delayed fades of the buttons work
 * on the same scene members.
 */
#include "engine/graphics/particle_system.h"
#include "game/play/block_layer.h"
#include "game/play/game_scene.h"
#include "game/play/game_scene_rules.h"
#include "game/play/song_info_dialog.h"
#include "game/shop/skin_game_dialog.h"
#include "game/songs/skins.h"
#include "game/state/device_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/progress_bar.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr float backdropScale = 1.05f;
constexpr float defaultChangeSeconds = 0.5f;

// An empty name and "0" both stand for no effect, so neither reaches the particle loader.
bool namesEffect(const std::string& file)
{
    return !file.empty() && file != "0";
}

/// The skin's still backdrop, of its quick-time look or of the rest.
std::string stillPicture(int skin, bool qteLook)
{
    return fmt::format("gameSc/wf{}_bg_{}.jpg", skin, qteLook ? 2 : 1);
}

} // namespace

std::string GameScene::backdropPicture(int qteLook) const
{
    return stillPicture(mSkinImgId, qteLook != 0);
}

std::string GameScene::slidePicture(int skin, int backdropMode)
{
    return fmt::format("gameSc/wf{}_newBg_{}.jpg", skin, backdropMode);
}

// Lists the pictures a skin starts with outside the quick-time look. Skin 4 with mode 2 gives
// gameSc/wf4_bg_1.jpg and gameSc/wf4_newBg_2.jpg; with mode 0 only the first is listed.
std::vector<std::string> GameScene::backdropPictures(int skin, int backdropMode)
{
    std::vector<std::string> pictures{stillPicture(skin, false)};
    if (backdropMode != 0) pictures.push_back(slidePicture(skin, backdropMode));
    return pictures;
}

// Reuses the sliding sprite if it exists, otherwise creates it, then pins it to the window edge
// that suits the current look. In mode 1 that is the top edge for the ordinary look and the bottom
// edge for the QTE look.
Sprite* GameScene::makeSlideBg()
{
    const Size window = windowSize();
    const std::string picture = slidePicture(mSkinImgId, mBgMode);
    const bool fromTop = play_scene::slideHangsFromTop(mBgMode, mIsQTEModel == 1);
    if (mSlideBg) {
        // A slide still under way would go on moving the sprite after it is put back, and its last
        // step would flip mIsQTEModel.
        mSlideBg->stopAllActions();
        mSlideBg->setPicture(picture);
        // restoreBackdrop leaves the sprite transparent in mode 0, so a later run in another mode
        // has to make it opaque again.
        mSlideBg->setOpacity(255);
    } else {
        mSlideBg = place(*this, kvo_CreateSprite(picture), {.depth = 0, .scale = backdropScale});
    }
    mSlideBg->setAnchorPoint(fromTop ? Anchor::TopCentre : Anchor::BottomCentre);
    mSlideBg->setPosition({window.width / 2, fromTop ? window.height : 0});
    return mSlideBg;
}

void GameScene::createBg()
{
    discard(mGameBg);
    mGameBg = place(*this, kvo_CreateSprite(backdropPicture(mIsQTEModel)),
                    {.at = windowCentre(), .depth = -1, .name = "GameBg", .scale = backdropScale});
    discard(mSlideBg);
    if (mBgMode == 0) return;
    // The still picture is hidden rather than removed, so restoreBackdrop can show it again when a
    // replay draws mode 0.
    mGameBg->setOpacity(0);
    makeSlideBg();
}

/// The replay's backdrop: the same pictures, but the sliding one is kept and put back in place.
void GameScene::restoreBackdrop()
{
    if (mGameBg) {
        mGameBg->stopAllActions();
        mGameBg->setPicture(backdropPicture(mIsQTEModel));
        mGameBg->setOpacity(255);
    }
    if (mBgMode == 0) {
        if (mSlideBg) mSlideBg->setOpacity(0);
    } else {
        if (mGameBg) mGameBg->setOpacity(0);
        makeSlideBg();
    }
    // createBgTx does not look for effects already in place. On a replay this adds no second set,
    // because overHideUi removed the old ones when the run ended.
    if (mIsQTEModel == 1) createBgTx(this);
}

// Starts the change to the other look, taking its length from a CCFloatRef payload, or 0.5 s when
// the payload is null or of another type. mIsQTEModel flips only in the last step of the
// animation, so during the change it still names the look being left.
void GameScene::updateBg(Object* seconds)
{
    const auto* payload = dynamic_cast<CCFloatRef*>(seconds);
    const float duration = payload ? payload->value : defaultChangeSeconds;
    const Size window = windowSize();
    const auto flip = [this] { mIsQTEModel = mIsQTEModel ? 0 : 1; };
    if (mBgMode != 0) {
        if (mSlideBg) {
            // The move is relative to where makeSlideBg pinned the sprite. In mode 1, leaving the
            // ordinary look, a window 1000 high gives +1350, so the picture travels upwards.
            const float distance = play_scene::slideWindowHeights(mBgMode, mIsQTEModel == 1) * window.height;
            mSlideBg->runAction(
                act::sequence({act::moveBy(duration, {0, distance}, ease::sineInOut), act::call(flip)}));
        }
    } else if (mGameBg) {
        // For a duration of 0.5 the old picture fades out over 0.3 s, then the new one fades in
        // over the remaining 0.2 s.
        const float fade = play_scene::crossFadeSeconds(duration);
        mGameBg->runAction(act::fadeOut(fade));
        mGameBg->setBlend(Blend::Additive);
        Sprite* next = place(*this, kvo_CreateSprite(backdropPicture(mIsQTEModel ? 0 : 1)),
                             {.at = windowCentre(), .depth = 2, .scale = mGameBg->getScale(), .opacity = 0});
        next->setBlend(Blend::Additive);
        next->runAction(act::sequence({act::delay(fade), act::fadeIn(0.2f), act::callWithNode([this, flip](Node& node) {
                                           if (mGameBg) {
                                               // The lasting sprite takes over the new frame before
                                               // the temporary one goes, so mGameBg stays the one
                                               // still backdrop between changes.
                                               mGameBg->setFrame(static_cast<Sprite&>(node).getFrame());
                                               mGameBg->setOpacity(255);
                                           }
                                           flip();
                                           node.removeFromParent();
                                       })}));
    }
    // The flip has not happened yet, so a nonzero value here means the QTE look is ending and its
    // effects go; zero means it is beginning.
    if (mIsQTEModel)
        removeBgTx();
    else
        createBgTx(this);
}

// Adds the skin's particle effects to the given parent, or to the scene when parent is null.
// Nothing is added without skin data or on a low-memory device. removeBgTx looks only among the
// scene's own children, so effects hosted elsewhere are not removed by it.
void GameScene::createBgTx(Node* parent)
{
    if (!mSkinUrl || DeviceManager::getInstance()->isLowMemoryDevice()) return;
    Node& host = parent ? *parent : *this;
    const Size size = parent ? parent->getContentSize() : windowSize();
    if (namesEffect(mSkinUrl->getBgPlist1())) {
        const int skin = gameData().getCurSkinImgId();
        // Skins 1 to 3 have the first effect enlarged in the middle. For other skins it sits at
        // 1.5 widths, half a width beyond the right edge.
        const bool centred = skin >= 1 && skin <= 3;
        place(host, make<ParticleSystem>(mSkinUrl->getBgPlist1()),
              {.at = centred ? size.at(0.5f, 0.5f) : size.at(1.5f, 0.5f),
               .depth = 2,
               .name = "BgP1",
               .scale = centred ? 4.5f : 2.0f});
    }
    if (namesEffect(mSkinUrl->getBgPlist2()))
        place(host, make<ParticleSystem>(mSkinUrl->getBgPlist2()),
              {.at = size.at(0.5f, 0.5f), .depth = 2, .name = "BgP2", .scale = 2.0f});
}

void GameScene::removeBgTx()
{
    removeChildByName("BgP1");
    removeChildByName("BgP2");
}

void GameScene::scaleBgTx()
{
    Node* pulse = getChildByName("BgP2");
    if (!pulse) return;
    // Pulses can come faster than the 13/30 s one takes; stopping the last one keeps two scalings
    // from running on the node together.
    pulse->stopAllActions();
    pulse->runAction(act::sequence({act::scaleTo(1.0f / 15, 1.05f), act::scaleTo(11.0f / 30, 1.0f)}));
}

void GameScene::skinButton()
{
    const Size window = windowSize();
    mSkinBtn =
        place(*this,
              kvo_CreateMySprite(
                  gameData().getGameBarStr("newgamenbtn/di", 1), [this] { openSkinPicker(); }, EClickEffect::None),
              {.at = {window.width * 7 / 8, window.height * 0.55f + 170}, .depth = 12});
    if (mSkinBtn)
        place(*mSkinBtn, kvo_CreateSprite("gameskin/btn1.png"),
              {.at = centre(*mSkinBtn), .depth = 1, .name = "mSkinIcon"});
}

void GameScene::openSkinPicker()
{
    constexpr int pickerDepth = 88;
    // The dialog's name doubles as the guard against opening a second picker.
    if (getChildByName("mStoreDialog")) return;
    if (GameSkinDialog* picker =
            place(*this, GameSkinDialog::create(), {.at = {0, 0}, .depth = pickerDepth, .name = "mStoreDialog"}))
        picker->onAddSkinLayerBtn();
    // The start button is told through a notice, while the three nodes below are hidden directly;
    // updateBtnVisible shows those three again.
    notifyInt(notice::updateStartBtn, 0);
    for (Node* node : std::initializer_list<Node*>{mSkinBtn.get(), mVideoLifeBtn.get(), mSongInfoDialog.get()})
        if (node) node->setVisible(false);
}

// Applies the skin now chosen in the game data to the whole scene. The skin id and data are
// refreshed before createBg, which builds its picture names from them, and the stars are added
// after the progress bar has been rebuilt.
void GameScene::changeSkin()
{
    if (mBlockLayer) {
        mBlockLayer->reset();
        // The start callback is bound again after each reset of the block layer, here as in
        // replayGame.
        bindStartCallback();
    }
    GameData& data = gameData();
    mSkinImgId = data.getCurSkinImgId();
    mSkinUrl = SkinUrlManger::getInstance()->getSkinByID(mSkinImgId);
    const std::string button = data.getGameBarStr("newgamenbtn/di", 1);
    if (mVideoLifeBtn) mVideoLifeBtn->setPicture(button);
    if (mSkinBtn) mSkinBtn->setPicture(button);
    createBg();
    if (mProgressBar) {
        discard(mProgressBar);
        createProgressBar();
    }
    addStar();
    if (mSongInfoDialog) mSongInfoDialog->updateSkinInfo(data.getCurSkinImgId());
}

// Fades a button and two levels of its children, then hides it. A null node or one that is not a
// MySprite is ignored. With a delay of 0.7 the fade starts at 0.75 s and ends at 1.05 s.
void GameScene::setSpChildFadeOut(Node* node, float delay)
{
    auto* button = dynamic_cast<MySprite*>(node);
    if (!button) return;
    const float wait = delay + 0.05f;
    // The steps hold the button weakly, so they do not keep it alive and do nothing if it is gone.
    Weak<MySprite> held = button;
    button->runAction(act::sequence({act::call([held] {
                                         if (held) held->setEnabled(false);
                                     }),
                                     act::delay(wait), act::fadeOut(0.3f), act::call([held] {
                                         // Clicks are blocked only during the fade; afterwards
                                         // hiding the button takes it out of use.
                                         if (held) held->setEnabled(true);
                                     }),
                                     act::hide()}));
    const Action fade = act::sequence({act::delay(wait), act::fadeOut(0.3f)});
    // Each descendant runs the fade itself, down to grandchildren; anything nested deeper is left
    // as it is.
    for (const Ref<Node>& child : button->getChildren()) {
        child->runAction(fade);
        for (const Ref<Node>& grandchild : child->getChildren())
            grandchild->runAction(fade);
    }
}

// Makes the node and two levels of children transparent at once, then fades them in together from
// 0.35 s to 0.65 s. Visibility is not touched, so a button hidden by setSpChildFadeOut must be
// made visible by the caller, as resetUiData does.
void GameScene::setSpChildFadeIn(Node* node)
{
    if (!node) return;
    const Action fade = act::sequence({act::delay(0.35f), act::fadeIn(0.3f)});
    const auto fadeIn = [&fade](Node& one) {
        one.setOpacity(0);
        one.runAction(fade);
    };
    fadeIn(*node);
    for (const Ref<Node>& child : node->getChildren()) {
        fadeIn(*child);
        for (const Ref<Node>& grandchild : child->getChildren())
            fadeIn(*grandchild);
    }
}

} // namespace kestrune
