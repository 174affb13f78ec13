#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

/// A named text that can be given as `--set NAME=VALUE` and changed while the game runs. Declare it at namespace
/// scope beside the code that reads it, and read it each time it is needed. Safe on any thread.
///
///     const Setting adsSetting{"ads", "rewarded", "which ads load", {"rewarded", "all", "none"}};
///
/// One whose default is a number accepts only numbers; one declared with `aboveZero` only numbers above 0, as a length
/// of time must be.
class Setting {
public:
    struct AboveZero {};
    static constexpr AboveZero aboveZero{};

    Setting(std::string name, std::string defaultValue, std::string help, std::vector<std::string> choices = {});
    Setting(std::string name, std::string defaultValue, std::string help, AboveZero);

    std::string value() const;
    double number() const;
    bool is(std::string_view text) const { return value() == text; }

private:
    std::string mName;
};

namespace settings {

struct Description {
    std::string name;
    std::string defaultValue;
    std::string help;
    std::vector<std::string> choices; ///< empty when any text will do
    bool aboveZero = false;
};

/// Every declared setting, by name.
std::vector<Description> all();
/// "" for a name that nothing declares.
std::string get(std::string_view name);
/// Returns what is wrong with the name or the value, or "" when the value was taken.
std::string set(std::string_view name, std::string_view value);
/// The same for a text of the form NAME=VALUE.
std::string assign(std::string_view assignment);
/// For a default that is only known at run time; a value that was set stays.
void setDefault(std::string_view name, std::string_view value);

} // namespace settings
} // namespace kestrune
