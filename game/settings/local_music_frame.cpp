/*
 * Assembles the shared page in layers: the touch mask and backdrop first, then the drifting dots,
 * the title strip and the close button. The caller gets the backdrop and strip back to place its
 * own content on.
 */
#include "game/settings/local_music_frame.h"

#include "game/home/backdrop.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

namespace kestrune {

Sprite* addPageBackdrop(Layer& page)
{
    addModalMask(page, 0);
    Sprite* background = addBackdrop(page, "homeScene/scene_1/sy_bg_1.png");
    background->setName("Bg");
    return background;
}

MySprite* addPageCloseButton(Layer& page)
{
    const Size window = windowSize();
    // The handler keeps a reference to the page, which the button belongs to as a child.
    const auto closePage = [&page] {
        playSound(sfx::menuClick);
        page.removeFromParent();
    };
    MySprite* close = place(page, kvo_CreateMySprite("dialog/zsgm_bt_3.png", closePage),
                            {.at = {window.width - 25, window.height - 70 - gameData().getLiuHaiHeight()},
                             .anchor = Anchor::TopRight,
                             .depth = 10});
    close->setIsOnlyOnceClick(true);
    return close;
}

LocalMusicFrame addLocalMusicFrame(Layer& page)
{
    constexpr float stripShare = 0.084f;
    constexpr float stripCut = 100;
    const Size window = windowSize();

    Sprite* background = addPageBackdrop(page);
    addDrift(*background);

    // A window 1500 high gives 0.084 * 1500 - 100 = 26, so a title placed 100 below the strip's
    // quarter height hangs beneath it.
    const float stripHeight = stripShare * window.height - stripCut;
    Node* strip = place(page, blackPanel({window.width, stripHeight}, 0),
                        {.at = {0, window.height - stripHeight}, .anchor = Anchor::BottomLeft, .depth = 1});
    addPageCloseButton(page);
    return {background, strip};
}

} // namespace kestrune
