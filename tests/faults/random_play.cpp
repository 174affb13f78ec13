/*
 * Plays the game with random touches, keys, pauses and changes of clock and network, and collects
 * what goes wrong as finds. playRandomly launches it on one folder until enough time is played,
 * and a RandomPlayer acts within each launch. At intervals and at the end of a launch the player
 * must find its way back to the home scene; failing that is itself a find. Figures and the game's
 * clock pass from launch to launch through a text file, so save and load must agree on its order.
 */
#include "tests/faults/random_play.h"

#include "desktop/scene_search.h"
#include "engine/core/director.h"
#include "engine/core/wall_clock.h"
#include "engine/io/files.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/screens.h"

#include <fmt/format.h>

#include <fstream>
#include <random>
#include <regex>

namespace kestrune {
namespace {

constexpr double escapeEverySeconds = 90; // of play, between walks home
constexpr int escapeSteps = 40;
/// Direct children of the home scene from this depth on are dialogs; its pages, bars and buttons lie behind.
constexpr int dialogDepth = 101; // the top bar is at 100

/// What leaves a dialog or a page: a cross, a back arrow, a "no", the store stand-ins' cancel.
const std::regex closing{"close|guanbi|/x\\.png|back|zsgm_bt_3|mNoBtn|Cancel$|mBackHomeBtn", std::regex::icase};

// Hidden children and a promptDialog do not count, so home is reached even while one of those is
// in the scene.
bool isAtHome(Driver& game)
{
    if (game.scene() != "HomeScene") return false;
    return std::ranges::none_of(runningScene()->getChildren(), [](const Ref<Node>& child) {
        return child->getDepth() >= dialogDepth && child->isShown() && child->getName() != "promptDialog";
    });
}

/// The classes in front, for a find.
std::string whatIsShown(Driver& game)
{
    std::string shown = game.scene();
    for (const Ref<Node>& child : runningScene()->getChildren())
        if (child->isShown() && child->getDepth() >= dialogDepth)
            shown += fmt::format(" {}({})", desktop::classNameOf(*child), child->getName());
    return shown;
}

// False while the dialog for reviving or the one for the end of the game is up: those need a tap,
// and autoplay is not started over them.
bool isPlaying(Driver& game)
{
    return game.scene() == "GameScene" && game.find("blockLayer") && !game.find("GameReliveDialogNew") &&
           !game.find("GameOverDialog");
}

class RandomPlayer {
public:
    RandomPlayer(Driver& game, std::uint32_t seed, RandomPlayFigures& figures)
        : mGame(game), mRandom(seed), mFigures(figures), mFirstFrame(director().getFrameCount())
    {
        const std::vector<std::string> names = screenNames();
        mScreenNames.insert(names.begin(), names.end());
    }

    /// Plays until the budget is spent, the game quits or it is time to relaunch.
    void play(double budget)
    {
        double nextEscape = escapeEverySeconds;
        // The budget is looked at between steps, so a long step or the walk home can take a launch
        // past it.
        while (played() < budget && !mGame.hasQuit() && !mRelaunch) {
            act();
            noteScreens();
            if (played() >= nextEscape) {
                goHome();
                // Counted from the end of the walk, so a long one does not set off the next at
                // once.
                nextEscape = played() + escapeEverySeconds;
            }
        }
        if (!mGame.hasQuit()) goHome();
        // Read after the walk home, so that files and strings missed on the way are included.
        for (const std::string& file : files::missingFiles())
            mFigures.finds.insert("missing file: " + file);
        for (const std::string& key : files::missingStrings())
            mFigures.finds.insert("missing string: " + key);
        mFigures.playedSeconds += played();
    }

private:
    // Time by frames shown, not by the clock, so it does not depend on how fast the machine runs
    // them.
    double played() const
    {
        return static_cast<double>(director().getFrameCount() - mFirstFrame) * mGame.frameSeconds();
    }

    bool chance(double p) { return std::bernoulli_distribution(p)(mRandom); }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(mRandom); }
    Vec2 anyPoint()
    {
        const Size window = windowSize();
        return {static_cast<float>(between(0, window.width)), static_cast<float>(between(0, window.height))};
    }

    // Nodes that listen for touches, are shown and have their centre in the window. An empty box
    // is left out, as it offers no point to tap.
    std::vector<Node*> touchable() const
    {
        const Rect window{{}, windowSize()};
        std::vector<Node*> found;
        for (Node* node : mGame.findAll()) {
            const Rect box = node->getWorldBox();
            if (node->isRunning() && node->isShown() && node->getTouchListener() && box.size.width > 0 &&
                box.size.height > 0 && window.contains(box.centre()))
                found.push_back(node);
        }
        return found;
    }

    void tapSomething()
    {
        ++mFigures.taps;
        const std::vector<Node*> nodes = touchable();
        // Half of the taps go anywhere, to reach places that no listed node covers. An empty list
        // has to leave here too: size() - 1 would wrap round to a huge index below.
        if (nodes.empty() || chance(0.5)) return mGame.tap(anyPoint());
        const Rect box = nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(mRandom)]->getWorldBox();
        const Size window = windowSize();
        // A box may reach past the window though its centre is inside. With a left edge at -20 a
        // draw of -5 becomes 0, so the tap stays in the window.
        const auto within = [&](float low, float length, float most) {
            return std::clamp(static_cast<float>(between(low, low + length)), 0.f, most);
        };
        mGame.tap(Vec2{within(box.origin.x, box.size.width, window.width),
                       within(box.origin.y, box.size.height, window.height)});
    }

    void act()
    {
        // A small chance at each step, so most steps in a song are still random and the song is
        // now and then played properly.
        if (isPlaying(mGame) && chance(0.05)) return autoplaySong();
        // Each branch is as likely as its share of 100: 45 for a tap, 12 for a drag, 1 for a
        // change of day, 0.3 for a relaunch. A roll of 60 is past 57 and below 65, so it presses
        // the back key.
        const double roll = between(0, 100);
        if (roll < 45) {
            tapSomething();
        } else if (roll < 57) {
            ++mFigures.drags;
            mGame.drag(anyPoint(), anyPoint(), between(0.05, 0.6));
        } else if (roll < 65) {
            ++mFigures.backKeys;
            mGame.back();
        } else if (roll < 82) {
            mGame.wait(between(0.1, 4));
        } else if (roll < 88) {
            ++mFigures.backgrounds;
            mGame.background();
            // Four in five absences last up to two minutes, the rest up to three hours.
            skip(chance(0.8) ? between(1, 120) : between(120, 3 * 3600));
            mGame.foreground();
        } else if (roll < 89) {
            ++mFigures.dayChanges;
            const std::tm local = localTime();
            // The seconds left until midnight and up to 15 minutes more. At 23:50:00 that is 86400
            // - 85800 = 600, so the clock lands between 00:00:01 and 00:15:00.
            skip(24 * 3600 - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) + between(1, 900));
        } else if (roll < 96) {
            ++mFigures.networkChanges;
            mNetworkOn = !mNetworkOn;
            mGame.set(mNetworkOn ? "network=on" : "network=off");
        } else if (roll < 96.3) {
            // Only sets the flag: play() leaves its loop after this step and still walks home
            // before the launch ends.
            mRelaunch = true;
        } else {
            mGame.wait(between(0.01, 0.3));
        }
    }

    void skip(double seconds)
    {
        mGame.skip(seconds);
        mFigures.skippedSeconds += seconds;
    }

    void autoplaySong()
    {
        const AutoplayResult result = autoplay(mGame, 0, 900);
        if (result.error.empty())
            ++mFigures.songs;
        else
            mGame.wait(3); // the random touches before may have left it stuck; let misses end it
    }

    bool tapClosing()
    {
        // any_of stops at the first node whose tap succeeds, so one call closes one thing at most.
        // A node may match by its picture or by its name.
        return std::ranges::any_of(mGame.findAll(), [this](Node* node) {
            return node->getTouchListener() &&
                   (std::regex_search(pictureOf(*node), closing) || std::regex_search(node->getName(), closing)) &&
                   mGame.tap(node);
        });
    }

    /// Leaves whatever is shown for the home scene, in a bounded number of steps.
    void goHome()
    {
        ++mFigures.escapes;
        mGame.set("network=on");
        // Kept in step with the setting, since act() flips this flag to choose the next state.
        mNetworkOn = true;
        // Three ways take turns, as no single one leaves every screen: something that closes, the
        // back key, and a tap near the left edge at half height. When step 3 finds nothing to
        // close, it falls through to the edge tap. A song under way is autoplayed instead.
        for (int step = 0; step < escapeSteps; ++step) {
            if (mGame.hasQuit() || isAtHome(mGame)) return;
            if (isPlaying(mGame)) {
                autoplaySong();
            } else if (step % 3 == 0 && tapClosing()) {
                mGame.wait(0.6);
            } else if (step % 3 == 1) {
                mGame.back();
                mGame.wait(0.6);
            } else {
                mGame.tap(windowSize().at(0.03f, 0.5f));
                mGame.wait(1.5);
            }
            noteScreens();
        }
        // Still not home after all the steps: the find names what is in front, and a new launch
        // gets the run out of it.
        if (!isAtHome(mGame)) {
            mFigures.finds.insert("cannot leave: " + whatIsShown(mGame));
            mRelaunch = true;
        }
    }

    void noteScreens()
    {
        for (const Node* node : mGame.findAll())
            if (const std::string& name = desktop::classNameOf(*node); mScreenNames.contains(name))
                mFigures.screens.insert(name);
    }

    Driver& mGame;
    std::mt19937 mRandom;
    RandomPlayFigures& mFigures;
    // The count when this player began, from which played() measures.
    std::uint64_t mFirstFrame;
    std::set<std::string> mScreenNames;
    bool mNetworkOn = true;
    bool mRelaunch = false;
};

// launches is not written, because playRandomly counts it outside the launch. The clock goes last
// on the first line, and each screen or find has a line of its own, so none may hold a line break.
void save(const RandomPlayFigures& figures, std::int64_t now, const std::string& path)
{
    std::ofstream out(path);
    out << figures.playedSeconds << ' ' << figures.skippedSeconds << ' ' << figures.taps << ' ' << figures.drags << ' '
        << figures.backKeys << ' ' << figures.backgrounds << ' ' << figures.dayChanges << ' ' << figures.networkChanges
        << ' ' << figures.songs << ' ' << figures.escapes << ' ' << now << '\n';
    for (const std::string& screen : figures.screens)
        out << "screen " << screen << '\n';
    for (const std::string& find : figures.finds)
        out << "find " << find << '\n';
}

// The numbers replace those held, as the launch had already added to the earlier totals, while
// screens and finds are sets in which repeats vanish.
void load(RandomPlayFigures& figures, std::int64_t& now, const std::string& path)
{
    std::ifstream in(path);
    in >> figures.playedSeconds >> figures.skippedSeconds >> figures.taps >> figures.drags >> figures.backKeys >>
        figures.backgrounds >> figures.dayChanges >> figures.networkChanges >> figures.songs >> figures.escapes >> now;
    // The text still begins with the space after its kind, which substr(1) removes.
    for (std::string kind, rest; in >> kind && std::getline(in, rest);)
        (kind == "screen" ? figures.screens : figures.finds).insert(rest.substr(1));
}

} // namespace

RandomPlayFigures playRandomly(std::uint32_t seed, double playedSeconds)
{
    Installation app;
    const TempFolder figuresFolder;
    const std::string figuresFile = figuresFolder / "figures";
    RandomPlayFigures figures;
    std::mt19937 launches(seed);
    std::int64_t now = app.options.now;
    while (figures.playedSeconds < playedSeconds && !testing::Test::HasFailure()) {
        app.options.seed = launches();
        app.options.now = now;
        ++figures.launches;
        app.launch([&](Driver& game) {
            // The player gets only the time still to be played: with 3600 seconds asked for and
            // 3000 done, its budget is 600.
            RandomPlayer(game, app.options.seed, figures).play(playedSeconds - figures.playedSeconds);
            save(figures, nowSeconds(), figuresFile);
        });
        load(figures, now, figuresFile);
        // Between launches the game's clock moves on by a minute to 36 hours, so some starts fall
        // on a later day. now comes from the file just read, so time skipped inside the launch is
        // kept.
        const std::int64_t later = std::uniform_int_distribution<std::int64_t>(60, 36 * 3600)(launches);
        now += later;
        figures.skippedSeconds += static_cast<double>(later);
    }
    return figures;
}

// Seconds are shown as hours: 5400 played gives 1.50 h.
std::string describe(const RandomPlayFigures& figures)
{
    return fmt::format("{:.2f} h played, {:.1f} h skipped, {} launches, {} taps, {} drags, {} back keys, {} "
                       "backgrounds, {} day changes, {} network changes, {} songs autoplayed, {} walks home, {} "
                       "screens seen: {}\nfinds: {}",
                       figures.playedSeconds / 3600, figures.skippedSeconds / 3600, figures.launches, figures.taps,
                       figures.drags, figures.backKeys, figures.backgrounds, figures.dayChanges, figures.networkChanges,
                       figures.songs, figures.escapes, figures.screens.size(), fmt::join(figures.screens, " "),
                       figures.finds.empty() ? "none" : fmt::format("{}", fmt::join(figures.finds, "\n  ")));
}

} // namespace kestrune
