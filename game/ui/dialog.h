#pragma once

#include "game/ui/layout.h"

namespace kestrune {

/// A page or dialog that builds its view when it first enters the scene, and removes itself when it is done.
class Dialog : public Layer {
protected:
    virtual void initView() = 0;
    void onEnter() override;
    void onExit() override;

    /// Shows the banner ad now, and hides it on leaving unless the game state asks to keep it.
    void showBannerWhileOpen(const std::string& source);
    /// Whether `initView` has run to its end.
    bool isBuilt() const { return mBuilt; }
    /// Leaves the banner on when this dialog goes: the next dialog shows it too.
    void handBannerOver() { mShowsBanner = false; }

    Subscriptions mSubscriptions;

private:
    bool mBuilt = false;
    bool mShowsBanner = false;
};

/// A modal dialog with an empty panel that pops in and a cancel button; `initView` fills the panel.
class NinePNGBaseDialog : public Layer {
public:
    using Callback = std::function<void(Node* dialog)>;

    KESTRUNE_PROPERTY(Size, BgSize);
    KESTRUNE_PROPERTY(std::string, CancelPNG, "set/closeBtn.png"); ///< empty for no cancel button
    KESTRUNE_PROPERTY(Callback, DismissCallback);
    KESTRUNE_PROPERTY(Callback, ConfirmCallback);

    /// Does nothing without a confirm callback.
    virtual void onConfirmClick();
    virtual void onCancelClick();

protected:
    virtual void initView() {}
    void onEnter() override;

    Sprite* mPanel = nullptr;
    MySprite* mCancelButton = nullptr;
};

} // namespace kestrune
