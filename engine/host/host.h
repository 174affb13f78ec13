#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace kestrune {

using StringList = std::vector<std::string>;
/// What crosses to the host and back. The first alternative is "void", or a null object in an answer.
using HostValue = std::variant<std::monostate, bool, int, std::int64_t, float, std::string, StringList>;

/// A call of one static method of the host.
struct HostCall {
    std::string className;
    std::string method;
    std::vector<HostValue> args;
    /// A blank value of the type that the method returns.
    HostValue returns;

    /// The Java signature that the types give, such as "(Ljava/lang/String;I)F".
    std::string signature() const;
};

/// The application around the game: a phone's Java half, or the desktop program.
class Host {
public:
    virtual ~Host() = default;
    /// The method's answer; nothing when the host has no such method or the method failed.
    virtual std::optional<HostValue> call(const HostCall& call) = 0;
};

/// The host must stay alive until it is replaced. Without one, every method is missing.
void setHost(Host* host);
Host* currentHost();

template <typename T>
HostValue toHostValue(const T& value)
{
    if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(std::string_view(value));
    else
        return HostValue(std::in_place_type<T>, value);
}

/// One class of the host, named by its path. Every bridge is one of these.
class HostClass {
public:
    explicit HostClass(std::string javaClassName) : mJavaClassName(std::move(javaClassName)) {}

    const std::string& getJavaClassName() const { return mJavaClassName; }
    void setJavaClassName(std::string name) { mJavaClassName = std::move(name); }

    /// Calls a method that returns nothing. False when it is missing.
    template <typename... Args>
    bool call(std::string_view method, const Args&... args) const
    {
        return invoke(method, {toHostValue(args)...}, {}).has_value();
    }

    /// The method's answer, or nothing when it is missing. A null answer reads as an empty one.
    template <typename Result, typename... Args>
    std::optional<Result> tryAsk(std::string_view method, const Args&... args) const
    {
        auto answer = invoke(method, {toHostValue(args)...}, toHostValue(Result{}));
        if (!answer) return std::nullopt;
        auto* value = std::get_if<Result>(&*answer);
        return value ? std::move(*value) : Result{};
    }

    /// The method's answer; false, 0 or empty when it is missing.
    template <typename Result, typename... Args>
    Result ask(std::string_view method, const Args&... args) const
    {
        return tryAsk<Result>(method, args...).value_or(Result{});
    }

private:
    std::optional<HostValue> invoke(std::string_view method, std::vector<HostValue> args, HostValue returns) const;

    std::string mJavaClassName;
};

} // namespace kestrune
