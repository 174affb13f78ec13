/*
 * Runs a race for notes between the player and invented rivals. Starting one draws names and
 * countries, saves the racers and stamps the time; later calls load them, add points, sort them
 * and save them again. The saved index is therefore the rank, and the player is recognised by the
 * reserved name. The file also renews the note songs once a day.
 */
#include "game/state/game_data.h"

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "game/songs/song_record_manager.h"
#include "game/state/calendar.h"
#include "game/state/csv_helper.h"
#include "game/state/saturate.h"
#include "game/state/text.h"

#include <array>

namespace kestrune {
namespace {

constexpr int secondsBetweenRaces = 4 * secondsPerHour;
constexpr int rivalsRunSeconds = secondsPerHour;
constexpr int playerRunsSeconds = 480;
constexpr int slowestPointsPerMinute = 50;
constexpr int fastestPointsPerMinute = 100;

constexpr char rivalCountries[] =
    "AD AE AF AG AL AM AO AR AT AU AZ BA BB BD BE BF BG BH BI BJ BL BN BO BR BS BT BW BY BZ CA CD CF CG CH "
    "CI CK CL CM CN CNMI CO CR CS CU CV CY CZ DE DJ DK DM DO DZ EC EE EG ER ES ET FI FJ FM FR GA GB GD GE GH "
    "GM GN GQ GR GT GW GY HK HN HR HT HU ID IE IL IN IQ IR IS IT JM JO JP KE KG KH KI KM KN KP KR KW KZ LA "
    "LB LC LI LK LR LS LT LU LV LY MA MC MD ME MG MH MK ML MM MN MO MR MT MU MV MW MX MY MZ NA NE NG NI NL "
    "NO NP NR NU NZ OM PA PE PH PK PL PT PW PY QA RO RU RW SA SB SC SD SE SG SI SK SL SM SN SO SR SS ST SV "
    "SY SZ TD TG TH TJ TM TN TO TP TR TT TV TW TZ UA UG US UY UZ VA VC VE VN VU WS YE ZA ZM ZW";

using Racers = std::array<NoteRaceItem, GameData::racerCount>;

// Returns copies, so changed scores are lost unless they go back through rankAndSave.
Racers loadRacers()
{
    Racers racers;
    for (int index = 0; index < GameData::racerCount; ++index)
        racers[index] = gameData().getNoteRaceFromIndex(index);
    return racers;
}

/// Racers with equal scores keep their order.
void rankAndSave(Racers racers)
{
    std::ranges::stable_sort(racers, std::greater{}, &NoteRaceItem::score);
    // Name, country and score are moved together under the new index; writing just the scores
    // would give them to the wrong racers.
    for (int index = 0; index < GameData::racerCount; ++index) {
        key::racerName.write(index, racers[index].name);
        key::racerCountry.write(index, racers[index].country);
        key::racerScore.write(index, racers[index].score);
    }
}

/// Never the player's own.
std::vector<std::string> rivalNames()
{
    GCCsvHelper table;
    table.openAndResolveFile("data/name.csv");
    std::vector<std::string> names;
    for (int row = 1; row < table.rowCount(); ++row) {
        const std::string& name = table.getData(row, 1);
        // The player's name is left out because the score functions tell the player from the
        // rivals by name alone.
        if (!name.empty() && name != GameData::myRacerName) names.push_back(name);
    }
    return names;
}

std::string drawFrom(std::vector<std::string>& pool)
{
    // The pool must not be empty, or the range for the random number would end at -1. The drawn
    // entry is removed, so it cannot be drawn twice.
    const auto drawn = pool.begin() + randomInt(0, static_cast<int>(pool.size()) - 1);
    std::string value = std::move(*drawn);
    pool.erase(drawn);
    return value;
}

} // namespace

bool GameData::checkNoteRaceInside() const
{
    const int start = getNoteRaceTime();
    // A start of 0 means there was no race yet. Otherwise more than four hours must have passed
    // and the hour must fit: after a race begun at 10:00, the next can start at 18:00, since 14:00
    // lies outside both periods.
    return (start == 0 || nowSeconds() - start > secondsBetweenRaces) && checkNoteRaceTimeInside();
}

bool GameData::checkNoteRaceTimeInside() const
{
    const int hour = localTime().tm_hour;
    // Whole hours are compared, so 13:59 and 21:59 still count.
    return (hour >= 10 && hour <= 13) || (hour >= 18 && hour <= 21);
}

void GameData::initNoteRaceInfo()
{
    std::vector<std::string> names = rivalNames();
    // Leaves before anything is saved, as drawing a name for every racer would run the pool dry.
    if (names.size() < racerCount) return;
    std::vector<std::string> countries = split(rivalCountries, " ");
    Racers racers;
    for (NoteRaceItem& racer : racers) {
        racer.name = drawFrom(names);
        racer.country = drawFrom(countries);
    }
    // Replaces the first drawn rival, so the number of racers stays the same.
    racers.front() = {.country = getCountryID(), .name = myRacerName};
    rankAndSave(racers);

    const int now = deviceTime();
    setNoteRaceTime(now);
    // Both stamps start equal, so the rivals' first points count from the start of the race.
    setNoteRaceAddTime(now);
    setNoteRaceShow(true);
    setNoteRaceTimeStart(true);
}

void GameData::addScoreNoteRace()
{
    // Rivals score for one hour at most. If points were last added at minute 55 and it is now
    // minute 70, the end is minute 60 and 5 minutes count, worth 250 to 500 points. The stamp then
    // lies past the end, so later calls add nothing.
    const std::int64_t until = std::min(nowSeconds(), std::int64_t{getNoteRaceTime()} + rivalsRunSeconds);
    const std::int64_t minutes = (until - getNoteRaceAddTime()) / secondsPerMinute;
    // The stamp is not moved here, so calls less than a minute apart still add up to a full one.
    if (minutes < 1) return;
    setNoteRaceAddTime(deviceTime());

    Racers racers = loadRacers();
    for (NoteRaceItem& racer : racers) {
        if (racer.name == myRacerName) continue;
        // The rate is drawn once per rival and call and holds for all the minutes being added.
        racer.score = saturate(racer.score + minutes * randomInt(slowestPointsPerMinute, fastestPointsPerMinute));
    }
    rankAndSave(racers);
}

void GameData::addMyScoreNoteRace(int points)
{
    // The player's points count for the first 480 seconds after the start, far less than the
    // rivals' hour.
    if (getNoteRaceTime() == 0 || nowSeconds() - getNoteRaceTime() > playerRunsSeconds) return;
    Racers racers = loadRacers();
    const auto me = std::ranges::find(racers, std::string_view(myRacerName), &NoteRaceItem::name);
    if (me != racers.end()) me->score = saturatingAdd(me->score, points);
    rankAndSave(racers);
}

void GameData::sortNoteRaceInfo()
{
    rankAndSave(loadRacers());
}

NoteRaceItem GameData::getNoteRaceFromIndex(int index) const
{
    return {key::racerCountry.read(index), key::racerName.read(index), key::racerScore.read(index)};
}

void GameData::setNoteTimeCache()
{
    // Stores midnight rather than the present moment, so the renewal falls at the change of day
    // and not 24 hours after the last visit.
    key::noteTimeCache.write(lastMidnight());
    SongRecordManager::getInstance()->resetNoteSong();
}

void GameData::checkNoteTimeCache()
{
    const std::int64_t stamp = getNoteTimeCache();
    // A stamp of 0 means that none was set yet, which also calls for a renewal.
    if (stamp == 0 || lastMidnight() - stamp >= secondsPerDay) setNoteTimeCache();
}

} // namespace kestrune
