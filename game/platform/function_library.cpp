/*
 * Turns calls from the game into calls by name on the host's toolkit class, through the one
 * instance that getInstance creates on first use. Queries wait for the host's answer and return
 * it, and errands send their arguments and return nothing. Two jobs can end later: the music list,
 * which the host fills file by file, and the tempo of a loaded song, which may come through
 * onMusicLoaded.
 */
#include "game/platform/function_library.h"

#include "engine/core/director.h"
#include "engine/core/main_queue.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "game/platform/host_classes.h"

#include <cmath>

namespace kestrune {

FunctionLibrary::FunctionLibrary() : HostClass(hostClass::toolkit) {}

FunctionLibrary* FunctionLibrary::getInstance()
{
    static FunctionLibrary instance;
    return &instance;
}

std::string FunctionLibrary::getVersionName() const
{
    return ask<std::string>("getCurVersionName");
}

std::string FunctionLibrary::getRecipeStr() const
{
    return ask<std::string>("getRecipeStr");
}

std::string FunctionLibrary::getChannel() const
{
    return ask<std::string>("getChannel");
}

bool FunctionLibrary::useRemoteSongList() const
{
    return ask<bool>("useRemoteSongList");
}

bool FunctionLibrary::banIAP() const
{
    return ask<bool>("banIAP");
}

bool FunctionLibrary::isDebugMode() const
{
    return ask<bool>("isDebugMode");
}

// A host that gives no answer counts as multiplier 1, which leaves an amount unchanged.
int FunctionLibrary::getActivityCoinMut() const
{
    return tryAsk<int>("getActivityCoinMut").value_or(1);
}

std::string FunctionLibrary::getCurrentCountry() const
{
    return ask<std::string>("getCurrentCountry");
}

std::string FunctionLibrary::getCountryCodeByIpWho() const
{
    return ask<std::string>("getCountryCodeByIpWho");
}

std::string FunctionLibrary::getBuildModel() const
{
    return ask<std::string>("getBuildModel");
}

int FunctionLibrary::getCurTimeZone() const
{
    return ask<int>("getCurTimeZone");
}

std::string FunctionLibrary::getCurTimeZoneId() const
{
    return ask<std::string>("getCurTimeZoneId");
}

bool FunctionLibrary::isNetworkConnected() const
{
    return ask<bool>("isNetworkConnected");
}

// A window 1080 wide and 2160 tall gives 2 and passes; 1080 by 1920 stays below 2 and does not.
bool FunctionLibrary::isDeviceIsDoublePage() const
{
    return windowSize().height / windowSize().width >= 2;
}

void FunctionLibrary::doRate() const
{
    call("doRateInApp");
}

void FunctionLibrary::doSendEmail(int category, std::string_view text) const
{
    call("doSendEmail", category, text);
}

void FunctionLibrary::doAlert(std::string_view text) const
{
    call("alert", text);
}

void FunctionLibrary::openWebUrl(std::string_view url) const
{
    call("openWebUrl", url);
}

void FunctionLibrary::doShake(int strength) const
{
    call("doShake", strength);
}

// The string has to match the host's method name letter for letter, whatever this method is
// called.
void FunctionLibrary::setAndroidMassageTime(int seconds) const
{
    call("addNoticfy", seconds);
}

bool FunctionLibrary::doCopyPictureToPhoto(std::string_view path, std::string_view name, bool flag) const
{
    return ask<bool>("copyToPhoto", path, name, flag);
}

void FunctionLibrary::deleteUserDefault() const
{
    call("deleteUserDefault");
}

// Both lists are emptied, so files left from an unfinished request cannot mix with the new ones.
// The visible list stays empty until finishLocalMusics moves the collected files over.
void FunctionLibrary::getLocalMusics()
{
    mLocalMusics.clear();
    mIncomingMusics.clear();
    call("getLocalMusics");
}

void FunctionLibrary::loadMusic(std::string_view path, int id, std::function<void(float bpm)> answered)
{
    // Dropping the waiting callback first keeps a late answer to the previous load from reaching
    // it.
    mMusicLoaded.clear();
    const float bpm = ask<float>("doLoad", path, id);
    // NaN is unequal even to itself, so comparing with musicLoadsLater would never match.
    if (std::isnan(bpm)) {
        mLoadingId = id;
        mMusicLoaded.park(std::move(answered));
    } else {
        // Posting keeps the promise that the callback never runs inside loadMusic, even when the
        // tempo is already known.
        postToMain([answered = std::move(answered), bpm] { answered(bpm); });
    }
}

void FunctionLibrary::onMusicLoaded(int id, float bpm)
{
    if (id == mLoadingId) mMusicLoaded.run(bpm);
}

StringList FunctionLibrary::getCDNParamList() const
{
    return ask<StringList>("getCDNParamList");
}

void FunctionLibrary::getResFromCDN(const std::string& path, HttpCallback handler) const
{
    sendHttpRequest({.url = urlBelow(contentUrlSetting.value(), path), .headers = getCDNParamList()},
                    std::move(handler));
}

} // namespace kestrune
