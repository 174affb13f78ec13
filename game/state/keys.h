/*
 * Gathers the names, types and fallback values under which the game's state is stored, so that
 * readers and writers of a value agree on all three. The quoted names are the storage format:
 * changing one, even to mend its spelling, leaves the value saved under the old name unread and
 * brings back the fallback. Entries with a type carry their fallback with them, while the plain
 * character arrays are bare names or prefixes whose fallback the caller supplies. A name with %d
 * stands for a whole family of entries, one for each index.
 */
#pragma once

#include "game/state/saved_key.h"

/// What GameData keeps in the key-value store, with the values of a fresh install.
namespace kestrune::key {

// Balances: decimal text in Base64 (see GameData::saveDataByKeyValue)
inline constexpr char coins[] = "key_gold_num";
// The balances share the key_gold_ stem but are separate entries. initData loads this one with
// loadIntDataByKey and its own fallback of 0.
inline constexpr char diamonds[] = "key_gold_Diamond";
inline constexpr char stars[] = "key_gold_Star";
inline constexpr char locks[] = "key_gold_Lock";

// Written by others, and carried by the cloud copy
inline constexpr char songRecordPrefix[] = "song_record_";
// Only the start of a name; the rest has to be appended before it identifies a record.
inline constexpr char sceneRecordPrefix[] = "scene_record_";
// Stored apart from noteNumber below, which uses the name mNoteNumber.
inline constexpr char cloudNotes[] = "key_note_num";
inline constexpr TrackedKey<bool> loginRewardTaken{"key_sdk_login_got_reward", false};

// Lifetime statistics
inline constexpr TrackedKey<int> allDay{"save_game_AllDay", 0};
// setAllRelive saves this floored at 0 and reports the totals 1, 2, 3 and 6.
inline constexpr TrackedKey<int> allRelive{"save_game_AllRelive", 0};
inline constexpr TrackedKey<int> allVideo{"save_game_AllVideo", 0};
inline constexpr TrackedKey<int> allUnlockCoin{"save_game_AllUnlockCoin", 0};
inline constexpr TrackedKey<int> allUnlockDiamond{"save_game_AllUnlockDiamond", 0};
// Of the three unlock totals, only this one is checked against milestones, at 1, 2 and 4.
inline constexpr TrackedKey<int> allUnlockAd{"save_game_AllUnlockAD", 0};
inline constexpr TrackedKey<int> allOver{"save_game_AllOver", 0};
// Milestones are reported at 2, 3, 5, 9 and 17, so the first song started sends none.
inline constexpr TrackedKey<int> allPlay{"save_game_AllPlay", 0};
inline constexpr TrackedKey<int> allPass{"save_game_AllPass", 0};
inline constexpr TrackedKey<int> allFullAd{"save_game_AllFullAD", 0};
inline constexpr TrackedKey<int> allGetCoin{"save_game_AllGetCoin", 0};
inline constexpr TrackedKey<int> allUseCoin{"save_game_AllUseCoin", 0};
inline constexpr TrackedKey<int> allGetDiamond{"save_game_AllGetDiamond", 0};
inline constexpr TrackedKey<int> allUseDiamond{"save_game_AllUseDiamond", 0};
// Changed by a delta through setThreeStarCount, so each write depends on the value read just
// before it.
inline constexpr TrackedKey<int> threeStarCount{"save_game_ThreeCount", 0};
// onFirebaseEvent sets one flag for each value it gets with kind 5, and leaves a flag that is
// already true alone. Value 3 has the entry PASS_SONG_ALL_ONLY_3.
inline constexpr SavedFamily<bool> gameOverReached{"PASS_SONG_ALL_ONLY_%d", false};

// The day and its limits
inline constexpr TrackedKey<int> curDay{"save_game_CurDay", 0};
inline constexpr TrackedKey<bool> newDay{"save_game_NewDay", false};
// This and the other limits with a nonzero fallback must be read through their key: a plain read
// that falls back to 0 would leave a fresh install with none.
inline constexpr TrackedKey<int> fullAdsLeft{"key_CurDaySeeFullAd_count", 4};
inline constexpr TrackedKey<int> coinVideosLeft{"key_palyAdCoin_count", 5};
inline constexpr TrackedKey<int> diamondVideosLeft{"key_palyAdDioment_count", 5};
inline constexpr TrackedKey<int> wheelVideosLeft{"key_palyAdTurntable_count", 5};
inline constexpr TrackedKey<int> freeCoinsLeft{"key_mFreeGetCoin_count", 1};
inline constexpr TrackedKey<int> songsToday{"key_CurDayPlaySongNum", 0};
inline constexpr TrackedKey<int> signInsLeft{"key_DailyRewardNum", 1};
inline constexpr TrackedKey<int> signInVideosLeft{"key_DailyRewardVideoNum", 1};
// The array counts from 0 and the stored names from 1, so element 0 is
// key_GetDiamondByShowVideoCount1.
inline constexpr TrackedKey<int> diamondVideoClaims[] = {{"key_GetDiamondByShowVideoCount1", 0},
                                                         {"key_GetDiamondByShowVideoCount2", 0},
                                                         {"key_GetDiamondByShowVideoCount3", 0}};
inline constexpr SavedKey<int> taskLevel{"mTaskLevel", 0};
inline constexpr SavedKey<int> taskRewardLevel{"mTaskRewardLevel", 0};
inline constexpr SavedKey<int> taskSongId{"mTaskSongId", 0};
inline constexpr TrackedKey<int> dailyRecom{"mDailyRecom", 0};
inline constexpr SavedKey<int> recomSongId{"mRecomSongId", 0};
inline constexpr TrackedKey<int> dailySignNumber{"mDailySignNumber", 0};
inline constexpr TrackedKey<bool> dailySignFirstVideo{"mDailySignFirstVideo", false};
inline constexpr TrackedKey<bool> turntableDailyFree{"mTurntableDailyFree", false};
inline constexpr SavedKey<int> eggIndex{"mEggIndex", 0};
inline constexpr SavedKey<int> eggNumber{"mEggNumber", 0};

// First runs and guides
inline constexpr TrackedKey<bool> firstGame{"save_game_FirstGame", true};
inline constexpr SavedKey<bool, Write::Changes> firstGameEvent{"save_game_FirstGameEvent", true};
inline constexpr SavedKey<bool> firstLoadingEvent{"save_game_FirstGameLoading1Event", true};
inline constexpr SavedKey<bool> secondLoadingEvent{"save_game_FirstGameLoading2Event", true};
inline constexpr SavedKey<bool, Write::Changes> firstGameGoldReward{"save_game_FirstGameGoldReward", true};
inline constexpr SavedKey<bool, Write::Changes> customTick{"save_game_CustomTick", false};
inline constexpr SavedKey<bool, Write::Changes> customFree{"save_game_CustomFree", true};
inline constexpr TrackedKey<bool> isRate{"save_game_IsRate", false};
inline constexpr SavedKey<bool> customFirstGold{"mCustomFirstGold", true};
inline constexpr TrackedKey<bool> snowBlockGuide{"mSnowBlockGuide", false};
// A number, although its stored name reads like a flag.
inline constexpr SavedKey<int> modeTipCount{"mIsShowModeTipNum", 0};
// initData writes true along with the open_day2 event, which it sends only while the flag is
// false.
inline constexpr SavedKey<bool> openDay{"mOpenDay", false};

// Red dots and pop-ups
inline constexpr TrackedKey<bool> saleDotSign{"mSaleDotSign", false};
inline constexpr TrackedKey<bool> searchDotSign{"mSearchDotSign", false};
inline constexpr SavedKey<bool> springtimeReddot{"mSpringtime2024Reddot", true};
inline constexpr SavedFamily<bool> dailyPopSign{"mDailyPopSign_%d", false, 10};
// The day of the month on which resetPopUpCounters last ran its reset. It guards the evaluate,
// recommend, Christmas and add-life counters too, not just the VIP ones.
inline constexpr SavedKey<int> vipPopDay{"mVipPopDay", 0};
// Goes back to true at the first launch on another day, so it concerns the first pop-up of a day,
// not of the install.
inline constexpr SavedKey<bool> firstVipPop{"mFirstVipPop", true};
inline constexpr SavedKey<int> vipTodayPopNum{"mVipTodayPopNum", 0};
// Left alone by the daily reset, unlike evaluateDayCount, so once true it outlasts the day.
inline constexpr SavedKey<bool> evaluateOver{"mEvaluateOver", false};
inline constexpr SavedKey<int> evaluateDayCount{"mEvaluateDayCount", 0};
inline constexpr SavedKey<int> recommendDayCount{"mRecommendDayCount", 0};
inline constexpr SavedKey<int> xmasTodayPopNum{"mXmasTodayPopNum", 0};
// The daily reset clears this through setAddLifePop, while it writes its neighbours directly.
inline constexpr TrackedKey<int> addLifePop{"mAddLifePop", 0};

// Settings and the device
inline constexpr SavedKey<bool> voiceEnable{"key_voice_enable", true};
inline constexpr SavedKey<bool> vibrateEnable{"GameVibrate", true};
inline constexpr SavedKey<float> titleTime{"mFixTitleTime", 0};
inline constexpr SavedKey<std::string> deviceId{"mDeviceId", ""};

// Current song and skin
inline constexpr TrackedKey<int> currPlaySong{"key_curr_play_song", 1001};
// The 0 is not what a reader should fall back on. The guide song depends on the channel: 1468 for
// "Vivo", 10090 for "GP".
inline constexpr SavedKey<int> previousSongId{"mPreviousSongId", 0}; ///< while absent: the guide song
inline constexpr TrackedKey<int> skinInUse{"key_curUseSceneSkin_Id", 6001};
inline constexpr TrackedKey<int> skinImgId{"key_curSceneSkinImg_Id", 1};

// Profile
inline constexpr TrackedKey<std::string> userName{"mUserName", ""};
inline constexpr TrackedKey<int> profileId{"mProfileID", 90};
// The -1 marks a choice still to be made, whereas bannerId below starts at a usable 0.
inline constexpr TrackedKey<int> headBgId{"mHeadBgID", -1}; ///< chosen at the first launch
inline constexpr TrackedKey<int> bannerId{"mBannerID", 0};
inline constexpr TrackedKey<std::string> countryId{"mCountryID", ""}; ///< while absent: the device's country
// Ownership is one flag per id and separate from the selection in bannerId: banner 3 has its flag
// in mBannerModel_3.
inline constexpr SavedFamily<bool> bannerOwned{"mBannerModel_%d", false};
inline constexpr SavedFamily<bool> headBgOwned{"mHeadBgModel_%d", false};
inline constexpr SavedFamily<bool> pictureOwned{"mPictureModel_%d", false};

// Purchases and passes
inline constexpr TrackedKey<bool> removedAds{"iap_rads", false};
inline constexpr TrackedKey<int> vipExpiry{"mVip7D", 0};
inline constexpr TrackedKey<bool> xmasGift{"mXmasGift", false};
inline constexpr SavedKey<bool> skinBee{"mSkinBee", true};
inline constexpr SavedKey<bool> songPackOwned{"mSongPackState", false};
inline constexpr SavedKey<bool> dizade2010PackOwned{"mDizade2010SongPackState", false};
inline constexpr SavedKey<bool> quarterPackOwned{"mQuarterSong1PackState", false};
inline constexpr SavedKey<bool> purchasePass{"mPurchasePass", false};
// The suffix in the stored name is not shared by the other pass entries; it has to stay for the
// saved flag to be found.
inline constexpr SavedKey<bool> passOver{"mPassOver_fnf", false};
inline constexpr SavedKey<int> passLevel{"mPassLevel", 0};
inline constexpr SavedKey<int> passChestLevel{"mPassChestLevel", 0};
inline constexpr SavedKey<int> passNote{"mPassNote", 0};
// The free and premium songs use different stems, so the same index never collides:
// pass_freeSongID_2 and pass_premiumSongID_2 are two entries.
inline constexpr SavedFamily<int> passSongFree{"pass_freeSongID_%d", 0};
inline constexpr SavedFamily<int> passSongPremium{"pass_premiumSongID_%d", 0};
// An index never written reads true, the opposite of the ownership flags above. Code that takes a
// missing entry for false would turn the meaning round.
inline constexpr SavedFamily<bool> passRewardFree{"pass_freeReward_%d", true};
inline constexpr SavedFamily<bool> passRewardPremium{"pass_premiumReward_%d", true};
inline constexpr SavedFamily<bool> passIcon{"pass_icon_%d", false};
inline constexpr TrackedKey<bool> showPasscard{"mIsShowPasscard", true};

// Seasons
inline constexpr SavedKey<bool> halloweenOver{"mHalloweenOver", false};
inline constexpr SavedKey<int> halloweenNum{"mHalloweenNum", 0};
inline constexpr SavedKey<bool> halloweenFirst{"mHalloweenFirst", true};
inline constexpr SavedFamily<int> halloweenTask{"mHalloweenTask_%d", 0, 12};
inline constexpr SavedKey<bool> christmasOver{"mChristmasOver", false};
// As with the pass rewards, each index reads true until false is stored for it.
inline constexpr SavedFamily<bool> christmasReward{"mChristmasReward_%d", true, 15};
inline constexpr SavedFamily<bool> christmasDaily{"mChristmasDaily_%d", true, 5};
inline constexpr SavedKey<int> christmasNumber{"mChristmasNumber", 0};
inline constexpr SavedKey<int> christmasVideo{"mChristmasVideo", 0};
inline constexpr SavedKey<int> christmasPlay{"mChristmasPlay", 0};
inline constexpr SavedKey<int> christmasCandy{"mChristmasCandy", 0};
inline constexpr SavedKey<bool> christmasSign{"mChristmasSign", true};
inline constexpr SavedKey<bool> christmasFirst{"mChristmasFirst", true};

// Notes and ranks
inline constexpr TrackedKey<int> noteIndex{"mNoteIndex", 0};
inline constexpr TrackedKey<int> noteNumber{"mNoteNumber", 0};
inline constexpr TrackedKey<int> noteTotalNumber{"mNoteTotalNumber", 0};
inline constexpr TrackedKey<int> noteNumberWeek{"mNoteNumberWeek", 0};
inline constexpr TrackedKey<int> noteNumberMonth{"mNoteNumberMonth", 0};
inline constexpr TrackedKey<int> noteHistory{"mNoteHistory", 0};
// The declared 0 is not used at launch: with no rank stored and a note count of 250, initData sets
// mNoteRank to 250.
inline constexpr TrackedKey<int> noteRank{"mNoteRank", 0}; ///< while absent: the note count at launch
inline constexpr TrackedKey<int> rankWeekIndex{"mRankWeekIndex", 0};
inline constexpr TrackedKey<int> rankMonthIndex{"mRankMonthIndex", 0};
// The position is the index: 0 is the plain entry, 1 the week and 2 the month. Reordering the rows
// would swap the saved values between them.
inline constexpr TrackedKey<int> rankHundred[] = {
    {"mRankHundred", 0}, {"mRankHundredWeek", 0}, {"mRankHundredMonth", 0}};
inline constexpr TrackedKey<int> noteTimeCache{"mNoteTimeCache", 0};
inline constexpr TrackedKey<std::string> antiCheatData{"mAntiCheatData", ""};

// Note race
inline constexpr TrackedKey<int> raceTime{"mNoteRaceTime", 0};
inline constexpr TrackedKey<int> raceAddTime{"mNoteRaceAddTime", 0};
inline constexpr TrackedKey<bool> raceShow{"mNoteRaceShow", false};
inline constexpr TrackedKey<bool> raceTimeStart{"mNoteRaceTimeStart", false};
// One racer is spread over this family and the two below, so all three need the same index: racer
// 2 has name_2, country_2 and score_2. The last argument is the same in all three and should
// change together.
inline constexpr SavedFamily<std::string> racerName{"mNoteRaceInfo_name_%d", "temp", 5};
inline constexpr SavedFamily<std::string> racerCountry{"mNoteRaceInfo_country_%d", "AF", 5};
inline constexpr SavedFamily<int> racerScore{"mNoteRaceInfo_score_%d", 0, 5};

// Daily challenge
inline constexpr SavedKey<std::string> challengeSongs{"mDailyChallengeSongStr", ""};
inline constexpr SavedKey<int> challengeRewardEnd{"mDailyChallengeRewardTime", 0};
// Its stored name differs from that of challengeRewardEnd only at the front, yet this is a flag
// and the other a number.
inline constexpr SavedKey<bool> challengeRewardTaken{"mIsGetDailyChallengeRewardTime", false};
inline constexpr SavedKey<bool> challengeShown{"mIsShowDailyChallenge", false};
inline constexpr SavedKey<int> challengeCompleted{"mCurCompleteNum", 0};
inline constexpr SavedKey<bool> challengeReddot{"mDailyChallengeReddot", true};

// Ad pacing
inline constexpr SavedKey<bool> adNewUser{"ADNewUser", false};
inline constexpr SavedKey<bool> adNewUserShowed{"ADNewUserShowed", false};
inline constexpr SavedKey<int> showVideoNum{"mShowVideoNum", 0};
inline constexpr SavedKey<int> fullNumber{"mFullNumber", 0};
inline constexpr SavedKey<int> fullType{"mFullType", 2};
inline constexpr SavedKey<int> gameScheNum{"mGameScheNum", 0};
inline constexpr SavedKey<int> gameSongNum{"mGameSongNum", 0};
// startAds reads this with the current time as fallback but does not write it there.
inline constexpr SavedKey<int> firstGameTime{"mFirstGameTime", 0}; ///< while absent: the time of this launch
// Zero means not recorded yet. startAds then stores a time 10 seconds in the past, so resetting
// this to 0 makes the next launch start the count again.
inline constexpr SavedKey<int> userGameTime{"mUserGameTime", 0};
// While false, each launch polls every 2 seconds for loaded ads; true keeps startAds from
// scheduling that poll.
inline constexpr SavedKey<bool> adsLoadedEventSent{"mAdsLoadedFirebaseEvent", false};
inline constexpr SavedKey<int> tabAdsToday{"mCurMainTabLimit", 0};
// Kept separately from curDay and vipPopDay, so the day stamps cannot be compared with one
// another.
inline constexpr SavedKey<int> tabAdDay{"mCurDay", 0}; ///< a day of the year
inline constexpr SavedKey<int> fullAdAllowanceAtLaunch{"key_palyFullAd_count", 0};
// Starts at 0 and is a different entry from fullAdsLeft, which starts at 4.
inline constexpr TrackedKey<int> fullAdAllowance{"key_getStarCanPlayFullAd_Num", 0};

} // namespace kestrune::key
