#pragma once

#include "engine/core/notifications.h"
#include "engine/host/host.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "game/state/game_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace kestrune {

/// The game state on a device with a handful of songs and skins, a scripted host, and a clock in UTC.
class Phone : public testing::Test, public Host {
public:
    static constexpr int noon = 1741780800; // Wednesday, 12 March 2025
    static constexpr int hour = 3600;
    static constexpr int day = 24 * hour;

    Phone();
    ~Phone() override;

    /// Opens the real store and loads the state, in this process: a test's last launch.
    GameData& launch();
    /// A whole launch before that one, in a process of its own.
    void earlierLaunch(const std::function<void(GameData&)>& play);
    /// Writes what a launch will find, or reads what one left.
    void withSaved(const std::function<void(KeyValueStore&)>& use);
    /// Runs a frame a second.
    void pass(int seconds);

    void putAppFile(const std::string& name, const std::string& text);
    void putDownload(const std::string& name, const std::string& text);

    /// The arguments of each call of a host method since last asked, joined by spaces.
    std::vector<std::string> takeCalls(const std::string& method);
    /// The posts of a notification from now on, by the value of their CCInt; 0 without one.
    const std::vector<int>& observe(const std::string& name);

    std::optional<HostValue> call(const HostCall& call) override;

    std::int64_t now = noon;
    /// By "method", or by "method argument".
    std::map<std::string, HostValue> answers;

private:
    TempFolder mAppFiles;
    TempFolder mData;
    std::map<std::string, std::vector<std::string>> mCalls;
    std::map<std::string, std::vector<int>> mPosts;
    Subscriptions mSubscriptions;
};

/// A row of the song list.
struct ListedSong {
    int id = 0;
    int lock = 0;
    bool download = false;
    std::string tag;

    std::string row() const;
};

} // namespace kestrune
