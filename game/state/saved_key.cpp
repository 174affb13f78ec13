/*
 * Turns a key's type and write mode into a typed store call, chosen at compile time. Reads go
 * straight to the store in each mode; writes go there for Direct and otherwise through GameData. A
 * SavedFamily first checks its number and builds the full name, then uses the same two helpers.
 * The templates are defined here and not in the header, so a combination links only if it is
 * instantiated at the end.
 */
#include "game/state/saved_key.h"

#include "engine/io/store.h"
#include "game/state/game_data.h"

namespace kestrune {
namespace {

template <typename T>
T readValue(std::string_view name, const T& fallback)
{
    if constexpr (std::is_same_v<T, bool>)
        return store().getBool(name, fallback);
    else if constexpr (std::is_same_v<T, int>)
        return store().getInt(name, fallback);
    else if constexpr (std::is_same_v<T, float>)
        return store().getFloat(name, fallback);
    else
        return store().getString(name, fallback);
}

template <Write how, typename T>
void writeValue(std::string_view name, const T& value)
{
    constexpr bool direct = how == Write::Direct;
    if constexpr (std::is_same_v<T, bool>)
        direct ? store().setBool(name, value) : gameData().setBoolForKey(name, value, true);
    else if constexpr (std::is_same_v<T, int>)
        direct ? store().setInt(name, value) : gameData().setIntegerForKey(name, value, true);
    else if constexpr (std::is_same_v<T, float>)
        store().setFloat(name, value);
    else
        direct ? store().setString(name, value) : gameData().setStringForKey(name, value, true);
}

// A negative size, such as anyNumber, lets every number through. With size 3, 0 to 2 pass, while
// -1 and 3 do not.
bool inRange(int number, int size)
{
    return size < 0 || (number >= 0 && number < size);
}

} // namespace

template <typename T, Write how>
T SavedKey<T, how>::read() const
{
    return readValue<T>(name, fallback);
}

template <typename T, Write how>
void SavedKey<T, how>::write(const T& value) const
{
    // An absent key reads as its fallback, so in Changes mode writing the fallback to it stores
    // nothing.
    if (how != Write::Changes || value != read()) writeValue<how>(name, value);
}

template <typename T, Write how>
std::string SavedFamily<T, how>::name(int number) const
{
    // The pattern must contain "%d": without it `find` gives npos and `replace` throws. "a%db"
    // with 7 becomes "a7b".
    std::string text = pattern;
    return text.replace(text.find("%d"), 2, std::to_string(number));
}

template <typename T, Write how>
T SavedFamily<T, how>::read(int number) const
{
    return inRange(number, size) ? readValue<T>(name(number), fallback) : T(fallback);
}

template <typename T, Write how>
void SavedFamily<T, how>::write(int number, const T& value) const
{
    if (inRange(number, size)) writeValue<how>(name(number), value);
}

template <typename T, Write how>
void SavedFamily<T, how>::reset() const
{
    // With anyNumber the size is -1, so nothing is written.
    for (int number = 0; number < size; ++number)
        write(number, fallback);
}

template struct SavedKey<bool>;
template struct SavedKey<int>;
template struct SavedKey<float>;
template struct SavedKey<std::string>;
template struct SavedKey<bool, Write::Tracked>;
template struct SavedKey<int, Write::Tracked>;
template struct SavedKey<std::string, Write::Tracked>;
template struct SavedKey<bool, Write::Changes>;
template struct SavedFamily<bool>;
template struct SavedFamily<int>;
template struct SavedFamily<std::string>;
template struct SavedFamily<bool, Write::Tracked>;
template struct SavedFamily<int, Write::Tracked>;
template struct SavedFamily<std::string, Write::Tracked>;

} // namespace kestrune
