/*
 * Tests the rules behind the home scene as plain functions: facts, records or strings go in, and
 * the answer is compared with the expected one. Tests that need song records first start a driver
 * on an empty scene and then ask the record manager for them. The limits are mostly checked from
 * both sides, with the last value that fails next to the first that passes.
 */
#include "game/home/pop_up_chain.h"
#include "game/home/rows/countdowns.h"
#include "game/home/rows/song_offer.h"
#include "game/home/rows/star_banner.h"
#include "game/home/song_lists.h"
#include "game/songs/song_record_manager.h"
#include "tools/drive/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kestrune {
namespace {

using enum HomePopUp;

TEST(PopUpChain, OpensTheFirstDueOfItsOrder)
{
    // Every pop-up of the order is due at once, so the answer depends on the order alone.
    PopUpFacts facts{.songsToday = 6,
                     .vipForSale = true,
                     .firstVipOfferDue = true,
                     .songFinished = true,
                     .signInRewardLeft = true,
                     .raceOnShow = true,
                     .wheelSpinsLeft = 1,
                     .passCardOpen = true,
                     .passCardWanted = true,
                     .goodResults = 2};
    // Each step puts the pop-up due before it out of the way.
    const std::vector<std::pair<std::function<void()>, HomePopUp>> order{
        {[] {}, VipOffer},
        {[&] { facts.vipOffersToday = 3; }, DailyChallenge},
        {[&] { facts.challengeOffered = true; }, SignIn},
        {[&] { facts.shownToday[PopSignIn] = true; }, NoteRace},
        {[&] { facts.raceOnShow = false; }, Wheel},
        {[&] { facts.shownToday[PopWheel] = true; }, PassCard},
        {[&] { facts.passCardOpen = false; }, NotesChest},
        {[&] { facts.shownToday[PopNotesChest] = true; }, Task},
        {[&] { facts.shownToday[PopTask] = true; }, Recommendation},
        {[&] { facts.recommendations = 1; }, Rating},
        {[&] { facts.shownToday[PopRating] = true; }, None},
    };
    // The lambdas all alter the same facts and their changes add up, so a step holds only after
    // the steps before it. A new pop-up therefore has to be inserted at its place in the order.
    for (int step = 0; const auto& [change, expected] : order) {
        change();
        EXPECT_EQ(duePopUp(facts), expected) << "step " << step++;
    }
}

TEST(PopUpChain, CountsSongsVideosAndTheRaceByItsRules)
{
    // The baseline has four songs today and the chest already shown, which makes Task the answer.
    // shownToday is a set of bits: it is filled here from a shifted bit, and the cases below set
    // single bits by slot.
    const PopUpFacts quiet{.shownToday = (1 << PopNotesChest), .songsToday = 4};
    struct Case {
        std::function<void(PopUpFacts&)> change;
        HomePopUp expected;
    };
    // Neighbouring cases stand on both sides of a limit. Three songs today give None where the
    // baseline's four give Task, five give None and six Recommendation, and a second rating offer
    // ends the offers.
    const Case cases[] = {
        {[](PopUpFacts&) {}, Task},
        {[](PopUpFacts& f) { f.songsToday = 3; }, None},
        {[](PopUpFacts& f) { f.vip = true; }, None},
        {[](PopUpFacts& f) { f.taskRewardLevel = 7, f.taskLevel = 2; }, None},
        {[](PopUpFacts& f) { f.taskRewardLevel = 6, f.taskLevel = 2; }, Task},
        {[](PopUpFacts& f) { f.shownToday[PopTask] = true, f.songsToday = 5; }, None},
        {[](PopUpFacts& f) { f.shownToday[PopTask] = true, f.songsToday = 6; }, Recommendation},
        {[](PopUpFacts& f) { f.shownToday[PopTask] = true, f.goodResults = 2, f.ratingOffers = 1; }, Rating},
        {[](PopUpFacts& f) { f.shownToday[PopTask] = true, f.goodResults = 2, f.ratingOffers = 2; }, None},
        {[](PopUpFacts& f) {
             // A race already shown today comes up again, with raceHour set, only once raceAge is
             // above 300: at 300 the task still wins, at 301 the race does.
             f.raceOnShow = true, f.shownToday[PopNoteRace] = true, f.raceHour = true, f.raceAge = 300;
         },
         Task},
        {[](PopUpFacts& f) {
             f.raceOnShow = true, f.shownToday[PopNoteRace] = true, f.raceHour = true, f.raceAge = 301;
         },
         NoteRace},
        {[](PopUpFacts& f) { f.firstVipOfferDue = true; }, Task}, // this version sells no VIP
        {[](PopUpFacts& f) { f.songFinished = true, f.challengeOffered = true; }, Task},
    };
    for (int index = 0; const Case& test : cases) {
        // Each case changes a fresh copy of the baseline, so the cases do not depend on their
        // order.
        PopUpFacts facts = quiet;
        test.change(facts);
        EXPECT_EQ(duePopUp(facts), test.expected) << "case " << index++;
    }
}

TEST(Countdowns, AnEventShowsDaysAndHoursThenEndsAndWaitsForTheServersTime)
{
    // The first case has 2 days, 5 hours and 59 seconds left and shows 02D 05H: what is left below
    // an hour is dropped, so 3599 seconds show as 00D 00H. An end equal to now is not over yet;
    // one second later it is. A now of 0 stands for a time not yet known and gives an empty text.
    const std::tuple<int, int, std::string> cases[] = {{1000 + 2 * 86400 + 5 * 3600 + 59, 1000, "02D 05H"},
                                                       {1000 + 3599, 1000, "00D 00H"},
                                                       {1000, 1000, "00D 00H"},
                                                       {999, 1000, eventOverText},
                                                       {5000, 0, ""}};
    for (const auto& [end, now, text] : cases)
        EXPECT_EQ(eventCountdown(end, now), text) << end << " at " << now;
}

TEST(SongOffer, ShowsTheButtonOfTheLockAndNoneForAnUnknownOne)
{
    Driver game{{.emptyScene = true}};
    SongRecordModel& song = *SongRecordManager::getInstance()->getRecord(1001);
    // Locks the song, so that the lock type set by each case decides the offer.
    song.setIsUnLock(false);
    using enum SongOffer::Button;
    struct Case {
        int lock;
        bool vip;
        SongOffer expected;
    };
    // A video lock and the unknown 77 both come out as no button with the type Free, while VIP
    // turns a coin price into Play.
    const Case cases[] = {
        {unlockType::Free, false, {false, Play, unlockType::Free}},
        {unlockType::Coins, false, {false, Price, unlockType::Coins}},
        {unlockType::Diamonds, false, {false, Price, unlockType::Diamonds}},
        {unlockType::Video, false, {false, None, unlockType::Free}},
        {77, false, {false, None, unlockType::Free}},
        {unlockType::Coins, true, {true, Play, unlockType::Free}},
    };
    for (const Case& test : cases) {
        song.setIsUnLockType(test.lock);
        EXPECT_EQ(offerFor(song, test.vip, {}), test.expected) << "lock " << test.lock << (test.vip ? " vip" : "");
    }
}

TEST(SongLists, PutTopSongsFirstPassesOverAbsentAndRepeatedIds)
{
    Driver game{{.emptyScene = true}};
    SongRecordManager& records = *SongRecordManager::getInstance();
    const auto ids = [](const SongList& list) {
        std::vector<int> found;
        for (const SongRecordModel* song : list)
            found.push_back(song->getID());
        return found;
    };
    SongList rows{records.getRecord(1001), records.getRecord(1003), records.getRecord(1006)};
    // 1006 and 1001 come first in the order asked for and 1003 follows. 4242 and 9999 are not in
    // the list, and the second mention of an id changes nothing.
    putTopSongsFirst(rows, {1006, 4242, 1006, 1001, 1001, 9999});
    EXPECT_THAT(ids(rows), testing::ElementsAre(1006, 1001, 1003));
    SongList none;
    // Ids are only moved, never added, so an empty list stays empty even for a song that exists.
    putTopSongsFirst(none, {1001, 1001});
    EXPECT_THAT(none, testing::IsEmpty());
}

TEST(SongLists, ScrollsARowIntoViewButNeverPastAnEnd)
{
    // A 1000-high view over a 3000-high list: the top is at -2000, the bottom at 0.
    EXPECT_EQ(offsetShowing(151, 200, 1000, 3000), -2000);
    // 2500 + 200 - 3000 gives -300, which lies between the two ends and is used as it is. The call
    // before it would come to -2649 and is held at -2000.
    EXPECT_EQ(offsetShowing(2500, 200, 1000, 3000), -300);
    // 2800 + 200 - 3000 comes to 0, the bottom end, where the answer is no offset instead of a
    // number.
    EXPECT_EQ(offsetShowing(2800, 200, 1000, 3000), std::nullopt);
    EXPECT_EQ(offsetShowing(151, 200, 1000, 500), 500); // a short list rests at its top
}

TEST(SongLists, SearchFoldsOnlyTheLettersAToZ)
{
    // Ü and ü stay different letters, so this fails although the rest of the text would match once
    // folded.
    EXPECT_FALSE(textMatches("Für Elise", "FÜR ELISE"));
    EXPECT_TRUE(textMatches("Für Elise", "für elise"));
    EXPECT_TRUE(textMatches("ODE TO JOY", "ode to"));
    EXPECT_FALSE(textMatches("Étude", "étude"));
    // An empty search matches any title, which is why an emptied search box still lists songs.
    EXPECT_TRUE(textMatches("anything", ""));
}

TEST(StarBanner, GiftsAndTheBarHoldWithoutStarsOnOffer)
{
    // With no stars on offer the percentage is 0, whatever the player holds, and nothing is
    // divided by zero.
    EXPECT_EQ(starBannerPercent(3, 0), 0);
    EXPECT_EQ(starBannerPercent(0, 0), 0);
    // The bar is not the plain share of stars: 15 of 30 shows 60, not 50, and 40 of 60 already
    // shows 100.
    EXPECT_EQ(starBannerPercent(15, 30), 60);
    EXPECT_EQ(starBannerPercent(40, 60), 100);
    EXPECT_TRUE(hasClaimableGift("0,1,1,1,1", 7));
    // A 0 marks a gift not yet taken. The second gift opens at 10 stars, so 9 are not enough.
    EXPECT_FALSE(hasClaimableGift("1,0,1,1,1", 9));
    EXPECT_TRUE(hasClaimableGift("1,0,1,1,1", 10));
    // Entries missing from a short or empty list do not count as gifts left to take, however many
    // stars there are.
    EXPECT_FALSE(hasClaimableGift("1,1", 25));
    EXPECT_FALSE(hasClaimableGift("", 25));
}

} // namespace
} // namespace kestrune

namespace kestrune {
namespace {

TEST(SongLists, AShortListOffersNoLockedSongOfAPackOrAnEvent)
{
    Driver game{{.emptyScene = true}};
    SongRecordModel& pack = *SongRecordManager::getInstance()->getRecord(1390);
    SongRecordModel& plain = *SongRecordManager::getInstance()->getRecord(1012);
    // Both songs become favourites, so only the pack's lock can keep one of them off the list.
    for (SongRecordModel* song : {&pack, &plain})
        song->setIsCollection(true);
    EXPECT_FALSE(belongsToShortList(pack, listCode::Favorites));
    EXPECT_TRUE(belongsToShortList(plain, listCode::Favorites));
    // Once unlocked, the pack's song is listed like any other favourite.
    pack.setIsUnLock(true);
    EXPECT_TRUE(belongsToShortList(pack, listCode::Favorites));
}

} // namespace
} // namespace kestrune
