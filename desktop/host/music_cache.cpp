/*
 * Turns a song into an mp3 that begins on its first beat, and answers its tempo. The sound is gone
 * through twice: mixed to mono for the tempo meter, then in stereo from the first beat for the
 * encoder. Both passes look at the stop token between pieces, so a stop takes effect within about
 * one piece.
 */
#include "desktop/host/music_cache.h"

#include "desktop/host/tempo_estimate.h"
#include "engine/audio/sound_reader.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

#include <sndfile.h>

#include <cmath>
#include <vector>

namespace kestrune::desktop {
namespace {

constexpr int highestMp3Rate = 48000; ///< Hz; quicker sound is halved in rate
constexpr double compression = 0.5;   ///< from 0, the best, to 1
constexpr std::int64_t chunkFrames = 8192;

std::function<void()>& beforeMeasuring()
{
    static std::function<void()> hook;
    return hook;
}

/// Up to `chunkFrames` frames of mixed channels from `at` on, fewer at the sound's real end.
void readMono(SoundReader& sound, std::int64_t at, std::vector<float>& mono)
{
    mono.clear();
    for (std::int64_t i = at; i < at + chunkFrames && i < sound.frameCount(); ++i) {
        const SoundFrame frame = sound.frame(i);
        // The count is asked for again because reading a frame may lower it; a frame past the new
        // end is dropped.
        if (i < sound.frameCount()) mono.push_back((frame[0] + frame[1]) / 2);
    }
}

/// The sound from `first` on, in stereo, at `step` times fewer frames.
bool writeMp3(SoundReader& sound, std::int64_t first, int step, const std::string& path, const std::stop_token& stop)
{
    SF_INFO info{
        .samplerate = sound.sampleRate() / step, .channels = 2, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    double level = compression;
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    std::vector<float> samples;
    bool written = true;
    // The inner loops move `at` on by `step` for each frame written, so at step 2 one piece uses
    // up 16384 source frames.
    for (std::int64_t at = first; at < sound.frameCount() && written && !stop.stop_requested();) {
        samples.clear();
        for (std::int64_t n = 0; n < chunkFrames && at < sound.frameCount(); ++n) {
            SoundFrame sum{};
            for (int i = 0; i < step; ++i, ++at) {
                const SoundFrame frame = sound.frame(at);
                // Averages the frames that become one: at step 2, 0.2 and 0.6 give 0.4.
                sum = {sum[0] + frame[0] / step, sum[1] + frame[1] / step};
            }
            samples.insert(samples.end(), sum.begin(), sum.end());
        }
        const auto frames = static_cast<sf_count_t>(samples.size() / 2);
        written = sf_writef_float(file, samples.data(), frames) == frames;
    }
    // Closing comes first so that the handle is freed even after a failed write or a stop.
    return sf_close(file) == 0 && written && !stop.stop_requested();
}

} // namespace

std::vector<float> monoSamples(SoundReader& sound)
{
    std::vector<float> mono, piece;
    for (std::int64_t at = 0; at < sound.frameCount(); at += chunkFrames) {
        readMono(sound, at, piece);
        mono.insert(mono.end(), piece.begin(), piece.end());
    }
    return mono;
}

float cacheSongOnTheBeat(const std::string& source, const std::string& cache, std::stop_token stop)
{
    if (beforeMeasuring()) beforeMeasuring()();
    const std::shared_ptr<SoundReader> sound = files::exists(source) ? SoundReader::open(source) : nullptr;
    if (!sound) return 0;
    TempoMeter meter(sound->sampleRate());
    std::vector<float> piece;
    for (std::int64_t at = 0; at < sound->frameCount() && !stop.stop_requested(); at += chunkFrames) {
        readMono(*sound, at, piece);
        meter.add(piece);
    }
    // A stopped pass has measured only part of the song, so its result is not asked for.
    if (stop.stop_requested()) return 0;
    const std::optional<Tempo> tempo = meter.result();
    if (!tempo) {
        logWarning("no steady beat in {}", source);
        return 0;
    }
    const int step = sound->sampleRate() > highestMp3Rate ? 2 : 1;
    // Seconds to frames: a first beat at 0.5 s in 44100 Hz sound is frame 22050.
    const auto first = static_cast<std::int64_t>(std::llround(tempo->firstBeat * sound->sampleRate()));
    // Written beside the cache and renamed only when complete, so a failed or stopped run leaves
    // the old cache whole.
    const std::string partial = cache + ".part";
    if (!writeMp3(*sound, first, step, partial, stop) || !files::rename(partial, cache)) {
        files::remove(partial);
        if (!stop.stop_requested()) logWarning("{} cannot be written", cache);
        return 0;
    }
    return static_cast<float>(tempo->bpm);
}

void setBeforeMeasuring(std::function<void()> hook)
{
    beforeMeasuring() = std::move(hook);
}

} // namespace kestrune::desktop
