/*
 * Plays the user's part on the host's video and purchase cards and turns recorded host calls into
 * readable lines. The four card actions share answerCard(), which waits for the card, taps a
 * button if one is given, and waits until it is gone.
 */
#include "tests/support/host_actions.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

/// A little more than one poll of the video's outcome.
constexpr double hearingSeconds = 0.55;

bool answerCard(Driver& game, const std::string& card, const std::string& button, double thenWait)
{
    if (!game.until(card)) return false;
    // Without a button the card is left to close by itself, as when a video runs to its end.
    if (!button.empty()) game.tap(card + button);
    if (!game.untilGone(card)) return false;
    // The game hears of the outcome only after the card has gone, so returning at once would be
    // too early.
    game.wait(thenWait);
    return true;
}

struct ArgumentText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const StringList& list) const { return fmt::format("[{}]", fmt::join(list, ", ")); }
    // Takes every kind of value that has no exact overload above.
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

} // namespace

bool watchVideoToEnd(Driver& game)
{
    return answerCard(game, "hostVideo", "", hearingSeconds);
}

bool cancelVideo(Driver& game)
{
    return answerCard(game, "hostVideo", "Cancel", hearingSeconds);
}

bool confirmPurchase(Driver& game)
{
    return answerCard(game, "hostPurchase", "Accept", game.frameSeconds());
}

bool cancelPurchase(Driver& game)
{
    return answerCard(game, "hostPurchase", "Cancel", game.frameSeconds());
}

std::vector<std::string> hostCalls(Driver& game)
{
    std::vector<std::string> lines;
    for (const HostCall& call : game.calls()) {
        std::vector<std::string> args;
        for (const HostValue& arg : call.args)
            args.push_back(std::visit(ArgumentText{}, arg));
        lines.push_back(fmt::format("{}({})", call.method, fmt::join(args, ", ")));
    }
    return lines;
}

} // namespace kestrune
