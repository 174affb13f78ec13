#pragma once

#include <string_view>
#include <vector>

namespace kestrune {

/// The rows of the settings page, top to bottom.
enum class SettingRowKind {
    DataSync,
    Offset,
    Sound,
    Vibrate,
    Language,
    Rating,
    Social,
    Terms,
    Privacy,
    PrivacyOptions,
    About,
    Information,
    Unsubscribe,
};

struct SettingRowsFor {
    std::string_view channel;
    bool vip = false;
    bool privacyOptions = false; ///< the ads service asks for its consent options to be offered
};

/// The rows that the page shows, top to bottom. Two stores' channels have no account and no rating.
std::vector<SettingRowKind> settingRows(const SettingRowsFor& context);

/// Where a row sits in the list, counted from the bottom row, 0 (points from the list's foot).
float settingRowY(int fromBottom);

} // namespace kestrune
