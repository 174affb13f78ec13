/*
 * Decides which single dialog the home scene should open by itself. currentPopUpFacts copies the
 * game state into a plain struct, and duePopUp runs through its rules in order and returns the
 * first that holds. The rules read nothing but those facts and change nothing, so marking a dialog
 * as shown is left to whoever opens it.
 */
#include "game/home/pop_up_chain.h"

#include "engine/core/wall_clock.h"
#include "game/home/song_lists.h"
#include "game/platform/function_library.h"

namespace kestrune {
namespace {

constexpr int vipOffersADay = 3;
constexpr int resultsPerVipOffer = 3;
constexpr int raceSeconds = 300;
constexpr int songsForTask = 4;
constexpr int taskLevelsAhead = 5;
constexpr int songsForRecommendation = 6;
constexpr int ratingOffersADay = 2;
constexpr int goodResultsForRating = 2;

// The first offer and the repeated one share the daily limit of three. Either way the offer must
// be for sale, the player must not have VIP, and the day's slot must be unused.
bool isVipOfferDue(const PopUpFacts& facts)
{
    const bool first = facts.firstVipOfferDue && facts.vipOffersToday < vipOffersADay;
    return (first || isRepeatVipOfferDue(facts)) && facts.vipForSale && !facts.vip && !facts.shownToday[PopVip];
}

// Due once a day, and again during the race hour when the last race is more than 300 seconds old:
// an age of 300 is still too young, 301 is enough.
bool isRaceDue(const PopUpFacts& facts)
{
    return facts.raceOnShow && (!facts.shownToday[PopNoteRace] || (facts.raceHour && facts.raceAge > raceSeconds));
}

bool isTaskDue(const PopUpFacts& facts)
{
    // A reward level of 0 never counts as all taken. Otherwise the rewards must be five levels
    // ahead: reward level 8 ends the offer at task level 3 but not at 4.
    const bool allTaken = facts.taskRewardLevel != 0 && facts.taskRewardLevel - taskLevelsAhead >= facts.taskLevel;
    return !allTaken && facts.songsToday >= songsForTask && !facts.vip && !facts.shownToday[PopTask];
}

bool isRecommendationDue(const PopUpFacts& facts)
{
    return !facts.vip && facts.songsToday >= songsForRecommendation && facts.recommendations <= 0 &&
           !facts.shownToday[PopRecommendation];
}

bool isRatingDue(const PopUpFacts& facts)
{
    return !facts.rated && facts.ratingOffers < ratingOffersADay && facts.goodResults >= goodResultsForRating &&
           !facts.shownToday[PopRating];
}

} // namespace

PopUpFacts currentPopUpFacts()
{
    const GameData& data = gameData();
    const FunctionLibrary& toolkit = *FunctionLibrary::getInstance();
    // Designated initialisers must keep the order in which PopUpFacts declares its fields, so a
    // new field goes to the same place in both.
    PopUpFacts facts{
        .vip = data.getIsVip(),
        .songsToday = data.getCurDayPlaySongNum(),
        .vipForSale = !toolkit.banVip() && !toolkit.banIAP(),
        .firstVipOfferDue = data.getADNewUser() && data.getFirstVipPop(),
        .resultsSinceVipOffer = data.getVipPopState(),
        .vipOffersToday = data.getVipTodayPopNum(),
        .songFinished = data.getCurOpenOver() >= 1,
        .challengeOffered = data.getIsShowDailyChallenge(),
        .signInRewardLeft = data.getDailyRewardNum() > 0 || data.getDailyRewardVideoNum() > 0,
        .raceOnShow = data.getNoteRaceShow(),
        .raceHour = data.checkNoteRaceTimeInside(),
        .raceAge = nowSeconds() - data.getNoteRaceTime(),
        .wheelSpinsLeft = data.getPlayAdGetTurntableCount(),
        .passCardOpen = isPassCardOpen(),
        .passCardWanted = data.getIsShowPasscard(),
        .taskLevel = data.getTaskLevel(),
        .taskRewardLevel = data.getTaskRewardLevel(),
        .recommendations = data.getRecommendDayCount(),
        .rated = data.getEvaluateOver(),
        .ratingOffers = data.getEvaluateDayCount(),
        .goodResults = data.getEvaluateState(),
    };
    // The bitset has room up to PopNoteRace and no further. A slot added after it needs both the
    // set's size and this bound raised.
    for (int slot = PopVip; slot <= PopNoteRace; ++slot)
        facts.shownToday[slot] = data.getDailyPopSign(slot);
    return facts;
}

bool isRepeatVipOfferDue(const PopUpFacts& facts)
{
    return facts.resultsSinceVipOffer >= resultsPerVipOffer && facts.vipOffersToday < vipOffersADay;
}

// The order of the tests is the priority, so moving a line changes which dialog wins. The daily
// challenge has no shownToday test: it stays due after a finished song until challengeOffered is
// set.
HomePopUp duePopUp(const PopUpFacts& facts)
{
    using enum HomePopUp;
    if (isVipOfferDue(facts)) return VipOffer;
    if (facts.songFinished && !facts.challengeOffered) return DailyChallenge;
    if (facts.signInRewardLeft && !facts.shownToday[PopSignIn]) return SignIn;
    if (isRaceDue(facts)) return NoteRace;
    if (facts.wheelSpinsLeft >= 1 && !facts.shownToday[PopWheel]) return Wheel;
    if (facts.passCardOpen && facts.passCardWanted) return PassCard;
    if (!facts.passCardOpen && !facts.shownToday[PopNotesChest]) return NotesChest;
    if (isTaskDue(facts)) return Task;
    if (isRecommendationDue(facts)) return Recommendation;
    if (isRatingDue(facts)) return Rating;
    return None;
}

} // namespace kestrune
