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

    KESTRUNE_PROPERTY(bool, IsFromFirstSong); ///< handed on to the play scene

private:
    void preload();
    void openGame();
};

} // namespace kestrune
