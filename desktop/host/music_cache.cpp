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

/// The sound from `first` on, in stereo, at `step` times fewer frames.
bool writeMp3(SoundReader& sound, std::int64_t first, int step, const std::string& path)
{
    SF_INFO info{
        .samplerate = sound.sampleRate() / step, .channels = 2, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    double level = compression;
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    std::vector<float> samples;
    bool written = true;
    for (std::int64_t at = first; at < sound.frameCount() && written;) {
        samples.clear();
        for (std::int64_t n = 0; n < chunkFrames && at < sound.frameCount(); ++n) {
            SoundFrame sum{};
            for (int i = 0; i < step; ++i, ++at) {
                const SoundFrame frame = sound.frame(at);
                sum = {sum[0] + frame[0] / step, sum[1] + frame[1] / step};
            }
            samples.insert(samples.end(), sum.begin(), sum.end());
        }
        const auto frames = static_cast<sf_count_t>(samples.size() / 2);
        written = sf_writef_float(file, samples.data(), frames) == frames;
    }
    return sf_close(file) == 0 && written;
}

} // namespace

std::vector<float> monoSamples(SoundReader& sound)
{
    std::vector<float> mono(static_cast<std::size_t>(sound.frameCount()));
    for (std::int64_t i = 0; i < sound.frameCount(); ++i) {
        const SoundFrame frame = sound.frame(i);
        mono[i] = (frame[0] + frame[1]) / 2;
    }
    return mono;
}

float cacheSongOnTheBeat(const std::string& source, const std::string& cache)
{
    const std::shared_ptr<SoundReader> sound = files::exists(source) ? SoundReader::open(source) : nullptr;
    if (!sound) return 0;
    const std::optional<Tempo> tempo = estimateTempo(monoSamples(*sound), sound->sampleRate());
    if (!tempo) {
        logWarning("no steady beat in {}", source);
        return 0;
    }
    const int step = sound->sampleRate() > highestMp3Rate ? 2 : 1;
    const auto first = static_cast<std::int64_t>(std::llround(tempo->firstBeat * sound->sampleRate()));
    const std::string partial = cache + ".part";
    if (!writeMp3(*sound, first, step, partial) || !files::rename(partial, cache)) {
        files::remove(partial);
        logWarning("{} cannot be written", cache);
        return 0;
    }
    return static_cast<float>(tempo->bpm);
}

} // namespace kestrune::desktop
