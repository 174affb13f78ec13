/*
 * Draws a row of bars that jump to random heights. Each bar runs its own endless chain of actions,
 * begun by startPlay and cut off by stopPlay, which also flattens the bars.
 */
#include "game/home/rows/atcion_dialog.h"

#include "engine/core/random.h"
#include "game/ui/layout.h"

namespace kestrune {

AtcionDialog::AtcionDialog(Size size, int bpm) : mBpm(static_cast<float>(bpm))
{
    setContentSize(size);
    Node& shade = *place(*this, kvo_CreateSprite("homeScene/sy_pic_5.png"), {.depth = 1, .name = "bg", .size = size});
    for (int k = 0; Node * &bar : mBars) {
        // Bars stand 10 apart, from -40 for the first to 40 for the ninth, around the middle of
        // the shade.
        bar = place(shade, kvo_CreateSprite("homeScene/sy_pic_3.png"),
                    {.at = centre(shade) + Vec2{10 * k - 40, -30},
                     .anchor = Anchor::BottomCentre,
                     .depth = 5,
                     .name = "line",
                     .tag = k});
        ++k;
    }
    stopPlay();
}

void AtcionDialog::startPlay()
{
    // Old chains have to end first, or a second call would leave two of them scaling the same bar.
    stopPlay();
    for (Node* bar : mBars)
        addLineAction(*bar);
}

void AtcionDialog::stopPlay()
{
    for (Node* bar : mBars) {
        bar->stopAllActions();
        bar->setScaleY(0);
    }
}

void AtcionDialog::addLineAction(Node& bar)
{
    const float seconds = randomFloat(0.2f, 0.5f);
    const float height = randomFloat(0.2f, 1.2f);
    // The last step calls this function again for the same bar, with a new random height and
    // duration.
    bar.runAction(act::sequence({act::scaleTo(seconds, Vec2{1, height}), act::callWithNode(addLineAction)}));
}

} // namespace kestrune
