#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

/// A page of information that the settings page opens: a title and a text, each beside its picture.
class JpNextOneDialog : public Dialog {
public:
    static JpNextOneDialog* create() { return make<JpNextOneDialog>(); }
    void initView() override;

private:
    void addTitle(float notch);
    void addBody(float notch);
};

} // namespace kestrune
