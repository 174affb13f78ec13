#include "engine/graphics/decoding.h"

#include "engine/core/main_queue.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <utility>
#include <vector>

namespace kestrune {

struct PendingImage::Job {
    enum class Stage { Waiting, Decoding, Done };

    std::mutex mutex;
    std::condition_variable done;
    Stage stage = Stage::Waiting;
    Need need = Need::Soon;
    std::string bytes;
    std::string path;
    std::function<void()> whenReady;
    Image image;

    /// True when this caller is the one to decode.
    bool claim()
    {
        const std::scoped_lock lock(mutex);
        if (stage != Stage::Waiting) return false;
        stage = Stage::Decoding;
        return true;
    }

    void decodeIfWaiting()
    {
        if (claim()) decode();
    }

    void decode()
    {
        Image decoded = decodeImage(bytes, path).value_or(Image{});
        if (!decoded.pixels.empty()) decoded.areas = findPictureAreas(decoded);
        const std::scoped_lock lock(mutex);
        image = std::move(decoded);
        bytes = {};
        stage = Stage::Done;
        done.notify_all();
        if (whenReady) postToMain(std::exchange(whenReady, {}));
    }
};

namespace {

/// A few threads that make pictures as they are asked for, in the order of `WorkQueue`.
class Workers {
public:
    /// They stay out of the way of the main thread and of the renderer's own threads.
    static constexpr unsigned mostThreads = 6;

    void add(std::function<void()> job, Need need)
    {
        const std::scoped_lock lock(mMutex);
        mJobs.add(std::move(job), need);
        startFor();
    }

    void frameDrawn()
    {
        const std::scoped_lock lock(mMutex);
        mJobs.frameDrawn();
        startFor();
    }

private:
    /// Enough threads for the jobs that may begin, and as many woken. Called with the lock held.
    void startFor()
    {
        const std::size_t ready = mJobs.ready();
        if (ready == 0) return;
        // A frame drawn may let many begin at once.
        const unsigned most = std::min(mostThreads, std::max(1u, std::thread::hardware_concurrency() - 1));
        for (std::size_t waiting = mIdle; mThreads < most && ready > waiting; ++waiting) {
            ++mThreads;
            std::thread([this] { work(); }).detach();
        }
        if (ready > 1)
            mHasJobs.notify_all();
        else
            mHasJobs.notify_one();
    }

    [[noreturn]] void work()
    {
        for (;;) {
            std::optional<WorkQueue::Job> job;
            {
                std::unique_lock lock(mMutex);
                ++mIdle;
                mHasJobs.wait(lock, [&] { return (job = mJobs.take()).has_value(); });
                --mIdle;
            }
            (*job)();
        }
    }

    std::mutex mMutex;
    std::condition_variable mHasJobs;
    WorkQueue mJobs;
    unsigned mThreads = 0;
    std::size_t mIdle = 0;
};

Workers*& workers()
{
    static Workers* instance = [] {
        // A forked process has none of its parent's threads: it starts afresh, and decodes what its parent had
        // queued by itself, as `take` claims what no worker began.
        pthread_atfork(nullptr, nullptr, [] {
            static std::vector<Workers*> retired; // still reachable: their threads are gone, not their memory
            retired.push_back(std::exchange(workers(), new Workers));
        });
        return new Workers;
    }();
    return instance;
}

} // namespace

void runOnWorker(std::function<void()> work, Need need)
{
    workers()->add(std::move(work), need);
}

void tellWorkersFrameDrawn()
{
    workers()->frameDrawn();
}

PendingImage::PendingImage(std::string bytes, std::string path, std::function<void()> whenReady, Need need)
    : mJob(std::make_shared<Job>())
{
    mJob->bytes = std::move(bytes);
    mJob->path = std::move(path);
    mJob->whenReady = std::move(whenReady);
    mJob->need = need;
    workers()->add([job = mJob] { job->decodeIfWaiting(); }, need);
}

Image PendingImage::take()
{
    if (mJob->claim()) mJob->decode();
    std::unique_lock lock(mJob->mutex);
    mJob->done.wait(lock, [this] { return mJob->stage == Job::Stage::Done; });
    return std::exchange(mJob->image, {});
}

bool PendingImage::isReady() const
{
    const std::scoped_lock lock(mJob->mutex);
    return mJob->stage == Job::Stage::Done;
}

void PendingImage::hurry()
{
    {
        const std::scoped_lock lock(mJob->mutex);
        if (mJob->stage != Job::Stage::Waiting || std::exchange(mJob->need, Need::Soon) == Need::Soon) return;
    }
    // Whichever of its two turns comes first decodes it.
    workers()->add([job = mJob] { job->decodeIfWaiting(); }, Need::Soon);
}

} // namespace kestrune
