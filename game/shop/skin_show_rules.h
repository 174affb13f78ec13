#pragma once

#include <string>

namespace kestrune {

class SceneRecordModel;

/// What the skin panel's main button does: the button's tag.
enum class SkinAction {
    Use = 0,
    UnlockByVideo = 1,
    BuyWithDiamonds = 2,
    InUse = 3,
    Hidden = 4,
    BuyWithCoins = 5,
    Event = 6,
    OpenPassCard = 7,
};

/// How the skin panel's main button looks.
struct SkinActionButton {
    SkinAction action = SkinAction::Use;
    std::string picture; ///< "" for none
    std::string icon;    ///< beside the text; "" for none
    std::string text;    ///< a string key, or the price itself
    bool textIsKey = true;
};

/// The second button, which tries a bought skin for one song.
enum class SkinTryButton { Hidden, InUse, Use, Video };

namespace skin_show_rules {

/// The skin's lock as the panel treats it: VIP players own all but event and pass-card skins.
int shownUnlock(const SceneRecordModel& skin, bool vip);
SkinActionButton actionButton(const SceneRecordModel& skin, bool vip, bool inUse);
SkinTryButton tryButton(const SceneRecordModel& skin, bool vip, bool inUse);

} // namespace skin_show_rules
} // namespace kestrune
