/*
 * Decides which rows the settings page has and where each stands, from the arguments alone.
 */
#include "game/settings/setting_rows.h"

#include <cmath>

namespace kestrune {

std::vector<SettingRowKind> settingRows(const SettingRowsFor& context)
{
    using enum SettingRowKind;
    // The match is exact, case included. Nine rows are fixed; accounts add two, privacy options
    // one and VIP one, so the list has 9 to 13.
    const bool storeHasAccounts = context.channel != "Xiaomi" && context.channel != "Vivo";
    std::vector<SettingRowKind> rows;
    if (storeHasAccounts) rows.push_back(DataSync);
    rows.insert(rows.end(), {Offset, Sound, Vibrate, Language});
    if (storeHasAccounts) rows.push_back(Rating);
    rows.insert(rows.end(), {Social, Terms, Privacy});
    if (context.privacyOptions) rows.push_back(PrivacyOptions);
    rows.insert(rows.end(), {About, Information});
    if (context.vip) rows.push_back(Unsubscribe);
    return rows;
}

float settingRowY(int fromBottom)
{
    constexpr float bottomRowY = 230;
    constexpr float rowPitch = 112;
    // Row 0 stands at 230, row 3 at 230 + 3 * 112 = 566.
    return std::trunc(bottomRowY + rowPitch * static_cast<float>(fromBottom));
}

} // namespace kestrune
