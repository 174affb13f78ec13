#pragma once

#include <utility>

/// A field `mName` that starts as the given value (zero or empty without one), with `getName` and `setName`.
/// Leaves the class in its public section.
#define KESTRUNE_PROPERTY(Type, Name, ...)                                                                             \
private:                                                                                                               \
    Type m##Name{__VA_ARGS__};                                                                                         \
                                                                                                                       \
public:                                                                                                                \
    Type get##Name() const                                                                                             \
    {                                                                                                                  \
        return m##Name;                                                                                                \
    }                                                                                                                  \
    void set##Name(Type value)                                                                                         \
    {                                                                                                                  \
        m##Name = std::move(value);                                                                                    \
    }

/// `getName` and `setName` for the value of a SavedKey.
#define KESTRUNE_SAVED_PROPERTY(Type, Name, savedKey)                                                                  \
    Type get##Name() const                                                                                             \
    {                                                                                                                  \
        return savedKey.read();                                                                                        \
    }                                                                                                                  \
    void set##Name(const Type& value)                                                                                  \
    {                                                                                                                  \
        savedKey.write(value);                                                                                         \
    }
