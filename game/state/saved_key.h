#pragma once

#include <string>
#include <type_traits>

namespace kestrune {

enum class Write {
    Direct,  ///< straight to the key-value store
    Tracked, ///< through GameData's typed writes: logged, and marking the cloud copy if that carries the key
    Changes, ///< tracked, and left alone when it already reads as the value
};

/// One saved value: its name, its type (int, bool, float or std::string), what it reads as while absent, and how it is
/// written. The store answers from memory, so a value needs no copy in a field.
template <typename T, Write how = Write::Direct>
struct SavedKey {
    using Value = T;
    using Literal = std::conditional_t<std::is_same_v<T, std::string>, const char*, T>;

    const char* name;
    Literal fallback;

    T read() const;
    void write(const T& value) const;
};

template <typename T>
using TrackedKey = SavedKey<T, Write::Tracked>;

/// Saved values told apart by the number that takes the place of "%d" in their name.
template <typename T, Write how = Write::Direct>
struct SavedFamily {
    static constexpr int anyNumber = -1;

    const char* pattern;
    typename SavedKey<T>::Literal fallback;
    int size = anyNumber; ///< a number outside 0 to size - 1 reads as the fallback and is not written

    std::string name(int number) const;
    T read(int number) const;
    void write(int number, const T& value) const;
    /// Writes the fallback under every number of a family that has a size.
    void reset() const;
};

} // namespace kestrune

/// `getName` and `setName` for the value of a SavedKey.
// clang-format off
#define KESTRUNE_SAVED_PROPERTY(Type, Name, savedKey) \
    Type get##Name() const { return savedKey.read(); } \
    void set##Name(const Type& value) { savedKey.write(value); } \
    static_assert(true)
// clang-format on
