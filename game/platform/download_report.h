#pragma once

#include "engine/host/published.h"

#include <string>

namespace kestrune {

/// What the host's downloader may ask, from its own thread, about the download under way.
struct DownloadReport {
    Published<std::string> songName;
    Published<bool> startedFromResult;
};

DownloadReport& downloadReport();

} // namespace kestrune
