#include "bench/target.h"
#include "desktop/host/music_cache.h"
#include "desktop/host/tempo_estimate.h"
#include "engine/audio/sound_reader.h"
#include "engine/io/files.h"
#include "tests/desktop/baked_tempos.h"
#include "tools/drive/driver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace kestrune {
namespace {

struct Measures {
    int songs = 0;
    int hits = 0; ///< within a thousandth of the listed tempo, its double or its half
    double musicSeconds = 0;
    double estimateSeconds = 0; ///< measuring alone
    double loadSeconds = 0;     ///< reading, measuring and writing the cache, for the first song
};

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// In a process of its own, since the catalogue comes with the game's singletons.
Measures measureShippedSongs()
{
    Measures measures;
    int channel[2];
    if (pipe(channel) != 0) return measures;
    if (fork() == 0) {
        const Driver game({.emptyScene = true});
        for (const BakedTempo& song : bakedSteadySongs()) {
            const std::shared_ptr<SoundReader> music = SoundReader::open(song.music);
            if (!music) continue;
            const std::vector<float> mono = desktop::monoSamples(*music);
            std::optional<desktop::Tempo> tempo;
            measures.estimateSeconds += secondsOf([&] { tempo = desktop::estimateTempo(mono, music->sampleRate()); });
            measures.musicSeconds += music->duration();
            measures.hits += tempo && isListedTempo(tempo->bpm, song.bpm);
            if (measures.songs++ == 0)
                measures.loadSeconds = secondsOf(
                    [&] { desktop::cacheSongOnTheBeat(song.music, files::writablePath() + "musicCache.mp3"); });
        }
        (void)!write(channel[1], &measures, sizeof measures);
        _exit(0);
    }
    (void)!read(channel[0], &measures, sizeof measures);
    wait(nullptr);
    close(channel[0]);
    close(channel[1]);
    return measures;
}

/// The tempo of every shipped song of one steady tempo, and the time it takes as a share of the music's length.
void tempoOfTheShippedSongs(benchmark::State& state)
{
    Measures measures;
    for (auto _ : state) {
        measures = measureShippedSongs();
        state.SetIterationTime(measures.estimateSeconds);
    }
    if (measures.songs == 0) return state.SkipWithError("no songs");
    state.counters["songs"] = measures.songs;
    state.counters["hit %"] = 100.0 * measures.hits / measures.songs;
    state.counters["time % of length"] = 100 * measures.estimateSeconds / measures.musicSeconds;
    state.counters["load s, first song"] = measures.loadSeconds;
    showTarget(state, "hit % at least 90, time % of length under 1");
}
BENCHMARK(tempoOfTheShippedSongs)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrune
