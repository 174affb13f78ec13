/*
 * Keeps the program's settings in one registry by name. Constructing a `Setting` declares its
 * entry, and reading it looks the name up again, so a value given later is seen by objects that
 * already exist. `set` stores a value only if `objectionTo` finds nothing against it; errors come
 * back as text, and an empty text means success. One mutex guards the entries, and it is not
 * recursive: `assign`, `value` and `number` leave the locking to `set` and `get`.
 */
#include "engine/io/settings.h"

#include "engine/io/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace kestrune {
namespace {

struct Entry {
    settings::Description description;
    // Empty until `set` accepts a value; kept apart from the default so that either can change
    // without the other.
    std::optional<std::string> given;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> entries;

    // The caller must hold the mutex, also while it uses the returned pointer.
    Entry* find(std::string_view name)
    {
        const auto entry = entries.find(name);
        return entry == entries.end() ? nullptr : &entry->second;
    }
};

Registry& registry()
{
    static auto* const instance = new Registry; // settings are declared before main and may be read after it
    return *instance;
}

std::string objectionTo(std::string_view value, const settings::Description& setting)
{
    if (!setting.choices.empty()) {
        if (std::ranges::count(setting.choices, value) > 0) return {};
        return fmt::format("{} must be one of {}, not '{}'", setting.name, fmt::join(setting.choices, ", "), value);
    }
    // The default decides the kind: with "60" a value must be a number, with "auto" any text will
    // do.
    if (!parseNumber<double>(setting.defaultValue)) return {};
    const std::optional<double> number = parseNumber<double>(value);
    if (!number) return fmt::format("{} must be a number, not '{}'", setting.name, value);
    if (setting.aboveZero && *number <= 0)
        return fmt::format("{} must be a number above 0, not '{}'", setting.name, value);
    return {};
}

void declare(settings::Description description)
{
    std::string name = description.name;
    const std::scoped_lock lock(registry().mutex);
    // `try_emplace` keeps the first declaration when a name is declared twice.
    registry().entries.try_emplace(std::move(name), Entry{std::move(description)});
}

} // namespace

Setting::Setting(std::string name, std::string defaultValue, std::string help, std::vector<std::string> choices)
    : mName(name)
{
    declare({std::move(name), std::move(defaultValue), std::move(help), std::move(choices)});
}

Setting::Setting(std::string name, std::string defaultValue, std::string help, AboveZero) : mName(name)
{
    declare({std::move(name), std::move(defaultValue), std::move(help), {}, true});
}

std::string Setting::value() const
{
    return settings::get(mName);
}

double Setting::number() const
{
    // Text that is not a number reads as 0.
    return parseNumber<double>(value()).value_or(0);
}

std::vector<settings::Description> settings::all()
{
    const std::scoped_lock lock(registry().mutex);
    std::vector<Description> descriptions;
    for (const auto& [name, entry] : registry().entries)
        descriptions.push_back(entry.description);
    return descriptions;
}

std::string settings::get(std::string_view name)
{
    const std::scoped_lock lock(registry().mutex);
    const Entry* entry = registry().find(name);
    return entry ? entry->given.value_or(entry->description.defaultValue) : "";
}

std::string settings::set(std::string_view name, std::string_view value)
{
    const std::scoped_lock lock(registry().mutex);
    Entry* entry = registry().find(name);
    if (!entry) return fmt::format("there is no setting named '{}'", name);
    std::string objection = objectionTo(value, entry->description);
    if (objection.empty()) entry->given = value;
    return objection;
}

std::string settings::assign(std::string_view assignment)
{
    // Only the first sign splits, so "a=b=c" gives "a" the value "b=c", and "a=" offers an empty
    // value.
    const std::size_t sign = assignment.find('=');
    if (sign == std::string_view::npos) return fmt::format("expected NAME=VALUE, not '{}'", assignment);
    return set(assignment.substr(0, sign), assignment.substr(sign + 1));
}

void settings::setDefault(std::string_view name, std::string_view value)
{
    const std::scoped_lock lock(registry().mutex);
    // An unknown name is ignored. A value accepted by `set` still wins over the new default, which
    // also decides from now on whether `set` asks for a number.
    if (Entry* entry = registry().find(name)) entry->description.defaultValue = value;
}

} // namespace kestrune
