#pragma once

#include "engine/graphics/image.h"

#include <functional>
#include <memory>
#include <string>

namespace kestrune {

/// Runs `work` on one of the threads that decode pictures, after what they were given before. It touches nothing
/// that the main thread may be changing meanwhile.
void runOnWorker(std::function<void()> work);

/// A picture being decoded on a worker thread. Whoever needs it first gets it: taking it before a worker has begun
/// decodes it on the calling thread, so nothing waits for a queue.
class PendingImage {
public:
    /// Starts decoding the bytes of a PNG or JPEG file; `path` only names it in the log. `whenReady` is then posted to
    /// the main thread, whoever decoded it.
    PendingImage(std::string bytes, std::string path, std::function<void()> whenReady = {});

    /// Waits for the pixels if a worker is decoding them. Empty when the file is damaged. Call it once.
    Image take();
    /// Whether `take` would not wait.
    bool isReady() const;

    struct Job;

private:
    std::shared_ptr<Job> mJob;
};

} // namespace kestrune
