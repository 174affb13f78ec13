#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kestrune {

/// A real web server on a free port of 127.0.0.1. A path that it was not given answers 404.
class LoopbackServer {
public:
    enum class Scheme { Http, Https };
    enum class Fault {
        None,
        Cut,     ///< closes the connection halfway through the body
        Stall,   ///< falls silent halfway through the body
        Unsized, ///< sends the body in pieces without telling its size
        Trickle, ///< sends one byte of the body every 50 ms
        Closes,  ///< sends half the body without telling its size, then closes the connection as if that were all
    };
    struct Received {
        std::string method;
        std::string path;
        std::string body;
        std::vector<std::string> headers; ///< lines of the form "Name: value"
    };

    /// For HTTPS it signs its own certificate, which nobody trusts.
    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// Answers GET and POST for `path`, which begins with "/".
    void serve(const std::string& path, std::string body, Fault fault = Fault::None);
    std::string url(const std::string& path = "/") const;
    /// In PEM.
    std::string certificate() const;
    std::vector<Received> received() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace kestrune
