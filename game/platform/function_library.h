#pragma once

#include "engine/host/callback_slot.h"
#include "engine/host/host.h"

#include <functional>
#include <limits>

namespace kestrune {

struct HttpResponse;

/// One music file of the device.
struct LocalMusicInfo {
    std::string name;
    std::string path;
    std::string author;
    int duration = 0; ///< milliseconds
    int id = 0;       ///< the host's own identifier
};

/// The bridge to the host's toolkit: the device, the application, and the small things that they do for the game.
class FunctionLibrary : public HostClass {
public:
    static FunctionLibrary* getInstance();
    /// The loading scene's start-up hook; this platform needs none.
    void initData(int) const {}

    // The application
    std::string getVersionName() const;
    /// The link that launched the game, a '/'-separated path.
    std::string getRecipeStr() const;
    std::string getChannel() const;
    bool useRemoteSongList() const;
    bool banIAP() const;
    bool banVip() const { return true; }
    bool isDebugMode() const;
    /// The multiplier of event coins in a debug build.
    int getActivityCoinMut() const;

    // The device
    std::string getCurrentCountry() const;
    std::string getCountryCodeByIpWho() const;
    std::string getBuildModel() const;
    int getCurTimeZone() const;
    std::string getCurTimeZoneId() const;
    bool isNetworkConnected() const;
    bool isDeviceIPhoneX() const { return false; }
    /// True when the window is at least twice as tall as it is wide.
    bool isDeviceIsDoublePage() const;

    // Errands
    void doRate() const;
    void doSendEmail(int category, std::string_view text) const;
    /// Shows the text as the host's own toast.
    void doAlert(std::string_view text) const;
    void openWebUrl(std::string_view url) const;
    void doShake(int strength) const;
    /// Schedules the reminder notification.
    void setAndroidMassageTime(int seconds) const;
    bool doCopyPictureToPhoto(std::string_view path, std::string_view name, bool flag) const;
    /// Wipes the saved key-value store.
    void deleteUserDefault() const;

    // The device's music
    /// Empties the list and asks the host to fill it again; `notice::createLocalMusicDialog` follows the last file.
    void getLocalMusics();
    /// As of the last complete answer of the host.
    const std::vector<LocalMusicInfo>& getLocalMusicList() const { return mLocalMusics; }
    void addLocalMusic(LocalMusicInfo music) { mIncomingMusics.push_back(std::move(music)); }
    /// The host has reported its last file. An answer to an earlier request replaces the list, never adds to it.
    void finishLocalMusics() { mLocalMusics = std::exchange(mIncomingMusics, {}); }
    /// Has the host prepare a device song and measure it. `answered` gets its tempo in beats per minute, 0 or less
    /// when that failed, on the main thread and never inside this call: at once when the host answers at once, or when
    /// the host's `onMusicLoaded` comes. A newer load replaces the one still waiting.
    void loadMusic(std::string_view path, int id, std::function<void(float bpm)> answered);
    /// The host's later answer; one for another song, or with no load waiting, is ignored.
    void onMusicLoaded(int id, float bpm);

    // The content server
    /// The header lines of every request.
    StringList getCDNParamList() const;
    void getResFromCDN(const std::string& path, std::function<void(const HttpResponse&)> handler) const;

private:
    FunctionLibrary();

    std::vector<LocalMusicInfo> mLocalMusics;
    std::vector<LocalMusicInfo> mIncomingMusics;
    int mLoadingId = 0;
    CallbackSlot<float> mMusicLoaded;
};

/// What `doLoad` answers for a host that measures the song where no frame waits, and tells `onMusicLoaded` later. Not
/// a number, since 0 and below already say that the song failed.
inline constexpr float musicLoadsLater = std::numeric_limits<float>::quiet_NaN();

} // namespace kestrune
