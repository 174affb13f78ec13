#pragma once

#include "engine/core/property.h"

#include <string>

namespace kestrune {

/// A picture, a banner or a head frame that a player's profile can wear: one row of its table.
class ProfileModel {
public:
    static constexpr int owned = 0;

    KESTRUNE_PROPERTY(int, Index);
    KESTRUNE_PROPERTY(int, Id);
    KESTRUNE_PROPERTY(std::string, DisplayName);
    KESTRUNE_PROPERTY(std::string, Icon);
    KESTRUNE_PROPERTY(int, IsUnlock, 1); ///< `owned`, or the way to get it
    KESTRUNE_PROPERTY(int, VipUse, 1);
};

using BannerModel = ProfileModel;
using HeadBgModel = ProfileModel;
using PictureModel = ProfileModel;

} // namespace kestrune
