#pragma once

#include "game/state/saved_key.h"

/// What the events keep in the key-value store, by activity id. A progress reward's claim is saved under the key that
/// `eventClaimKey` makes.
namespace kestrune::key {

// By activity (ActivityManager)
inline constexpr SavedFamily<bool> activityEnded{"mActivityState_%d", false};
inline constexpr SavedFamily<bool> rankRewardTaken{"mReceiveRankReward_%d", false}; ///< or given up

// The current activity's collect-goods event (SpringtimeManager)
inline constexpr SavedFamily<bool> rankListUnseen{"mIsFirstOpenRankList_%d", true};
inline constexpr SavedFamily<bool> blackList{"mBlackList_%d", false};
inline constexpr SavedFamily<int> collectGoods{"mCollectGoods_%d", 0};
inline constexpr SavedFamily<int> committedGoods{"mOldCollectGoods_%d", 0}; ///< at the last plausibility check
inline constexpr SavedFamily<int> addedGoods{"mAddCollectGoods_%d", 0};     ///< by songs since then
inline constexpr SavedFamily<int> progressReward{"mProgressReward_%d", 0};
inline constexpr SavedFamily<int> lastClaimedTarget{"mReceiveReward_%d", 0};

// The pass card (PassCardManager)
inline constexpr SavedKey<int> passCardNotes{"mPCRewardNumber", 0};
inline constexpr SavedKey<int> passCardCommitted{"mOldPCRewardNumber", 0};
inline constexpr SavedKey<int> passCardAdded{"mAddPCRewardNumber", 0};
inline constexpr SavedKey<bool> passCardNeverOpened{"mIsFirstOpenPassCard", true};
inline constexpr SavedKey<bool> passCardFirstToday{"mDayIsFirstOpenPassCard", true};
inline constexpr SavedKey<bool> passCardBankOpen{"mOpenEndlessReward", false};
inline constexpr SavedKey<int> passCardBank{"mHavePCRewardNumber", 0};
inline constexpr SavedKey<int> passCardDraws{"mEndlessRewardLevel", 0};
inline constexpr SavedKey<bool> passCardRemovedAds{"mIsRewardRemoveAd", false};
inline constexpr SavedKey<bool> passCardOwned{"mOpenPC", false};
inline constexpr SavedFamily<bool> passCardRowClaimed{"PCReward_%d", false};

} // namespace kestrune::key
