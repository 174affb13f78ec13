#pragma once

#include <string>
#include <vector>

namespace kestrune {
class SoundReader;
}

namespace kestrune::desktop {

/// The whole sound, both channels mixed.
std::vector<float> monoSamples(SoundReader& sound);

/// Measures the tempo of a music file (mp3, ogg, flac or wav, told by its bytes) and writes it to `cache` as mp3,
/// less its start up to the first beat, so that beats fall on whole beats from the start. Answers the tempo in beats a
/// minute, or 0 when the file cannot be read or has no steady beat; `cache` is then left as it was.
float cacheSongOnTheBeat(const std::string& source, const std::string& cache);

} // namespace kestrune::desktop
