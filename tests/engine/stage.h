/*
 * Gives tests a shared director with an empty scene already running, advanced by hand through
 * `frames`. The constructor steps once because a scene is entered only in a step, and the
 * destructor shuts the director down before the next test.
 */
#pragma once

#include "engine/core/director.h"
#include "engine/core/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kestrune {

/// A running, empty scene, and a list in which a test notes what happened.
class Stage : public testing::Test {
protected:
    Stage()
    {
        director().replaceScene(make<Scene>());
        frames(1);
    }
    ~Stage() override { director().shutDown(); }

    static void frames(int count, float seconds = 1.f / 60)
    {
        while (count-- > 0)
            director().step(seconds);
    }
    template <typename T = Node, typename... Args>
    static T* add(int depth = 0, Args&&... args)
    {
        T* node = make<T>(std::forward<Args>(args)...);
        runningScene()->addChild(node, depth);
        return node;
    }
    auto note(std::string what)
    {
        // Takes whatever arguments a hook passes. It refers to the fixture, so it must not be
        // called after the test.
        return [this, what](auto&&...) { seen.push_back(what); };
    }

    Input& input = director().getInput();
    std::vector<std::string> seen;
};

} // namespace kestrune
