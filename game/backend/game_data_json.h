#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces of the player's cloud copy. docs/host.md shows the document.
namespace kestrune {

/// How a player looks to others.
struct Avatar {
    int profileID = 0;
    int bannerID = 0;
    int headBgID = 0;
    std::string country;

    static Avatar ofPlayer();
    /// "picture_banner_frame_country"
    std::string toText() const;
    /// Takes as many parts as the text has, and answers how many that was.
    std::size_t applyText(std::string_view text);
};

/// A player's name as a cloud copy or a board gives it: at most 64 characters, where a player types at most 20.
std::string receivedName(std::string_view name);

struct CloudProperty {
    std::string key;
    std::string value;
};

/// The records of songs that have been saved, as the store holds them.
std::vector<CloudProperty> savedSongRecords();
/// A number as the Base64 of its decimal text, and back.
std::string encodeNumber(int number);
int decodeNumber(std::string_view text);

/// The whole document, without a line in the log.
std::string gameDataDocument();
/// A document, whole or cut, as it may be logged.
std::string maskAccountIds(std::string json);

/// Overwrites a song's record with a cloud copy's, but for the try count, and stores the text under `name`.
void restoreSongRecord(int songId, const std::string& name, const std::string& text);

} // namespace kestrune
