/*
 * Runs the game on an empty scene under one touch-counting layer and collects the toast codes
 * raised, so that derived tests can see whether touches are blocked and what the player was told.
 */
#pragma once

#include "desktop/host/desktop_host.h"
#include "game/platform/host_classes.h"
#include "game/platform/natives.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"

namespace kestrune {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// An empty scene with one screen on it, which counts the taps that reach it.
class OnAScreen : public testing::Test {
protected:
    OnAScreen()
    {
        gameData();
        screen = addToScene(make<Layer>(), 0);
        screen->setTouchListener({.ended = [this](const Touch&) { ++taps; }});
        observers.on<CCInt>(notice::toast, [this](CCInt& code) { toasts.push_back(code.value); });
        game.frame();
        game.calls();
    }

    bool screenTakesTaps()
    {
        // A touch that something above the screen swallows leaves the count as it was, which
        // yields false.
        const int before = taps;
        game.tap(Vec2{20, 1200});
        return taps > before;
    }

    void changeScene()
    {
        director().replaceScene(make<Scene>());
        game.wait(0.1);
    }

    Driver game{{.emptyScene = true}};
    // Weak, since a change of scene takes the screen away while the fixture lives on.
    Weak<Node> screen;
    int taps = 0;
    std::vector<int> toasts;
    // Declared last and so destroyed before toasts, which its handler writes to.
    Subscriptions observers;
};

} // namespace kestrune
