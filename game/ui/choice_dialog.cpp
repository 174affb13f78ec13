/*
 * Lays out a modal question and sends both buttons through one handler. A derived class calls
 * addQuestion, which builds the panel and calls addAnswer once per button; a tap then runs onYes
 * or onNo and removes the dialog.
 */
#include "game/ui/choice_dialog.h"

#include "game/state/game_data.h"

namespace kestrune {

void ChoiceDialog::addQuestion(const Question& question)
{
    addModalMask(*this, question.maskOpacity);
    Node& panel = *place(*this, kvo_CreateSprite("zhUi/bg_d.png"), {.at = windowCentre(), .name = "bg1"});
    popIn(panel);
    const float textWidth = 0.85f * panel.getWidth();
    place(panel, keyLabel(question.title, 48), {.at = perVec(panel, 0.5f, 0.88f), .maxWidth = textWidth});
    if (question.icon) place(panel, kvo_CreateSprite(question.icon), {.at = perVec(panel, 0.5f, 0.68f)});
    // Without an icon the text sits higher, at 0.52 of the panel's height instead of 0.4.
    place(panel, keyLabel(question.text, question.textSize, {textWidth, 0}),
          {.at = perVec(panel, 0.5f, question.icon ? 0.4f : 0.52f), .colour = {205, 232, 255}});
    addAnswer(panel, false, "fb_reject");
    addAnswer(panel, true, question.yes);
}

void ChoiceDialog::addAnswer(Node& panel, bool yes, const char* caption)
{
    const auto answer = [this, yes] {
        // The hook runs first, while the dialog is still in the scene.
        yes ? onYes() : onNo();
        removeFromParent();
    };
    const std::string picture = GameData::getBtnStr("zhUi", yes ? "/button_s.png" : "/hp_anniu.png");
    Node* button = place(panel, kvo_CreateMySprite(picture, answer),
                         {.at = perVec(panel, yes ? 0.72f : 0.28f, 0.14f), .name = yes ? "yes" : "no"});
    addCaption(*button, caption, 38);
}

} // namespace kestrune
