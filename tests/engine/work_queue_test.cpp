#include "engine/graphics/decoding.h"
#include "engine/graphics/work_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>

namespace kestrune {
namespace {

/// Plays the steps on a queue: `soon:NAME` and `later:NAME` ask for a job, `drawn` says a frame was drawn, and `take`
/// begins the next job that may, which answers its name, or `-` for none.
std::string taken(const std::string& steps)
{
    WorkQueue queue;
    std::string began;
    std::istringstream words(steps);
    for (std::string word; words >> word;) {
        if (word == "drawn") {
            queue.frameDrawn();
        } else if (word == "take") {
            auto job = queue.take();
            began += job ? "" : "- ";
            if (job) (*job)();
        } else {
            const auto colon = word.find(':');
            const std::string name = word.substr(colon + 1);
            queue.add([&began, name] { began += name + " "; },
                      word.substr(0, colon) == "soon" ? Need::Soon : Need::Later);
        }
    }
    return began;
}

TEST(WorkQueue, WorkWantedLaterWaitsForTheFrameBeingMadeAndForAllWantedSooner)
{
    const struct {
        const char* what;
        const char* steps;
        const char* began;
    } cases[] = {
        {"what a frame waits for goes before what was asked for later, earlier",
         "drawn later:backdrop later:dot soon:label1 soon:label2 drawn take take take take",
         "label1 label2 backdrop dot "},
        {"asked for later, it waits for a frame drawn since, though nothing else waits",
         "drawn later:backdrop take take drawn take", "- - backdrop "},
        {"each waits for its own frame, in the order asked",
         "drawn later:backdrop drawn later:dot take take drawn take", "backdrop - dot "},
        {"asked for later while soon work runs, it follows that work",
         "drawn soon:label1 later:backdrop drawn soon:label2 take take take", "label1 label2 backdrop "},
        {"where no frame has been drawn, it goes once nothing else waits", "later:backdrop soon:label take take take",
         "label backdrop - "},
    };
    for (const auto& [what, steps, began] : cases)
        EXPECT_EQ(taken(steps), began) << what;
}

TEST(WorkQueue, CountsTheJobsThatMayBeginForTheThreadsThatTakeThem)
{
    WorkQueue queue;
    queue.frameDrawn();
    queue.add([] {}, Need::Later);
    queue.add([] {}, Need::Soon);
    EXPECT_EQ(queue.ready(), 1u) << "the one wanted later waits for a frame";
    queue.frameDrawn();
    queue.add([] {}, Need::Later);
    EXPECT_EQ(queue.ready(), 2u) << "the first wanted later may begin, not the second";
    queue.frameDrawn();
    EXPECT_EQ(queue.ready(), 3u);
}

// The jobs wanted later that a frame lets begin all go side by side: each of these waits until all of them run.
TEST(WorkQueue, AFrameDrawnStartsAThreadForEachJobItLetsBegin)
{
    constexpr int jobs = 3;
    ASSERT_GE(std::thread::hardware_concurrency(), jobs + 1u);
    tellWorkersFrameDrawn(); // a process that has drawn a frame: the jobs below wait for the next
    std::atomic<int> running = 0, metAll = 0;
    for (int i = 0; i < jobs; ++i)
        runOnWorker(
            [&] {
                ++running;
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (running < jobs && std::chrono::steady_clock::now() < giveUp)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (running == jobs) ++metAll;
            },
            Need::Later);
    tellWorkersFrameDrawn();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (metAll < jobs && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(metAll, jobs) << "no thread began some of them";
}

} // namespace
} // namespace kestrune
