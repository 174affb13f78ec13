/*
 * Runs the star rating as a chain of pages in one dialog. A star tap records the count in
 * mChosenStars and reveals the rate button, whose tap picks the next step: the store's review, the
 * thanks page or the questionnaire. Pages are hidden, not removed, when the next one is added, so
 * mStarPage stays usable while the dialog lives. The close button of each page leads to
 * onQuitCallback, and the star count is reported when the dialog exits.
 */
#include "game/ui/evaluation_dialog.h"

#include "game/platform/ad_data.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/function_library.h"
#include "game/state/game_data.h"

namespace kestrune {
namespace {

constexpr int maxStars = 5;
constexpr int reasonCount = 5;
constexpr int tickedTag = 1;
// onClickChangeBtn takes a row with any other tag as ticked. addReason passes no tag, so the first
// tap ticks a row only if a new row's tag reads as -1.
constexpr int untickedTag = -1;
constexpr Colour thanksColour{216, 240, 255};
constexpr Colour reasonColour{166, 199, 232};
constexpr Colour tickedReasonColour{243, 250, 255};

float textWidth(const Node& page)
{
    return 0.88f * page.getWidth();
}

} // namespace

// The page becomes a child of the dialog under `name`, by which onSubmitCallback finds the
// questionnaire again.
Node& EvaluationDialog::addPage(std::string_view name, float aboveCentre)
{
    Node& page =
        *place(*this, kvo_CreateSprite("zhUi/bg_d.png"), {.at = windowCentre() + Vec2{0, aboveCentre}, .name = name});
    popIn(page);
    place(page, keyLabel("rate_button", 48),
          {.at = perVec(page, 0.5f, 0.91f),
           .depth = 10,
           .name = "title",
           .colour = {239, 241, 252},
           .maxWidth = 0.7f * page.getWidth()});
    place(page,
          closeButton(
              "dialog/zsgm_bt_3.png", [this] { onQuitCallback(); }, 1.25f),
          {.at = perVec(page, 0.92f, 0.91f), .depth = 10});
    return page;
}

void EvaluationDialog::initView()
{
    addModalMask(*this);
    Node& page = *(mStarPage = &addPage("bg1", 30));
    mThankLabel = place(page, keyLabel("thank_for_title", 50),
                        {.at = perVec(page, 0.5f, 0.8f) + Vec2{0, -50},
                         .anchor = Anchor::TopCentre,
                         .depth = 10,
                         .name = "psLabel",
                         .colour = thanksColour,
                         .maxWidth = textWidth(page)});
    // The stars stand 105 apart around the third: star 1 at -210, star 3 at 0, star 5 at 210. The
    // tag lets onGetFiveStarCallback find each one, and the number is captured by value because
    // the tap comes after the loop.
    for (int star = 1; star <= maxStars; ++star)
        place(page, kvo_CreateMySprite("zhUi/wjx1.png", [=, this] { onGetFiveStarCallback(star); }),
              {.at = centre(page) + Vec2{105 * (star - 3), 25}, .tag = star});

    // Hidden until a star is tapped: before that mChosenStars is 0, which onEvaluationCallback
    // could take for a low rating.
    mRateButton = place(
        page,
        kvo_CreateMySprite(GameData::getBtnStr("showSkin", "/button_video.png"), [this] { onEvaluationCallback(); }),
        {.at = centre(page) + Vec2{0, -220}, .depth = 10, .name = "mEvaluationBtn", .hidden = true});
    addCaption(*mRateButton, "rate_button", 45, {226, 251, 255}, "mEvaluationBtnLabel");
}

void EvaluationDialog::onGetFiveStarCallback(int stars)
{
    Node& page = *mStarPage;
    mChosenStars = stars;
    mRateButton->setVisible(true);
    // Repaints the whole row, so a lower choice works too: going from 4 to 2 turns stars 3 and 4
    // back.
    for (int star = 1; star <= maxStars; ++star)
        page.getChildByTag<Sprite>(star)->setPicture(star <= stars ? "zhUi/wjx2.png" : "zhUi/wjx1.png");

    const std::string feedback = "feedback_" + std::to_string(stars);
    // Created on the first tap only; later taps bind the same label to another key.
    if (!mInfoLabel)
        mInfoLabel = place(page, keyLabel(feedback, 35),
                           {.at = perVec(page, 0.5f, 0.35f) + Vec2{0, 20},
                            .name = "mInfo",
                            .colour = {205, 232, 255},
                            .maxWidth = textWidth(page)});
    mInfoLabel->updateView(feedback);
    mThankLabel->updateView("thank_for_title" + std::to_string(stars));
}

void EvaluationDialog::onEvaluationCallback()
{
    mStarPage->setVisible(false);
    // With getOpenEvaluation off, any count goes to the store's review. With it on, 5 goes there,
    // 4 to the thanks page and 1 to 3 to the questionnaire.
    if (mChosenStars == maxStars || !AdData::getInstance()->getOpenEvaluation())
        onGooglePlayCallback();
    else if (mChosenStars == maxStars - 1)
        onSubmitCallback();
    else
        onCreateQuestionnaire();
}

void EvaluationDialog::onCreateQuestionnaire()
{
    Node& page = addPage("bg2", 10);
    place(page, keyLabel("rate_feedback", 36),
          {.at = perVec(page, 0.5f, 0.8f) + Vec2{0, -30},
           .depth = 10,
           .name = "psLabel",
           .colour = {138, 171, 205},
           .maxWidth = textWidth(page)});
    for (int number = 1; number <= reasonCount; ++number)
        addReason(page, number);
    mSubmitButton =
        place(page, kvo_CreateMySprite(GameData::getBtnStr("zhUi", "/button_s.png"), [this] { onSubmitCallback(); }),
              {.at = centre(page) + Vec2{0, -260}, .depth = 10, .name = "mEvaluationBtn"});
    // Lets the opacity set by enableSubmit reach the caption, which is a child of the button.
    mSubmitButton->setCascadesOpacity(true);
    addCaption(*mSubmitButton, "determine_button", 27, {255, 249, 242}, "mEvaluationBtnLabel");
    // No reason is ticked yet. This has to come after mSubmitButton is set, since enableSubmit
    // uses it unchecked.
    enableSubmit(false);
}

void EvaluationDialog::addReason(Node& page, int number)
{
    const Size size{0.8f * page.getWidth(), 60};
    MySprite* row = kvo_CreateMySprite(
        "zhUi/hp_di.png", [this](MySprite* tapped) { onClickChangeBtn(*tapped); }, EClickEffect::None);
    row->setTouchAreaSize(size);
    // Rows are 70 apart: row 1 lies 20 below the 0.7 line, row 5 lies 300 below it. Opacity 0
    // hides the row's own picture; the tick and the text are its children.
    place(page, row, {.at = perVec(page, 0.5f, 0.7f) + Vec2{0, 50 - 70 * number}, .size = size, .opacity = 0});
    place(*row, kvo_CreateSprite("zhUi/hp_gou2.png"), {.at = size.at(0.1f, 0.5f), .name = "getIdel"});
    place(*row, keyLabel("rate_text_" + std::to_string(number), 34),
          {.at = size.at(0.1f, 0.5f) + Vec2{40, 0},
           .anchor = Anchor::MiddleLeft,
           .name = "getLabel",
           .colour = reasonColour,
           .maxWidth = 0.9f * size.width});
}

void EvaluationDialog::onClickChangeBtn(MySprite& row)
{
    // The tag is the row's only record of its state, and mSelectedReasons has to move with it.
    // Ticking two rows and clearing one leaves 1, so submitting stays enabled; clearing the last
    // one disables it.
    const bool ticked = row.getTag() == untickedTag;
    row.setTag(ticked ? tickedTag : untickedTag);
    row.getChildByName<Sprite>("getIdel")->setPicture(ticked ? "zhUi/hp_gou1.png" : "zhUi/hp_gou2.png");
    row.getChildByName("getLabel")->setColour(ticked ? tickedReasonColour : reasonColour);
    mSelectedReasons += ticked ? 1 : -1;
    enableSubmit(mSelectedReasons > 0);
}

void EvaluationDialog::enableSubmit(bool enabled)
{
    mSubmitButton->setEnabled(enabled);
    mSubmitButton->setOpacity(enabled ? 255 : 150);
}

void EvaluationDialog::onSubmitCallback()
{
    // After four stars there is no questionnaire to hide, hence the null check.
    if (Node* questionnaire = getChildByName("bg2")) questionnaire->setVisible(false);
    Node& page = addPage("bg4", 10);
    place(page, keyLabel("thanks_for_feedback", 52, {}),
          {.at = centre(page), .depth = 10, .colour = thanksColour, .maxWidth = textWidth(page)});
}

void EvaluationDialog::onGooglePlayCallback()
{
    gameData().setEvaluateOver(true);
    key::evaluateOver.write(true);
    const FunctionLibrary* toolkit = FunctionLibrary::getInstance();
    // On the two channels named here doRate is not called and the rated flag is not set, yet the
    // evaluation still counts as over and the dialog closes.
    if (const std::string channel = toolkit->getChannel(); channel != "Vivo" && channel != "Xiaomi") {
        gameData().setIsRate(true);
        toolkit->doRate();
    }
    onQuitCallback();
}

void EvaluationDialog::onQuitCallback()
{
    // The finish callback runs before removal, from a copy that outlives a change of
    // mFinishCallback.
    if (const auto callback = mFinishCallback) callback();
    removeFromParent();
}

void EvaluationDialog::onExit()
{
    // Sends 0 when the dialog is left without a star.
    FirebaseAnalyticsService::getInstance()->trackSingleEvent("Rating_Stars", "stars", std::to_string(mChosenStars));
}

} // namespace kestrune
