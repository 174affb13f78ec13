#pragma once

#include "game/ui/choice_dialog.h"

namespace kestrune {

/// The older cloud save's question: keep the device's progress, or take the server's?
class FacebookDialog : public ChoiceDialog {
public:
    static FacebookDialog* create() { return make<FacebookDialog>(); }

    KESTRUNE_PROPERTY(std::string, AllDate); ///< the server's copy

private:
    void initView() override;
    void onNo() override;
    void onYes() override;
};

} // namespace kestrune
