#pragma once

#include <string>

namespace kestrune {

class SceneRecordModel;

/// How a skin that the player does not own is reached: the scene list's lock column. Any other value that is not 0
/// is a locked skin too, reached by a try.
enum class SkinUnlock { Free = 0, Video = 1, Diamonds = 2, Coins = 3, Event = 4, PassCard = 7 };

/// What the start tile does while a skin is picked: the int that "updateStartBtn" carries.
enum class StartMode {
    Start = 0, ///< the song starts
    Try = 2,   ///< a video buys one song in the skin
    Video = 3, ///< a video unlocks the skin for good
};

namespace skin_rules {

inline constexpr int placeholderSkin = 9999; ///< a cell that stands for skins to come, and cannot be chosen

/// What touching the start tile does once the skin is picked. VIP players play every skin but event and pass-card
/// ones without a video; a skin being tried plays too.
StartMode startMode(const SceneRecordModel& skin, bool vip);
/// Whether the player may not use the skin now: its cell shows a lock, and leaving the picker puts it back.
bool isLockedFor(const SceneRecordModel& skin, bool vip);
/// Pass-card skins are listed only once owned or while the pass card runs.
bool isListed(const SceneRecordModel& skin, bool passCardOpen);
/// The video's source for analytics.
std::string videoSource(int songId);

} // namespace skin_rules
} // namespace kestrune
