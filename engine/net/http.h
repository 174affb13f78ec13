#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrune {

struct HttpRequest {
    std::string url;                     ///< http, https or file
    std::vector<std::string> headers;    ///< lines of the form "Name: value"
    std::optional<std::string> postBody; ///< without one it is a GET
    std::string tag;                     ///< comes back in the response
    bool bodyOnlyOnSuccess = false;      ///< an answer outside 200 to 299 brings no body
};

struct HttpResponse {
    bool succeeded = false; ///< the whole body arrived, with a status from 200 to 299
    int status = 0;         ///< 0 when no server answered; 200 for a file address that could be read
    std::string body;
    std::string error;
    std::string tag;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Answers exactly once, on the main thread, in the order of asking, and never inside this call.
void sendHttpRequest(HttpRequest request, HttpCallback onResponse);

} // namespace kestrune
