/*
 * Holds the network settings and builds the addresses of files on a server or on this machine.
 */
#include "engine/net/network.h"

#include <fmt/core.h>

#include <cctype>

namespace kestrune {

const Setting networkSetting{"network", "on", "whether the game can reach its servers", {"on", "off"}};
const Setting contentUrlSetting{"content_url", "", "the base address of the content server"};
const Setting contentFallbackUrlSetting{"content_fallback_url", "", "the base address tried when the first one fails"};

bool isNetworkOn()
{
    return networkSetting.is("on");
}

std::string urlBelow(const std::string& base, const std::string& path)
{
    if (base.empty()) return {};
    return base.ends_with('/') ? base + path : base + '/' + path;
}

std::string fileUrl(const std::string& path)
{
    std::string url = "file://";
    for (const unsigned char c : path) {
        // Bytes from 0x80 up are escaped one by one, whatever isalnum says of them in the current
        // locale: a space becomes %20, and "é" in UTF-8 becomes %C3%A9.
        const bool plain = c < 0x80 && (std::isalnum(c) || std::string_view("/-._~").find(c) != std::string::npos);
        url += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return url;
}

} // namespace kestrune
