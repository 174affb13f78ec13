#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kestrune {

/// The largest song file is near 1 MiB; an answer past this is no song's and is refused.
inline constexpr std::int64_t largestDownloadBytes = std::int64_t{32} << 20;

struct DownloadTask {
    std::string url;                  ///< http, https or file
    std::string storagePath;          ///< absolute; its folder is made when it is missing
    std::string fallbackUrl;          ///< tried when the first address fails; may be empty
    std::vector<std::string> headers; ///< lines of the form "Name: value"
    /// A larger answer, by its announced size or by what arrives, is a failed download.
    std::int64_t largestBytes = largestDownloadBytes;
    /// Looks at the whole answer at the storage path, on the transfer's thread (between frames when transfers are
    /// stepped): what is wrong with it, or "". An answer that it refuses is a failed download. May be empty.
    std::function<std::string(const std::string& path)> check;
};

/// All are called on the main thread, never inside `downloadFile`; any may be empty. Exactly one of the last two is.
struct DownloadHandlers {
    /// `expected` is 0 when the server does not tell the size. The second address counts from 0 again.
    std::function<void(std::int64_t received, std::int64_t expected)> onProgress;
    std::function<void()> onSuccess;
    /// Nothing is left at the storage path.
    std::function<void(const std::string& message)> onError;
};

/// Files are fetched one after another, in the order of asking.
void downloadFile(DownloadTask task, DownloadHandlers handlers);

} // namespace kestrune
