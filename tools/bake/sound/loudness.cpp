/*
 * Measures the loudness of stereo samples in one pass and two gates. Each channel runs through its
 * own weighting filters, the squares of both are summed and averaged over hops of 100 ms, and four
 * hops in a row make a block. The first gate drops blocks near silence, and the mean of the rest
 * sets the second gate. Means are taken of squares, and only the comparisons and the result are in
 * LUFS.
 */
#include "tools/bake/sound/loudness.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace kestrune::bake {
namespace {

/// One second-order filter section, in transposed direct form II.
class Section {
public:
    // Dividing by a0 here spares the filter a division for each sample.
    Section(double b0, double b1, double b2, double a0, double a1, double a2)
        : mB0(b0 / a0), mB1(b1 / a0), mB2(b2 / a0), mA1(a1 / a0), mA2(a2 / a0)
    {}

    double operator()(double x)
    {
        const double y = mB0 * x + mState1;
        // The order matters: the first state needs the second one from the previous sample, so the
        // second is updated last.
        mState1 = mB1 * x - mA1 * y + mState2;
        mState2 = mB2 * x - mA2 * y;
        return y;
    }

private:
    double mB0, mB1, mB2, mA1, mA2;
    double mState1 = 0;
    double mState2 = 0;
};

/// The two stages of the standard weighting: the head's lift of the treble, then a cut of the lowest bass.
struct Weighting {
    explicit Weighting(int sampleRate) : shelf(shelfAt(sampleRate)), highPass(highPassAt(sampleRate)) {}

    double operator()(double x) { return highPass(shelf(x)); }

    static Section shelfAt(int sampleRate)
    {
        constexpr double frequency = 1681.974450955533;
        constexpr double gain = 3.999843853973347; // dB
        constexpr double q = 0.7071752369554196;
        // The tangent makes up for the way a digital filter bends the frequency scale, so the
        // corner lies at the intended frequency at each sample rate.
        const double k = std::tan(std::numbers::pi * frequency / sampleRate);
        const double high = std::pow(10, gain / 20);
        const double band = std::pow(high, 0.4996667741545416);
        return {high + band * k / q + k * k, 2 * (k * k - high), high - band * k / q + k * k,
                1 + k / q + k * k,           2 * (k * k - 1),    1 - k / q + k * k};
    }

    static Section highPassAt(int sampleRate)
    {
        constexpr double frequency = 38.13547087602444;
        constexpr double q = 0.5003270373238773;
        const double k = std::tan(std::numbers::pi * frequency / sampleRate);
        // The first three numbers add up to 0, so a constant offset in the samples is filtered out
        // and does not count as loudness.
        return {1, -2, 1, 1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k};
    }

    Section shelf;
    Section highPass;
};

double lufsOf(double meanSquare)
{
    // The tiny addend keeps the logarithm finite: a mean of 0 gives about -200.7.
    return -0.691 + 10 * std::log10(meanSquare + 1e-20);
}

/// The mean of the blocks louder than `threshold`.
double gatedMean(const std::vector<double>& blocks, double threshold)
{
    double sum = 0;
    int count = 0;
    for (const double block : blocks) {
        if (lufsOf(block) <= threshold) continue;
        sum += block;
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}

} // namespace

double loudnessOf(std::span<const float> samples, int sampleRate)
{
    // Blocks of 400 ms that overlap by three quarters.
    const size_t frames = samples.size() / 2;
    const size_t hop = static_cast<size_t>(sampleRate) / 10;
    std::vector<double> hops;
    // The filters remember earlier samples, so the channels cannot share one, and each must see
    // every sample in order.
    Weighting left(sampleRate);
    Weighting right(sampleRate);
    double sum = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        sum += std::pow(left(samples[2 * frame]), 2) + std::pow(right(samples[2 * frame + 1]), 2);
        // At 44100 Hz a hop is 4410 frames. The exchange starts the next sum at 0, and frames
        // after the last full hop are left out.
        if ((frame + 1) % hop == 0) hops.push_back(std::exchange(sum, 0) / hop);
    }
    std::vector<double> blocks;
    // Starts at the fourth hop, the first with three before it. Sound shorter than 400 ms yields
    // no block and so measures about -200.7.
    for (size_t index = 3; index < hops.size(); ++index)
        blocks.push_back((hops[index - 3] + hops[index - 2] + hops[index - 1] + hops[index]) / 4);

    constexpr double silence = -70;
    constexpr double quietBelowTheRest = 10;
    // If the blocks above -70 average -20, those at -30 or below are dropped, so quiet passages do
    // not pull the result down.
    return lufsOf(gatedMean(blocks, lufsOf(gatedMean(blocks, silence)) - quietBelowTheRest));
}

} // namespace kestrune::bake
