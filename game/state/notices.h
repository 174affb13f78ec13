#pragma once

/// The names of the notifications through which screens that do not know each other talk.
/// A notification carries nothing unless its comment names a payload (see payloads.h).
namespace kestrune::notice {

// Everywhere
inline constexpr char language[] = "notify_language";
inline constexpr char toast[] = "notification_NetTitl_Ui"; ///< CCInt: the message code
inline constexpr char dayChanged[] = "resetInitView";
inline constexpr char edgeSwipeTopToBottom[] = "onEdgeSwipeTopToBottom";
inline constexpr char edgeSwipeBottomToTop[] = "onEdgeSwipeBottomToTop";
inline constexpr char edgeSwipeRightToLeft[] = "onEdgeSwipeRightToLeft";
inline constexpr char edgeSwipeLeftToRight[] = "onEdgeSwipeLeftToRight";

// Texts to read again after the language page
inline constexpr char updateLabel[] = "updateLabel";
inline constexpr char searchUpdateText[] = "notification_search_updatetext";
inline constexpr char levelUpdateText[] = "notification_level_updatetext";
inline constexpr char pkDialogUpdateText[] = "notification_pkDialog_updatetext";
inline constexpr char dailySignUpdateText[] = "notification_dailySignDialog_updatetext";

// Coins and diamonds
inline constexpr char goldUp[] = "gold_up";               ///< nothing, or CCInt: the coins just credited
inline constexpr char diamondUp[] = "diamond_up";         ///< nothing, or CCInt: the diamonds just credited
inline constexpr char goldCreate[] = "gold_create";       ///< the player is short of coins
inline constexpr char diamondCreate[] = "diamond_create"; ///< the player is short of diamonds
inline constexpr char updateGoldDot[] = "notification_update_goldDot";
inline constexpr char updateDiamondVideoCount[] = "notification_UpdatePlayAdGetDiamondCount_Ui";

// Home scene
inline constexpr char homeSceneUi[] = "notification_HomeScene_Ui"; ///< CCBoolRef
inline constexpr char homeSceneRedDot[] = "notification_HomeScene_hongdian";
inline constexpr char setHomeDot[] = "notification_set_HomeDot_Ui";
inline constexpr char removePkDialog[] = "notification_remove_PkDialog_Ui";
inline constexpr char createTurntableVideo[] = "notification_create_TurntableVideo_Ui";
inline constexpr char createLocalInfoDialog[] = "notification_Create_LocalInfoDialog_Ui";   ///< CCBoolRef
inline constexpr char createLocalMusicDialog[] = "notification_Create_LocalMusicDialog_Ui"; ///< CCBoolRef
inline constexpr char hideLevelLayer[] = "setLevelLayerVisibleFlase";
inline constexpr char showLevelLayer[] = "setLevelLayerVisibleTrue";
inline constexpr char addPassNotes[] = "mIsAddPC";
inline constexpr char addEventGoods[] = "mIsAddVA";

// Song lists and their rows
inline constexpr char viewListUpdate[] = "notification_ViewList_update";      ///< CCInt: the chosen tab
inline constexpr char updateLevelView[] = "notification_Update_LevelView_Ui"; ///< nothing, or CCBoolRef
inline constexpr char gotoDot[] = "notification_goto_Dot"; ///< CCBoolRef: true scrolls to a star gift to claim
inline constexpr char previewChanged[] = "notification_ViewList_Update_PlaySongAtc";
inline constexpr char songLoading[] = "notification_ViewList_Update_SongLoading"; ///< CCDownLoadRef
inline constexpr char removeDownload[] = "notification_ViewList_Remove_DownLoad";
inline constexpr char recommendedSong[] = "notification_ViewList_Update_RecommednSong"; ///< CCInt: the song id
inline constexpr char bannerGift[] = "notification_ViewList_Update_BannerLihe";         ///< CCInt: the banner's id
inline constexpr char updateDailyReward[] = "notification_ViewList_Update_DailyReward";
inline constexpr char updateTaskDot[] = "notification_Update_TaskDot";
inline constexpr char updateActivityBtn[] = "updateActivityBtn";
inline constexpr char hideTaskButton[] = "notification_Hide_TaskButton"; ///< CCBoolRef
inline constexpr char hideVipButton[] = "notification_Hide_VipButton";   ///< CCBoolRef
inline constexpr char hideXmasButton[] = "notification_Hide_XmasButton";

// To the play field
inline constexpr char blockRowUpdate[] = "notification_BlockRow_update";
inline constexpr char blockEffectShow[] = "notification_blockEffect_show";
inline constexpr char blockPerfectAniShow[] = "notification_blockPerfectAni_show";   ///< the tile
inline constexpr char blockElectricAniShow[] = "notification_blockElectricAni_show"; ///< the tile
inline constexpr char blockElectricAniShowTx[] = "notification_blockElectricAni_show_tx";
inline constexpr char musicAniShow[] = "notification_MusicAni_show"; ///< the tile
inline constexpr char goodsAniShow[] = "notification_VAAni_show";    ///< the tile
inline constexpr char snowBlockParShow[] = "notification_SnowBlockPar_show";
inline constexpr char stopGame[] = "notification_BlockStop_Game";
inline constexpr char resumeGame[] = "notification_Resume_Game";
inline constexpr char setGameSongState[] = "setGameSongState";
inline constexpr char addStartLayer[] = "addStartLayer";

// To the play scene and the result screen
inline constexpr char blockLongUpdate[] = "notification_BlockLong_update"; ///< CCFloatRef: seconds
inline constexpr char updateBgTx[] = "notification_Update_BgTx";
inline constexpr char showCrazeParticle[] = "notification_Show_CrazeParticle";
inline constexpr char hideCrazeParticle[] = "notification_Hide_CrazeParticle";
inline constexpr char showShieldIcon[] = "notification_Show_ShieldIcon";
inline constexpr char updateMusicLabel[] = "notification_Update_MusicLable";
inline constexpr char updateGoodsLabel[] = "notification_Update_VALable";
inline constexpr char propAddLife[] = "propAddLife";
inline constexpr char showGuideMask[] = "notification_show_guide_mask"; ///< CCDownLoadRef: "x;y;width;height;count"
inline constexpr char hideGuideMask[] = "notification_hide_guide_mask";
inline constexpr char passCardShowBanner[] = "PC_setBannerVisible";

// Skins
inline constexpr char changeSkin[] = "notification_Change_Skin";
inline constexpr char skinUrlData[] = "onSkinUrlData";
inline constexpr char updateBtnVisible[] = "updateBtnVisible";
inline constexpr char updateStartBtn[] = "updateStartBtn"; ///< CCInt: 2 try, 3 video, else 0; nothing starts the song
inline constexpr char skinBtnStart[] = "onSkinBtnStart";
inline constexpr char skinBtnTry[] = "onSkinBtnTry";
inline constexpr char skinBtnVideo[] = "onSkinBtnVideo";
inline constexpr char skinShowUpdate[] = "notification_SkinShow_update";
inline constexpr char curSkinShowUpdate[] = "notification_CurSkinShow_update"; ///< CCInt: the skin id
inline constexpr char skinListUpdateGlow[] = "notification_SkinList_Update_GuangIdel";
inline constexpr char skinListUpdateLock[] = "notification_SkinList_Update_SuoIdel"; ///< CCInt: the skin id

// Shop and purchases
inline constexpr char storeRedDot[] = "notification_StoreDialog_hongdian";
inline constexpr char songPackBought[] = "updateSongItemIAP";
inline constexpr char dizade2010PackBought[] = "updateDizade2010SongItemIAP";
inline constexpr char quarterPackBought[] = "updateQuarterSongItemIAP";
inline constexpr char updateClickBtn[] = "updateClickBtn";
inline constexpr char updateDizade2010ClickBtn[] = "updateDizade2010ClickBtn";
inline constexpr char updateQuarterSongClickBtn[] = "updateQuarterSongClickBtn";
inline constexpr char vipConfirmed[] = "notification_callback_vip";
inline constexpr char vipDismissed[] = "notification_dismiss_vip";
inline constexpr char removeVipPurchaseDialog[] = "notification_VipPurchaseDialog_onRemove";
inline constexpr char updateXmasAddCoin[] = "notification_Update_XmasAddCoin_Ui"; ///< CCBoolRef
inline constexpr char changeVideoVisible[] = "change_video_visible";

// Login, cloud copy and leaderboards
inline constexpr char changeLoginView[] = "change_login_view"; ///< CCCBool: true opens the view, false closes it
inline constexpr char facebookLoginSuccess[] = "facebook_login_success";
inline constexpr char facebookLoginFail[] = "facebook_login_fail";
inline constexpr char downloadGameData[] = "notification_downloadGameData";
inline constexpr char updateOtherData[] = "update_other_data"; ///< CCStringItemRef: a cloud property nobody took
inline constexpr char pkDialogCreateTab[] = "notification_pkDialog_createTab";
inline constexpr char pkDialogUpdateProfile[] = "notification_pkDialog_updateProfile";

// Events and passes
inline constexpr char updateActivityState[] = "update_activity_state";
inline constexpr char addCoinState[] = "addCoinState";
inline constexpr char addDiamondState[] = "addDiamondState";
inline constexpr char updateRewardPos[] = "updateRewardPos";
inline constexpr char dailyChallengeRewardTaken[] = "onDailyChallengeRewardTimeBtn";
inline constexpr char updateDot[] = "updateDot";
inline constexpr char resetView[] = "resetView";
inline constexpr char openPassDialog[] = "notification_PassEnterNode_openPassDialog";
inline constexpr char removePassDialog[] = "notification_PassDialog_onRemove";
inline constexpr char removePassPurchaseDialog[] = "notification_PassPurchaseDialog_onRemove";

// Settings and profile
inline constexpr char settingUpdateProfile[] = "SettingLayer_update_profile";
inline constexpr char settingUpdateCountry[] = "SettingLayer_update_country";
inline constexpr char closeCountryDialog[] = "CountryDialog_close_dialog";
inline constexpr char updateProfileBtnState[] = "updateProfileBtnState";
inline constexpr char updateBannerBtnState[] = "updateBannerBtnState";
inline constexpr char updateHeadBgBtnState[] = "updateHeadBgBtnState";

} // namespace kestrune::notice
