/*
 * Turns one line of a script into a command's run and a one-line JSON answer. CommandList objects
 * fill a shared table, which carryOut searches by the line's first word; an entry that rejects its
 * arguments passes the line on to the next of that name, and the usages are shown only when none
 * accepts.
 */
#include "tools/drive/commands.h"

#include "engine/io/number_text.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace kestrune {
namespace {

auto& commandsByName()
{
    // Built on first use, because CommandList objects in other files may register during static
    // initialisation, whose order across files is not fixed.
    static std::multimap<std::string, Command> commands;
    return commands;
}

std::vector<std::string> wordsOf(std::string_view line)
{
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

bool takes(const Command& command, std::size_t count)
{
    // The usage text itself is the rule, so each optional argument must be one word with its own
    // bracket. "shot FILE..." gives most 1 and optional 0: one word or more.
    const std::vector<std::string> usage = wordsOf(command.usage);
    const std::size_t most = usage.size() - 1;
    const std::size_t optional = std::ranges::count(command.usage, '[');
    return count >= most - optional && (count <= most || command.usage.ends_with("..."));
}

std::string carryOut(Driver& driver, std::string_view line, JsonWriter& reply)
{
    std::vector<std::string> words = wordsOf(line);
    if (words.empty()) return "no command";
    const std::string name = words.front();
    words.erase(words.begin());
    // For "shot a b.png" this is 5, leaving "a b.png". A bare "tree" is held to 4, as substr
    // throws past the end.
    const std::size_t restStart = std::min(line.find(name) + name.size() + 1, line.size());
    Request request{driver, std::move(words), std::string(line.substr(restStart)), reply};

    std::string usages;
    for (auto [entry, end] = commandsByName().equal_range(name); entry != end; ++entry) {
        const Command& command = entry->second;
        const std::string error = takes(command, request.words.size()) ? command.run(request) : badArguments;
        if (error != badArguments) return error;
        usages += (usages.empty() ? "usage: " : ", or ") + command.usage;
    }
    return usages.empty() ? "unknown command: " + name : usages;
}

} // namespace

std::optional<double> Request::number(std::size_t index) const
{
    constexpr double largest = 2e9;
    const auto value = index < words.size() ? parseNumber<double>(words[index]) : std::nullopt;
    // NaN fails this comparison too, so whatever passes fits a 32-bit int.
    return value && std::abs(*value) <= largest ? value : std::nullopt;
}

CommandList::CommandList(std::initializer_list<Command> commands)
{
    for (const Command& command : commands)
        commandsByName().emplace(wordsOf(command.usage).front(), command);
}

std::string runCommand(Driver& driver, std::string_view line)
{
    JsonWriter details;
    // Details go to a writer of their own, since "ok" and "error" come first in the answer but are
    // known only after the run.
    const std::string error = carryOut(driver, line, details.beginObject());

    JsonWriter reply;
    reply.beginObject().member("ok", error.empty());
    if (!error.empty()) reply.member("error", error);
    if (driver.hasQuit()) reply.member("quit", true);
    for (const auto& [name, value] : Json::parse(details.text()).members())
        reply.member(name, value);
    return reply.text();
}

std::vector<std::string> commandUsages()
{
    std::vector<std::string> usages;
    for (const auto& [name, command] : commandsByName())
        usages.push_back(command.usage);
    return usages;
}

} // namespace kestrune
