#include "desktop/frame_loop.h"
#include "desktop/session.h"
#include "desktop/window.h"
#include "engine/core/director.h"
#include "engine/core/input.h"
#include "engine/core/main_queue.h"
#include "engine/graphics/colour_layer.h"
#include "engine/graphics/gl_device.h"
#include "engine/io/temp_folder.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"

#include "tests/desktop/shown_on_screen.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <deque>

namespace kestrune::desktop {
namespace {

/// An X server of the test's own, on a free display.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int ends[2];
        if (pipe(ends) != 0 || (mServer = fork()) < 0) return;
        if (mServer == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", "-noreset", nullptr);
            _exit(1);
        }
        close(ends[1]);
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            number += digit;
        close(ends[0]);
    }
    ~VirtualDisplay()
    {
        if (mServer > 0 && kill(mServer, SIGTERM) == 0) waitpid(mServer, nullptr, 0);
    }

    std::string number;

private:
    pid_t mServer = -1;
};

/// The lane keys know the play field by this name.
class BlockLayer : public Layer {};

/// The tile that waits on the judge line for a touch: the start tile, or a first-game miss that was forgiven.
kestrune::BlockNode* waitingTile(bool start)
{
    Scene* scene = runningScene();
    auto* field = scene ? scene->getChildByName<kestrune::BlockLayer>("blockLayer") : nullptr;
    if (!field || !field->isShown()) return nullptr;
    for (BlockRow* row : field->getRows())
        for (kestrune::BlockNode* tile : row->getNotPlayedBlockTitles())
            if (tile->getIsStartBlock() && (tile->getBlockType() == BLOCK_TYPE::Start) == start) return tile;
    return nullptr;
}

/// Notes what reaches it, with places in percent of the design size.
class ListeningScene : public Scene {
public:
    explicit ListeningScene(std::string& heard)
    {
        const auto note = [&heard](const char* what, Vec2 at) {
            heard += fmt::format("{} {:.0f},{:.0f};", what, 100 * at.x / windowSize().width,
                                 100 * at.y / windowSize().height);
            return true;
        };
        setTouchListener(
            {.began = [=](const Touch& touch) { return note("down", touch.location); },
             .ended = [=](const Touch& touch) { note("up", touch.location); },
             .wheeled = [=](Vec2 at, float notches) { return note(notches > 0 ? "away" : "toward", at); }});
        setKeyListener({.released = [&heard](Key key) { heard += key == Key::Back ? "back;" : "other;"; },
                        .typed = [&heard](std::string_view text) { heard += text; }});
    }
};

struct Step {
    std::string xdotool; ///< carried out on the game's window
    std::string expected;
    std::function<bool()> done = [] { return true; };
};

/// Plays the steps between the frames of the real loop, which runs its queue also in the background.
class Player {
public:
    Player(std::deque<Step> steps, std::string& heard) : mSteps(std::move(steps)), mHeard(heard) { begin(); }

private:
    void begin()
    {
        if (mSteps.empty()) return director().end();
        mHeard.clear();
        EXPECT_EQ(std::system(("xdotool search --name '^Kestrune$' " + mSteps.front().xdotool).c_str()), 0);
        mGiveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        postToMain([this] { look(); });
    }

    void look()
    {
        const Step& step = mSteps.front();
        const bool done = mHeard.size() >= step.expected.size() && step.done();
        if (!done && std::chrono::steady_clock::now() < mGiveUpAt) return postToMain([this] { look(); });
        EXPECT_TRUE(done) << step.xdotool;
        EXPECT_EQ(mHeard, step.expected) << step.xdotool;
        mSteps.pop_front();
        if (!done) mSteps.clear();
        begin();
    }

    std::deque<Step> mSteps;
    std::string& mHeard;
    std::chrono::steady_clock::time_point mGiveUpAt;
};

/// The game launched in a window of its own on a display of its own.
class RealWindow : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(display.number, "") << "Xvfb did not start";
        setenv("DISPLAY", (':' + display.number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(session.open(folder.path()), "");
        ASSERT_EQ(window.open(Window::Kind::OnScreen, {360, 640}, application()->glAttributes()), "");
        ASSERT_TRUE(session.launch(window.pixelSize()));
    }
    // The director outlives the session: what a test set on its input must not reach the next test's game.
    void TearDown() override { director().getInput().setTakingText(false); }

    const VirtualDisplay display;
    std::string heard;
    const TempFolder folder;
    Window window;
    Session session;
};

TEST_F(RealWindow, ClicksKeysAndTheWindowsLifeReachTheGame)
{
    director().replaceScene(make<ListeningScene>(heard));

    const auto then = [](std::function<void()> change) { return [change] { return change(), true; }; };
    Player player(
        {
            {"windowfocus --sync", ""},
            {"mousemove --window %1 90 128 click 1", "down 25,80;up 25,80;"},
            {"mousemove --window %1 180 320 click 4", "away 50,50;"},
            {"key --window 0 d Escape", "back;", then([] { runningScene()->addChild(make<BlockLayer>()); })},
            {"key --window 0 d k", "down 12,35;up 12,35;down 88,35;up 88,35;",
             then([] { director().getInput().setTakingText(true); })},
            {"windowsize 720 640", "", [] { return director().getFrameSize().width == 720; }},
            {"mousemove --window %1 270 128 click 1", "down 25,80;up 25,80;"}, // between two black bars
            {"key --window 0 d f", "df"},
            {"windowunmap", "", [] { return !director().isAnimating(); }},
            {"windowmap", "", [] { return director().isAnimating(); }},
        },
        heard);
    runFrameLoop(session, window);
}

TEST_F(RealWindow, TheLaneKeysPlayTheGuideSong)
{
    // A first launch goes into the guide song. Each lane key in turn: the one under the start tile starts the song,
    // and when the first row goes by untouched, the forgiving first game holds it on the line for a key again.
    kestrune::BlockNode* start = nullptr;
    kestrune::BlockNode* forgiven = nullptr;
    Player player({{"windowfocus --sync", "", [&] { return (start = waitingTile(true)) != nullptr; }},
                   {"key --window 0 d f j k", "", [&] { return start->getIsPlayed(); }},
                   {"sleep 0", "", [&] { return (forgiven = waitingTile(false)) != nullptr; }},
                   {"key --window 0 d f j k", "", [&] { return forgiven->getIsPlayed(); }}},
                  heard);
    runFrameLoop(session, window);
}

// Where the window is shown only the part of each frame that changed, what it shows is still every frame whole.
TEST_F(RealWindow, TheWindowShowsEachFrameWholeWhereOnlyWhatChangedIsCopiedToIt)
{
    ASSERT_TRUE(window.showsInParts()) << "this window system offers copies of a part of the back buffer";
    auto* scene = make<Scene>();
    scene->addChild(make<ColourLayer>(Colour{30, 40, 90}));
    auto* square = make<ColourLayer>(Colour{250, 200, 0}, 255, Size{60, 60});
    scene->addChild(square);
    director().replaceScene(scene);

    int frame = 0;
    std::function<void()> next = [&] {
        square->setPosition({20.f + 9 * static_cast<float>(frame), 40.f + 17 * static_cast<float>(frame)});
        if (++frame < 60) return postToMain(next);
        const Size size = window.pixelSize();
        const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
        std::vector<Pixel> drawn = GlDevice::readWindow(size).pixels;
        for (Pixel& pixel : drawn)
            pixel.a = 255;
        EXPECT_TRUE(shownOnScreen(width, height) == drawn) << "the window shows other pixels than the frame last drawn";
        director().end();
    };
    postToMain(next);
    runFrameLoop(session, window);
    EXPECT_EQ(frame, 60);
}

/// Counts the frames shown.
class ShownFrames : public FrameWatcher {
public:
    void frameBegins() override {}
    void frameShown() override { ++shown; }
    void frameEnds() override {}

    int shown = 0;
};

/// Notes how many frames had been shown as it entered.
class EnteringScene : public Scene {
public:
    EnteringScene(const ShownFrames& frames, int& shownAtEntry) : mFrames(frames), mShownAtEntry(shownAtEntry) {}
    void onEnter() override { mShownAtEntry = mFrames.shown; }

private:
    const ShownFrames& mFrames;
    int& mShownAtEntry;
};

/// Moves only as the loop waits on it: each frame is drawn in no time, however slowly this machine draws it.
class SteppedClock : public LoopClock {
public:
    double now() override { return mNow; }
    void sleepUntil(double seconds) override { mNow = std::max(mNow, seconds); }

private:
    double mNow = 1000;
};

// A scene asked for enters while the frame that asked for it waits for its show point, not after it is shown, which
// put the home's entering into its own first frame's period.
TEST_F(RealWindow, ASceneAskedForEntersWhileTheFrameThatAskedWaitsToBeShown)
{
    ASSERT_FALSE(window.isSynchronised()) << "here no swap waits for the display";
    director().replaceScene(make<Scene>());
    ShownFrames frames;
    int shownWhenAsked = -1, shownAtEntry = -1;
    std::function<void()> next = [&] {
        if (frames.shown < 2) return postToMain(next);
        shownWhenAsked = frames.shown;
        director().replaceScene(make<EnteringScene>(frames, shownAtEntry));
        postToMain([] { director().end(); });
    };
    postToMain(next);
    SteppedClock clock;
    runFrameLoop(session, window, &frames, &clock);
    EXPECT_EQ(shownAtEntry, shownWhenAsked);
}

} // namespace
} // namespace kestrune::desktop
