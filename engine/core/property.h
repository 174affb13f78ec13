#pragma once

/// Declares the field `m<Name>` with its start value, and the pair `get<Name>` and `set<Name>`. For public sections.
#define KESTRUNE_PROPERTY(Type, Name, ...)                                                                             \
private:                                                                                                               \
    Type m##Name{__VA_ARGS__};                                                                                         \
                                                                                                                       \
public:                                                                                                                \
    Type const& get##Name() const                                                                                      \
    {                                                                                                                  \
        return m##Name;                                                                                                \
    }                                                                                                                  \
    void set##Name(Type value)                                                                                         \
    {                                                                                                                  \
        m##Name = static_cast<Type&&>(value);                                                                          \
    }                                                                                                                  \
    static_assert(true)
