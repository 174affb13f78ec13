#pragma once

#include "game/ui/scene_ex.h"

namespace kestrune {

/// The short scene between choosing a song and playing it: it fades in a backdrop, loads the sheets and
/// animations of the judgements, effects and tiles in one go, and gives way to the play scene.
class GameLoadScene : public CSceneEx {
public:
    static GameLoadScene* create(bool fromFirstSong);
    ~GameLoadScene() override;

    void initView();
    /// Has its backdrop decoded ahead, while `owner` lasts.
    static void prepareBackdrop(Object& owner);

    KESTRUNE_PROPERTY(bool, IsFromFirstSong); ///< handed on to the play scene
    /// The play scene's backdrop, as it will be drawn, unless something draws in between.
    int getBackdropMode() const { return mBackdropMode; }

private:
    /// The sheets of the preload and the play scene's backdrop are decoded while the backdrop fades in.
    void preparePictures();
    void preload();
    void openGame();

    int mBackdropMode = 0;
};

} // namespace kestrune
