#pragma once

#include <span>
#include <vector>

namespace kestrune {

/// What the profile editor needs to know of a song to offer its icon as a picture.
struct IconSong {
    bool unlocked = false;
    bool listed = false; ///< shown while locked
    int itemType = 0;    ///< 0 for a plain song row
    int iconType = 0;
};

/// What it needs to know of a picture, a banner or a head frame.
struct Wearable {
    int id = 0;
    int lock = 0; ///< 0 when owned
    int vipUse = 0;
};

using ChoiceRows = std::vector<std::vector<int>>;

/// The pictures on offer, four to a row: song icons first, in catalogue order, then the picture models. A VIP player
/// also gets the icons of listed locked songs and the locked models that VIP may wear. Only icon types 256 to 260,
/// which many songs share, are offered once.
ChoiceRows pictureRows(std::span<const IconSong> songs, std::span<const Wearable> pictures, bool vip);
/// The head frames on offer, four to a row.
ChoiceRows headBgRows(std::span<const Wearable> frames, bool vip);
/// The banners on offer, one to a row.
ChoiceRows bannerRows(std::span<const Wearable> banners, bool vip);

/// Whether a player may keep a song's icon as the picture: the first song of plain rows that shows it decides.
/// False sends the picture back to the default.
bool keepsSongIcon(std::span<const IconSong> songs, int profileId, bool vip);

enum class WearableKind { Picture, HeadBg, Banner };

// From the game's records and tables
std::vector<IconSong> iconSongs();
std::vector<Wearable> wearables(WearableKind kind);

} // namespace kestrune
