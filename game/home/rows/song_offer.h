#pragma once

#include <string_view>

namespace kestrune {

class SongRecordModel;

/// The tag of a row's button, which decides what a tap does. The first three are also a record's kinds of lock.
namespace unlockType {
enum : int {
    Free = 0,
    Coins = 1,
    Diamonds = 2,
    Video = 3,
    LocalMusic = 4,
    DiamondCard = 5,
    WheelCard = 6,
    VipCard = 7,
    Pass = 8,
    UnknownTag = 9,
    ArtistPack = 10,
    QuarterPack = 25,
    CurrentEvent = 30,
};
}

/// The songs that the current event gives away.
struct EventSongs {
    std::string_view tag;
    bool entryShown = false;
};

/// The button tag for a song tag.
int getCurUnlockType(std::string_view songTag, const EventSongs& event);
/// Whether a locked song comes only with its pack or event. Those of past events are on sale like any other.
bool onIsActivitySong(std::string_view songTag, const EventSongs& event);

/// How a row offers its song.
struct SongOffer {
    enum class Button { None, Play, Price, Pass, Event };

    bool open = false; ///< stars in place of the lock
    Button button = Button::None;
    int tag = unlockType::Free;

    bool operator==(const SongOffer&) const = default;
};

SongOffer offerFor(const SongRecordModel& song, bool vip, const EventSongs& event);

} // namespace kestrune
