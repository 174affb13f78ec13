/*
 * Times the loop's frames and sums them up by step of the route. The route names the current step
 * through begin, on its own thread, and the loop's thread stamps each frame in the three frame
 * calls; both use mStep and mRouteCpu, which rests on the turn given in frameBegins. Processor
 * times are first kept as clock readings and later replaced by differences.
 */
#include "bench/real_loop/frame_record.h"

#include "bench/clocks.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace kestrune {
namespace {

constexpr double bytesPerMb = 1024.0 * 1024.0;
/// A gap between two frames shown that is longer than this many periods has lost a frame.
constexpr double lostGapPeriods = 1.5;

} // namespace

double residentMb()
{
    // The second number in statm counts resident pages: 25600 pages of 4096 bytes make 100 MB.
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / bytesPerMb;
}

double heapInUseMb()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / bytesPerMb;
}

void FrameRecord::begin(const std::string& step)
{
    // The outgoing step's memory is read while mStep still points at it.
    closeStep();
    mStep = -1;
    if (step.empty()) return;
    mStep = static_cast<int>(mSteps.size());
    mSteps.push_back({.name = step});
}

void FrameRecord::closeStep()
{
    if (mStep < 0) return;
    mSteps[static_cast<std::size_t>(mStep)].residentMb = residentMb();
    mSteps[static_cast<std::size_t>(mStep)].heapMb = heapInUseMb();
}

void FrameRecord::frameBegins()
{
    // The turn comes before the clocks are read, so a step begun in it already owns this frame.
    mTurns.giveTurn();
    const double processCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - mRouteCpu;
    // The entry before held its starting reading; this makes it the time from that start to this
    // one.
    if (!mFrames.empty()) mFrames.back().processCpu = processCpu - mFrames.back().processCpu;
    // A frame of no step is kept only until the next one, for the gap before it.
    if (mFrames.empty() || mFrames.back().step >= 0 || mStep >= 0) mFrames.emplace_back();
    mFrames.back() = {.step = mStep,
                      .began = wallSeconds(),
                      .mainCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID),
                      .processCpu = processCpu};
}

void FrameRecord::frameShown()
{
    if (!mFrames.empty()) mFrames.back().shown = wallSeconds();
}

void FrameRecord::frameEnds()
{
    if (mFrames.empty()) return;
    Frame& frame = mFrames.back();
    frame.ended = wallSeconds();
    frame.mainCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - frame.mainCpu;
}

std::vector<StepFigures> FrameRecord::figures(double periodSeconds) const
{
    std::vector<StepFigures> out;
    for (const Step& step : mSteps)
        out.push_back({.name = step.name, .residentMb = step.residentMb, .heapMb = step.heapMb});
    double lastShown = 0;
    for (std::size_t at = 0; at < mFrames.size(); ++at) {
        const Frame& frame = mFrames[at];
        if (frame.shown == 0) continue; // not drawn: in the background, or the loop stopped
        // Frames of no step move lastShown too, so a step's first gap starts at the frame really
        // shown before it.
        const double gap = lastShown > 0 ? frame.shown - lastShown : 0;
        lastShown = frame.shown;
        if (frame.step < 0) continue;
        StepFigures& step = out[static_cast<std::size_t>(frame.step)];
        ++step.frames;
        if (gap > 0) {
            ++step.framesAfterOthers;
            step.shownSeconds += gap;
        }
        step.lastShownAt = frame.shown;
        step.worstMs = std::max(step.worstMs, 1000 * gap);
        // With a period of 16.7 ms, a gap of 50 ms is 3 periods and loses 2 frames; one of 20 ms
        // loses none.
        if (gap > lostGapPeriods * periodSeconds)
            step.lostFrames += static_cast<int>(std::lround(gap / periodSeconds)) - 1;
        if (frame.ended - frame.began > periodSeconds) ++step.lateFrames;
        step.mainMs += 1000 * frame.mainCpu;
        // The last entry still holds a raw clock reading, as no later frame turned it into a
        // difference.
        if (at + 1 < mFrames.size()) step.cpuMs += 1000 * frame.processCpu;
    }
    for (StepFigures& step : out) {
        step.mainMs /= std::max(1, step.frames);
        step.cpuMs /= std::max(1, step.frames);
    }
    return out;
}

} // namespace kestrune
