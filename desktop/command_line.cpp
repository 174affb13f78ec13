/*
 * Reads a program's arguments by its table of options, prints the help text and parses sizes. The
 * read method goes through the words once, from left to right, and hands each option with the word
 * after it to takeOption, which answers with a fault text or an empty string. Options take effect
 * as they are met, so those before a faulty word or --help have already been applied.
 */
#include "desktop/command_line.h"

#include "engine/graphics/image.h"
#include "engine/io/number_text.h"
#include "engine/io/settings.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrune::desktop {
namespace {

void printEntry(const std::string& name, const std::string& help)
{
    fmt::print("  {:<26} {}\n", name, help);
}

void printHelp(const CommandLine& line)
{
    fmt::print("Usage: {} {}\n\n{}\n\nOptions:\n", line.program, line.usage, line.description);
    for (const CommandLine::Option& option : line.options)
        printEntry(option.name + ' ' + option.valueName, option.help);
    printEntry("--set NAME=VALUE", "changes a setting; may be given many times");
    printEntry("--help", "shows this text");

    fmt::print("\nSettings:\n");
    for (const settings::Description& setting : settings::all()) {
        std::string help = setting.help;
        if (!setting.choices.empty()) help += fmt::format(": {}", fmt::join(setting.choices, ", "));
        if (!setting.defaultValue.empty()) help += fmt::format(" (default: {})", setting.defaultValue);
        printEntry(setting.name, help);
    }
}

/// Returns what is wrong, or "". `value` is null at the end of the line.
std::string takeOption(const CommandLine& line, const std::string& name, const char* value)
{
    const auto option = std::ranges::find(line.options, name, &CommandLine::Option::name);
    if (option == line.options.end() && name != "--set") return fmt::format("unknown option '{}'", name);
    if (!value) return name + " needs a value";
    // This must come before the option is used: --set passes the check above without being in the
    // table, and option is then the end iterator.
    if (name == "--set") return settings::assign(value);
    return option->take(value) ? "" : fmt::format("'{}' is not a valid {} for {}", value, option->valueName, name);
}

} // namespace

std::optional<int> CommandLine::read(int argc, char** argv) const
{
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h") {
            printHelp(*this);
            return 0;
        }
        // Once the operand is filled, a second plain word falls through and is reported as an
        // unknown option. argv[argc] is null, so an option that ends the line gets no value and is
        // refused before the loop could run past the end.
        if (operand && operand->empty() && !word.starts_with('-')) {
            *operand = word;
        } else if (const std::string fault = takeOption(*this, word, argv[++i]); !fault.empty()) {
            complain(fault + " (see --help)");
            return exitCodeForBadUse;
        }
    }
    return std::nullopt;
}

void CommandLine::complain(const std::string& message) const
{
    fmt::print(stderr, "{}: {}\n", program, message);
}

bool parseSize(const std::string& text, Size& size)
{
    constexpr int shortestSide = 100;
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    // A side that cannot be read counts as 0 and so fails the check for the shortest side.
    // 1280x720 splits at index 4 into 1280 and 720; 99x720 is refused, and size then keeps its old
    // value.
    const int width = parseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = parseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < shortestSide || std::max(width, height) > Image::longestSide) return false;
    size = {width, height};
    return true;
}

} // namespace kestrune::desktop
