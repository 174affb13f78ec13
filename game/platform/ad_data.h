#pragma once

#include "engine/core/object.h"

namespace kestrune {

struct HttpResponse;

/// The pacing values that the content server can set.
struct AdConfig {
    float interval = 10;      ///< seconds before the game, revive and tab gates open again
    int playCount = 1;        ///< song ends for each interstitial; 0 switches it off
    int mainTab = 0;          ///< 1 switches the home-tab interstitial on
    int mainTabLimit = 1;     ///< home-tab interstitials a day
    int newUserPlayCount = 1; ///< the first song end of the first launch that brings one
    int showFacebookSync = 0;
    int readyStartCount = 2;

    bool operator==(const AdConfig&) const = default;
};

/// `config` with the values that the server's reply holds. A reply of any other shape changes nothing.
AdConfig withServerValues(AdConfig config, std::string_view reply);

/// The pacing of interstitials.
class AdData : public Object {
public:
    static AdData* getInstance();

    /// Fetches the configuration from the content server. Until it comes, the defaults hold.
    void onServerConfiguration(const std::string& path, const std::string& = {}, const std::string& = {});
    void onHttpRequestCompletedPrice(const HttpResponse& response);

    // The gates: whether an interstitial may be shown now. Each call counts, so ask once for each occasion.
    bool onShowAdsGame();
    bool onShowAdsRevive();
    bool onShowAdsTab();
    bool onShowAdsNewUser();

    int getShowFacebookSync() const { return mConfig.showFacebookSync; }
    void setShowFacebookSync(int value) { mConfig.showFacebookSync = value; }
    bool getOpenEvaluation() const { return true; }

private:
    AdData();
    void initKey();
    void countInterval(float seconds);
    void restartInterval();

    AdConfig mConfig;
    float mElapsed = 0;
    bool mReady = false;
    int mSongEnds = 0;
    int mFirstLaunchSongEnds = 0;
    int mReviveRequests = 0;
};

} // namespace kestrune
