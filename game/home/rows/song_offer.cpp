/*
 * Works out which button a row shows for a song, and the number a tap on it carries, from the
 * song's tag, its lock and the player's VIP state. `offerFor` takes the first case that fits and
 * asks the two tag functions about packs and events. No state is kept between calls.
 */
#include "game/home/rows/song_offer.h"

#include "game/songs/song_record_model.h"

#include <algorithm>

namespace kestrune {
namespace {

struct KnownTag {
    std::string_view name;
    int type;
    bool onSale = true;
};

constexpr KnownTag knownTags[] = {
    {"Quenvoril_iap", unlockType::ArtistPack, false},
    {"DidereDoro_iap", unlockType::QuarterPack, false},
    {"Dizade2010_iap", 21, false},
    {"MusicFestival", 11},
    {"Christmas", 12},
    {"Ramadan", 13},
    {"Springtime", 14},
    {"ChildrenTime", 15},
    {"Soccer", 16},
    {"Olympic", 17},
    {"SummerParty", 18},
    {"BloodyMoon", 19},
    {"Costume", 20},
    {"Tkgv24", 22},
    {"24xmas", 23},
    {"25Val", 24},
    {"25Film", 26},
    {"25Earth", 27},
    {"25Mom", 28},
    {"25Kid", 29},
};

const KnownTag* findTag(std::string_view name)
{
    const KnownTag* found = std::ranges::find(knownTags, name, &KnownTag::name);
    return found == std::end(knownTags) ? nullptr : found;
}

} // namespace

int getCurUnlockType(std::string_view songTag, const EventSongs& event)
{
    // The table goes before the current event: "Soccer" gives 16 even while it is the event's own
    // tag.
    if (const KnownTag* known = findTag(songTag)) return known->type;
    return !songTag.empty() && songTag == event.tag ? unlockType::CurrentEvent : unlockType::UnknownTag;
}

bool onIsActivitySong(std::string_view songTag, const EventSongs& event)
{
    if (songTag.empty() || songTag == "Dizade2010" || songTag == "DidereDoro") return false;
    // An unlisted tag goes on to the next line: if it is not the event's, the answer is true.
    if (const KnownTag* known = findTag(songTag); known && known->onSale) return false;
    return songTag != event.tag || event.entryShown;
}

SongOffer offerFor(const SongRecordModel& song, bool vip, const EventSongs& event)
{
    using enum SongOffer::Button;
    const std::string& songTag = song.getSongTagStr();
    const int lock = song.getIsUnLockType();
    // A VIP plays untagged songs outside the pass even while they are locked, so this comes before
    // the lock is looked at.
    if (vip && !song.getIsPass() && songTag.empty()) return {true, Play, unlockType::Free};
    if (song.getIsUnLock()) return {true, Play, lock};
    if (song.getIsPass()) return {false, Pass, unlockType::Pass};
    if (onIsActivitySong(songTag, event)) return {false, Event, getCurUnlockType(songTag, event)};
    if (lock == unlockType::Coins || lock == unlockType::Diamonds) return {false, Price, lock};
    return {false, lock == unlockType::Free ? Play : None};
}

} // namespace kestrune
