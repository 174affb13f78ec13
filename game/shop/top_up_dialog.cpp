/*
 * Gives the top-up dialogs their shared frame. A subclass calls addPanel first, since
 * addCloseButton places its button on the panel made there.
 */
#include "game/shop/top_up_dialog.h"

#include "game/songs/song_manger.h"

namespace kestrune {
namespace {

constexpr int maskOpacity = 150;
constexpr PopIn opening{.from = 0.01f, .peak = 1.05f, .growSeconds = 0.15f, .settleSeconds = 0.07f};

} // namespace

Sprite* TopUpDialog::addPanel(std::string_view picture)
{
    NineSlice* mask = addModalMask(*this, maskOpacity);
    mPanel = place(*this, kvo_CreateSprite(picture), {.at = windowSize().at(0.5f, 0.53f)});
    popIn(*mPanel, opening, [this] { mReady = true; });
    // The question is asked at each tap, so an override can hold the dialog open for reasons of
    // its own.
    onTapOutside(*mask, *mPanel, [this] {
        if (closesOnTapOutside()) removeFromParent();
    });
    return mPanel;
}

MySprite* TopUpDialog::addCloseButton(Vec2 at, std::function<void()> beforeClosing)
{
    return place(*mPanel,
                 closeButton("dialog/zsgm_bt_3.png",
                             [this, beforeClosing = std::move(beforeClosing)] {
                                 playSound(sfx::button);
                                 if (beforeClosing) beforeClosing();
                                 // Removal comes last because it may free the dialog, and this
                                 // callback with it.
                                 removeFromParent();
                             }),
                 {.at = at, .depth = 5});
}

} // namespace kestrune
