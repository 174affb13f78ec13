/*
 * Holds the commands that act on the running game, as a table from usage line to handler. A
 * handler reads its arguments from the request, checks them and passes them to the driver. Most go
 * through provided, which runs the action only if the check held. The handlers written out as
 * functions answer with an empty string on success and with a message otherwise.
 */
#include "tools/drive/commands.h"
#include "tools/drive/screens.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

/// Does `act` when the arguments are in order.
std::string provided(bool inOrder, const std::function<void()>& act)
{
    if (!inOrder) return badArguments;
    act();
    return {};
}

// Reads two neighbouring words as x and y; if either is not a number, there is no point.
std::optional<Vec2> pointAt(const Request& request, std::size_t index)
{
    const auto x = request.number(index), y = request.number(index + 1);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

std::string wait(Request& request)
{
    // A missing or unreadable number becomes -1 and is refused along with real negatives.
    const double seconds = request.number(0).value_or(-1);
    return provided(seconds >= 0, [&] { request.driver.wait(seconds); });
}

std::string until(Request& request)
{
    // The 10 s apply only when no time is given. A second word that is not a number is refused
    // rather than replaced by them.
    const double seconds = request.words.size() > 1 ? request.number(1).value_or(-1) : 10;
    if (seconds < 0) return badArguments;
    const std::string& target = request.words[0];
    return request.driver.until(target, seconds) ? "" : fmt::format("no {} within {} s", target, seconds);
}

std::string skip(Request& request)
{
    // Unlike wait, this passes a negative number on to the driver.
    const auto seconds = request.number(0);
    return provided(seconds.has_value(), [&] { request.driver.skip(*seconds); });
}

std::string tapPoint(Request& request)
{
    const auto point = pointAt(request, 0);
    // The point may be dereferenced in the action because provided does not call it when the check
    // fails.
    return provided(point.has_value(), [&] { request.driver.tap(*point); });
}

std::string tapTarget(Request& request)
{
    const std::string& target = request.words[0];
    if (request.driver.tap(target)) return {};
    // The target is looked up only after the tap has failed, to tell a target that exists but
    // cannot be tapped from one that is not there.
    return request.driver.find(target) ? target + " is hidden or off the screen" : "there is no " + target;
}

// The driver's method is a template argument, so that down and move share this code and each still
// has a plain function to put in the table.
template <void (Driver::*act)(int, Vec2)>
std::string placeFinger(Request& request)
{
    const auto finger = request.number(0);
    const auto point = pointAt(request, 1);
    // The finger's number loses any fraction: 1.9 becomes 1.
    return provided(finger && point, [&] { (request.driver.*act)(static_cast<int>(*finger), *point); });
}

std::string up(Request& request)
{
    const auto finger = request.number(0);
    return provided(finger.has_value(), [&] { request.driver.up(static_cast<int>(*finger)); });
}

std::string key(Request& request)
{
    const std::string& name = request.words[0];
    if (name == "back") return provided(true, [&] { request.driver.back(); });
    // The action runs for these two names alone, so inside it whatever is not "enter" is
    // "backspace".
    return provided(name == "enter" || name == "backspace",
                    [&] { request.driver.type(name == "enter" ? "\n" : "\b"); });
}

const CommandList commands{
    {"wait SECONDS", wait},
    {"until TARGET [SECONDS]", until},
    {"skip SECONDS", skip},
    {"tap X Y", tapPoint},
    {"tap TARGET", tapTarget},
    {"down ID X Y", placeFinger<&Driver::down>},
    {"move ID X Y", placeFinger<&Driver::move>},
    {"up ID", up},
    {"key back|enter|backspace", key},
    {"type TEXT...", [](Request& request) { return provided(true, [&] { request.driver.type(request.rest); }); }},
    {"background", [](Request& request) { return provided(true, [&] { request.driver.background(); }); }},
    {"foreground", [](Request& request) { return provided(true, [&] { request.driver.foreground(); }); }},
    {"set NAME=VALUE...", [](Request& request) { return request.driver.set(request.rest); }},
    {"open CLASS", [](Request& request) { return openScreen(request.driver, request.words[0]); }},
};

} // namespace
} // namespace kestrune
