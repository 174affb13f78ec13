#pragma once

#include "game/daily/prize_draw.h"
#include "game/daily/reward_pieces.h"

namespace kestrune {

/// The seconds that the highlight rests on each cell it visits, from the first cell round and round to the prize.
std::vector<float> highlightWaits(int prizeIndex);

/// Eight prizes in a ring. A spin credits one at once, then a highlight runs to it.
class PrizeWheel : public QuietDialog {
public:
    KESTRUNE_PROPERTY(int, OpenType);

protected:
    struct Look {
        const char* name;
        PrizeList prizes;
        const char* panel;
        const char* chinesePanel;
        const char* title; ///< a string key
        float titleTop;    ///< the middle of the title, below the panel's top
        const char* cell;
        const char* emptyCell;
        const char* button;
        float panelLift;  ///< above the window's centre
        float ringDrop;   ///< of the ring on the panel
        float rowSpacing; ///< a share of the panel's height
        float buttonLift;
    };

    explicit PrizeWheel(const Look& look) : QuietDialog(look.name), mLook(look) {}
    /// Decodes the pictures of a wheel of this look ahead of its opening; they are kept while `owner` lasts.
    static void preparePictures(const Look& look, Object& owner);

    virtual void decorateSpinButton(Node& button) = 0;
    virtual void onSpinTapped() = 0;
    virtual void onOpened() {}
    /// The prize has been shown, and its fly-in has begun.
    virtual void onPrizeShown(Node& shade) = 0;

    bool isSpinning() const { return mSpinning; }
    void setSpinning(bool spinning);
    /// Draws a prize, credits it and starts the highlight.
    void spin(std::string_view reason);
    void resetWheel();

private:
    void initView() override;
    void onExit() override;
    void createAllNode();
    Sprite* createItem(const CCWeightsRef& prize) const;
    Vec2 cellPoint(int index) const;
    bool canClose() const { return mOpened && !mRunning; }
    void updateAtc(int prizeIndex);
    void updateBgAtc(bool blinking);
    void bgAtcCallBack(const CCWeightsRef& prize);

    Look mLook;
    bool mOpened = false;   ///< the pop-in is over
    bool mSpinning = false; ///< from the tap on, a video's wait included
    bool mRunning = false;  ///< from the draw on
    Node* mPanel = nullptr;
    Node* mDot = nullptr;
    Node* mDotLit = nullptr;
    MySprite* mSpinButton = nullptr;
};

} // namespace kestrune
