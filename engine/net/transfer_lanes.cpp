/*
 * Runs transfer jobs in order on one thread per lane or, when stepped, on the thread that calls
 * runWaitingTransfers. queueTransfer adds to a Lane, which starts a thread when none is at work;
 * the thread ends when its jobs run out. The lanes share `stopping`: while it is set, their loops
 * end, running transfers give up and answers are held back.
 */
#include "engine/core/main_queue.h"
#include "engine/net/network.h"
#include "engine/net/transfer.h"

#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace kestrune {
namespace {

std::atomic<bool> stepped = false;
std::atomic<bool> stopping = false;

/// Has a thread only while it has work.
class Lane {
public:
    ~Lane() { stop(); }

    void add(std::function<void()> job)
    {
        const std::scoped_lock lock(mMutex);
        mJobs.push_back(std::move(job));
        if (mBusy || stepped) return;
        // The old thread cleared mBusy under the mutex held here and no longer needs it, so this
        // join cannot deadlock. Without it, assigning over a joinable thread would end the
        // program.
        if (mThread.joinable()) mThread.join();
        mBusy = true;
        mThread = std::thread([this] { work(); });
    }

    void workHere()
    {
        if (mThread.joinable()) mThread.join();
        work();
    }

    void stop()
    {
        stopping = true;
        if (mThread.joinable()) mThread.join();
        mJobs.clear();
        stopping = false;
    }

private:
    void work()
    {
        std::unique_lock lock(mMutex);
        while (!mJobs.empty() && !stopping) {
            const std::function<void()> job = std::move(mJobs.front());
            mJobs.pop_front();
            // Unlocked while the job runs, so that other threads, and the job itself, can add to
            // this lane.
            lock.unlock();
            job();
            lock.lock();
        }
        mBusy = false;
    }

    std::mutex mMutex;
    std::deque<std::function<void()>> mJobs;
    std::thread mThread;
    bool mBusy = false;
};

std::array<Lane, 2>& lanes()
{
    static std::array<Lane, 2> instances;
    return instances;
}

} // namespace

void queueTransfer(TransferLane lane, std::function<void()> job)
{
    lanes()[static_cast<std::size_t>(lane)].add(std::move(job));
}

bool areTransfersStopping()
{
    return stopping;
}

void postTransferAnswer(std::function<void()> answer)
{
    if (!stopping) postToMain(std::move(answer));
}

void setTransfersStepped(bool on)
{
    stepped = on;
}

void runWaitingTransfers()
{
    if (!stepped) return;
    for (Lane& lane : lanes())
        lane.workHere();
}

void stopTransfers()
{
    for (Lane& lane : lanes())
        lane.stop();
}

} // namespace kestrune
