/*
 * Keeps the one installed host in an atomic pointer, and sends it each call that a `HostClass`
 * makes, with the Java signature derived from the variants' types.
 */
#include "engine/host/host.h"

#include <array>
#include <atomic>

namespace kestrune {
namespace {

std::atomic<Host*> installedHost = nullptr;

std::string_view javaTypeOf(const HostValue& value)
{
    // Stands in the order of `HostValue`'s alternatives, since the index picks the entry: an int
    // has index 2, so "I". An alternative added without an entry here would still compile, and
    // give an empty type.
    constexpr std::array<std::string_view, std::variant_size_v<HostValue>> types = {
        "V", "Z", "I", "J", "F", "Ljava/lang/String;", "Ljava/util/List;"};
    return types[value.index()];
}

} // namespace

std::string HostCall::signature() const
{
    std::string text = "(";
    for (const HostValue& arg : args)
        text += javaTypeOf(arg);
    return text.append(")").append(javaTypeOf(returns));
}

void setHost(Host* host)
{
    installedHost = host;
}

Host* currentHost()
{
    return installedHost;
}

std::optional<HostValue> HostClass::invoke(std::string_view method, std::vector<HostValue> args,
                                           HostValue returns) const
{
    Host* host = currentHost();
    if (!host) return std::nullopt;
    return host->call({mJavaClassName, std::string(method), std::move(args), std::move(returns)});
}

} // namespace kestrune
