#pragma once

#include "engine/io/settings.h"

#include <string>

namespace kestrune {

/// `network`: while it is "off", every request and download fails, those of file addresses too.
extern const Setting networkSetting;
/// `content_url` and `content_fallback_url`: the content server's base addresses. On the desktop the first defaults
/// to the baked server folder.
extern const Setting contentUrlSetting;
extern const Setting contentFallbackUrlSetting;

bool isNetworkOn();
/// The address of a file below a base address, whether or not that ends in "/"; "" when the base is empty.
std::string urlBelow(const std::string& base, const std::string& path);
/// The file address of an absolute path.
std::string fileUrl(const std::string& path);

/// For a stepped clock: transfers no longer run on threads of their own but wait for `runWaitingTransfers`.
void setTransfersStepped(bool stepped);
/// Carries out the waiting transfers, in order. Their answers go to the main thread's queue as always.
void runWaitingTransfers();
/// Abandons every transfer without an answer, and waits for the threads.
void stopTransfers();

} // namespace kestrune
