/*
 * Carries out one HTTP, HTTPS or file request through libcurl and blocks the calling thread until
 * it ends. transfer() makes a new Transfer for each request; its constructor sets the options, and
 * run() performs it and turns curl's result into a response. Meanwhile curl calls back on the same
 * thread: onBytes passes the body on to the sink, and onTick asks shouldStop whether to give up.
 * The members therefore need no lock.
 */
#include "engine/net/transfer.h"

#include "engine/net/network.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace kestrune {
namespace {

using Clock = std::chrono::steady_clock;

const Setting timeoutSetting{"network_timeout", "15", "seconds of silence after which a transfer is given up",
                             Setting::aboveZero};
/// A server that trickles a byte now and then is never silent, yet would hold its lane for good.
constexpr double slowestBytesPerSecond = 1024;
const Setting speedWindowSetting{"network_speed_window", "30",
                                 "seconds over which a transfer must average 1 KiB a second, or be given up",
                                 Setting::aboveZero};
const Setting longestSetting{"network_longest", "600", "seconds after which any transfer is given up",
                             Setting::aboveZero};
const Setting trustedCertificatesSetting{"ca_file", "", "a file of certificates to trust in place of the system's"};

class Transfer {
public:
    // An address that begins with "https:" may be redirected only to https, and no redirect may
    // lead to a file address. CURLOPT_NOSIGNAL is set because transfers run on lane threads, and
    // curl calls onTick only with CURLOPT_NOPROGRESS at 0.
    Transfer(const HttpRequest& request, const BodySink& sink) : mSink(sink)
    {
        // A line break inside a header would start another header, so such a line is left out.
        for (const std::string& line : request.headers)
            if (line.find_first_of("\r\n") == std::string::npos) mHeaders = curl_slist_append(mHeaders, line.c_str());
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_HTTPHEADER, mHeaders);
        // curl keeps only a pointer to the body, so the request must outlive run(). The size is
        // given apart, so a body may contain zero bytes.
        if (request.postBody) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postBody->size()));
            set(CURLOPT_POSTFIELDS, request.postBody->data());
        }
        if (const std::string file = trustedCertificatesSetting.value(); !file.empty())
            set(CURLOPT_CAINFO, file.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_NOSIGNAL, 1L);
        if (request.bodyOnlyOnSuccess) set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::onBytes);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_XFERINFOFUNCTION, &Transfer::onTick);
        set(CURLOPT_XFERINFODATA, this);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        curl_easy_cleanup(mHandle);
        curl_slist_free_all(mHeaders);
    }

    HttpResponse run()
    {
        const CURLcode code = curl_easy_perform(mHandle);
        long status = 0;
        curl_easy_getinfo(mHandle, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK && status == 0) status = 200; // files have no status

        HttpResponse response{.status = static_cast<int>(status)};
        // An abort comes from shouldStop, which leaves no reason when the transfers are being
        // stopped. CURLE_HTTP_RETURNED_ERROR passes on to the status test, so that a 404 reads
        // "the server answered 404" with or without CURLOPT_FAILONERROR.
        if (code == CURLE_ABORTED_BY_CALLBACK)
            response.error = mStopReason.empty() ? "the transfer was abandoned" : mStopReason;
        else if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR)
            response.error = curl_easy_strerror(code);
        else if (status / 100 != 2)
            response.error = fmt::format("the server answered {}", status);
        response.succeeded = response.error.empty();
        return response;
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(mHandle, option, value); }

    static std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.mLastHeard = Clock::now();
        transfer.mReceived += static_cast<std::int64_t>(count);
        curl_off_t expected = 0;
        curl_easy_getinfo(transfer.mHandle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // curl gives -1 for an unknown length, which becomes 0 here. Returning 0 for a piece that
        // has bytes makes curl end the transfer with a write error.
        return transfer.mSink({bytes, count}, std::max<std::int64_t>(expected, 0)) ? count : 0;
    }

    /// Called about once a second at least; anything but 0 ends the transfer.
    static int onTick(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<Transfer*>(self)->shouldStop();
    }

    bool shouldStop()
    {
        const Clock::time_point now = Clock::now();
        if (areTransfersStopping()) return true;
        // Only body bytes renew mLastHeard, so connecting and waiting for the first of them count
        // as silence too.
        if (now - mLastHeard > mPatience) return stop("the server has stopped answering");
        if (now - mStarted > mLongest) return stop("the transfer took too long");
        if (now - mWindowStart < mWindow) return false;
        // The time that really passed counts, as a tick may come late: 30 seconds ask for 30720
        // bytes, 30.5 seconds for 31232. A window that passes starts the next one from here, so an
        // early burst cannot make up for a later crawl.
        const double slowest = slowestBytesPerSecond * std::chrono::duration<double>(now - mWindowStart).count();
        if (static_cast<double>(mReceived - mWindowReceived) < slowest) return stop("the server answers too slowly");
        mWindowStart = now;
        mWindowReceived = mReceived;
        return false;
    }

    bool stop(std::string reason)
    {
        mStopReason = std::move(reason);
        return true;
    }

    const BodySink& mSink;
    CURL* mHandle = curl_easy_init();
    curl_slist* mHeaders = nullptr;
    const Clock::time_point mStarted = Clock::now();
    Clock::time_point mLastHeard = mStarted;
    Clock::time_point mWindowStart = mStarted;
    std::int64_t mReceived = 0;
    std::int64_t mWindowReceived = 0;
    std::string mStopReason;
    // These three are read once for each transfer, so a changed setting counts from the next one.
    const std::chrono::duration<double> mPatience{timeoutSetting.number()};
    const std::chrono::duration<double> mWindow{speedWindowSetting.number()};
    const std::chrono::duration<double> mLongest{longestSetting.number()};
};

} // namespace

HttpResponse transfer(const HttpRequest& request, const BodySink& sink)
{
    if (!isNetworkOn()) return {.error = "the network is off"};
    // A static local is initialised once even when both lanes arrive together. It must come before
    // the Transfer, which calls curl_easy_init.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return Transfer(request, sink).run();
}

} // namespace kestrune
