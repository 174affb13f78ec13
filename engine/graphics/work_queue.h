#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace kestrune {

/// When a worker's job is wanted.
enum class Need {
    Soon,  ///< by a frame being made, such as a text that it shows or a picture that it asked for
    Later, ///< by a screen to come, such as a picture prepared ahead
};

/// The order in which the workers take their jobs. Those wanted soon go first, oldest first. One wanted later waits
/// while any other does, and until a frame has been drawn since it was asked for: the frame being made then has the
/// workers for its texts and the processor for its drawing, where the pictures of the screens after it took them. A
/// process that has drawn no frame yet takes a job wanted later once no other waits.
class WorkQueue {
public:
    using Job = std::function<void()>;

    void add(Job job, Need need)
    {
        if (need == Need::Soon)
            mSoon.push_back(std::move(job));
        else
            mLater.push_back({std::move(job), mFramesDrawn});
    }

    void frameDrawn() { ++mFramesDrawn; }

    /// The next job to begin, taken from the queue, if one may.
    std::optional<Job> take()
    {
        Job job;
        if (!mSoon.empty()) {
            job = std::move(mSoon.front());
            mSoon.pop_front();
        } else if (!mLater.empty() && mayBegin(mLater.front())) {
            job = std::move(mLater.front().job);
            mLater.pop_front();
        } else
            return std::nullopt;
        return job;
    }

    /// How many jobs could begin now.
    std::size_t ready() const
    {
        std::size_t count = mSoon.size();
        for (auto later = mLater.begin(); later != mLater.end() && mayBegin(*later); ++later)
            ++count;
        return count;
    }

private:
    struct Waiting {
        Job job;
        std::uint64_t askedAfter; ///< frames drawn when it was asked for
    };

    bool mayBegin(const Waiting& later) const { return mFramesDrawn == 0 || later.askedAfter < mFramesDrawn; }

    std::deque<Job> mSoon;
    std::deque<Waiting> mLater;
    std::uint64_t mFramesDrawn = 0;
};

} // namespace kestrune
