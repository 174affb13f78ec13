#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/core/property.h"
#include "game/state/fair_play.h"
#include "game/state/keys.h"
#include "game/state/profile_model.h"

#include <cstdint>

namespace kestrune {

class Node;

enum class STORE_OPEN_TYPE { Scene = 0, Skin = 2 };

/// The pop-ups that show once a day.
enum DailyPopSlot { PopVip, PopNotesChest, PopTask, PopSignIn, PopWheel, PopRecommendation, PopRating, PopNoteRace };

/// Where the clock stands against a seasonal event.
enum SeasonState { SeasonOpen, SeasonAhead, SeasonOver };

/// How the last rewarded video ended.
enum class VideoOutcome {
    Pending = -1,
    Rewarded = 3, ///< watched to the end
    NoReward = 4, ///< closed early, could not be shown, or did not load in time
};

struct NoteRaceItem {
    std::string country;
    std::string name;
    int score = 0;
};

/// The player's state, and the values that screens hand to each other. Main thread only.
///
/// A saved property lives in the key-value store. A plain one lives in memory, also when it starts from a saved key:
/// the screen that changes such a value writes the key itself.
class GameData : public Object {
public:
    /// Loads on first use, and is reachable from the code that the loading calls.
    static GameData* getInstance();

    // Saving: game_data.cpp

    // With `uploadData` a write is logged, and a changed value goes through `setSetValueByKey`.
    void setIntegerForKey(std::string_view name, int value, bool uploadData);
    void setBoolForKey(std::string_view name, bool value, bool uploadData);
    void setStringForKey(std::string_view name, std::string_view value, bool uploadData);
    bool getBoolForKey(std::string_view name, bool fallback) const;
    /// Raises HasDataChanged when the cloud copy carries the key.
    void setSetValueByKey(std::string_view name, std::string_view value);
    /// Saves an int as the Base64 of its decimal text.
    void saveDataByKeyValue(std::string_view name, int value, bool uploadData);
    int loadIntDataByKey(std::string_view name, int fallback) const;
    /// Wipes everything saved and ends the game.
    void deleteUserDefaultXML();
    KESTRUNE_PROPERTY(bool, HasDataChanged);
    KESTRUNE_PROPERTY(std::int64_t, LastBackgroundSaveDataTime);
    KESTRUNE_PROPERTY(std::int64_t, LastLeaderboardSaveDataTime);
    KESTRUNE_PROPERTY(bool, ServerING);

    // Coins and diamonds: game_data_currency.cpp

    int getGlodNum() const { return mCoins; }
    int getDiamondNum() const { return mDiamonds; }
    // These two add a signed amount, and tell analytics why. The caller checks the balance and posts the change.
    void setGlodNum(int delta, std::string_view method);
    void setDiamondNum(int delta, std::string_view method);
    // These two take a balance over from the backend.
    void updateGlodNum(int value, bool uploadData);
    void updateDiamondNum(int value, bool uploadData);
    int getStarNum() const { return loadIntDataByKey(key::stars, 0); }
    int getLockNum() const { return loadIntDataByKey(key::locks, 0); }

    // Lifetime statistics, never below 0: game_data_statistics.cpp

    int getAllDay() const { return key::allDay.read(); }
    int getAllRelive() const { return key::allRelive.read(); }
    void setAllRelive(int count);
    int getAllPlay() const { return key::allPlay.read(); }
    void setAllPlay(int count);
    int getAllUnlockAD() const { return key::allUnlockAd.read(); }
    void setAllUnlockAD(int count);
    int getAllPass() const { return key::allPass.read(); }
    void setAllPass(int count);
    int getAllVideo() const { return key::allVideo.read(); }
    void setAllVideo(int count);
    int getAllUnlockCoin() const { return key::allUnlockCoin.read(); }
    void setAllUnlockCoin(int count);
    int getAllUnlockDiamond() const { return key::allUnlockDiamond.read(); }
    void setAllUnlockDiamond(int count);
    int getAllOver() const { return key::allOver.read(); }
    void setAllOver(int count);
    int getAllFullAD() const { return key::allFullAd.read(); }
    void setAllFullAD(int count);
    int getThreeStarCount() const { return key::threeStarCount.read(); }
    void setThreeStarCount(int delta);
    /// Sends the milestone of a total, if it is one. Kinds: 0 revives, 1 songs started, 2 ad unlocks, 3 songs passed.
    void onFirebaseEvent_New(int kind, int value);
    /// Kind 5 remembers that the game-over total `value` was reached; other kinds do nothing.
    void onFirebaseEvent(int kind, int value);
    void setSongUnlockTrack(int songId, std::string_view method);

    // The day and its limits: game_data_day.cpp

    /// Resets everything daily when this day of the month is not the saved one.
    void setCurDay(int day);
    /// The one-second timer: advances the server time and watches the day.
    void onTimeUpdate(float seconds);
    int getFreeGetCoinCount() const { return key::freeCoinsLeft.read(); }
    void setFreeGetCoinCount(int left);
    int getPlayAdGetCoinCount() const { return key::coinVideosLeft.read(); }
    void setPlayAdGetCoinCount(int left);
    int getPlayAdGetDiamontCount() const { return key::diamondVideosLeft.read(); }
    void setPlayAdGetDiamontCount(int left);
    int getPlayAdGetTurntableCount() const { return key::wheelVideosLeft.read(); }
    void setPlayAdGetTurntableCount(int left);
    int getCurDayPlaySongNum() const { return key::songsToday.read(); }
    /// Adds; 0 or less starts again from 0.
    void setCurDayPlaySongNum(int delta);
    int getDailyRewardNum() const;
    void setDailyRewardNum(int left) { key::signInsLeft.write(left); }
    int getDailyRewardVideoNum() const;
    void setDailyRewardVideoNum(int left) { key::signInVideosLeft.write(left); }
    int getDailySignNumber() const { return key::dailySignNumber.read(); }
    /// Moves on by `days`; after day 6 comes day 0.
    void setDailySignNumber(int days);
    int getGetDiamondByShowVideoCount(int slot) const;
    /// Adds a claim to slot 1, 2 or 3; -1 clears all three.
    void setGetDiamondByShowVideoCount(int slot);
    bool getDailyPopSign(int slot) const { return key::dailyPopSign.read(slot); }
    void setDailyPopSign(bool shown, int slot) { key::dailyPopSign.write(slot, shown); }
    KESTRUNE_SAVED_PROPERTY(bool, DailySignFirstVideo, key::dailySignFirstVideo);
    KESTRUNE_SAVED_PROPERTY(bool, TurntableDailyFree, key::turntableDailyFree);
    KESTRUNE_SAVED_PROPERTY(int, TaskLevel, key::taskLevel);
    KESTRUNE_SAVED_PROPERTY(int, TaskRewardLevel, key::taskRewardLevel);
    KESTRUNE_SAVED_PROPERTY(int, TaskSongId, key::taskSongId);
    KESTRUNE_SAVED_PROPERTY(int, DailyRecom, key::dailyRecom);
    KESTRUNE_SAVED_PROPERTY(int, RecomSongId, key::recomSongId);
    /// Has the host remind the player a minute after noon or after 19:00.
    void onSendAndroidMassageTime() const;
    void onSendIOSMassageTime() const {}

    // Daily challenge: game_data_challenge.cpp

    /// Up to three "id:notes" joined by "_"; the notes are -1 until the song is played from the challenge.
    std::string getDailyChallengeSongStr() const { return key::challengeSongs.read(); }
    /// Whether its songs can still be played.
    bool checkDailyChallengeSongStr() const;
    /// Draws new songs when there are none, or when the check fails.
    void validateDailyChallengeSongStr();
    KESTRUNE_PROPERTY(bool, IsDailyChallengePlay); ///< set by the challenge page, and used up by the next result
    void completeDailyChallengeSongStr(int songId, int notes);
    /// When the hour of double notes ends; 0 when none runs.
    int getDailyChallengeRewardTime();
    void setDailyChallengeRewardTime(int endTime) { key::challengeRewardEnd.write(endTime); }
    bool IsDailyChallengeRewardTime() { return getDailyChallengeRewardTime() > 0; }
    /// The seconds left of that hour.
    int getDailyChallengeRewardHaveTime();
    bool getDailyChallengeReddot() const;
    void setDailyChallengeReddot(bool shown) { key::challengeReddot.write(shown); }
    KESTRUNE_SAVED_PROPERTY(bool, IsGetDailyChallengeRewardTime, key::challengeRewardTaken);
    KESTRUNE_SAVED_PROPERTY(bool, IsShowDailyChallenge, key::challengeShown);
    KESTRUNE_SAVED_PROPERTY(int, CurCompleteNum, key::challengeCompleted);

    // Note race: game_data_race.cpp

    static constexpr int racerCount = 5;
    static constexpr char myRacerName[] = "me";
    /// Whether a new race may start now.
    bool checkNoteRaceInside() const;
    /// Whether the local hour is one at which races are held.
    bool checkNoteRaceTimeInside() const;
    void initNoteRaceInfo();
    /// Gives the rivals their points for the minutes that have passed.
    void addScoreNoteRace();
    void addMyScoreNoteRace(int points);
    void sortNoteRaceInfo();
    /// The leader is 0.
    NoteRaceItem getNoteRaceFromIndex(int index) const;
    KESTRUNE_SAVED_PROPERTY(int, NoteRaceTime, key::raceTime);
    KESTRUNE_SAVED_PROPERTY(int, NoteRaceAddTime, key::raceAddTime);
    KESTRUNE_SAVED_PROPERTY(bool, NoteRaceShow, key::raceShow);
    KESTRUNE_SAVED_PROPERTY(bool, NoteRaceTimeStart, key::raceTimeStart);
    /// The local midnight at which the note songs were last drawn.
    int getNoteTimeCache() const { return key::noteTimeCache.read(); }
    /// Stamps today and draws the note songs again.
    void setNoteTimeCache();
    /// The same, when the stamp is a day old.
    void checkNoteTimeCache();

    // Notes and fair play: game_data_notes.cpp

    int getNoteIndex() const { return key::noteIndex.read(); }
    /// The notes chest's level; after 8 comes 0.
    void setNoteIndex(int index);
    KESTRUNE_SAVED_PROPERTY(int, NoteNumber, key::noteNumber);
    KESTRUNE_SAVED_PROPERTY(int, NoteNumberWeek, key::noteNumberWeek);
    KESTRUNE_SAVED_PROPERTY(int, NoteNumberMonth, key::noteNumberMonth);
    KESTRUNE_SAVED_PROPERTY(int, NoteTotalNumber, key::noteTotalNumber);
    int getNoteHistory() const { return key::noteHistory.read(); }
    void setNoteHistory(int delta);
    int getNoteRank() const { return mNoteRank; }
    void setNoteRank(int delta, bool uploadData);
    // A new index starts its count of notes again.
    int getRankWeekIndex() const { return key::rankWeekIndex.read(); }
    void setRankWeekIndex(int index);
    int getRankMonthIndex() const { return key::rankMonthIndex.read(); }
    void setRankMonthIndex(int index);
    // The score that reaches the top hundred. Boards: 0 all time, 1 week, 2 month.
    int getRankHundred(int board) const;
    void setRankHundred(int score, int board);
    KESTRUNE_PROPERTY(bool, IsCheater);
    bool canCheckIfCheat() const { return mServerTime > 0; }
    /// Whether the ranked counters grew implausibly since the last accepted upload. Changes nothing.
    bool checkIfCheat() const;
    /// Saves the counters as the reference for the next check.
    void updateAntiCheatData();

    // Server time and the device: game_data_device.cpp

    KESTRUNE_PROPERTY(int, ServerTime); ///< 0 until the backend has answered
    KESTRUNE_PROPERTY(int, RequestActivityTimes);
    KESTRUNE_PROPERTY(std::int64_t, LastRequestActivityTime);
    KESTRUNE_PROPERTY(bool, HasGotActivityData);
    /// Asks for the server time, unless that is needless, hopeless or was just tried.
    void tryInitServerTime();
    void initSeverTime();
    void onGetServerTime(std::int64_t seconds);
    bool getIsNetworkConnected() const;
    int getTimeZone();
    std::string getTimeZoneId() const { return mTimeZoneId; }
    std::string getCurCountryID() const { return mDeviceCountry; }
    KESTRUNE_PROPERTY(std::string, DeviceId, key::deviceId.read());
    /// The height to keep free for a notch, in points.
    float getLiuHaiHeight() const;
    /// How late this model of device sounds, in seconds. Rows are placed by this plus the player's TitleTime.
    float getCurTitleTime() const { return mDeviceAudioOffset; }
    KESTRUNE_SAVED_PROPERTY(float, TitleTime, key::titleTime);
    KESTRUNE_SAVED_PROPERTY(bool, IsVoiceEnable, key::voiceEnable);
    KESTRUNE_PROPERTY(bool, IsVibrateEnable, key::vibrateEnable.read());
    int getV182abTest() const { return 1; }
    int getAbTest149Click() const { return 100; }
    void onSetAbThinkUser() const {}

    // Profile: game_data_profile.cpp

    KESTRUNE_SAVED_PROPERTY(std::string, UserName, key::userName);
    /// Gives a name to a player who has none.
    void firstUserName();
    KESTRUNE_SAVED_PROPERTY(int, ProfileID, key::profileId);
    KESTRUNE_SAVED_PROPERTY(int, BannerID, key::bannerId);
    KESTRUNE_SAVED_PROPERTY(int, HeadBgID, key::headBgId);
    std::string getCountryID() const;
    void setCountryID(const std::string& code) { key::countryId.write(code); }
    int getBannerCount() const { return static_cast<int>(mBanners.size()); }
    int getHeadBgCount() const { return static_cast<int>(mHeadBgs.size()); }
    int getPictureCount() const { return static_cast<int>(mPictures.size()); }
    // Null when there is no such item. Items live as long as the process.
    BannerModel* getBannerModel(int index);
    HeadBgModel* getHeadBgModel(int index);
    PictureModel* getPictureModel(int index);
    BannerModel* getBannerModelById(int id);
    HeadBgModel* getHeadBgModelById(int id);
    PictureModel* getPictureModelById(int id);
    // The picture file of an item.
    static constexpr int playersChoice = -1;
    std::string getBannerIDIcon(int id);
    std::string getHeadBgIDIcon(int id);
    std::string getPictureIDIcon(int id);

    // Purchases and passes: game_data_purchases.cpp

    KESTRUNE_PROPERTY(bool, IsVip);
    KESTRUNE_PROPERTY(int, Vip7D, key::vipExpiry.read());
    KESTRUNE_PROPERTY(int, CardRandom); ///< the home list's card: 1 diamonds, 2 prize wheel, 3 VIP
    KESTRUNE_PROPERTY(bool, XmasGift, key::xmasGift.read());
    KESTRUNE_PROPERTY(bool, SkinBee, key::skinBee.read());
    // What a completed purchase grants. Granting again does no harm.
    void successSub();
    void successSongPack();
    void successDizade2010SongPack();
    void successQuarterSongPack();
    void successXmas();
    void successPass() { setPurchasePass(true); }
    KESTRUNE_SAVED_PROPERTY(bool, SongPackState, key::songPackOwned);
    KESTRUNE_SAVED_PROPERTY(bool, Dizade2010SongPackState, key::dizade2010PackOwned);
    KESTRUNE_SAVED_PROPERTY(bool, QuarterSongPackState, key::quarterPackOwned);
    bool isHideDizade2010IAP() const { return true; }
    bool isHideQuarterSong() const { return mHideQuarterSong; }
    KESTRUNE_SAVED_PROPERTY(bool, PurchasePass, key::purchasePass);
    KESTRUNE_SAVED_PROPERTY(bool, PassOver, key::passOver);
    KESTRUNE_SAVED_PROPERTY(int, PassLevel, key::passLevel);
    KESTRUNE_SAVED_PROPERTY(int, PassChestLevel, key::passChestLevel);
    KESTRUNE_SAVED_PROPERTY(int, PassNote, key::passNote);
    KESTRUNE_SAVED_PROPERTY(bool, IsShowPasscard, key::showPasscard);
    int getPassSongFree(int level) const { return key::passSongFree.read(level); }
    void setPassSongFree(int level, int songId) { key::passSongFree.write(level, songId); }
    int getPassSongPremium(int level) const { return key::passSongPremium.read(level); }
    void setPassSongPremium(int level, int songId) { key::passSongPremium.write(level, songId); }
    bool getPassRewardFree(int level) const { return key::passRewardFree.read(level); }
    void setPassRewardFree(int level, bool unclaimed) { key::passRewardFree.write(level, unclaimed); }
    bool getPassRewardPremium(int level) const { return key::passRewardPremium.read(level); }
    void setPassRewardPremium(int level, bool unclaimed) { key::passRewardPremium.write(level, unclaimed); }
    bool getPassIcon(int id) const { return key::passIcon.read(id); }
    /// Owning one gives the profile picture and the head frame of that id.
    void setPassIcon(int id, bool owned);
    // These two ask the store whether a pass was bought before.
    void initPassInfo();
    void initPassCardInfo();

    // Seasons and events: game_data_events.cpp

    SeasonState checkHalloweenOpen();
    SeasonState checkChristmasOpen() const { return SeasonOver; }
    /// Whether the battle pass is in season.
    bool checkPassOpen();
    // The entry of the collect-goods event.
    bool getSpringtimeReddot() const;
    bool getVisibelSpringtime() const;
    KESTRUNE_SAVED_PROPERTY(int, HalloweenNum, key::halloweenNum);
    KESTRUNE_SAVED_PROPERTY(bool, HalloweenOver, key::halloweenOver);
    KESTRUNE_SAVED_PROPERTY(bool, HalloweenFirst, key::halloweenFirst);
    int getHalloweenTask(int index) const { return key::halloweenTask.read(index); }
    void setHalloweenTask(int index, int progress) { key::halloweenTask.write(index, progress); }
    bool getChristmasReward(int index) const { return key::christmasReward.read(index); }
    void setChristmasReward(bool unclaimed, int index) { key::christmasReward.write(index, unclaimed); }
    bool getChristmasDaily(int index) const { return key::christmasDaily.read(index); }
    void setChristmasDaily(bool open, int index) { key::christmasDaily.write(index, open); }
    KESTRUNE_SAVED_PROPERTY(int, ChristmasNumber, key::christmasNumber);
    KESTRUNE_SAVED_PROPERTY(bool, ChristmasSign, key::christmasSign);
    KESTRUNE_SAVED_PROPERTY(bool, ChristmasOver, key::christmasOver);
    KESTRUNE_SAVED_PROPERTY(bool, ChristmasFirst, key::christmasFirst);
    KESTRUNE_SAVED_PROPERTY(int, ChristmasVideo, key::christmasVideo);
    KESTRUNE_SAVED_PROPERTY(int, ChristmasPlay, key::christmasPlay);
    KESTRUNE_SAVED_PROPERTY(int, ChristmasCandy, key::christmasCandy);

    // Ads and the masks that block touches meanwhile: game_data_ads.cpp

    /// True when a banner is to show and one is loaded.
    bool setBannerAdsVisible(bool visible, std::string_view placement);
    /// With `query`, the store is asked first.
    bool getIsIAPRemovedAds(bool query);
    /// `done` runs when the game may go on, after an ad or at once.
    void showInterstitialAd(std::function<void()> done, const std::string& placement);
    /// Types: 0 a song has ended, 3 a revive. Any other does nothing, and `done` does not run.
    void showFullAd(int type, std::function<void()> done);
    void showTabFullAd();
    /// The outcome arrives in `getVideoCallbackNum`. Screens call `watchVideo`, which waits for it.
    void showVideo(const std::string& placement, const std::string& detail);
    VideoOutcome getVideoCallbackNum() const { return mAds.videoOutcome; }
    void setVideoCallbackNum(VideoOutcome outcome) { mAds.videoOutcome = outcome; }
    // Adding answers false while that mask is already up.
    bool addVideoMc();
    bool addLoginMc();
    bool addMoneyMc();
    bool addRequestMc();
    void removeVideoMc();
    void removeLoginMc();
    void removeMoneyMc();
    void removeRequestMc();
    bool isHaveOpenAd() const { return false; }
    bool isShowOpenAd(int, bool) const { return false; }
    void addOpenAdLayer();
    void removeOpenAdLayer();
    void showOpenAd();
    /// Starts the timer that counts seconds of play.
    void openGameADSche();
    int getCanShowFullCount() const { return mAds.canShowFullCount; }
    int getShowVideoNum() const { return mAds.showVideoNum; }
    void setShowVideoNum(int count);
    KESTRUNE_SAVED_PROPERTY(int, FullNum, key::fullNumber);
    KESTRUNE_SAVED_PROPERTY(int, FullType, key::fullType);
    KESTRUNE_PROPERTY(int, GameScheNum, key::gameScheNum.read());
    KESTRUNE_PROPERTY(int, GameSongNum, key::gameSongNum.read());
    KESTRUNE_PROPERTY(int, FirstGameTime);
    KESTRUNE_PROPERTY(int, GamePlayTime);
    KESTRUNE_PROPERTY(int, GameFailNum);
    KESTRUNE_PROPERTY(int, GameFailTimes, 1);
    KESTRUNE_PROPERTY(int, LastShowADTime);
    KESTRUNE_PROPERTY(int, LastAdsShowTime);
    KESTRUNE_PROPERTY(bool, ADNewUser, key::adNewUser.read()); ///< false throughout the first launch
    KESTRUNE_PROPERTY(bool, ADNewUserShowed, key::adNewUserShowed.read());
    KESTRUNE_PROPERTY(bool, CurIsShowVideo);
    KESTRUNE_PROPERTY(bool, IsShowVideoForOpenAd);
    KESTRUNE_PROPERTY(bool, IsShowFullForOpenAd);
    KESTRUNE_PROPERTY(bool, RecordFireBaseAddLifeByAdData);
    KESTRUNE_PROPERTY(bool, BannerVisible);
    KESTRUNE_PROPERTY(bool, KeepBanner);
    /// The host's downloader reads this too, from its own thread.
    bool getIsInGameOverLayerDownloadSong() const;
    void setIsInGameOverLayerDownloadSong(bool fromResult);

    // Song files and previews: game_data_songs.cpp

    /// Lists again which songs and previews come by download. Call it whenever the records are rebuilt.
    void resetSongInfo();
    // The ids of the songs whose music, or preview, has this download flag.
    std::vector<int> getHaveSongs(int flag) const;
    std::vector<int> getHaveSongsST(int flag) const;
    /// Whether the file comes by download and has not arrived.
    bool IsNeedDownLoad(int songId, bool preview) const;
    /// Whether a file of this name comes by download, arrived or not.
    bool isDownLoaDingSongString(std::string_view name, bool preview) const;
    /// Whether downloaded music of this name is there and not empty.
    bool isHaveFileData(const std::string& name, bool preload) const;
    bool isHaveFile(const std::string& folder, const std::string& name, bool writable) const;
    /// Whether the file is there and not empty.
    bool isHaveFileDataStr(std::string_view path) const;
    /// Takes the outcome of a preview's download.
    void setDownLoadSongDataCallBack(int songId, bool success);
    /// Loops the current song's preview, unless one plays or the game scene is open.
    void setPlayBgSong(Object* sender = nullptr);
    /// Stores the remote configuration's song list, if it has a valid one.
    void fetchRemoteSongList();
    void loadingAllSong(bool) const {}
    int getGuideSongId() const { return mGuideSongId; }
    int getPreviousSongId() const;
    void setPreviousSongId(int songId);
    static constexpr int noSong = -1;
    KESTRUNE_SAVED_PROPERTY(int, CurrPlaySongIdx, key::currPlaySong);
    KESTRUNE_PROPERTY(int, IsCuDownSongId, noSong);
    KESTRUNE_PROPERTY(bool, IsCurPlaySong); ///< a preview plays
    KESTRUNE_PROPERTY(bool, IsCurPlaySongOk);
    KESTRUNE_PROPERTY(bool, IsStarShiTing); ///< a preview was asked for
    KESTRUNE_PROPERTY(bool, NeedReloadSongListConfig);
    KESTRUNE_PROPERTY(std::string, CurSongMethod, "other"); ///< how the player chose the song, for analytics

    // The song from the player's device

    KESTRUNE_PROPERTY(bool, LocalMusicState);
    KESTRUNE_PROPERTY(std::string, LocalMusicPath);
    KESTRUNE_PROPERTY(std::string, LocalMusicName);
    KESTRUNE_PROPERTY(std::string, LocalMusicAuthor);
    KESTRUNE_PROPERTY(int, LocalMusicDuration); ///< milliseconds
    KESTRUNE_PROPERTY(float, LocalMusicBpm);
    KESTRUNE_PROPERTY(int, MyBlockNumber);
    KESTRUNE_SAVED_PROPERTY(bool, CustomTick, key::customTick);
    KESTRUNE_SAVED_PROPERTY(bool, CustomFree, key::customFree);
    KESTRUNE_PROPERTY(bool, CustomFirstGold, key::customFirstGold.read());

    // Skins and pictures: game_data_skins.cpp

    int getCurUseSceneSkinId() const { return key::skinInUse.read(); }
    int getCurSkinImgId() const { return key::skinImgId.read(); }
    void setCurUseSceneSkinId(int id, int resourceSetId);
    KESTRUNE_PROPERTY(int, CurShowSkinId);
    KESTRUNE_PROPERTY(int, CurSceneIndex, 1);
    /// "homeScene" and "/sy_bt_1.png" give "homeScene1/sy_bt_1.png".
    static std::string getBtnStr(const std::string& folder, const std::string& file) { return folder + "1" + file; }
    /// The variant of a play-screen bar that suits the skin in use.
    std::string getGameBarStr(const std::string& base, int mode) const;
    static std::string getSongIconPath(int iconNumber);
    /// Keeps touches from what a list has scrolled above `topGap` (from the window's top) or below `bottomY`.
    static void addScrollViewBottomLayer(Node* parent, float topGap, float bottomY);
    /// Where the marker of a gift stands on a banner's bar.
    static float getBannersLiheProgressPos(int gift, int stars);

    // The play in progress; its lanes are in game_data_lanes.cpp

    /// Whether a song of this type starts in the QTE look.
    static bool getSongType(int type) { return type > 0 && type % 2 == 1; }
    /// The lane of the next tile: one from the last, or two with `jump`.
    int getBlockPosX(bool jump);
    /// The lane of the next tile of a three-row figure.
    int getTripletBlockPosX();
    /// Remembers the lane of the tile just placed. Lane 0 is ignored.
    void setBlockPosX(int lane);
    KESTRUNE_PROPERTY(bool, IsLongBlock); ///< keeps the next tile on the two middle lanes
    KESTRUNE_PROPERTY(float, StartHeiht);
    KESTRUNE_PROPERTY(float, BlockUnitWidth);
    KESTRUNE_PROPERTY(float, BlockUnitHeight);
    KESTRUNE_PROPERTY(float, BlockMoveSpeed); ///< points a second
    KESTRUNE_PROPERTY(float, IsAddMoved, 1);  ///< the speed factor
    KESTRUNE_PROPERTY(bool, IsOpenGameScene);
    KESTRUNE_PROPERTY(bool, IsStartGame);
    KESTRUNE_PROPERTY(bool, IsStartQTEModel);
    KESTRUNE_PROPERTY(bool, IsStartQTEModelTx);
    KESTRUNE_PROPERTY(bool, EffectSign);
    KESTRUNE_PROPERTY(bool, FirstTouch);
    KESTRUNE_PROPERTY(bool, FirstEndless);
    KESTRUNE_PROPERTY(bool, ShieldTime, true); ///< false while a shield protects the player
    KESTRUNE_PROPERTY(int, BlockTilesMissType);
    KESTRUNE_PROPERTY(int, CrownLv, 1);
    KESTRUNE_PROPERTY(int, ReliveCount, 3);
    KESTRUNE_PROPERTY(int, CurReliveCount);
    KESTRUNE_PROPERTY(bool, NoteDouble);
    KESTRUNE_PROPERTY(bool, VANoteDouble);
    KESTRUNE_PROPERTY(int, NoteNumberCache);
    KESTRUNE_PROPERTY(int, NoteNumberDailyChallenge);
    KESTRUNE_PROPERTY(int, EggNumberCache);

    // The result of the last song

    void setGameOverData(int stars, float score, bool newRecord, bool showFullAd, int diamonds, int coins);
    void clearGameOverData() { setGameOverData(0, 0, false, false, 0, 0); }
    KESTRUNE_PROPERTY(int, GetStarCount);
    KESTRUNE_PROPERTY(float, CurSongScore);
    KESTRUNE_PROPERTY(bool, IsNewJilu); ///< a new record
    KESTRUNE_PROPERTY(bool, IsShowFullAd);
    KESTRUNE_PROPERTY(int, GetDiamondCount);
    KESTRUNE_PROPERTY(int, GetGlodCount);
    KESTRUNE_PROPERTY(float, OverPrecent);
    KESTRUNE_PROPERTY(float, EndlessSpeed);
    KESTRUNE_PROPERTY(int, FailCount);
    int getCurOpenOver() const { return mResultsShown; }
    /// Adds to the result screens shown since the launch.
    void setCurOpenOver(int delta);

    // First runs and guides

    bool getIsFirstGame() const { return key::firstGame.read(); }
    /// Tells the ads service too.
    void setIsFirstGame(bool first);
    KESTRUNE_PROPERTY(bool, IsFirstGameOver, key::firstGame.read());
    KESTRUNE_SAVED_PROPERTY(bool, IsFirstGameEvent, key::firstGameEvent);
    KESTRUNE_SAVED_PROPERTY(bool, IsFirstGameGoldReward, key::firstGameGoldReward);
    KESTRUNE_SAVED_PROPERTY(bool, SnowBlockGuide, key::snowBlockGuide);
    KESTRUNE_SAVED_PROPERTY(int, IsShowModeTipNum, key::modeTipCount);
    KESTRUNE_PROPERTY(bool, IsShowModeTip, true);
    KESTRUNE_PROPERTY(bool, FirstGameUnShare);
    KESTRUNE_PROPERTY(bool, ShareSign);
    KESTRUNE_PROPERTY(bool, OpenDay, key::openDay.read());

    // Pop-ups and red dots

    KESTRUNE_SAVED_PROPERTY(bool, IsRate, key::isRate);
    KESTRUNE_SAVED_PROPERTY(bool, SaleDotSign, key::saleDotSign);
    KESTRUNE_SAVED_PROPERTY(bool, SearchDotSign, key::searchDotSign);
    KESTRUNE_SAVED_PROPERTY(int, AddLifePop, key::addLifePop);
    KESTRUNE_PROPERTY(bool, AddLifePopSign);
    KESTRUNE_PROPERTY(bool, AddLifeBanner);
    KESTRUNE_PROPERTY(int, VipPopState);
    KESTRUNE_PROPERTY(int, VipTodayPopNum, key::vipTodayPopNum.read());
    KESTRUNE_PROPERTY(bool, FirstVipPop, key::firstVipPop.read());
    KESTRUNE_PROPERTY(int, EvaluateState);
    KESTRUNE_PROPERTY(int, EvaluateDayCount, key::evaluateDayCount.read());
    KESTRUNE_PROPERTY(bool, EvaluateOver, key::evaluateOver.read());
    KESTRUNE_PROPERTY(int, RecommendDayCount, key::recommendDayCount.read());
    KESTRUNE_PROPERTY(int, XmasPopState);
    KESTRUNE_PROPERTY(int, XmasTodayPopNum, key::xmasTodayPopNum.read());
    KESTRUNE_PROPERTY(bool, TurntableDot);
    KESTRUNE_PROPERTY(bool, DailyChestDot);
    KESTRUNE_PROPERTY(bool, DiamondDot);
    KESTRUNE_PROPERTY(bool, TaskDotShow);
    KESTRUNE_PROPERTY(bool, ChristmasDot, true);
    KESTRUNE_PROPERTY(int, HomeDotNum);
    KESTRUNE_PROPERTY(int, ToastNum);
    KESTRUNE_PROPERTY(bool, IsOpenDialogAtc); ///< a dialog has paused the music

    // The way through the screens

    static constexpr float noListOffset = 99999;
    KESTRUNE_PROPERTY(int, HomeListViewType, 1);
    KESTRUNE_PROPERTY(float, HomeListViewOffsetY, noListOffset);
    KESTRUNE_PROPERTY(float, HomeListViewHotOffsetY, noListOffset);
    KESTRUNE_PROPERTY(float, HomeListViewCollectionOffsetY, noListOffset);
    KESTRUNE_PROPERTY(float, HomeListViewNewOffsetY, noListOffset);
    KESTRUNE_PROPERTY(float, HomeListViewHardOffsetY, noListOffset);
    KESTRUNE_PROPERTY(float, HomeListViewEventOffsetY, noListOffset);
    KESTRUNE_PROPERTY(float, HomeListViewDizade2010OffsetY, noListOffset);
    KESTRUNE_PROPERTY(float, HomeListViewQuarterSongOffsetY, noListOffset);
    KESTRUNE_PROPERTY(float, HomeListViewActivityOffsetY, noListOffset);
    KESTRUNE_PROPERTY(int, NeedMoveToSongId, key::currPlaySong.read());
    KESTRUNE_PROPERTY(bool, IsFirstCreateSongList, true);
    KESTRUNE_PROPERTY(Vec2, LastSearchPoint, 10, 10);
    KESTRUNE_PROPERTY(bool, IsOpenHomeScene);
    KESTRUNE_PROPERTY(bool, IsShowBackBtn, true);
    KESTRUNE_PROPERTY(bool, IsShowBackGame);
    KESTRUNE_PROPERTY(bool, SearchPlay);
    KESTRUNE_PROPERTY(bool, NextPlayLog);
    KESTRUNE_PROPERTY(bool, HomeEnter);
    KESTRUNE_PROPERTY(bool, ReplayEnter);
    KESTRUNE_PROPERTY(std::string, EnterType, "unknow");
    KESTRUNE_PROPERTY(STORE_OPEN_TYPE, StoreOpenType);
    KESTRUNE_PROPERTY(int, ShowTopBarPosType);

private:
    GameData() = default;

    // Start-up
    void initData();
    void readDeviceFacts();
    void getModelTime();
    void addOtherList();
    void restoreSkin();
    void resetPopUpCounters(int day);
    void initVipInfo();
    void startAds();
    void initAntiCheatData();
    void resetAntiCheatData(std::string_view record);

    // Timers of the ad rules
    void gameADSche(float seconds);
    void onAdsLoadedUpdate(float seconds);
    static constexpr char adsLoadedTimer[] = "onAdsLoadedUpdate";

    struct Ads {
        VideoOutcome videoOutcome = VideoOutcome::Pending;
        int showVideoNum = key::showVideoNum.read();
        int canShowFullCount = key::fullAdAllowanceAtLaunch.read();
        float secondsUntilLoaded = 0;
    };
    struct Lanes {
        int last = -1;
        std::vector<int> pending; ///< the rest of a three-row figure, the next lane last
    };
    static constexpr int timeZoneUnknown = 100;

    int mCoins = 0;
    int mDiamonds = 0;
    int mNoteRank = 0;
    int mResultsShown = 0;
    int mGuideSongId = 0;
    int mTimeZone = timeZoneUnknown;
    float mDeviceAudioOffset = 0;
    bool mHideQuarterSong = false;
    bool mServerTimeAnnounced = false;
    std::string mTimeZoneId;
    std::string mDeviceCountry;
    std::vector<BannerModel> mBanners;
    std::vector<HeadBgModel> mHeadBgs;
    std::vector<PictureModel> mPictures;
    std::vector<int> mDownloadSongs;
    std::vector<int> mDownloadPreviews;
    std::optional<FairPlayRecord> mFairPlayReference;
    Ads mAds;
    Lanes mLanes;
};

/// Short for `GameData::getInstance()`.
inline GameData& gameData()
{
    return *GameData::getInstance();
}

} // namespace kestrune
