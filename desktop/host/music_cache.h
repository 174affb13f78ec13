#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace kestrune {
class SoundReader;
}

namespace kestrune::desktop {

/// The whole sound, both channels mixed, as far as it really goes.
std::vector<float> monoSamples(SoundReader& sound);

/// Measures the tempo of a music file (mp3, ogg, flac or wav, told by its bytes) and writes it to `cache` as mp3,
/// less its start up to the first beat, so that beats fall on whole beats from the start. Answers the tempo in beats a
/// minute, or 0 when the file cannot be read, has no steady beat or `stop` was asked for; `cache` is then left as it
/// was. The file is read a piece at a time: an hour of music takes no more memory than a minute.
float cacheSongOnTheBeat(const std::string& source, const std::string& cache, std::stop_token stop = {});

/// Called at the start of each `cacheSongOnTheBeat`, on the thread that measures, so that a test can hold the measuring
/// there and see what goes on meanwhile. Empty for none; set it while nothing is being measured.
void setBeforeMeasuring(std::function<void()> hook);

} // namespace kestrune::desktop
