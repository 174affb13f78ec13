#pragma once

#include "engine/net/http.h"

#include <cstdint>
#include <string_view>

// What the web client and the downloader share.
namespace kestrune {

/// Each lane does its jobs in order, on a thread of its own, so that a long download holds up no request.
enum class TransferLane { Requests, Downloads };
void queueTransfer(TransferLane lane, std::function<void()> job);
/// True while `stopTransfers` waits for the jobs under way.
bool areTransfersStopping();
/// Hands an answer to the main thread, unless the transfers are being abandoned.
void postTransferAnswer(std::function<void()> answer);

/// Takes a piece of the body, and the size of the whole (0 when unknown). False ends the transfer as failed.
using BodySink = std::function<bool(std::string_view piece, std::int64_t expected)>;

/// Carries out a request and waits for its end. The body goes to `sink`, not into the response.
HttpResponse transfer(const HttpRequest& request, const BodySink& sink);

} // namespace kestrune
