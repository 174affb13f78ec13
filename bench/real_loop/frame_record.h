#pragma once

#include "bench/real_loop/turns.h"
#include "desktop/frame_loop.h"

#include <string>
#include <vector>

namespace kestrune {

/// What the player and the machine saw of one step of the route.
struct StepFigures {
    std::string name;
    double worstMs = 0; ///< the longest that one frame stayed in the window
    int lostFrames = 0; ///< frames the window missed: a gap of n periods, over 1.5, loses n - 1
    /// Frames that took longer than a period on the wall clock from their start, once the route has had its turn, to
    /// the end of their work after the show: not the main thread's work alone, but the drawing and the wait for it,
    /// the hold to the show point and what runs after the show (the next scene's entering, pictures given ahead).
    int lateFrames = 0;
    double mainMs = 0;     ///< the main thread's processor time a frame
    double cpuMs = 0;      ///< the process's processor time a frame, every thread's, the drawing's included
    double residentMb = 0; ///< at the step's end
    double heapMb = 0;     ///< in use at the step's end
    int frames = 0;
    /// Its rate: the frames shown after another, over the time from the frame shown before them to its last.
    double framesPerSecond() const { return shownSeconds > 0 ? framesAfterOthers / shownSeconds : 0; }
    int framesAfterOthers = 0;
    double shownSeconds = 0;
    double lastShownAt = 0; ///< steady-clock seconds
};

/// Records every frame of the loop, the times and processor times of its work, by the step of the route it fell in.
class FrameRecord : public desktop::FrameWatcher {
public:
    explicit FrameRecord(Turns& turns) : mTurns(turns) {}

    // On the route's thread, during its turn
    /// Frames from the next one on belong to this step; "" for none.
    void begin(const std::string& step);
    /// The processor time that the route itself has used, which is not the game's.
    void setRouteCpu(double seconds) { mRouteCpu = seconds; }
    double routeCpu() const { return mRouteCpu; }

    // On the loop's thread
    void frameBegins() override;
    void frameShown() override;
    void frameEnds() override;

    /// Of every step, in the order they began; call it once the loop has stopped.
    std::vector<StepFigures> figures(double periodSeconds) const;

private:
    struct Frame {
        int step = -1;
        double began = 0, shown = 0, ended = 0; ///< wall seconds
        double mainCpu = 0;                     ///< seconds, at its start, then its own
        double processCpu = 0;                  ///< seconds, less the route's, at its start, then until the next
    };
    struct Step {
        std::string name;
        double residentMb = 0, heapMb = 0; ///< as the next step began
    };

    void closeStep();

    Turns& mTurns;
    std::vector<Frame> mFrames;
    std::vector<Step> mSteps;
    int mStep = -1;
    double mRouteCpu = 0;
};

/// The process's resident memory and the heap in use, in megabytes.
double residentMb();
double heapInUseMb();

} // namespace kestrune
