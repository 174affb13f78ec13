#include "engine/graphics/image.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/screens.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

/// Draws every frame as a window would, only where it changed, and compares each with the same scene drawn whole by a
/// renderer of its own, which keeps nothing from the frames before.
class Watch {
public:
    explicit Watch(Driver& game) : mGame(game) { start(); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch() { stop(); }

    void start()
    {
        mGame.onEachFrame([this](double) { look(); });
    }
    void stop() { mGame.onEachFrame({}); }

    int compared = 0;
    std::vector<std::string> differences; ///< the scene and the frame of each
    double changedFill = 0;               ///< in windows, over all frames drawn
    double wholeFill = 0;

private:
    void look()
    {
        const Image changed = mGame.picture();
        changedFill += mGame.filledScreens();
        wholeFill += mGame.filledScreensWhole();
        ++mFrames;
        const Image whole = mGame.pictureDrawnWhole();
        ++compared;
        if (changed.pixels != whole.pixels)
            differences.push_back(fmt::format("{} at frame {}", mGame.scene(), mFrames));
    }

    Driver& mGame;
    int mFrames = 0;
};

TEST(RedrawJourney, FramesDrawnOnlyWhereTheyChangedLookAsIfDrawnWhole)
{
    Installation app;
    app.options.size = {600, 1100}; // a scale and a margin that leave edges inside pixels
    app.playedBefore();
    app.launch([](Driver& game) {
        Watch watch(game);
        ASSERT_TRUE(game.until("HomeScene", 30));
        game.wait(3); // the pop-ups of the day come in
        for (int closed = 0; closed < 3; ++closed) {
            game.back();
            game.wait(1);
        }
        game.drag({300, 300}, {300, 800});
        game.wait(1.5);
        ASSERT_EQ(openScreen(game, "TaskDialog"), "");
        game.wait(1);
        game.back();
        game.wait(1);

        ASSERT_EQ(startSong(game, 1001), ""); // it holds
        autoplay(game, 0, 12);
        watch.stop();
        ASSERT_EQ(autoplay(game).error, "");
        watch.start();
        ASSERT_TRUE(game.until("GameOverDialog", 5));
        game.wait(4);

        EXPECT_THAT(watch.differences, testing::IsEmpty());
        EXPECT_GT(watch.compared, 1500);
        EXPECT_LT(watch.changedFill, watch.wholeFill * 0.8) << "most frames are drawn only where they changed";
    });
}

} // namespace
} // namespace kestrune
