/*
 * Plans the jobs that turn ABC sources into game assets. A song's job reads the tune, performs it
 * and returns a chart, the music and a preview, while an effect's job returns one MP3. The song
 * list is a further job over all the songs together, planned only if order.txt agrees with the
 * sources. Faults found while planning go to the plan's problems, and those found while baking go
 * to the problems handed to the job.
 */
#include "tools/bake/sound/plan_sound.h"

#include "tools/bake/core/files.h"
#include "tools/bake/core/text.h"
#include "tools/bake/sound/charts.h"
#include "tools/bake/sound/song_list.h"
#include "tools/bake/sound/synth.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrune::bake {
namespace {

using Files = std::vector<std::string>;
using SourcesByName = std::map<std::string, AbcSource>;

constexpr std::string_view abcSuffix = ".abc";
constexpr double previewSeconds = 12;
constexpr double previewLeadSeconds = 0.03;

std::vector<AbcSource> tunesIn(const std::string& file, Problems& problems)
{
    return splitTunes(file, readFile(file).value_or(""), problems);
}

// An empty arrangement ends here without a message of its own; only a failed synthesis is reported
// at this point.
std::optional<Audio> perform(const Tune& tune, const AbcSource& source, Problems& problems)
{
    const std::vector<Voice> voices = arrange(tune, source, problems);
    if (voices.empty()) return std::nullopt;
    auto audio = synthesize(voices);
    if (audio)
        trimTail(*audio);
    else
        problems.add({soundFontPath}, "cannot be loaded (package fluid-soundfont-gm)");
    return audio;
}

// A failure gives an empty string as well as a problem, so the caller's list of files keeps its
// length and order.
std::string mp3Of(const Audio& audio, const AbcSource& source, Problems& problems)
{
    const auto bytes = encodeMp3(audio);
    if (!bytes) problems.add(source.start, "libsndfile could not encode an MP3");
    return bytes.value_or("");
}

// The files must come back in the order in which planSongs lists the outputs: chart, music,
// preview and, if the listing names one, the clip.
Files bakeSong(const AbcSource& source, const std::string& scratchDir, Problems& problems)
{
    const auto song = readSong(source, scratchDir, problems);
    auto music = song ? perform(song->tune, source, problems) : std::nullopt;
    if (!music) return {};
    // Loudness is evened before the excerpt is cut, so the preview is taken from the evened music.
    evenLoudness(*music);
    // readTune refuses a tune without melody notes, so there is a first one. If it sounds at 2 s,
    // the preview is cut from 1.97 s, which keeps its attack whole.
    const double melodyStart = song->tune.secondsAt(song->tune.melody.front().start);
    const Audio preview = excerpt(*music, melodyStart - previewLeadSeconds, previewSeconds);
    Files files{song->listing.format == ChartFormat::Classic ? classicChart(*song) : newFormatChart(*song),
                mp3Of(*music, source, problems), mp3Of(preview, source, problems)};
    // The clip has the same bytes as the preview.
    if (!song->listing.clip.empty()) files.push_back(files.back());
    return files;
}

Files bakeEffect(const AbcSource& source, const std::string& scratchDir, Problems& problems)
{
    // Without the field the level is -8. Text that is not a number becomes 0, which is above -3
    // and so is reported by the next line.
    const double level = numberFrom(source.field("level", "-8")).value_or(0);
    if (level > -3) problems.add(source.placeOf("level"), "a level is a number of dB, -3 or lower");
    const auto tune = readTune(source, scratchDir, problems);
    auto audio = tune ? perform(*tune, source, problems) : std::nullopt;
    if (!audio) return {};
    setPeak(*audio, static_cast<float>(level));
    return {mp3Of(*audio, source, problems)};
}

// The job runs later, so the lambda holds its own copies of the source and the scratch directory.
// The fingerprint is made from the tune's text alone.
Job tuneJob(const Plan& plan, const AbcSource& source, Files outputs, decltype(bakeSong)* bake, double cost)
{
    const auto make = [=, scratchDir = plan.settings.workDir()](Problems& problems) {
        return bake(source, scratchDir, problems);
    };
    return {source.start, std::move(outputs), fingerprint({source.text}), make, cost};
}

void planEffects(Plan& plan)
{
    const std::string folder = plan.settings.contentDir + "/sounds/";
    for (const std::string& file : filesBelow(folder, abcSuffix)) {
        // The T: field of an effect is its output path below assets/.
        for (const AbcSource& source : tunesIn(folder + file, plan.problems))
            plan.add(tuneJob(plan, source, {"assets/" + source.field("T")}, bakeEffect, 0.1));
    }
}

// Keys are paths below the folder without the suffix, so "moon.abc" becomes "moon", the name by
// which order.txt refers to it. If a file holds several tunes, the first is kept and the second is
// reported.
SourcesByName songSources(const std::string& folder, Problems& problems)
{
    SourcesByName sources;
    for (const std::string& file : filesBelow(folder, abcSuffix)) {
        const auto tunes = tunesIn(folder + file, problems);
        if (tunes.size() > 1) problems.add(tunes[1].start, "a song's file holds one tune");
        if (!tunes.empty()) sources[file.substr(0, file.size() - abcSuffix.size())] = tunes.front();
    }
    return sources;
}

/// Every song must be in the list once, and no two rows may share an id, which is the key of the player's record.
void checkOrder(const std::vector<ListEntry>& entries, const SourcesByName& sources, Problems& problems)
{
    std::set<std::string> ids;
    for (const ListEntry& entry : entries) {
        const bool isSong = entry.kind == ListEntry::Kind::Song;
        // This must come before sources.at below, which throws for an unknown name.
        if (isSong && !sources.contains(entry.name)) {
            problems.add(entry.place, "there is no " + entry.name + ".abc");
            continue;
        }
        // A song's id is its X: field, while other rows carry theirs in order.txt. Both are
        // compared as text in one set, so a song and a scene cannot share one.
        const std::string id = isSong ? sources.at(entry.name).field("X") : std::to_string(entry.id);
        if (!ids.insert(id).second) problems.add(entry.place, "id " + id + " is listed twice");
    }
    for (const auto& [name, source] : sources)
        if (std::ranges::count(entries, name, &ListEntry::name) == 0) problems.add(source.start, "is not in order.txt");
}

void planSongList(Plan& plan, const std::string& file, const SourcesByName& sources)
{
    const std::string order = readFile(file).value_or("");
    // Problems are gathered apart from the plan's own, so that only faults in the order, not
    // earlier ones in the songs, stop the list from being planned.
    Problems found;
    const std::vector<ListEntry> entries = readOrder(file, order, found);
    checkOrder(entries, sources, found);
    plan.problems.add(found);
    if (!found.empty()) return;

    // The list draws on the order and on every song, so a change to any of their names or texts
    // must change the fingerprint.
    std::string inputs = order;
    for (const auto& [name, source] : sources)
        inputs += name + source.text;
    const auto make = [=, scratchDir = plan.settings.workDir()](Problems& problems) {
        std::map<std::string, Song> songs;
        for (const auto& [name, source] : sources)
            if (auto song = readSong(source, scratchDir, problems)) songs[name] = std::move(*song);
        // songListCsv looks up each listed song with at(), so it may run only when every source
        // was read.
        return songs.size() == sources.size() ? Files{songListCsv(entries, songs)} : Files{};
    };
    plan.add({{file}, {"assets/data/song_list.csv"}, fingerprint({inputs}), make, 0.5});
    plan.addFile({file}, "assets/data/sort_list.csv", genreListCsv());
    // The game seeks early in the songs of this table. Ours seek exactly.
    plan.addFile({file}, "assets/data/vbrSongId.csv", "id\n");
}

void planSongs(Plan& plan)
{
    const std::string folder = plan.settings.contentDir + "/songs/";
    const SourcesByName sources = songSources(folder, plan.problems);
    for (const auto& [name, source] : sources) {
        const Listing listing = readListing(source, plan.problems);
        // The order must match that of the files returned by bakeSong.
        Files outputs{listing.chartPath(), listing.musicPath(), listing.previewPath()};
        if (!listing.clip.empty()) outputs.push_back("assets/" + listing.clip);
        plan.add(tuneJob(plan, source, outputs, bakeSong, 2));
    }
    if (!sources.empty()) planSongList(plan, folder + "order.txt", sources);
}

} // namespace

void planSound(Plan& plan)
{
    planSongs(plan);
    planEffects(plan);
}

} // namespace kestrune::bake
