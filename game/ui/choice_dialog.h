#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

/// A modal question with the buttons "no" and "yes". Either answer closes it.
class ChoiceDialog : public Dialog {
protected:
    /// The title, the text and the caption of "yes" are string keys.
    struct Question {
        const char* title;
        const char* text;
        float textSize;
        const char* yes;
        const char* icon = nullptr;
        int maskOpacity = 160;
    };

    void addQuestion(const Question& question);
    virtual void onNo() {}
    virtual void onYes() = 0;

private:
    void addAnswer(Node& panel, bool yes, const char* caption);
};

} // namespace kestrune
