#pragma once

#include <string>

namespace kestrune {

/// The web pages that the game links to. Their sites are settings and empty by default: a link without an address
/// reaches the host as "", which tells the player so.
namespace webPage {
std::string privacyPolicy();
std::string terms();
std::string subscriptions(); ///< the store's page where a subscription is ended
std::string social();        ///< the maker's page
} // namespace webPage

} // namespace kestrune
