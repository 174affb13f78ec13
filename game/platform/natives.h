#pragma once

#include "game/platform/function_library.h"

/// What the host calls, as plain functions; the exported Java natives only convert their arguments and come here.
/// All are safe on any thread. Those without a result queue their work for the main thread, in order of arrival.
namespace kestrune::native {

namespace ads {
void onBannerShow();
void onFullAdsLoaded();
void onInterstitialClosed();
void onInterstitialClickClosed();
void onRewardedAdViewed();
void onRewardedAdCanceled();
void onRewardedAdLoadedFinish();
void onVideoFullAdViewed();
void onVideoFullAdCanceled();
void onAppOpenAdsCompleted(bool shown, int value);
void onAppOpenAdsClosed();
} // namespace ads

namespace billing {
void onIAPSetupCompleted(bool success);
void onPurchaseCompleted(const std::string& productId, bool success, bool showError);
void onProductsSyncCompleted();
} // namespace billing

namespace toolkit {
void setMusicsInfo(const LocalMusicInfo& music);
void getMusicsFinish();
/// The later answer to `doLoad`: the song's tempo, or 0 when it cannot be played.
void onMusicLoaded(int id, float bpm);
void showPermissionAlert();
void setUserId(const std::string& id);
void setUserName(const std::string& name);
void onLoginSuccess();
void onLoginFail();
void addGoldNum(int amount);
void addDiamondNum(int amount);
} // namespace toolkit

namespace edgeSwipe {
void onEdgeSwipeTopToBottom();
void onEdgeSwipeBottomToTop();
void onEdgeSwipeRightToLeft();
void onEdgeSwipeLeftToRight();
} // namespace edgeSwipe

namespace downloader {
StringList getCDNParamList();
/// The song's name, then "true" or "false" for whether the result screen started the download.
StringList getDownloadSongData();
void trackMultiEvent(const std::string& name, const std::string& params, const std::string& values,
                     const std::string& separator);
} // namespace downloader

} // namespace kestrune::native
