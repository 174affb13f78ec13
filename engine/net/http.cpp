#include "engine/net/http.h"

#include "engine/net/transfer.h"

namespace kestrune {

void sendHttpRequest(HttpRequest request, HttpCallback onResponse)
{
    // The callback is moved on, never copied: what it holds may only be touched on the main thread.
    queueTransfer(TransferLane::Requests, [request = std::move(request), onResponse = std::move(onResponse)]() mutable {
        constexpr std::size_t largestBody = 16 << 20;
        std::string body;
        HttpResponse response = transfer(
            request, [&](std::string_view piece, std::int64_t) { return (body += piece).size() <= largestBody; });
        response.body = std::move(body);
        response.tag = request.tag;
        postTransferAnswer([onResponse = std::move(onResponse), response = std::move(response)] {
            if (onResponse) onResponse(response);
        });
    });
}

} // namespace kestrune
