#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

/// The notice that explains playing the device's own music. Agreeing to it the first time unlocks the first import
/// of the device's songs and starts it.
class LocalInfoDialog : public Dialog {
public:
    static LocalInfoDialog* create() { return make<LocalInfoDialog>(); }

    void sureClick();

private:
    void initView() override;
    /// The title's line picture.
    const Node& addTitle(Node& strip, float notch);
    void addText(float bottom, float top);
    const Node& addAgreeButton(Node& background);
};

} // namespace kestrune
