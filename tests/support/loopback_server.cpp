/*
 * Runs an httplib server on a thread of its own, so that a test can fetch over a real socket and
 * then ask what arrived. The constructor binds a port and starts the thread, `serve` fills a table
 * of pages, and `State::answer` logs each request and replies from that table. One mutex guards
 * the pages, the log and the stopping flag, which the test's thread shares with the server's
 * handlers. Faults that hold a connection open wait on a condition variable, through which the
 * destructor ends them before it joins the thread.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <condition_variable>
#include <optional>

namespace kestrune {
namespace {

constexpr const char* loopback = "127.0.0.1";

// A new P-256 key and a certificate that names itself as its issuer. It holds from an hour ago to
// an hour from now, as both times are offsets from the present.
struct Identity {
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, void (*)(X509*)> certificate{X509_new(), X509_free};

    Identity()
    {
        constexpr long hour = 3600;
        X509* own = certificate.get();
        X509_gmtime_adj(X509_getm_notBefore(own), -hour);
        X509_gmtime_adj(X509_getm_notAfter(own), hour);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(own), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(loopback), -1, -1, 0);
        X509_set_issuer_name(own, X509_get_subject_name(own));
        X509_set_pubkey(own, key.get());
        // The signature covers the fields set above, so it comes last.
        X509_sign(own, key.get(), EVP_sha256());
    }
};

} // namespace

struct LoopbackServer::State {
    struct Page {
        std::string body;
        Fault fault;
    };

    // Filled for HTTPS only. `url` takes its scheme from whether this is set, and `certificate`
    // may be called only when it is.
    std::optional<Identity> identity;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::map<std::string, Page> pages;
    std::vector<Received> received;

    void answer(const httplib::Request& request, httplib::Response& response)
    {
        const std::scoped_lock lock(mutex);
        // Logged before the lookup, so requests that get a 404 are in the log too.
        received.push_back({request.method, request.path, request.body});
        for (const auto& [name, value] : request.headers)
            received.back().headers.push_back(name + ": " + value);

        const auto found = pages.find(request.path);
        response.status = found == pages.end() ? 404 : 200;
        // A copy, which the providers below capture in turn: they run after this method has
        // returned and released the lock, when `serve` may already have replaced the entry.
        const Page page = found == pages.end() ? Page{"not found", Fault::None} : found->second;
        if (page.fault == Fault::None) return response.set_content(page.body, "application/octet-stream");
        if (page.fault == Fault::Unsized) {
            return response.set_chunked_content_provider(
                "application/octet-stream", [page](std::size_t offset, httplib::DataSink& sink) {
                    // A body of 40000 bytes goes out as 16384, 16384 and 7232; the call at offset
                    // 40000 then ends it.
                    constexpr std::size_t piece = 16 << 10;
                    if (offset >= page.body.size()) {
                        sink.done();
                        return true;
                    }
                    return sink.write(page.body.data() + offset, std::min(piece, page.body.size() - offset));
                });
        }
        if (page.fault == Fault::Closes) {
            // With no length announced, the client can take the end of the connection for the end
            // of the body.
            return response.set_content_provider("application/octet-stream", [page](auto, httplib::DataSink& sink) {
                sink.write(page.body.data(), page.body.size() / 2);
                sink.done();
                return true;
            });
        }
        if (page.fault == Fault::Trickle) {
            return response.set_content_provider(page.body.size(), "application/octet-stream",
                                                 [this, page](std::size_t offset, auto, httplib::DataSink& sink) {
                                                     return trickle(page, offset, sink);
                                                 });
        }
        response.set_content_provider(
            page.body.size(), "application/octet-stream",
            [this, page](auto, auto, httplib::DataSink& sink) { return breakOff(page, sink); });
    }

    // Called again with a higher offset until the announced length is sent, so 200 bytes take some
    // ten seconds. A stopping server ends the pause early, and false gives up the connection.
    bool trickle(const Page& page, std::size_t offset, httplib::DataSink& sink)
    {
        constexpr auto pause = std::chrono::milliseconds(50);
        std::unique_lock lock(mutex);
        if (wake.wait_for(lock, pause, [&] { return stopping; })) return false;
        // Released before the write, so that a slow client does not hold up other requests.
        lock.unlock();
        return sink.write(page.body.data() + offset, 1);
    }

    // The full length is announced but half is sent. For a cut the wait is over at once; a stall
    // stays in it, with the mutex released, until the server stops.
    bool breakOff(const Page& page, httplib::DataSink& sink)
    {
        sink.write(page.body.data(), page.body.size() / 2);
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || page.fault == Fault::Cut; });
        return false;
    }
};

LoopbackServer::LoopbackServer(Scheme scheme) : mState(std::make_unique<State>())
{
    State& state = *mState;
    if (scheme == Scheme::Https) {
        const Identity& identity = state.identity.emplace();
        state.server = std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get());
    } else {
        state.server = std::make_unique<httplib::Server>();
    }
    const httplib::Server::Handler handler = [&state](const auto& request, auto& response) {
        state.answer(request, response);
    };
    state.server->Get(".*", handler).Post(".*", handler).set_tcp_nodelay(true);
    state.port = state.server->bind_to_any_port(loopback);
    state.thread = std::thread([&state] { state.server->listen_after_bind(); });
    // Until the server runs, a request could come too early, and so could the destructor's `stop`.
    while (!state.server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        // Set under the lock, or a handler could check the flag, miss the notice and wait on, and
        // the join would never return.
        const std::scoped_lock lock(mState->mutex);
        mState->stopping = true;
    }
    mState->wake.notify_all();
    mState->server->stop();
    mState->thread.join();
}

void LoopbackServer::serve(const std::string& path, std::string body, Fault fault)
{
    const std::scoped_lock lock(mState->mutex);
    // A path served before gets the new page, even while the server runs.
    mState->pages[path] = {std::move(body), fault};
}

std::string LoopbackServer::url(const std::string& path) const
{
    return (mState->identity ? "https://" : "http://") + (loopback + (':' + std::to_string(mState->port))) + path;
}

std::string LoopbackServer::certificate() const
{
    const std::unique_ptr<BIO, int (*)(BIO*)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), mState->identity->certificate.get());
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // `text` points into the BIO's own memory, so it is copied before that is freed.
    return {text, static_cast<std::size_t>(length)};
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const
{
    const std::scoped_lock lock(mState->mutex);
    return mState->received;
}

} // namespace kestrune
