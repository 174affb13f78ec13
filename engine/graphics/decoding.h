#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/work_queue.h"

#include <functional>
#include <memory>
#include <string>

namespace kestrune {

/// Runs `work` on one of the threads that decode pictures, in the order of `WorkQueue`. It touches nothing that the
/// main thread may be changing meanwhile.
void runOnWorker(std::function<void()> work, Need need = Need::Soon);
/// Tells the workers that a frame has been drawn, so that the work wanted later that was asked for before it may begin.
void tellWorkersFrameDrawn();

/// A picture being decoded on a worker thread. Whoever needs it first gets it: taking it before a worker has begun
/// decodes it on the calling thread, so nothing waits for a queue.
class PendingImage {
public:
    /// Starts decoding the bytes of a PNG or JPEG file; `path` only names it in the log. `whenReady` is then posted to
    /// the main thread, whoever decoded it.
    PendingImage(std::string bytes, std::string path, std::function<void()> whenReady = {}, Need need = Need::Soon);

    /// Waits for the pixels if a worker is decoding them. Empty when the file is damaged. Call it once.
    Image take();
    /// Whether `take` would not wait.
    bool isReady() const;
    /// Wanted soon after all, where it was wanted later and no worker has begun it.
    void hurry();

    struct Job;

private:
    std::shared_ptr<Job> mJob;
};

} // namespace kestrune
