#pragma once

#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "tests/support/child_process.h"
#include "tools/drive/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kestrune {

/// The game on one device, over several launches. A test that launches only once needs just a `Driver`.
///
///     Installation app;
///     app.launch([](Driver& game) { ... });
///     app.options.now += 24 * 60 * 60;
///     app.launch([](Driver& game) { ... });
class Installation {
public:
    Installation() { options.dataFolder = folder.path(); }

    /// Runs in a process of its own, since the game's singletons live as long as theirs. Keep the test's own
    /// process away from them, or each launch inherits what it did.
    void launch(const std::function<void(Driver&)>& play) const
    {
        inChildProcess([&] {
            Driver game(options);
            ASSERT_EQ(game.error(), "");
            play(game);
        });
    }

    /// Writes saved state before a launch, or checks it after one.
    void withStore(const std::function<void(KeyValueStore&)>& use) const
    {
        KeyValueStore saved;
        ASSERT_TRUE(saved.open(folder.path()).usable());
        use(saved);
    }

    /// As after the guide song of a first launch: the next launch opens at home.
    void playedBefore() const
    {
        withStore([](KeyValueStore& saved) { saved.setBool("save_game_FirstGame", false); });
    }

    TempFolder folder;
    DriverOptions options;
};

} // namespace kestrune
