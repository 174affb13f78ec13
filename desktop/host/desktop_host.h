#pragma once

#include "engine/core/object.h"
#include "engine/host/host.h"

#include <deque>
#include <map>

namespace kestrune::desktop {

/// One service of the desktop host. Its constructor takes the host and offers its methods there; it answers through
/// the plain natives (game/platform/natives.h). Being an object, it can have timers.
class Service : public Object {};

/// Stands in for a phone's Java half. It is the game's host for as long as it lives. Main thread only.
class DesktopHost : public Host {
public:
    /// Starts every service of services.cpp. The writable path must be set.
    DesktopHost();
    ~DesktopHost() override;

    std::optional<HostValue> call(const HostCall& call) override;

    /// Offers `body` as a static method of that class, in place of any with the same signature. Its parameters and
    /// its result are of the types of `HostValue`.
    template <typename Body>
    void offer(std::string_view className, std::string_view method, Body body)
    {
        offerFunction(className, method, std::function(std::move(body)));
    }

    /// Offers a method with these parameters that has nothing to do on a desktop.
    template <typename... Args>
    void ignore(std::string_view className, std::string_view method)
    {
        offer(className, method, [](const Args&...) {});
    }

    /// How many of the latest calls are kept until they are asked for: a song makes about 300, so this holds the
    /// last several songs' worth, and a long run that never asks does not grow without bound.
    static constexpr std::size_t keptCalls = 4096;

    /// Calls are kept only after this.
    void recordCalls() { mRecording = true; }
    /// The calls since the last time of asking, those of missing methods too; only the last `keptCalls` of them.
    std::vector<HostCall> takeCalls();
    /// How many are kept now, at most `keptCalls`.
    std::size_t getKeptCallCount() const { return mCalls.size(); }

private:
    using Method = std::function<HostValue(const std::vector<HostValue>& args)>;

    template <typename Result, typename... Args>
    void offerFunction(std::string_view className, std::string_view method, std::function<Result(Args...)> body)
    {
        HostCall shape{std::string(className), std::string(method), {toHostValue(std::decay_t<Args>{})...}};
        if constexpr (!std::is_void_v<Result>) shape.returns = toHostValue(Result{});
        mMethods[keyOf(shape)] = [body = std::move(body)](const std::vector<HostValue>& args) {
            return apply(body, args, std::index_sequence_for<Args...>{});
        };
    }

    template <typename Result, typename... Args, std::size_t... index>
    static HostValue apply(const std::function<Result(Args...)>& body,
                           [[maybe_unused]] const std::vector<HostValue>& args, std::index_sequence<index...>)
    {
        if constexpr (std::is_void_v<Result>) {
            body(std::get<std::decay_t<Args>>(args[index])...);
            return {};
        } else {
            return toHostValue(body(std::get<std::decay_t<Args>>(args[index])...));
        }
    }

    static std::string keyOf(const HostCall& call);

    std::map<std::string, Method> mMethods;
    std::vector<std::unique_ptr<Service>> mServices;
    std::deque<HostCall> mCalls;
    bool mRecording = false;
};

} // namespace kestrune::desktop
