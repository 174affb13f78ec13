#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::desktop {

/// The options of a program. `--help` and `--set` are always among them.
struct CommandLine {
    struct Option {
        std::string name;      ///< "--data"
        std::string valueName; ///< "DIR"
        std::string help;
        std::function<bool(const std::string& value)> take; ///< false refuses the value
    };

    std::string program;
    std::string usage;
    std::string description;
    std::vector<Option> options;
    /// Where the one argument that is no option goes; null when the program takes none.
    std::string* operand = nullptr;

    /// Nothing when the program is to go on. Otherwise its exit code, after the help or one line of complaint.
    std::optional<int> read(int argc, char** argv) const;
    /// Prints one line on standard error.
    void complain(const std::string& message) const;
};

constexpr int exitCodeForBadUse = 2;

/// Reads a size in pixels, written WxH.
bool parseSize(const std::string& text, Size& size);

} // namespace kestrune::desktop
