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

std::string play(Request& request)
{
    const double lateMs = request.words.empty() ? 0 : request.number(0).value_or(-1e9);
    if (lateMs <= -1e9) return badArguments;
    const AutoplayResult result = autoplay(request.driver, lateMs);
    request.reply.member("perfect", result.perfect).member("great", result.great).member("cool", result.cool);
    request.reply.member("missed", result.missed).member("score", result.score);
    return result.error;
}

const CommandList commands{
    {"start SONG_ID", start},
    {"autoplay [MS]", play},
};

} // namespace
} // namespace kestrune
