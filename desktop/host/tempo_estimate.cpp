#include "desktop/host/tempo_estimate.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <vector>

// Steps: an onset strength envelope (spectral flux of the log spectrum), candidate beat periods from its
// autocorrelation, a least-squares fit of each candidate's beat times to the onsets over the whole piece, then the
// division of the best fitting beat into halves or thirds down to the quickest steady notes.
namespace kestrune::desktop {
namespace {

constexpr double spectrumSeconds = 0.032;    ///< at most: the window of one spectrum
constexpr int lowestRate = 16000;            ///< Hz: sound is taken at its rate divided by a whole number, no lower
constexpr double detrendSeconds = 0.25;      ///< each way: onsets count above the local mean
constexpr double shortestBeatSeconds = 0.25; ///< candidate beats from the autocorrelation
constexpr double longestBeatSeconds = 2.0;
constexpr double shortestNoteSeconds = 0.09; ///< the division stops above this
constexpr int candidateCount = 8;
constexpr int firstFitBeats = 8;   ///< the fit starts on the loudest stretch this long, then grows
constexpr double reachShare = 0.1; ///< of a period: how far from its place a beat's onset is looked for
constexpr double steadyScore = 3;  ///< times the mean strength: the beat grid of music, not of noise
constexpr double heardShare = 0.2; ///< of the mean strength on the beats: a beat with an onset this strong is heard
constexpr double leastHeardBeats = 0.5; ///< share: music that falls silent for most of its length is broken
constexpr double divisionScore = 2.2;   ///< times the mean strength: notes between the beats are steady too
constexpr double quietest = 1e-4;       ///< amplitude: anything quieter throughout is silence
constexpr double shortestPiece = 4;     ///< seconds

using Complex = std::complex<float>;

/// In place; the size is a power of two.
void transform(std::vector<Complex>& values)
{
    const std::size_t size = values.size();
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const Complex turn = std::polar(1.0f, static_cast<float>(-2 * std::numbers::pi / length));
        for (std::size_t start = 0; start < size; start += length) {
            Complex factor = 1;
            for (std::size_t k = 0; k < length / 2; ++k, factor *= turn) {
                const Complex odd = values[start + k + length / 2] * factor;
                values[start + k + length / 2] = values[start + k] - odd;
                values[start + k] += odd;
            }
        }
    }
}

struct Envelope {
    std::vector<float> strength; ///< one value a hop, 0 or more
    double hopSeconds = 0;
    double startSeconds = 0; ///< the time of the first value: onsets show a hop after they reach the window's middle

    double at(double frame) const
    {
        const auto below = static_cast<std::ptrdiff_t>(std::floor(frame));
        if (below < 0 || below + 1 >= std::ssize(strength)) return 0;
        const double share = frame - below;
        return strength[below] * (1 - share) + strength[below + 1] * share;
    }
    /// The strongest value within a frame of the place.
    double near(double frame) const { return std::max({at(frame - 1), at(frame), at(frame + 1)}); }
    double mean() const { return std::accumulate(strength.begin(), strength.end(), 0.0) / std::ssize(strength); }
};

/// Positive changes of the flux, less their local mean.
Envelope detrended(const std::vector<float>& flux, double hopSeconds, double startSeconds)
{
    Envelope envelope{.hopSeconds = hopSeconds, .startSeconds = startSeconds};
    const auto reach = static_cast<std::ptrdiff_t>(detrendSeconds / envelope.hopSeconds);
    std::vector<double> sumUpTo(flux.size() + 1);
    std::partial_sum(flux.begin(), flux.end(), sumUpTo.begin() + 1);
    for (std::ptrdiff_t i = 0; i < std::ssize(flux); ++i) {
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, i - reach);
        const std::ptrdiff_t to = std::min(std::ssize(flux), i + reach + 1);
        const double localMean = (sumUpTo[to] - sumUpTo[from]) / static_cast<double>(to - from);
        envelope.strength.push_back(static_cast<float>(std::max(0.0, flux[i] - localMean)));
    }
    return envelope;
}

/// Periods in frames at which the envelope best resembles itself, the strongest first.
std::vector<double> candidatePeriods(const Envelope& envelope)
{
    const std::vector<float>& values = envelope.strength;
    const auto shortest = static_cast<std::ptrdiff_t>(shortestBeatSeconds / envelope.hopSeconds);
    const auto longest =
        std::min(std::ssize(values) / 4, static_cast<std::ptrdiff_t>(longestBeatSeconds / envelope.hopSeconds));
    std::vector<double> likeness(longest + 2);
    for (std::ptrdiff_t lag = shortest - 1; lag <= longest + 1 && lag < std::ssize(values); ++lag) {
        double sum = 0;
        for (std::ptrdiff_t i = 0; i + lag < std::ssize(values); ++i)
            sum += values[i] * values[i + lag];
        likeness[lag] = sum / static_cast<double>(std::ssize(values) - lag);
    }
    std::vector<std::pair<double, double>> peaks; // likeness, period
    for (std::ptrdiff_t lag = shortest; lag <= longest; ++lag) {
        const double before = likeness[lag - 1], here = likeness[lag], after = likeness[lag + 1];
        if (here <= before || here < after) continue;
        const double bend = before - 2 * here + after;
        peaks.emplace_back(here, static_cast<double>(lag) + (bend < 0 ? 0.5 * (before - after) / bend : 0));
    }
    std::ranges::sort(peaks, std::greater{});
    std::vector<double> periods;
    for (std::size_t i = 0; i < peaks.size() && i < candidateCount; ++i)
        periods.push_back(peaks[i].second);
    return periods;
}

/// Beats at `phase + k × period` frames.
struct Grid {
    double period = 0;
    double phase = 0;
    double score = 0; ///< the mean strength on its beats

    double beat(double k) const { return phase + k * period; }
};

/// The place and strength of the strongest onset within `reach` frames of a place.
std::pair<double, double> onsetNear(const Envelope& envelope, double frame, double reach)
{
    const auto from = std::max<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(std::ceil(frame - reach)));
    const auto to = std::min(std::ssize(envelope.strength) - 2, static_cast<std::ptrdiff_t>(frame + reach));
    std::ptrdiff_t best = -1;
    for (std::ptrdiff_t i = from; i <= to; ++i)
        if (best < 0 || envelope.strength[i] > envelope.strength[best]) best = i;
    if (best < 0) return {frame, 0};
    const double before = envelope.strength[best - 1], here = envelope.strength[best],
                 after = envelope.strength[best + 1];
    const double bend = before - 2 * here + after;
    return {static_cast<double>(best) + (bend < 0 ? 0.5 * (before - after) / bend : 0), here};
}

/// The beats that lie within the envelope, as a range of k.
std::pair<int, int> beatRange(const Grid& grid, const Envelope& envelope)
{
    const double last = static_cast<double>(envelope.strength.size() - 1);
    return {static_cast<int>(std::ceil(-grid.phase / grid.period)),
            static_cast<int>(std::floor((last - grid.phase) / grid.period))};
}

/// The mean strength at a share of the way from each beat to the next.
double strengthBetween(const Grid& grid, const Envelope& envelope, double share)
{
    const auto [first, last] = beatRange(grid, envelope);
    double sum = 0;
    for (int k = first; k < last; ++k)
        sum += envelope.near(grid.beat(k + share));
    return last > first ? sum / (last - first) : 0;
}

/// The share of the beats on which an onset is heard.
double heardBeats(const Grid& grid, const Envelope& envelope)
{
    const auto [first, last] = beatRange(grid, envelope);
    int heard = 0;
    for (int k = first; k <= last; ++k)
        heard += envelope.near(grid.beat(k)) >= heardShare * grid.score;
    return last >= first ? static_cast<double>(heard) / (last - first + 1) : 0;
}

/// Weighted least squares of the onsets found near the beats from `first` to `last` against their numbers.
void fitBeats(Grid& grid, const Envelope& envelope, int first, int last)
{
    const double reach = std::max(1.5, reachShare * grid.period);
    double weights = 0, sumK = 0, sumT = 0, sumKK = 0, sumKT = 0;
    for (int k = first; k <= last; ++k) {
        const auto [place, weight] = onsetNear(envelope, grid.beat(k), reach);
        weights += weight;
        sumK += weight * k;
        sumT += weight * place;
        sumKK += weight * k * k;
        sumKT += weight * k * place;
    }
    const double spread = weights * sumKK - sumK * sumK;
    if (weights <= 0 || spread <= 0) return;
    grid.period = (weights * sumKT - sumK * sumT) / spread;
    grid.phase = (sumT - grid.period * sumK) / weights;
}

/// The phase of the strongest stretch of beats, counted from its start.
Grid startingGrid(double period, const Envelope& envelope)
{
    const auto span = static_cast<std::ptrdiff_t>(firstFitBeats * period);
    std::ptrdiff_t loudest = 0;
    double best = -1, sum = 0;
    for (std::ptrdiff_t i = 0; i < std::ssize(envelope.strength); ++i) {
        sum += envelope.strength[i] - (i >= span ? envelope.strength[i - span] : 0);
        if (i + 1 >= span && sum > best) best = sum, loudest = i + 1 - span;
    }
    Grid grid{.period = period};
    for (double offset = 0; offset < period; offset += 1) {
        double folded = 0;
        for (int k = 0; k < firstFitBeats; ++k)
            folded += envelope.near(static_cast<double>(loudest) + offset + k * period);
        if (folded > grid.score) grid.score = folded, grid.phase = static_cast<double>(loudest) + offset;
    }
    return grid;
}

/// Fits a stretch of beats, then one twice as long around it, until the fit spans the whole piece.
Grid fittedGrid(double period, const Envelope& envelope)
{
    Grid grid = startingGrid(period, envelope);
    for (int span = firstFitBeats;; span *= 2) {
        const auto [first, last] = beatRange(grid, envelope);
        const int from = std::max(first, -span / 2), to = std::min(last, span);
        fitBeats(grid, envelope, from, to);
        if (grid.period <= 1) return {};
        if (from == first && to == last) break;
    }
    for (int pass = 0; pass < 2; ++pass) {
        const auto [first, last] = beatRange(grid, envelope);
        fitBeats(grid, envelope, first, last);
        if (grid.period <= 1) return {};
    }
    grid.score = strengthBetween(grid, envelope, 0);
    return grid;
}

/// Divides the beat in halves or thirds while the notes between the beats are steady.
double quickestNotePeriod(const Grid& beat, const Envelope& envelope)
{
    const double background = envelope.mean();
    const double shortest = shortestNoteSeconds / envelope.hopSeconds;
    Grid grid = beat;
    while (grid.period / 2 >= shortest) {
        const double halves = strengthBetween(grid, envelope, 0.5);
        const double thirds = grid.period / 3 >= shortest ? std::min(strengthBetween(grid, envelope, 1.0 / 3),
                                                                     strengthBetween(grid, envelope, 2.0 / 3))
                                                          : 0;
        if (std::max(halves, thirds) < divisionScore * background) break;
        grid.period /= thirds > halves ? 3 : 2;
    }
    return grid.period;
}

} // namespace

/// Fast sound is slowed to a whole fraction of its rate first: onsets need no treble above 8 kHz.
TempoMeter::TempoMeter(int sampleRate)
    : mSampleRate(sampleRate), mStep(std::max(1, sampleRate / lowestRate)),
      mRate(static_cast<double>(sampleRate) / mStep)
{
    while (2 * mSize <= spectrumSeconds * mRate)
        mSize *= 2;
    mWindow.resize(mSize);
    for (std::size_t i = 0; i < mSize; ++i)
        mWindow[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / mSize));
    mSpectrum.resize(mSize);
    mLevel.resize(mSize / 2 + 1);
    mPrevious.resize(mSize / 2 + 1);
}

void TempoMeter::add(std::span<const float> mono)
{
    if (mSampleRate <= 0) return;
    for (const float sample : mono) {
        mHeard = mHeard || std::abs(sample) > quietest;
        mPartSum += sample;
        if (++mPartCount < mStep) continue;
        mSlowed.push_back(mPartSum / static_cast<float>(mStep));
        mPartSum = 0;
        mPartCount = 0;
    }
    mSamples += std::ssize(mono);
    const std::size_t hop = mSize / 4;
    std::size_t first = 0;
    for (; first + mSize <= mSlowed.size(); first += hop)
        addSpectrum(first);
    mSlowed.erase(mSlowed.begin(), mSlowed.begin() + static_cast<std::ptrdiff_t>(first));
}

/// The positive change of the log spectrum of the window that starts there.
void TempoMeter::addSpectrum(std::size_t first)
{
    for (std::size_t i = 0; i < mSize; ++i)
        mSpectrum[i] = mSlowed[first + i] * mWindow[i];
    transform(mSpectrum);
    float rise = 0;
    for (std::size_t bin = 0; bin < mLevel.size(); ++bin) {
        mLevel[bin] = std::log1p(100 * std::sqrt(std::norm(mSpectrum[bin])));
        rise += std::max(0.0f, mLevel[bin] - mPrevious[bin]);
    }
    mFlux.push_back(mFlux.empty() ? 0 : rise);
    std::swap(mLevel, mPrevious);
}

std::optional<Tempo> TempoMeter::result() const
{
    if (mSampleRate <= 0 || static_cast<double>(mSamples) < shortestPiece * mSampleRate || !mHeard) return std::nullopt;
    const std::size_t hop = mSize / 4;
    const Envelope envelope = detrended(mFlux, hop / mRate, (mSize / 2 + hop) / mRate);
    if (envelope.strength.empty() || envelope.mean() <= 0) return std::nullopt;

    Grid best;
    for (const double period : candidatePeriods(envelope))
        if (const Grid grid = fittedGrid(period, envelope); grid.score > best.score) best = grid;
    if (best.score < steadyScore * envelope.mean() || heardBeats(best, envelope) < leastHeardBeats) return std::nullopt;

    // A row is half a beat, so the quickest notes are the rows.
    double bpm = 30 / (quickestNotePeriod(best, envelope) * envelope.hopSeconds);
    while (bpm >= 2 * tempoBand)
        bpm /= 2;
    while (bpm < tempoBand)
        bpm *= 2;
    const double beatSeconds = 60 / bpm;
    const double firstBeat = std::fmod(envelope.startSeconds + best.phase * envelope.hopSeconds, beatSeconds);
    return Tempo{.bpm = bpm, .firstBeat = firstBeat < 0 ? firstBeat + beatSeconds : firstBeat};
}

std::optional<Tempo> estimateTempo(std::span<const float> mono, int sampleRate)
{
    TempoMeter meter(sampleRate);
    meter.add(mono);
    return meter.result();
}

} // namespace kestrune::desktop
