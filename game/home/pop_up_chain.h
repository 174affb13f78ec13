#pragma once

#include "game/state/game_data.h"

#include <bitset>

namespace kestrune {

/// What the home scene may open by itself, the most pressing first.
enum class HomePopUp {
    VipOffer,
    DailyChallenge,
    SignIn,
    NoteRace,
    Wheel,
    PassCard,
    NotesChest,
    Task,
    Recommendation,
    Rating,
    None,
};

/// Everything that the choice depends on.
struct PopUpFacts {
    std::bitset<PopNoteRace + 1> shownToday; ///< by `DailyPopSlot`
    bool vip = false;
    int songsToday = 0;

    bool vipForSale = false;
    bool firstVipOfferDue = false;
    int resultsSinceVipOffer = 0;
    int vipOffersToday = 0;

    bool songFinished = false; ///< since the launch
    bool challengeOffered = false;
    bool signInRewardLeft = false;

    bool raceOnShow = false;
    bool raceHour = false;
    std::int64_t raceAge = 0; ///< seconds

    int wheelSpinsLeft = 0;
    bool passCardOpen = false;
    bool passCardWanted = false;
    int taskLevel = 0;
    int taskRewardLevel = 0;
    int recommendations = 0;

    bool rated = false;
    int ratingOffers = 0;
    int goodResults = 0; ///< of three stars or more, since the last rating offer
};

PopUpFacts currentPopUpFacts();
/// Whether the VIP offer is due by the songs played, and not only as a new player's first.
bool isRepeatVipOfferDue(const PopUpFacts& facts);
HomePopUp duePopUp(const PopUpFacts& facts);

} // namespace kestrune
