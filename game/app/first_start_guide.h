#pragma once

#include "game/ui/scene_ex.h"

namespace kestrune {

/// A full-screen invitation to play a first song, with headphones on. Nothing shows it.
class NewStartGuide : public Layer {
public:
    using Callback = std::function<void(Node*)>;

    static NewStartGuide* create() { return make<NewStartGuide>(); }
    ~NewStartGuide() override;

    /// An empty callback leaves the one set before.
    void setColseCallback(const Callback& callback);
    /// The start button: runs the close callback with null, then goes.
    void onClose();

protected:
    void onEnter() override;

private:
    void addStartButton(Node& background, bool tall);
    void addHeadphones(Node& background, bool tall);

    Callback mCloseCallback;
    bool mBuilt = false;
};

/// A first start's choice among four genres. Nothing runs it.
class ChoiceScene : public CSceneEx {
public:
    static ChoiceScene* create() { return make<ChoiceScene>(); }

    /// A genre tile: opens its songs. A null sender does nothing.
    void clickButton(Node* sender);

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool mBuilt = false;
};

/// Four songs of one genre as rows that play without unlocking, the first already playing its preview.
class ChoiceSongDialog : public Node {
public:
    static ChoiceSongDialog* create() { return make<ChoiceSongDialog>(); }

    /// The genre, from 0: hip-hop, FNF, EDM, pop. Set before it enters the scene.
    virtual int getSongType() const { return mSongType; }
    virtual void setSongType(int genre) { mSongType = genre; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addSongs();

    int mSongType = 0;
    bool mBuilt = false;
};

} // namespace kestrune
