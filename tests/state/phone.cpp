/*
 * The fixture stands in for a device: it points the clock, the host and the file paths at itself,
 * and writes a small song list and skin list for the game to load. Time moves only when a test
 * changes it or calls pass(), and host calls are recorded and answered from a table. The store
 * lives in the same temporary folder as the downloads, which is how one launch finds what another
 * left.
 */
#include "tests/state/phone.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/io/files.h"
#include "game/state/payloads.h"
#include "tests/support/child_process.h"

#include <cstdlib>

namespace kestrune {
namespace {

// The path needs a slash, since everything before the last one is created as a folder first.
void put(const std::string& path, const std::string& text)
{
    ASSERT_TRUE(files::createDirectory(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(files::write(path, text));
}

// Kinds of value other than text, flag and int are recorded as a question mark.
std::string toText(const HostValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    return "?";
}

} // namespace

std::string ListedSong::row() const
{
    // The public column follows from the lock, so a song with lock 0 gets 1 there and any other
    // gets 0.
    const bool isPublic = lock == 0;
    return fmt::format("1,{},song,Song,Author,0,10,100,120,1,0,0,0,{},50,,{:d},1,1,0,3,{:d},0,0,0,{:d},0,,,1,{}", id,
                       lock, download, download, isPublic, tag);
}

Phone::Phone()
{
    // Days and hours depend on the local time zone, so it is fixed before anything reads the
    // clock.
    setenv("TZ", "UTC", 1);
    tzset();
    setLogSink([](LogLevel, std::string_view) {});
    // The clock counts in milliseconds and reads the member at every call, so changing it moves
    // time at once.
    setWallClock([this] { return now * 1000; });
    setHost(this);
    files::setSearchPaths({mAppFiles.path()});
    // Tests append names directly to writablePath(), so it has to end in a slash.
    files::setWritablePath(mData / "");
    answers = {{"getDeviceId", std::string("device-a1b2c3")}, {"getCurrentCountry", std::string("NZ")}};

    std::string songs = "header\n";
    for (const ListedSong& song : {ListedSong{1001},
                                   {1002},
                                   {1003, 0, true},
                                   {1004, 1},
                                   {1124, 1},
                                   {1249, 1, false, "Quenvoril_iap"},
                                   {1250, 1, false, "quenvoril_iap"},
                                   {1390, 1, false, "DidereDoro"}})
        songs += song.row() + '\n';
    putAppFile("data/song_list.csv", songs);
    putAppFile("data/scene_list.csv", "header\n1,6001,Night,0,0,1,1\n2,6002,Snow,1,100,2,5\n");
}

Phone::~Phone()
{
    // Done while the folders still exist, since members are destroyed after this body. The host
    // and the clock both refer to this object and must be let go before it is gone.
    store().close();
    setHost(nullptr);
    setWallClock({});
}

GameData& Phone::launch()
{
    EXPECT_EQ(store().open(mData.path()).status, KeyValueStore::Status::Opened);
    return gameData();
}

void Phone::earlierLaunch(const std::function<void(GameData&)>& play)
{
    inChildProcess([&] {
        play(launch());
        // The child leaves through std::exit, which does not run the fixture's destructor, so the
        // store is closed by hand.
        store().close();
    });
}

void Phone::withSaved(const std::function<void(KeyValueStore&)>& use)
{
    KeyValueStore saved;
    ASSERT_TRUE(saved.open(mData.path()).usable());
    use(saved);
    saved.close();
}

void Phone::pass(int seconds)
{
    for (int second = 0; second < seconds; ++second) {
        // The clock moves before the frame runs, so the frame already sees the new second.
        ++now;
        director().step(1);
    }
}

void Phone::putAppFile(const std::string& name, const std::string& text)
{
    put(mAppFiles / name, text);
}

void Phone::putDownload(const std::string& name, const std::string& text)
{
    put(mData / name, text);
}

std::vector<std::string> Phone::takeCalls(const std::string& method)
{
    return std::exchange(mCalls[method], {});
}

const std::vector<int>& Phone::observe(const std::string& name)
{
    mSubscriptions.on(name, [this, name](Object* payload) {
        const auto* number = dynamic_cast<CCInt*>(payload);
        mPosts[name].push_back(number ? number->value : 0);
    });
    // A std::map keeps its elements in place as others are added, so the reference stays good and
    // fills up as posts arrive.
    return mPosts[name];
}

std::optional<HostValue> Phone::call(const HostCall& call)
{
    std::string arguments;
    for (const HostValue& argument : call.args)
        arguments += (arguments.empty() ? "" : " ") + toText(argument);
    mCalls[call.method].push_back(arguments);
    // The answer for the method with its arguments goes before the one for the method alone, so
    // "getBoolean songlist" can differ from other getBoolean calls. With neither, the call's own
    // default is returned.
    for (const std::string& question : {call.method + ' ' + arguments, call.method})
        if (answers.contains(question)) return answers.at(question);
    return call.returns;
}

} // namespace kestrune
