/*
 * Gives the Java classes in the slash-separated form that JNI uses, for the bridges to hand to
 * their HostClass base. Where a class also has native exports, their function names spell the same
 * path with underscores, so both must change together.
 */
#pragma once

/// The paths of the host's classes. docs/host.md lists their methods and natives.
namespace kestrune::hostClass {

inline constexpr char ads[] = "cn/sablecrest/toolkits/AdmobLibrary";
inline constexpr char analytics[] = "cn/sablecrest/toolkits/FirebaseAnalyticsLibrary";
inline constexpr char backend[] = "cn/sablecrest/toolkits/RuskavenClientLibrary";
inline constexpr char billing[] = "cn/sablecrest/toolkits/IAPServiceLibrary";
inline constexpr char device[] = "cn/sablecrest/toolkits/DeviceLibrary";
inline constexpr char eventAnalytics[] = "cn/sablecrest/toolkits/EventAnalyticsLibrary";
inline constexpr char login[] = "com/wendacor/game/sdklibrary/login/LoginLibrary";
inline constexpr char remoteConfig[] = "cn/sablecrest/toolkits/RemoteConfigLibrary";
inline constexpr char toolkit[] = "cn/sablecrest/toolkits/FunctionLibrary";

} // namespace kestrune::hostClass
