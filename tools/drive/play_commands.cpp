#include "tools/drive/autoplay.h"
#include "tools/drive/commands.h"

namespace kestrune {
namespace {

std::string start(Request& request)
{
    const auto id = request.number(0);
    if (!id) return badArguments;
    return startSong(request.driver, static_cast<int>(*id));
}

/// With SECONDS it stops that much later wherever the song is, lifts its fingers and answers without an error.
std::string play(Request& request)
{
    const double lateMs = request.words.empty() ? 0 : request.number(0).value_or(-1e9);
    const double seconds = request.words.size() < 2 ? 600 : request.number(1).value_or(-1);
    if (lateMs <= -1e9 || seconds < 0 || request.words.size() > 2) return badArguments;
    AutoplayResult result = autoplay(request.driver, lateMs, seconds);
    if (request.words.size() == 2 && result.timedOut) result.error.clear();
    request.reply.member("perfect", result.perfect).member("great", result.great).member("cool", result.cool);
    request.reply.member("missed", result.missed).member("score", result.score);
    return result.error;
}

const CommandList commands{
    {"start SONG_ID", start},
    {"autoplay [MS [SECONDS]]", play},
};

} // namespace
} // namespace kestrune
