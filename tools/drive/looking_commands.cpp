/*
 * Commands that report on the running game, registered by the list at the end. Each handler adds
 * members to the request's reply and returns "" for success; shot writes a picture to a file
 * instead and passes on the driver's error. Asking for calls empties the record, so a second
 * request lists only newer ones.
 */
#include "desktop/scene_search.h"
#include "engine/audio/mixer.h"
#include "engine/core/director.h"
#include "engine/io/files.h"
#include "tools/drive/commands.h"
#include "tools/drive/screens.h"

#include <cmath>

namespace kestrune {
namespace {

void describe(const Node& node, int level, JsonWriter& reply)
{
    const Rect box = node.getWorldBox();
    reply.beginObject().member("class", desktop::classNameOf(node)).member("name", node.getName());
    reply.member("tag", node.getTag()).member("level", level).key("box").beginArray();
    // Rounded to two decimals: 12.3456 becomes 1235 / 100, which is 12.35.
    for (const double length : {box.origin.x, box.origin.y, box.size.width, box.size.height})
        reply.value(std::round(length * 100) / 100);
    reply.end().member("shown", node.isShown()).member("opacity", node.getDisplayedOpacity());
    reply.member("picture", pictureOf(node)).member("text", textOf(node)).end();
}

std::string tree(Request& request)
{
    request.reply.key("nodes").beginArray();
    // The list is flat; nesting shows only in each node's level.
    for (const auto& [node, level] : desktop::nodesInDrawingOrder())
        describe(*node, level, request.reply);
    return {};
}

// Picks the JSON form by the type an argument holds. The overloads for no value and for lists win
// over the generic one, which takes all the rest.
struct ArgumentWriter {
    JsonWriter& reply;

    void operator()(std::monostate) { reply.null(); }
    void operator()(const StringList& list) { reply.array(list); }
    void operator()(const auto& value) { reply.value(value); }
};

std::string calls(Request& request)
{
    JsonWriter& reply = request.reply.key("calls").beginArray();
    for (const HostCall& call : request.driver.calls()) {
        reply.beginObject().member("class", call.className).member("method", call.method).key("args").beginArray();
        for (const HostValue& argument : call.args)
            std::visit(ArgumentWriter{reply}, argument);
        reply.end().end();
    }
    return {};
}

std::string stats(Request& request)
{
    JsonWriter& reply = request.reply;
    reply.member("scene", request.driver.scene()).member("frames", director().getFrameCount());
    // Off screen, ordinary frames are not drawn, so these three describe the last picture taken,
    // and are 0 before the first.
    reply.member("drawCalls", request.driver.drawCalls()).member("filledScreens", request.driver.filledScreens());
    reply.member("filledScreensWhole", request.driver.filledScreensWhole());
    reply.member("liveNodes", Node::liveCount());
    reply.key("missingFiles").array(files::missingFiles()).key("missingStrings").array(files::missingStrings());
    reply.member("musicPosition", mixer().musicPosition());
    return {};
}

std::string screens(Request& request)
{
    request.reply.key("screens").array(screenNames());
    return {};
}

// Constructing this object is what registers the commands; nothing reads it afterwards. The shot
// command uses the rest of the line rather than the words, so "shot my run.png" keeps the space in
// its file name.
const CommandList commands{
    {"tree", tree},
    {"calls", calls},
    {"stats", stats},
    {"screens", screens},
    {"shot FILE...", [](Request& request) { return request.driver.shot(request.rest); }},
};

} // namespace
} // namespace kestrune
