/*
 * Holds the play scene's decisions and arithmetic as functions of their arguments alone, without
 * touching nodes or saved data. The scene gathers the facts, asks here and carries out the answer.
 * The two slide functions belong together and must agree on direction for each mode and look.
 */
#include "game/play/game_scene_rules.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace kestrune::play_scene {

int heartsAtStart(bool firstGame)
{
    return firstGame ? firstGameHearts : 1;
}

int heartsOnReplay(bool firstGame)
{
    return firstGame ? firstGameReplayHearts : 1;
}

// Only a row of one heart or fewer grows, so applying it twice gives the same result as once.
int heartsAfterVideo(int maxLife)
{
    return maxLife <= 1 ? maxLife + videoHearts : maxLife;
}

// Needs some score, at most two stars, and either a loaded video or VIP status.
bool offersRevive(int score, int stars, bool videoLoaded, bool vip)
{
    constexpr int mostStars = 2;
    return score > 0 && stars <= mostStars && (videoLoaded || vip);
}

// The first two offers can pass, as the count excludes the one being decided. At least two fails
// in a row are needed. Stars matter only for device music, where a run with three stars rules the
// offer out.
bool offersExtraHearts(const ExtraHeartsFacts& facts)
{
    constexpr int mostOffers = 1; // counted before this one
    constexpr int fewestFails = 2;
    constexpr int mostStarsOfDeviceMusic = 2;
    return facts.timesOffered <= mostOffers && !facts.offeredThisRun && facts.failsInARow >= fewestFails &&
           (!facts.deviceMusic || facts.lastStars <= mostStarsOfDeviceMusic);
}

// Positive is upwards. Mode 1 gives 1.35 in the ordinary look and -1.35 in the QTE look; other
// modes give the reverse.
float slideWindowHeights(int bgMode, bool qteLook)
{
    constexpr float distance = 1.35f;
    const float down = bgMode == 1 ? -distance : distance; // with the QTE look
    return qteLook ? down : -down;
}

// Matches slideWindowHeights: a picture hung from the top moves up and one standing on the bottom
// moves down.
bool slideHangsFromTop(int bgMode, bool qteLook)
{
    return (bgMode == 1) != qteLook;
}

// Leaves 0.2 s for the next picture to fade in: 0.5 gives 0.3. Below 0.2 the result is 0.2, so it
// is never negative.
float crossFadeSeconds(float seconds)
{
    constexpr float shortest = 0.2f;
    return seconds >= shortest ? seconds - shortest : shortest;
}

namespace {

/// The leading digits after an optional sign; none reads as 0.
int leadingNumber(std::string_view field)
{
    std::size_t at = 0;
    while (at < field.size() && std::isspace(static_cast<unsigned char>(field[at])))
        ++at;
    const bool negative = at < field.size() && field[at] == '-';
    if (at < field.size() && (field[at] == '-' || field[at] == '+')) ++at;
    long long value = 0;
    constexpr long long limit = 1'000'000'000;
    // Capping at each digit keeps long input from overflowing and the result within int. "-12px"
    // reads as -12.
    for (; at < field.size() && std::isdigit(static_cast<unsigned char>(field[at])); ++at)
        value = std::min(limit, value * 10 + (field[at] - '0'));
    return static_cast<int>(negative ? -value : value);
}

// Empty fields are kept, so "a;;b" gives three. The views point into the text, which must outlive
// them.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

} // namespace

// Reads "left;bottom;width;height" with an optional opacity, and gives nothing for fewer than four
// fields. Further fields are ignored.
std::optional<GuideHole> parseGuideHole(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    const std::vector<std::string_view> fields = split(text, ';');
    if (fields.size() < 4) return std::nullopt;
    GuideHole hole{
        .rect = {{static_cast<float>(leadingNumber(fields[0])), static_cast<float>(leadingNumber(fields[1]))},
                 {leadingNumber(fields[2]), leadingNumber(fields[3])}}};
    // An opacity of 400 becomes 255, and an empty fifth field reads as 0.
    if (fields.size() > 4) hole.opacity = std::clamp(leadingNumber(fields[4]), 0, 255);
    return hole;
}

// Returns the rectangle around both, including the space between them: spans 100 to 150 and 300 to
// 350 become 100 to 350.
Rect growHole(const Rect& current, const Rect& request)
{
    const float left = std::min(request.left(), current.left());
    const float bottom = std::min(request.bottom(), current.bottom());
    const float right = std::max(request.right(), current.right());
    const float top = std::max(request.top(), current.top());
    return {{left, bottom}, {right - left, top - bottom}};
}

} // namespace kestrune::play_scene
