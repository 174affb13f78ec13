/*
 * Answers the game's questions about the device, its language, country, time zone and network, and
 * carries out small errands such as toasts and links. Settings come before what the machine
 * reports, so another device can be imitated. offerDevice registers both groups with the host, and
 * the answers are worked out anew at each call.
 */
#include "desktop/host/links.h"
#include "desktop/host/services.h"
#include "desktop/host/toast.h"
#include "engine/core/wall_clock.h"
#include "engine/io/store.h"
#include "engine/net/network.h"
#include "game/platform/host_classes.h"
#include "game/ui/strings.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace kestrune::desktop {
namespace {

const Setting channelSetting{"channel", "desktop", "the distribution channel, such as GP, Xiaomi or Vivo"};
const Setting countrySetting{"country", "", "the device's country as two capitals; empty for the locale's"};
const Setting languageSetting{
    "language", "", "the language until one is chosen in the game, such as de or zh_TW; empty for the locale's"};
const Setting launchLinkSetting{"launch_link", "", "the link that the game was opened with"};
const Setting memorySetting{"memory", "0", "the device's memory in megabytes; 0 for this machine's"};

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, which a string must not be built from. Unset and
    // empty look the same to the callers.
    return value ? value : "";
}

std::int64_t megabytesOf(int pagesName)
{
    // Widened before the multiplication, since the bytes may not fit in a long of 32 bits:
    // 4,194,304 pages of 4,096 bytes make 16,384 megabytes.
    return std::int64_t{sysconf(pagesName)} * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

std::int64_t totalMemory()
{
    // Text that is not a number reads as 0 and so, like a negative value, falls back to the
    // machine's memory.
    const int given = std::atoi(memorySetting.value().c_str());
    return given > 0 ? given : megabytesOf(_SC_PHYS_PAGES);
}

/// Such as "de_DE.UTF-8".
std::string locale()
{
    // The first variable that is not empty wins, so LC_ALL overrides the other two.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string value = environment(name); !value.empty()) return value;
    return "";
}

/// "DE" for that locale; empty for one without a country.
std::string country()
{
    if (!countrySetting.is("")) return countrySetting.value();
    // In "de_DE.UTF-8" the mark is at 2, and the two letters after it are "DE". A plain "C" has no
    // mark and gives no country.
    const std::size_t mark = locale().find('_');
    return mark == std::string::npos ? "" : locale().substr(mark + 1, 2);
}

std::string language()
{
    const std::string name = languageSetting.is("") ? locale() : languageSetting.value();
    // Tested before the name is cut to two letters, which would lose the region: zh_CN becomes
    // "zh", but zh_TW and zh_HK become "TW".
    if (name.starts_with("zh_TW") || name.starts_with("zh_HK")) return "TW";
    // Indonesian goes by its older code "in", as Java long had it.
    return name.starts_with("id") ? "in" : name.substr(0, 2);
}

/// Such as "Europe/Berlin".
std::string timeZoneId()
{
    constexpr std::string_view folder = "zoneinfo/";
    std::error_code ignored;
    std::string zone = environment("TZ");
    // The link's target names the zone. With the error code, a file that is no link gives an empty
    // path instead of an exception, and the zone ends up as UTC.
    if (zone.empty()) zone = std::filesystem::read_symlink("/etc/localtime", ignored);
    if (zone.starts_with(':')) zone.erase(0, 1);
    // Cuts "/usr/share/zoneinfo/Europe/Berlin" down to "Europe/Berlin"; a bare zone name from TZ
    // has no such folder and stays whole.
    if (const std::size_t at = zone.find(folder); at != std::string::npos) zone.erase(0, at + folder.size());
    return zone.empty() ? "UTC" : zone;
}

void offerFacts(DesktopHost& host)
{
    using hostClass::toolkit;
    host.offer(hostClass::device, "getTotalMemory", totalMemory);
    host.offer(hostClass::device, "getMemoryFree", [] { return megabytesOf(_SC_AVPHYS_PAGES); });
    host.offer(hostClass::device, "getCurrentLanguage", language);
    host.offer(toolkit, "getCurVersionName", [] { return std::string(KESTRUNE_VERSION); });
    host.offer(toolkit, "getRecipeStr", [] { return launchLinkSetting.value(); });
    host.offer(toolkit, "getChannel", [] { return channelSetting.value(); });
    host.offer(toolkit, "getBuildModel", [] { return std::string("desktop"); });
    host.offer(toolkit, "getCurrentCountry", country);
    // The same answer as above, from the setting or the locale; nothing is looked up on the
    // network.
    host.offer(toolkit, "getCountryCodeByIpWho", country);
    // Whole hours east of UTC, cut toward zero: 19,800 seconds give 5.
    host.offer(toolkit, "getCurTimeZone", [] { return static_cast<int>(localTime().tm_gmtoff / 3600); });
    host.offer(toolkit, "getCurTimeZoneId", timeZoneId);
    host.offer(toolkit, "isNetworkConnected", isNetworkOn);
}

void offerErrands(DesktopHost& host)
{
    using hostClass::toolkit;
    host.offer(toolkit, "alert", showToast);
    host.offer(toolkit, "openWebUrl", openLink);
    host.offer(toolkit, "doRateInApp", [] { showToast(getLocalString("host_no_rating")); });
    // The arguments go unused but must be declared, because the host finds a method by its
    // signature too.
    host.offer(toolkit, "doSendEmail", [](int, const std::string&) { showToast(getLocalString("host_no_mail")); });
    host.offer(toolkit, "deleteUserDefault", [] { store().wipe(); });
    host.ignore<int>(toolkit, "doShake");
    host.ignore<int>(toolkit, "addNoticfy");
}

} // namespace

void offerDevice(DesktopHost& host)
{
    offerFacts(host);
    offerErrands(host);
}

} // namespace kestrune::desktop
