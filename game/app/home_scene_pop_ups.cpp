/*
 * Opens the one pop-up that is due on the home screen and records that it was offered.
 * `currentPopUpFacts` gathers the state, `duePopUp` picks from it, and `checkPop` acts on the
 * choice; the picture preparation asks the same two functions, so it readies the pop-up that would
 * open as long as the state stays the same. Counts and flags that must persist are set in the game
 * data and then written through their keys.
 */
#include "game/app/home_scene.h"
#include "game/daily/daily_challenge_dialog.h"
#include "game/daily/daily_sign_dialog.h"
#include "game/daily/note_race_dialog.h"
#include "game/daily/task_dialog.h"
#include "game/daily/turntable_dialog.h"
#include "game/events/pass_card_dialog.h"
#include "game/home/home_recommend_song.h"
#include "game/home/pop_up_chain.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/function_library.h"
#include "game/result/egg_reward.h"
#include "game/ui/evaluation_dialog.h"

namespace kestrune {
namespace {

// A plain function, so that it can also be handed over as a close callback. The daily challenge,
// note race and pass card branches of `checkPop` don't call it.
void resumePreview()
{
    gameData().setPlayBgSong();
}

} // namespace

void HomeScene::preparePopUpPictures(Object& owner)
{
    preparePopUpPictures(duePopUp(currentPopUpFacts()), owner);
}

void HomeScene::preparePopUpPictures(HomePopUp popUp, Object& owner)
{
    switch (popUp) {
    case HomePopUp::DailyChallenge: DailyChallengeDialog::preparePictures(owner); break;
    case HomePopUp::SignIn: DailySignDialog::preparePictures(owner); break;
    case HomePopUp::NoteRace: NoteRaceDialog::preparePictures(owner); break;
    case HomePopUp::Wheel: TurntableDialog::preparePictures(owner); break;
    case HomePopUp::PassCard: PassCardDialog::preparePictures(owner); break;
    case HomePopUp::NotesChest: EggReward::preparePictures(owner); break;
    case HomePopUp::Task: TaskDialog::preparePictures(owner); break;
    default: break;
    }
}

void HomeScene::checkPop()
{
    // One snapshot serves both the choice and `offerVip`, so changes made while opening can't
    // alter the decision.
    const PopUpFacts facts = currentPopUpFacts();
    switch (duePopUp(facts)) {
    case HomePopUp::VipOffer: offerVip(facts); break;
    case HomePopUp::DailyChallenge:
        gameData().setIsShowDailyChallenge(true);
        addChild(make<DailyChallengeDialog>(), 999);
        break;
    case HomePopUp::SignIn:
        resumePreview();
        DailySignDialog::open();
        break;
    case HomePopUp::NoteRace: addChild(make<NoteRaceDialog>(), 99999); break;
    case HomePopUp::Wheel:
        resumePreview();
        TurntableDialog::open();
        break;
    case HomePopUp::PassCard: place(*this, make<PassCardDialog>(), {.depth = 9999})->initView(); break;
    case HomePopUp::NotesChest:
        addChild(make<EggReward>(), 9999);
        resumePreview();
        break;
    case HomePopUp::Task:
        resumePreview();
        addChild(TaskDialog::create(), 999);
        break;
    case HomePopUp::Recommendation:
        recommendSong();
        resumePreview();
        break;
    case HomePopUp::Rating:
        askForRating();
        resumePreview();
        break;
    // With nothing to open, the song preview still has to be started.
    case HomePopUp::None: resumePreview(); break;
    }
}

void HomeScene::offerVip(const PopUpFacts& facts)
{
    gameData().setVipPopState(0);
    // Only an offer that isn't a repeat uses up the first-offer flag, in memory and in storage.
    if (!isRepeatVipOfferDue(facts)) {
        gameData().setFirstVipPop(false);
        key::firstVipPop.write(false);
    }
    // Counted from the snapshot: with 1 offer already made today, 2 is set and stored.
    gameData().setVipTodayPopNum(facts.vipOffersToday + 1);
    key::vipTodayPopNum.write(gameData().getVipTodayPopNum());
    resumePreview();
    clickVip();
}

void HomeScene::recommendSong()
{
    gameData().setDailyPopSign(true, PopRecommendation);
    HomeRecommendSong* offer = HomeRecommendSong::create();
    // `checkPop` resumes the preview as soon as the offer is up; this does so again when it
    // closes.
    offer->setCloseCallback(resumePreview);
    place(*this, offer, {.at = {0, 0}, .depth = 999, .name = "mHomeRecommendSong"});
    gameData().setRecommendDayCount(gameData().getRecommendDayCount() + 1);
    key::recommendDayCount.write(gameData().getRecommendDayCount());
}

void HomeScene::askForRating()
{
    // The daily sign and the count are recorded before the dialog is asked for, so a channel on
    // which `createEvaluation` shows none still counts the day.
    gameData().setDailyPopSign(true, PopRating);
    gameData().setEvaluateState(0);
    gameData().setEvaluateDayCount(gameData().getEvaluateDayCount() + 1);
    key::evaluateDayCount.write(gameData().getEvaluateDayCount());
    createEvaluation();
}

void HomeScene::createEvaluation()
{
    const std::string channel = FunctionLibrary::getInstance()->getChannel();
    // The comparison is exact, including upper and lower case.
    if (channel == "Xiaomi" || channel == "Vivo") return;
    FirebaseAnalyticsService::getInstance()->trackSingleEvent("Rating_Enter", "method", "popup");
    addChild(make<EvaluationDialog>(), 3000);
}

} // namespace kestrune
