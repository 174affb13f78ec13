#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

class SkinLayer;

/// The skin picker of the play screen, along its foot before the song starts. It closes when the song starts, or
/// by its back button, which puts back a locked skin that was picked but not earned.
class GameSkinDialog : public Dialog {
public:
    static GameSkinDialog* create() { return make<GameSkinDialog>(); }
    GameSkinDialog();
    ~GameSkinDialog() override;

    /// Lowers the list to its place in the play screen and lets a chosen cell put its skin in use.
    void onAddSkinLayerBtn();

private:
    void initView() override;
    void onClickBtn();
    /// "onSkinBtnStart": the song is starting.
    void onSkinBtnStart();

    SkinLayer* mSceneLayer = nullptr;
};

} // namespace kestrune
