/*
 * Runs downloads and requests against a loopback server and temporary files, and checks both the
 * outcome reported and what is left on disk. A transfer reports through callbacks that wait in the
 * main queue, so a test has to pump that queue before it sees a result. The fixture's `download`
 * does this for one file and returns its outcome as text; tests that need several transfers at
 * once call `downloadFile` or `sendHttpRequest` and pump by themselves. The target path and the
 * last progress are shared by all downloads of a test.
 */
#include "engine/core/main_queue.h"
#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "engine/net/downloader.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "tests/support/loopback_server.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace kestrune {
namespace {

using Fault = LoopbackServer::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Callbacks run on the calling thread, inside `runMainQueue`, so `done` may read plain locals that
// they set. There is no time limit: a transfer that never reports keeps the test here.
void runMainQueueUntil(const std::function<bool()>& done)
{
    while (!done()) {
        std::this_thread::yield();
        runMainQueue();
    }
}

class Transfers : public testing::Test {
protected:
    Transfers()
    {
        server.serve("/song", song);
        server.serve("/cut", song, Fault::Cut);
        server.serve("/stalled", song, Fault::Stall);
    }

    /// Returns "ok" or the error.
    std::string download(const std::string& url, const std::string& fallbackUrl = "",
                         std::int64_t largestBytes = largestDownloadBytes)
    {
        std::optional<std::string> outcome;
        // Serves as both the success and the error callback, so a second report of either kind
        // fails the test, as does one from another thread.
        const auto finish = [&, mainThread = std::this_thread::get_id()](const std::string& text) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_FALSE(outcome);
            outcome = text;
        };
        downloadFile({url, target, fallbackUrl, {"X-Token: 7"}, largestBytes},
                     {[this](std::int64_t received, std::int64_t expected) {
                          progress = {received, expected};
                      },
                      [&] { finish("ok"); }, finish});
        // Even a download that fails at once, such as one with an empty address, must report
        // through the queue and not from within `downloadFile`.
        EXPECT_FALSE(outcome);
        // The callbacks refer to locals of this call, so it must not return before one of them has
        // reported.
        runMainQueueUntil([&] { return outcome.has_value(); });
        return *outcome;
    }

    const std::string song = std::string(200'000, 's') + "end";
    LoopbackServer server;
    // Must stay above `target`, whose initialiser uses it: members are initialised in the order
    // they are declared.
    TempFolder folder;
    const std::string target = folder / "mp3/song";
    std::pair<std::int64_t, std::int64_t> progress;
};

TEST_F(Transfers, AFileArrivesWholeFromAServerOrAFileAddress)
{
    // Space, `%` and `#` all have to be escaped in an address. A bare `#` would end the path and
    // start a fragment.
    files::write(folder / "a 100% #1 song", song);
    for (const std::string& url : {server.url("/song"), fileUrl(folder / "a 100% #1 song")}) {
        EXPECT_EQ(download(url, server.url("/unused")), "ok");
        EXPECT_TRUE(files::read(target) == song);
        EXPECT_EQ(progress, std::pair(std::ssize(song), std::ssize(song))) << url;
        // Otherwise the second round could pass on the file the first one left.
        files::remove(target);
    }
    // One request for two downloads: the file address never reached the server, and neither did
    // the fallback, which is not tried after a success.
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_THAT(server.received()[0].headers, Contains("X-Token: 7"));
}

TEST_F(Transfers, AFailureLeavesNoFileAndTheSecondAddressMendsIt)
{
    const std::pair<std::string, const char*> cases[] = {
        {server.url("/absent"), "404"},       {server.url("/cut"), "partial"},  {server.url("/stalled"), "stopped"},
        {fileUrl(folder / "absent"), "file"}, {"ftp://127.0.0.1/", "protocol"}, {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        // The stalled case can end by timeout alone, so it gets a short one, which it waits out
        // twice: here and before its fallback. The others get ample time, so that their own reason
        // shows.
        settings::set("network_timeout", url.ends_with("stalled") ? "2" : "60");
        // Clears the full count that the previous round's successful fallback left behind.
        progress = {};
        EXPECT_THAT(download(url), HasSubstr(reason)) << url;
        if (url.ends_with("absent")) {
            EXPECT_EQ(progress.first, 0) << "the body of an error is no part of the file";
        }
        EXPECT_FALSE(files::exists(target)) << url;
        // The target was just seen to be absent, so what is read next came from the second
        // address.
        EXPECT_EQ(download(url, server.url("/song")), "ok") << url;
        EXPECT_TRUE(files::read(target) == song) << url;
    }
}

TEST_F(Transfers, AnAnswerLargerThanTheLimitFailsAndLeavesNoFile)
{
    server.serve("/unsized", song, Fault::Unsized);
    for (const std::string path : {"/song", "/unsized"}) {
        progress = {};
        // The song has 200,003 bytes: a limit of 200,002 refuses it, and one of exactly 200,003
        // below lets it through.
        EXPECT_THAT(download(server.url(path), "", std::ssize(song) - 1), HasSubstr("larger than")) << path;
        EXPECT_FALSE(files::exists(target)) << path;
        // Without an announced size the excess shows only as bytes arrive, so progress may already
        // have been reported for `/unsized`.
        if (path == "/song") {
            EXPECT_EQ(progress.first, 0) << "refused by the size it announces, before a byte is kept";
        }
        EXPECT_EQ(download(server.url(path), "", std::ssize(song)), "ok") << path;
        EXPECT_TRUE(files::read(target) == song) << path;
    }

    // Unless a task asks for less, a file is held to 32 MiB, which no song file comes near.
    const std::string huge = folder / "huge";
    files::write(huge, "");
    // 33,554,433 bytes, one more than the default limit allows.
    std::filesystem::resize_file(huge, (std::int64_t{32} << 20) + 1); // a sparse file, which costs no disk
    EXPECT_THAT(download(fileUrl(huge)), HasSubstr("larger than"));
    EXPECT_FALSE(files::exists(target));
}

TEST_F(Transfers, ATricklingServerLetsTheNextDownloadThrough)
{
    server.serve("/trickle", song.substr(0, 1000), Fault::Trickle);
    const std::pair<const char*, const char*> cases[] = {{"network_speed_window", "too slowly"},
                                                         {"network_longest", "too long"}};
    for (const auto& [setting, reason] : cases) {
        // Both limits are set wide in each round before one is narrowed, so the error can come
        // only from the setting under test.
        settings::set("network_speed_window", "30");
        settings::set("network_longest", "600");
        settings::set(setting, "0.3");
        std::optional<std::string> trickled;
        std::int64_t trickledBytes = 0;
        downloadFile({server.url("/trickle"), folder / "mp3/trickled"},
                     {.onProgress = [&](std::int64_t received, std::int64_t) { trickledBytes = received; },
                      .onSuccess = [&] { trickled = "ok"; },
                      .onError = [&](const std::string& error) { trickled = error; }});
        // Pumps the queue for both transfers. The song is asked for second, so its arrival implies
        // that the trickle has ended and has reported.
        EXPECT_EQ(download(server.url("/song")), "ok") << setting;
        ASSERT_TRUE(trickled) << setting;
        EXPECT_THAT(*trickled, HasSubstr(reason));
        // The trickle's own pace is the clock: a byte each 50 ms, so the 0.3 s it is allowed are 6 bytes. The next
        // download went ahead within four times that, whatever the machine's speed, since a slow one only sends less.
        EXPECT_LT(trickledBytes, 24) << setting;
        EXPECT_FALSE(files::exists(folder / "mp3/trickled")) << setting;
    }
}

TEST_F(Transfers, ACertificateIsRefusedUnlessItIsTrusted)
{
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    secure.serve("/song", song);
    EXPECT_THAT(download(secure.url("/song")), HasSubstr("certificate"));
    // The refusal comes during the handshake, before any request is sent.
    EXPECT_TRUE(secure.received().empty());

    files::write(folder / "trusted.pem", secure.certificate());
    // Takes effect on the next download, with no restart of the transfers.
    settings::set("ca_file", folder / "trusted.pem");
    EXPECT_EQ(download(secure.url("/song")), "ok");
}

TEST_F(Transfers, NothingLeavesWhileTheNetworkIsOff)
{
    files::write(folder / "local", song);
    settings::set("network", "off");
    // The fallback is a readable local file, yet the answer is the error and not "ok": being off
    // stops the second address too.
    EXPECT_THAT(download(server.url("/song"), fileUrl(folder / "local")), HasSubstr("off"));
    EXPECT_TRUE(server.received().empty());
}

TEST_F(Transfers, RequestsAreAnsweredInOrderWhileADownloadStalls)
{
    server.serve("/time", "12");
    // Stays unfinished while the requests below are answered, which shows that they do not queue
    // behind downloads. Its error callback must not run, not even when it is stopped.
    downloadFile({server.url("/stalled"), target}, {.onError = [](const std::string&) { ADD_FAILURE(); }});
    std::vector<std::string> answers;
    const auto note = [&](const HttpResponse& response) {
        // Status and body are joined without a space, so 200 with body "12" reads "20012". The cut
        // answer has status 200 but did not succeed, hence no body.
        answers.push_back(response.tag + ' ' + std::to_string(response.status) +
                          (response.succeeded ? response.body : ""));
    };
    sendHttpRequest({.url = server.url("/time"), .postBody = "{}", .tag = "post"}, note);
    sendHttpRequest({.url = server.url("/absent"), .tag = "absent"}, note);
    sendHttpRequest({.url = server.url("/cut"), .tag = "cut"}, note);
    runMainQueueUntil([&] { return answers.size() == 3; });

    EXPECT_THAT(answers, ElementsAre("post 20012", "absent 404", "cut 200"));
    EXPECT_THAT(server.received(), Contains(testing::FieldsAre("POST", "/time", "{}", testing::_)));
    stopTransfers();
    // Delivers whatever the stop may have queued, so an error reported for it would fail the test
    // here.
    runMainQueue();
    EXPECT_FALSE(files::exists(target));
}

TEST_F(Transfers, SteppedTransfersWaitToBeRun)
{
    setTransfersStepped(true);
    bool done = false;
    downloadFile({server.url("/song"), target}, {.onSuccess = [&] { done = true; }});
    runMainQueue();
    EXPECT_TRUE(server.received().empty());
    // Performs the transfer but leaves its callback in the main queue, so `done` changes only with
    // the next `runMainQueue`.
    runWaitingTransfers();
    EXPECT_FALSE(done);
    runMainQueue();
    EXPECT_TRUE(done);
}

} // namespace
} // namespace kestrune
