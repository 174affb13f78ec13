#pragma once

/// The names of the notifications through which screens that do not know each other talk.
namespace kestrune::notice {

inline constexpr char language[] = "notify_language";
inline constexpr char toast[] = "notification_NetTitl_Ui";
inline constexpr char edgeSwipeRightToLeft[] = "onEdgeSwipeRightToLeft";

} // namespace kestrune::notice
