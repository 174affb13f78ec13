/*
 * Collects work from any thread under a lock and runs it in batches outside that lock.
 */
#include "engine/core/main_queue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace kestrune {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

Queue& queue()
{
    static Queue& instance = *new Queue; // other threads may still post while the process ends
    return instance;
}

std::vector<std::function<void()>> takeWaiting()
{
    // The lock is released on return, before the work runs, so work may post more without
    // deadlock; that lands in the emptied list.
    const std::lock_guard lock(queue().mutex);
    return std::exchange(queue().waiting, {});
}

} // namespace

void postToMain(std::function<void()> work)
{
    const std::lock_guard lock(queue().mutex);
    queue().waiting.push_back(std::move(work));
}

void runMainQueue()
{
    for (const auto& work : takeWaiting())
        work();
}

} // namespace kestrune
