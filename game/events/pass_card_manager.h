#pragma once

#include "game/events/event_keys.h"
#include "game/events/pass_card_rules.h"

namespace kestrune {

/// The pass card: a season's notes unlock rows of data/PassCardReward.csv, some for everyone and some for owners of
/// the card, and past the last row an endless bank pays a draw per 1000 notes. The season has no time in this game,
/// so every way to it stays closed; its state and table are kept all the same.
class PassCardManager {
public:
    static PassCardManager* getInstance();

    /// The season's time left, in seconds of the server's clock. No season is ever set in this game, so it is 0.
    static int getPassCardTime();
    /// When the season ends, in seconds since 1970 by the server's clock. Nothing in the game sets one.
    static void setSeasonEnd(int epochSeconds) { sSeasonEnd = epochSeconds; }
    /// Whether a claimed row removes ads for the ad rules: never, while the season is closed.
    static bool getIsRewardRemoveAd() { return false; }
    void setIsRewardRemoveAd(bool removed) { key::passCardRemovedAds.write(removed); }

    KESTRUNE_SAVED_PROPERTY(int, PCRewardNumber, key::passCardNotes);
    KESTRUNE_SAVED_PROPERTY(int, OldPCRewardNumber, key::passCardCommitted);
    KESTRUNE_SAVED_PROPERTY(int, AddPCRewardNumber, key::passCardAdded);
    KESTRUNE_PROPERTY(int, CurAddPCRewardNumber);       ///< the last song's notes
    KESTRUNE_PROPERTY(int, CurAddBannerPCRewardNumber); ///< notes that the banner still has to show arriving
    KESTRUNE_SAVED_PROPERTY(bool, IsFirstOpenPassCard, key::passCardNeverOpened);
    KESTRUNE_SAVED_PROPERTY(bool, DayIsFirstOpenPassCard, key::passCardFirstToday);
    KESTRUNE_SAVED_PROPERTY(bool, OpenEndlessReward, key::passCardBankOpen);
    KESTRUNE_SAVED_PROPERTY(int, HavePCRewardNumber, key::passCardBank);
    KESTRUNE_SAVED_PROPERTY(int, EndlessRewardLevel, key::passCardDraws);
    KESTRUNE_SAVED_PROPERTY(bool, OpenPC, key::passCardOwned);

    int getPCRewardCount() const { return static_cast<int>(mRows.size()); }
    PCReward* getPCReward(int position);
    PCReward* getPCRewardByIndex(int index);
    PCReward* getPCRewardByTypeAndNum(int type, int number);

    /// Commits the notes that songs added, if plausible, and opens the endless bank past the last row.
    void updatePCRewardNumber();
    std::vector<int> getLevelThresholds() const { return pass_card::levelThresholds(mRows); }
    int getNextLevelNeedPCRewardNumber() const;
    int getNextLevelPCRewardNumber() const;
    static int getNeedPCRewardNumber() { return pass_card::notesPerDraw; }
    int getCurPCRewardType() const { return pass_card::drawKind(getEndlessRewardLevel()); }
    int getHavePCRewardCount() const { return pass_card::drawsAvailable(getHavePCRewardNumber()); }
    bool getPassCardReddot() const;
    /// Some row is reached, not claimed, and free or owned.
    bool getIsPCReward() const;

    /// Takes one draw from the bank and answers what it gives.
    pass_card::Draw takeEndlessDraw();
    /// Saves a row as claimed.
    void claimRow(PCReward& row);

private:
    PassCardManager();

    static inline int sSeasonEnd = 0; ///< none
    std::vector<PCReward> mRows;
};

} // namespace kestrune
