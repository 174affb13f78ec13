/*
 * Holds the single report that the game and the downloader share, built on first use.
 */
#include "game/platform/download_report.h"

namespace kestrune {

DownloadReport& downloadReport()
{
    static DownloadReport report;
    return report;
}

} // namespace kestrune
