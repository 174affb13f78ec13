#pragma once

#include "game/state/saved_key.h"

/// What the login and the backend's clients keep in the key-value store.
namespace kestrune::key {

inline constexpr SavedKey<bool> loginCompleted{"key_sdk_is_login", false};
inline constexpr SavedKey<std::string> loginUid{"key_sdk_login_uid", ""};
inline constexpr SavedKey<int> loginType{"key_sdk_login_type", 3};
inline constexpr SavedKey<std::string> playerId{"game_vosk_player_id", "0"};

// Of an older version: taken over once, then deleted
inline constexpr SavedKey<std::string> oldLoginUid{"third_sdk_login_uid", ""};
inline constexpr SavedKey<int> oldLoginType{"third_sdk_login_type", 3};
inline constexpr SavedKey<bool> oldLoginRewardTaken{"got_login_reward", false};
inline constexpr SavedKey<std::string> oldPlayerId{"ruskaven_player_id", "0"};

// The older cloud save
inline constexpr SavedKey<int> syncUploadCode{"mUploadCode", 0};
inline constexpr SavedKey<std::string> syncUserId{"mUserId", ""};
inline constexpr SavedKey<bool> syncLoginSign{"mLoginSign", false};
inline constexpr char clearData[] = "clearData";

// Leaderboards
inline constexpr SavedKey<int> noteNumA{"mNoteNumA", 0};
inline constexpr SavedKey<int> noteNumB{"mNoteNumB", 0};
inline constexpr SavedKey<int> noteNumC{"mNoteNumC", 0};

// Only in the cloud copy
inline constexpr char cloudWeekNotes[] = "key_note_num_week";
inline constexpr char cloudMonthNotes[] = "key_note_num_month";

} // namespace kestrune::key
