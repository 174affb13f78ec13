/*
 * Encodes stereo float audio as an MP3 inside an anonymous memory file and returns its bytes;
 * empty audio, or a failure to open, write or read, gives nullopt.
 */
#include "tools/bake/sound/audio.h"

#include <mutex>
#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

namespace kestrune::bake {
namespace {

/// From 0, the best, to 1. This gives about 110 kbit/s.
constexpr double compression = 0.5;

SNDFILE* openMp3(int descriptor)
{
    // The library keeps its last error, and the encoder its tables, in globals.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    SF_INFO info{.samplerate = sampleRate, .channels = 2, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    // SF_FALSE leaves the descriptor open after sf_close, because encodeMp3 still reads the result
    // through it.
    SNDFILE* file = sf_open_fd(descriptor, SFM_WRITE, &info, SF_FALSE);
    double level = compression;
    if (file) sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    return file;
}

} // namespace

std::optional<std::string> encodeMp3(const Audio& audio)
{
    const int descriptor = memfd_create("mp3", MFD_CLOEXEC);
    std::optional<std::string> result;
    if (SNDFILE* file = audio.empty() ? nullptr : openMp3(descriptor)) {
        // The samples go in as interleaved floats, so an element of Audio must be exactly left
        // followed by right.
        const bool isWritten = sf_writef_float(file, &audio.front().left, audio.size()) == std::ssize(audio);
        sf_close(file);
        // The size is taken after sf_close, which writes out what the encoder still holds.
        std::string bytes(lseek(descriptor, 0, SEEK_END), '\0');
        if (isWritten && pread(descriptor, bytes.data(), bytes.size(), 0) == std::ssize(bytes)) result = bytes;
    }
    close(descriptor);
    return result;
}

} // namespace kestrune::bake
