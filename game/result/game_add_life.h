#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

/// Offers two more hearts for a video. It only asks: the callback plays the video and gives the hearts.
class GameAddLife : public Dialog {
public:
    using Callback = std::function<void(Node* offer)>;

    /// An empty callback leaves the earlier one in place.
    void setADCallback(Callback callback);

private:
    void initView() override;
    void onExit() override;
    void addVideoButton(Node& panel);
    void onADCallback();

    Callback mADCallback;
};

} // namespace kestrune
