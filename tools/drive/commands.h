#pragma once

#include "engine/io/json.h"
#include "tools/drive/driver.h"

#include <initializer_list>
#include <optional>

namespace kestrune {

/// One line of a script, being carried out.
struct Request {
    Driver& driver;
    std::vector<std::string> words; ///< after the command's name
    std::string rest;               ///< the same, as written
    JsonWriter& reply;              ///< inside the answer's object

    /// Nothing when that word is missing, or is not a number that a script could mean.
    std::optional<double> number(std::size_t index) const;
};

struct Command {
    /// The name, then its arguments; those in brackets may be left out. "..." at the end takes the rest of the line.
    std::string usage;
    /// Returns what went wrong, or "". `badArguments` has the usage shown.
    std::function<std::string(Request&)> run;
};

constexpr const char* badArguments = "bad arguments";

/// Makes commands known, from any file of the driver: `const CommandList commands{{"wait SECONDS", wait}};`
struct CommandList {
    CommandList(std::initializer_list<Command> commands);
};

/// Carries out one line, and answers with one line of JSON.
std::string runCommand(Driver& driver, std::string_view line);
/// In alphabetical order.
std::vector<std::string> commandUsages();

} // namespace kestrune
