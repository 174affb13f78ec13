/*
 * Fills a song with chapters, either from a classic chart file or at random. ChartReader goes down
 * from chapters to periods, tracks and tokens, and gives the song its new chapters only once all
 * of them have passed the checks. Both ways turn a note's duration units into seconds and rows
 * with the same two helpers. The song's tempo must be set beforehand, because the times are worked
 * out from it and not from the chapter's bpm.
 */
#include "game/songs/classic_chart.h"

#include "engine/core/random.h"
#include "engine/io/json.h"
#include "game/songs/chart_limits.h"
#include "game/state/base64.h"
#include "game/state/text.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

// A "[K]" note has 16 units; with 32 units to a beat and a tempo of 120 it lasts 16 * 60 / (120 *
// 32) = 0.25 s. A negative result becomes 0.
float playTimeOf(const SongNoteModel& note, float tempo, float baseBeats)
{
    return std::max(0.f, static_cast<float>(note.getNoteBeats()) * 60 / (tempo * baseBeats));
}

/// Held to the field: a row or rest of the chart is never longer than the longest row of any real one by far.
float tileLengthOf(const SongNoteModel& note, float baseBeats)
{
    const float rows = static_cast<float>(note.getNoteBeats()) * 2 / baseBeats;
    // A value that is not finite passes through unclamped so that readTrack can notice it; the
    // clamp would turn infinity into an ordinary 32 rows.
    return std::isfinite(rows) ? std::clamp(rows, 0.f, chart_limits::longestRows) : rows;
}

// Casting a float beyond the range of int is undefined, so a bpm of 5e12 is cut to 1,000,000,000
// first.
int truncated(float value)
{
    return static_cast<int>(std::clamp(value, -1e9f, 1e9f));
}

/// Builds the chapters aside, so that a chart that turns out to be unreadable, or beyond reason, changes nothing.
class ChartReader {
public:
    explicit ChartReader(SongModel& song) : mSong(song), mSpecialBlockIndex(song.getSpecialBlockIndex()) {}

    bool read(const Json& list)
    {
        std::vector<Ref<SongChapterModel>> chapters;
        for (const Json& entry : list.items())
            if (entry.isObject()) chapters.emplace_back(readChapter(entry));
        if (!mTimesAreFinite || mNoteCount > chart_limits::mostPieces) return false;
        mSong.chapters = std::move(chapters);
        mSong.setSpecialBlockIndex(mSpecialBlockIndex);
        return true;
    }

private:
    SongChapterModel* readChapter(const Json& entry)
    {
        auto* chapter = make<SongChapterModel>();
        chapter->setSong(&mSong);
        chapter->setBPM(truncated(entry["bpm"].asFloat()));
        chapter->setBaseBeats(entry["baseBeats"].asFloat());
        for (const Json& each : entry["periods"].items())
            if (each.isObject()) chapter->periods.emplace_back(readPeriod(each, *chapter));
        return chapter;
    }

    SongPeriodModel* readPeriod(const Json& entry, SongChapterModel& chapter)
    {
        auto* period = make<SongPeriodModel>();
        period->setChapterModel(&chapter);
        period->mainNotes = readTrack(entry["main"].asString(), *period);
        period->secondNotes = readTrack(entry["second"].asString(), *period);
        for (int index = 0; index < period->getMainLength(); ++index)
            period->mainNotes[index]->setTileIndex(index);
        findModeSwitch(*period);
        return period;
    }

    std::vector<Ref<SongNoteModel>> readTrack(const std::string& tokens, SongPeriodModel& period)
    {
        const float baseBeats = period.getChapterModel()->getBaseBeats();
        std::vector<Ref<SongNoteModel>> notes;
        for (const std::string& token : split(tokens, ",")) {
            if (token.empty()) continue;
            // The count passes the limit before the loop ends, and that is how read learns that
            // the chart is too large. Both tracks of every period add to the same count.
            if (++mNoteCount > chart_limits::mostPieces) break;
            SongNoteModel* note = notes.emplace_back(SongNoteModel::create(token));
            note->setPeriodModel(&period);
            note->setPlayTime(playTimeOf(*note, mSong.getBPM(), baseBeats));
            note->setTileLength(tileLengthOf(*note, baseBeats));
            // Tempo 0 needs its own test: a note without units then gives 0 / 0, which std::max in
            // playTimeOf turns into a harmless-looking 0.
            mTimesAreFinite &=
                mSong.getBPM() != 0 && std::isfinite(note->getPlayTime()) && std::isfinite(note->getTileLength());
        }
        return notes;
    }

    void findModeSwitch(const SongPeriodModel& period)
    {
        int position = 0;
        for (const auto& note : period.mainNotes) {
            const std::string& token = note->getNoteStr();
            // Counts the tiles of this period from 1, leaving out rests but not a bare "empty". In
            // "empty[K],c1[K],d[K]" the switch is at 2. The first "d" of a period ends the search,
            // and a later period that has one replaces the result.
            if (!token.starts_with("empty") || token == "empty") ++position;
            if (!token.starts_with('d')) continue;
            mSpecialBlockIndex = position;
            return;
        }
    }

    SongModel& mSong;
    int mSpecialBlockIndex;
    bool mTimesAreFinite = true;
    int mNoteCount = 0;
};

} // namespace

bool readClassicChart(SongModel& song, std::string_view fileText)
{
    const Json root = Json::parse(orvuParseData(fileText));
    // An object without a chapters array counts as read and leaves the song as it is.
    return root.isObject() && (!root["chapters"].isArray() || ChartReader(song).read(root["chapters"]));
}

int generateChart(SongModel& song, int seconds)
{
    constexpr float baseBeats = 32;
    constexpr int maxNotes = 2000;
    constexpr int longestRun = 4;
    // Each entry is equally likely to be drawn, so repeats act as weights: "c1[K]" comes up 6
    // times in 13.
    constexpr std::string_view pool[] = {"c1[K]",    "c1[K]",    "c1[K]", "c1[K]", "c1[K]",    "c1[K]", "empty[K]",
                                         "empty[K]", "empty[K]", "c1[J]", "c1[J]", "empty[J]", "b[K]"};

    auto* chapter = make<SongChapterModel>();
    chapter->setSong(&song);
    chapter->setBPM(truncated(song.getBPM()));
    chapter->setBaseBeats(baseBeats);
    SongPeriodModel* period = chapter->periods.emplace_back(make<SongPeriodModel>());
    period->setChapterModel(chapter);

    float elapsed = 0;
    const auto append = [&](std::string_view token) {
        SongNoteModel* note = SongNoteModel::create(std::string(token));
        note->setTileIndex(period->getMainLength());
        note->setTileLength(tileLengthOf(*note, baseBeats));
        period->mainNotes.emplace_back(note);
        elapsed += playTimeOf(*note, song.getBPM(), baseBeats);
    };
    for (const char* token : {"empty[I]", "c1[K]", "empty[K]"})
        append(token);

    int tiles = 0;
    // The note limit also ends the loop when the tempo is so high that elapsed hardly grows. The
    // three opening notes count towards both the time and the limit.
    for (int run = 0; elapsed < static_cast<float>(seconds) && period->getMainLength() < maxNotes;) {
        std::string_view token = pool[randomInt(0, std::size(pool) - 1)];
        // A fifth "c" tile in a row becomes a rest, which starts the run again at 0; so does a
        // drawn rest or "b".
        if (token.starts_with('c') && run == longestRun) token = "empty[K]";
        run = token.starts_with('c') ? run + 1 : 0;
        append(token);
        if (!token.starts_with("empty")) ++tiles;
    }

    song.chapters = {chapter};
    // Includes the rests and the three opening notes, unlike the answer, which counts only what
    // the loop drew.
    song.setTilesNum(period->getMainLength());
    song.setCurChapterIndex(0);
    return tiles;
}

} // namespace kestrune
