/*
 * Fetches a file to disk on the downloads lane and reports back on the main thread. downloadFile
 * queues a job; in it fetchFromEither tries the first address and, if need be, the second, while
 * fetch streams an answer into the storage path and lets the task's check look at it. The error
 * text is handed back up, "" meaning success, and decides which handler is called.
 */
#include "engine/net/downloader.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/net/transfer.h"

#include <fmt/core.h>

#include <cstdio>
#include <memory>

namespace kestrune {
namespace {

using SharedHandlers = std::shared_ptr<const DownloadHandlers>;

/// Returns what went wrong, or "".
std::string fetch(const std::string& url, const DownloadTask& task, const SharedHandlers& handlers)
{
    const std::string cannotWrite = "cannot write " + task.storagePath;
    std::FILE* file = std::fopen(task.storagePath.c_str(), "wb");
    if (!file) return cannotWrite;

    std::int64_t received = 0;
    bool tooLarge = false;
    const auto keep = [&](std::string_view piece, std::int64_t expected) {
        // Tested before the piece is written: with a limit of 100, 80 bytes received and a piece
        // of 30, the sum of 110 is over and the transfer ends.
        tooLarge = expected > task.largestBytes || received + std::ssize(piece) > task.largestBytes;
        if (tooLarge) return false;
        received += std::ssize(piece);
        if (handlers->onProgress) postTransferAnswer([=] { handlers->onProgress(received, expected); });
        return std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
    };
    const HttpResponse response = transfer({.url = url, .headers = task.headers, .bodyOnlyOnSuccess = true}, keep);
    // Closing flushes the last buffered bytes, so a full disk may show only here. It must also
    // come before the check, which reads the file by its path.
    const bool written = std::fclose(file) == 0;
    // Comes first because refusing a piece also leaves a general write error in `response.error`.
    if (tooLarge) return fmt::format("the answer is larger than {} bytes", task.largestBytes);
    if (!written) return cannotWrite;
    if (!response.error.empty() || !task.check) return response.error;
    return task.check(task.storagePath);
}

std::string fetchFromEither(const DownloadTask& task, const SharedHandlers& handlers)
{
    files::createDirectory(task.storagePath.substr(0, task.storagePath.rfind('/')));
    std::string error = fetch(task.url, task, handlers);
    if (!error.empty() && !task.fallbackUrl.empty() && !areTransfersStopping()) {
        logLine("download failed, trying the second address: {}", error);
        error = fetch(task.fallbackUrl, task, handlers);
    }
    if (!error.empty()) files::remove(task.storagePath);
    return error;
}

} // namespace

void downloadFile(DownloadTask task, DownloadHandlers handlers)
{
    SharedHandlers shared = std::make_shared<DownloadHandlers>(std::move(handlers));
    queueTransfer(TransferLane::Downloads, [task = std::move(task), shared = std::move(shared)]() mutable {
        const std::string error = fetchFromEither(task, shared);
        // Moved on, so that what the handlers hold is let go of on the main thread.
        postTransferAnswer([handlers = std::move(shared), error] {
            if (error.empty() && handlers->onSuccess) handlers->onSuccess();
            if (!error.empty() && handlers->onError) handlers->onError(error);
        });
    });
}

} // namespace kestrune
