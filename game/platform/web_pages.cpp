/*
 * Builds each address from a configurable site and a fixed path, except the social page, whose
 * setting is already the whole address.
 */
#include "game/platform/web_pages.h"

#include "engine/io/settings.h"

namespace kestrune {
namespace {

const Setting policySite{"policy_site", "", "the web site of the privacy policy, such as https://example.org"};
const Setting termsSite{"terms_site", "", "the web site of the terms of use"};
const Setting storeSite{"store_site", "", "the store's web site, where subscriptions are ended"};
const Setting socialPage{"social_url", "", "the maker's page on a social network"};

// An empty site stays empty instead of becoming a bare path.
std::string below(const Setting& site, const char* path)
{
    std::string address = site.value();
    if (address.empty()) return address;
    // Each path begins with a slash, so a site that ends in two slashes still joins its path with
    // exactly one.
    while (address.ends_with('/'))
        address.pop_back();
    return address + path;
}

} // namespace

namespace webPage {

std::string privacyPolicy()
{
    return below(policySite, "/CorvemilPolicy.html");
}

std::string terms()
{
    return below(termsSite, "/TOS.html");
}

std::string subscriptions()
{
    return below(storeSite, "/store/account/subscriptions");
}

std::string social()
{
    return socialPage.value();
}

} // namespace webPage
} // namespace kestrune
