/*
 * Turns the JSON of a chart into blocks sorted by beat, along with the reference tempo and the
 * number of rows. Converter walks the entries in file order, which has to be beat order, and asks
 * TempoMap for the tempo factor and the surplus at each one. Entries on the control column mostly
 * make no tile but change state carried from entry to entry: the scroll speed, a prop to place, a
 * mode switch. Once a chart goes past mostBends or mostPieces, reading stops and finish answers a
 * chart without blocks.
 */
#include "game/songs/block_chart.h"

#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "game/songs/chart_limits.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

// One past the four lanes 0 to 3, so an entry here is an order to Converter, unless obey turns its
// code down.
constexpr int controlColumn = 4;
constexpr float noMarker = -1;

/// The codes of an entry on the control column.
enum Control { PropA = 2, Faster = 4, PropB = 8, Slower = 16, NormalSpeed = 32, ModeSwitch = 33 };

/// [a, b, c] is beat a + b / c.
float beatOf(const Json& triple, int missingWhole = 0)
{
    const auto whole = static_cast<float>(triple[0].asInt(missingWhole));
    const auto denominator = static_cast<float>(triple[2].asInt());
    return denominator == 0 ? whole : whole + static_cast<float>(triple[1].asInt()) / denominator;
}

/// Follows the tempo changes through notes that come in beat order.
class TempoMap {
public:
    explicit TempoMap(const Json& list)
    {
        const std::vector<Json> entries = list.items();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Json bpm = entries[i]["bpm"];
            const bool usable =
                bpm.asFloat() >= chart_limits::slowestTempo && bpm.asFloat() <= chart_limits::fastestTempo;
            // A rejected tempo takes its beat with it, because the two lists are matched by index.
            if (bpm.isDouble() && !usable) continue;
            if (bpm.isDouble()) mTempos.push_back(bpm.asFloat()); // a tempo without a fraction is not read
            if (bpm.isDouble() && i == 0) mReference = bpm.asFloat();
            if (entries[i]["beat"].isArray()) mBeats.push_back(beatOf(entries[i]["beat"]));
        }
        if (changeCount() < 2) return;
        // The stretch before the second change adds no surplus, so counting starts there. With
        // fewer than two changes mSegment stays 0 and advanceTo answers 1 for every beat.
        mSegment = 1;
        mCountedUpTo = mBeats[1];
    }

    float reference() const { return mReference; }
    float surplus() const { return mSurplus; }

    /// Answers how many times faster than the reference the music is at that beat.
    float advanceTo(float beat)
    {
        if (mSegment == 0 || beat < mCountedUpTo) return 1;
        // Closes every segment that ends by this beat at its own tempo, so a jump over several
        // changes is still counted in full. Beats must not go backwards, as mSurplus is a running
        // sum.
        while (mSegment + 1 < changeCount() && beat >= mBeats[mSegment + 1]) {
            countUpTo(mBeats[mSegment + 1]);
            ++mSegment;
        }
        if (mTempos[mSegment] != mReference) countUpTo(beat);
        return factor();
    }

private:
    std::size_t changeCount() const { return std::min(mBeats.size(), mTempos.size()); }
    float factor() const { return mTempos[mSegment] / mReference; }
    void countUpTo(float beat)
    {
        // A stretch of d beats lasts d / factor beats of the reference tempo, and only the
        // difference is kept. With a reference of 120 and 240 from beat 8, a note at beat 12 has
        // factor 2 and surplus 4 / 2 - 4 = -2: it comes two reference beats early.
        mSurplus += (beat - mCountedUpTo) / factor() - (beat - mCountedUpTo);
        mCountedUpTo = beat;
    }

    std::vector<float> mBeats;
    std::vector<float> mTempos;
    float mReference = 100;
    std::size_t mSegment = 0;
    float mCountedUpTo = 0;
    float mSurplus = 0;
};

/// In rows: 1, or at least 1.5.
float lengthOf(const Json& entry, float beat, float tempoFactor)
{
    constexpr float shortestHold = 1.5f;
    if (!entry["endbeat"].isArray()) return 1;
    // Two rows to a beat: beat 4 to 6 is 4 rows, or 2 when the music runs at twice the reference.
    // The test below uses the unscaled rows, so a fast tempo shortens a hold to 1.5 at the least
    // and never makes it a single tile.
    const float rows = (beatOf(entry["endbeat"], 1) - beat) * 2;
    if (rows > shortestHold) return std::clamp(rows / tempoFactor, shortestHold, chart_limits::longestRows);
    return rows < shortestHold ? 1 : rows;
}

void applyDirection(BlockAttribute& block, int code)
{
    const auto move = [&](int step, float speed) {
        // A step that would leave the field turns round: code 2 in column 3 moves the block by -1.
        // The column must therefore be set before this is called.
        const bool atEdge = block.getBlockColumn() == (step > 0 ? 3 : 0);
        block.setBlockMoveNum(atEdge ? -step : step);
        block.setBlockMoveSpeed(speed);
    };
    switch (code) {
    case 2: return move(1, 0.5f);
    case 4: return move(1, 1);
    case 8: return move(-1, 0.5f);
    case 16: return move(-1, 1);
    case 3: return block.setBlockDir(2);
    case 5: return block.setBlockDir(3);
    case 9: return block.setBlockDir(1);
    case 17: return block.setBlockDir(4);
    case 32: return block.setBlockBigNum(1);
    default: return block.setBlockDir(code);
    }
}

/// False when the path has more bends than any real one by far. A bend stays on the field: its lane is one of the four,
/// its height at most the longest row's.
bool applyBends(BlockAttribute& block, const Json& bends, float tempoFactor)
{
    std::vector<float> lengths;
    std::vector<int> positions;
    float previous = 0;
    // The column comes as the file has it; an extreme value would overflow an int when negated or
    // subtracted below.
    const int column = std::clamp(block.getBlockColumn(), 0, chart_limits::lastLane);
    for (const Json& bend : bends.items()) {
        if (!bend["beat"].isArray()) continue;
        if (std::ssize(lengths) == chart_limits::mostBends) return false;
        const float rows = beatOf(bend["beat"]) * 2;
        // Bend beats run from the start of the block, so a length is the gap since the bend
        // before. Beats 0.5 and 1.5 are rows 1 and 3, which gives lengths 1 and 2 at factor 1.
        const float length = (rows - std::exchange(previous, rows)) / tempoFactor;
        lengths.push_back(std::isnan(length) ? 0 : std::clamp(length, 0.f, chart_limits::longestRows));
        positions.push_back(std::clamp(bend["x"].asInt(), -column, chart_limits::lastLane - column));
        if (bend["x"].isInt()) block.setBlockOblique(1);
    }
    block.setBlockObliqueLength(std::move(lengths));
    block.setBlockObliquePosX(std::move(positions));
    return true;
}

class Converter {
public:
    explicit Converter(const Json& root) : mTempo(root["time"])
    {
        const std::vector<Json> entries = root["note"].items();
        for (std::size_t i = 0; i + 1 < entries.size() && mWithinReason; ++i) // the last entry only closes the list
            if (entries[i].isObject()) read(entries[i]);
    }

    /// No blocks when the chart asks for far more work than any real song's.
    BlockChart finish()
    {
        if (!mWithinReason) return {.tempo = mTempo.reference()};
        BlockChart chart{.blocks = {mBlocks.rbegin(), mBlocks.rend()}, .tempo = mTempo.reference()};
        // Has to be stable: the blocks were put in reversed, and those of one beat must keep that
        // order.
        std::ranges::stable_sort(chart.blocks, {}, [](const auto& block) { return block->getBlockBeatNum(); });
        float previous = 0;
        for (const auto& block : chart.blocks)
            if (std::exchange(previous, block->getBlockBeatNum()) != block->getBlockBeatNum()) ++chart.rows;
        return chart;
    }

private:
    void read(const Json& entry)
    {
        const float beat = beatOf(entry["beat"]);
        const float tempoFactor = mTempo.advanceTo(beat);
        // Waits until the beat changes, since tiles of the marked beat may follow the mark in the
        // file.
        if (mPendingProp != 0 && mMarkerBeat != beat) placeProp();
        if (entry["column"].asInt() == controlColumn && obey(entry["dir"].asInt(), beat)) return;
        // Absurd tempos can overflow the times; such a tile could never be reached.
        if (std::isnormal(tempoFactor) && std::isfinite(mTempo.surplus())) addBlock(entry, beat, tempoFactor);
    }

    /// False for a code that makes a block after all.
    bool obey(int code, float beat)
    {
        switch (code) {
        case PropA:
        case PropB:
            mPendingProp = code;
            mMarkerBeat = beat;
            return true;
        case Faster: changeSpeed(mSpeed + 0.1f, beat); return true;
        case Slower: changeSpeed(mSpeed - 0.2f, beat); return true;
        case NormalSpeed: changeSpeed(1, beat); return true;
        case ModeSwitch: markModeSwitch(beat); return true;
        default: return false;
        }
    }

    void placeProp()
    {
        std::vector<BlockAttribute*> plain;
        // Only single tiles qualify, as a hold is at least 1.5 rows long. With none on the beat
        // the prop is dropped.
        for (BlockAttribute* block : mBlocks)
            if (block->getBlockBeatNum() == mMarkerBeat && block->getBlockLength() == 1) plain.push_back(block);
        if (BlockAttribute* chosen = randomOf(plain)) chosen->setBlockPropNum(mPendingProp);
        mPendingProp = 0;
        mMarkerBeat = noMarker;
    }

    void changeSpeed(float speed, float beat)
    {
        mSpeed = speed;
        // Tiles of this beat that were read before the mark get the new speed too. The walk back
        // can stop at the first other beat because blocks are added in beat order.
        for (auto block = mBlocks.rbegin(); block != mBlocks.rend() && (*block)->getBlockBeatNum() == beat; ++block)
            (*block)->setBlockSpeed(speed);
    }

    void markModeSwitch(float beat)
    {
        // The switch goes to the last block if that is on this beat, otherwise to the next block
        // made, whatever its beat.
        mPendingSwitch = mBlocks.empty() || mBlocks.back()->getBlockBeatNum() != beat;
        mMarkerBeat = mPendingSwitch ? beat : noMarker;
        if (!mPendingSwitch) mBlocks.back()->setBlockNoteStr("d");
    }

    void addBlock(const Json& entry, float beat, float tempoFactor)
    {
        BlockAttribute& block = *mBlocks.emplace_back(make<BlockAttribute>());
        block.setBlockBeatNum(beat);
        block.setBlockSurplusNum(mTempo.surplus());
        block.setBlockTime(beat * (60 / mTempo.reference()));
        block.setBlockLength(lengthOf(entry, beat, tempoFactor));
        block.setBlockNoteN(entry["beat"][0].asInt());
        block.setBlockNoteO(entry["beat"][1].asInt());
        block.setBlockNoteP(entry["beat"][2].asInt());
        block.setBlockColumn(entry["column"].asInt());
        block.setBlockSpeed(mSpeed);
        applyDirection(block, entry["dir"].asInt());
        mWithinReason = applyBends(block, entry["seg"], tempoFactor);
        mPieces += 1 + std::ssize(block.getBlockObliqueLength());
        mWithinReason &= mPieces <= chart_limits::mostPieces;
        if (!std::exchange(mPendingSwitch, false)) return;
        block.setBlockNoteStr("d");
        mMarkerBeat = 1;
    }

    TempoMap mTempo;
    std::vector<BlockAttribute*> mBlocks;
    std::ptrdiff_t mPieces = 0; ///< blocks and bends
    bool mWithinReason = true;
    float mSpeed = 1;
    int mPendingProp = 0;
    bool mPendingSwitch = false;
    float mMarkerBeat = noMarker; ///< shared by the prop mark and the mode switch, which so act on each other
};

} // namespace

BlockChart readBlockChart(std::string_view fileText)
{
    return Converter(Json::parse(fileText)).finish();
}

BlockChart getBlockAttribute(const std::string& fileName)
{
    // The first path that exists decides: a download that cannot be read counts as empty text, and
    // the app's own copy is not tried.
    for (const std::string& path : {files::writablePath() + "song/" + fileName, "song/" + fileName})
        if (files::exists(path)) return readBlockChart(files::read(path).value_or(""));
    return {};
}

} // namespace kestrune
