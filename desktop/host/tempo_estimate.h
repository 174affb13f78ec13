#pragma once

#include <complex>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kestrune::desktop {

/// A steady beat: one at `firstBeat + k × 60 / bpm` seconds for every whole k.
struct Tempo {
    double bpm = 0;
    double firstBeat = 0; ///< seconds from the start, less than one beat
};

/// The tempo of a piece in one steady tempo, measured over the whole of it, and where its beats fall. It is the tempo
/// at which half beats land on the quickest steady notes, doubled or halved into `tempoBand`, so that the rows of a
/// chart follow the music. Nothing for silence, for sound without a beat, or for a piece too short to tell.
std::optional<Tempo> estimateTempo(std::span<const float> mono, int sampleRate);

/// `estimateTempo` of a piece that is handed over a piece at a time: it keeps a few values for each window of
/// spectrum, not the samples, so that an hour of music measures in a few megabytes.
class TempoMeter {
public:
    explicit TempoMeter(int sampleRate);
    /// The next samples, both channels mixed.
    void add(std::span<const float> mono);
    /// Of everything added so far.
    std::optional<Tempo> result() const;

private:
    void addSpectrum(std::size_t first);

    int mSampleRate;
    int mStep;    ///< samples averaged into one
    double mRate; ///< Hz, of the averaged samples
    std::size_t mSize = 16;
    std::int64_t mSamples = 0; ///< added
    bool mHeard = false;       ///< louder than silence somewhere
    float mPartSum = 0;
    int mPartCount = 0;
    std::vector<float> mSlowed; ///< averaged samples not yet past every window they fall in
    std::vector<float> mWindow, mLevel, mPrevious, mFlux;
    std::vector<std::complex<float>> mSpectrum;
};

/// Beats a minute: the lowest that `estimateTempo` answers, and the highest is twice it, left out.
inline constexpr double tempoBand = 80;

} // namespace kestrune::desktop
