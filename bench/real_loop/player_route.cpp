#include "bench/real_loop/player_route.h"

#include "bench/clocks.h"
#include "bench/played_game.h"
#include "bench/real_loop/key_player.h"
#include "desktop/scene_search.h"
#include "engine/core/director.h"
#include "engine/graphics/sprite.h"
#include "game/daily/daily_challenge_dialog.h"
#include "game/daily/daily_sign_dialog.h"
#include "game/daily/note_race_dialog.h"
#include "game/daily/task_dialog.h"
#include "game/daily/turntable_dialog.h"
#include "game/events/pass_card_dialog.h"
#include "game/home/rows/song_select_item.h"
#include "game/play/block_layer.h"
#include "game/play/game_scene.h"
#include "game/result/egg_reward.h"
#include "game/songs/down_load_layer.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_model.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>

namespace kestrune {
namespace {

constexpr int guideSong = 1001;       ///< the shortest of the list, with holds
constexpr double settleSeconds = 3.5; ///< a new screen's pieces slide in, and a pop-up of the day may follow
constexpr double songSeconds = 150;   ///< at most, for one song
constexpr double popUpUpSeconds = 2;  ///< a pop-up looked at before it is closed
constexpr double scrollSeconds = 3;   ///< of a wheel turned steadily
constexpr double notchSeconds = 0.05; ///< between two notches of that wheel
constexpr double restSeconds = 5;

std::string pictureOf(const Node& node)
{
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite ? sprite->getPicture() : "";
}

/// The front-most cross that a click reaches.
Node* shownCross(const Route& route)
{
    for (Node* node : route.findAll())
        if (isPopUpCross(*node) && isClickable(*node)) return node;
    return nullptr;
}

/// The class of the pop-up that holds the node.
std::string popUpOf(const Node& node)
{
    for (const Node* up = &node; up; up = up->getParent()) {
        const std::string& name = desktop::classNameOf(*up);
        if (name.ends_with("Dialog") || name.ends_with("Reward") || name.ends_with("Layer")) return name;
    }
    return pictureOf(node);
}

/// Closes by their crosses the pop-ups that the screen opened by itself, each a step of its own, with a look at each
/// first when `lookSeconds` is given.
void closePopUps(Route& route, const std::string& prefix, double lookSeconds = 0)
{
    constexpr int mostPopUps = 6;
    for (int round = 0; round < mostPopUps; ++round) {
        Node* cross = shownCross(route);
        if (!cross) return;
        const std::string popUp = popUpOf(*cross);
        if (lookSeconds > 0) {
            route.step(prefix + popUp + "_up");
            route.wait(lookSeconds);
            if (!(cross = shownCross(route))) return;
        }
        route.step(prefix + popUp + "_closes");
        route.click(cross);
        route.wait(1);
    }
}

/// The play button of the first row in view whose song is free.
Node* playButtonInView(const Route& route)
{
    for (Node* node : route.findAll("SongSelectItem")) {
        auto* row = dynamic_cast<SongSelectItem*>(node);
        if (!row || !row->getRecord() || !row->getRecord()->getIsUnLock() || row->getRecord()->getItemType() != 0)
            continue;
        for (Node* button : route.findAll("mPlayBtn"))
            if (isClickable(*button) && row->getWorldBox().contains(button->getWorldBox().centre())) return button;
    }
    return nullptr;
}

bool isPlaying()
{
    const auto* scene = dynamic_cast<const GameScene*>(runningScene());
    return scene && scene->getBlockLayer();
}

/// Starts the song as a row of the list does, from a scene of its own so that the one before has gone.
bool startSong(Route& route, int songId)
{
    director().replaceScene(make<Scene>());
    route.frame();
    SongManger::getInstance()->stopMusicBg();
    gameData().setCurSongMethod("main_song_list");
    gameData().setHomeEnter(true);
    downloadOrStart(songId);
    return route.until([] { return isPlaying() && runningScene()->isRunning(); }, 60);
}

bool says(bool done, const char* what)
{
    if (!done) std::printf("  %s did not come\n", what);
    return done;
}

bool launchToHome(Route& route)
{
    route.step("launch_to_home");
    // Until a frame that begins with the home as the running scene, and so draws it.
    if (!says(route.until([&] { return route.scene() == "HomeScene"; }, 60), "the home")) return false;
    route.frame();
    route.step("home_first_seconds");
    route.wait(settleSeconds);
    closePopUps(route, "launch_pop_up_");
    return true;
}

void scrollHomeList(Route& route)
{
    const Vec2 list = windowSize().at(0.5f, 0.5f);
    route.step("first_wheel_turn");
    route.wheel(list, -1);
    route.wait(1);
    route.step("scrolling_3s");
    // A notch every 50 ms, down for the first half and back up for the second.
    const double began = wallSeconds();
    int notches = 0;
    route.during(scrollSeconds, [&] {
        const double elapsed = wallSeconds() - began;
        for (; notches * notchSeconds <= elapsed; ++notches)
            route.wheel(list, elapsed < scrollSeconds / 2 ? -1.f : 1.f);
    });
    route.step("scrolling_stops");
    route.wait(1);
}

bool homeToPlay(Route& route)
{
    route.step("home_at_rest");
    route.wait(restSeconds);
    route.step("home_to_play");
    Node* play = playButtonInView(route);
    if (!says(play && route.click(play) && route.until(isPlaying, 30), "the play scene from the list")) return false;
    route.wait(1);
    route.step("");
    return says(startSong(route, guideSong), "the guide song");
}

/// The song, then the result screen until it has settled.
bool playToResult(Route& route, KeyPlayer& player, const std::string& prefix)
{
    route.step(prefix + "song");
    if (!says(player.playSong(songSeconds), "the song's end")) return false;
    if (const auto* scene = dynamic_cast<const GameScene*>(runningScene()); scene && scene->getBlockLayer()) {
        const BlockLayer& field = *scene->getBlockLayer();
        std::printf("  %ssong played: perfect=%d great=%d cool=%d%s\n", prefix.c_str(), field.getPerfectNum(),
                    field.getGreatNum(), field.getCollNum(),
                    route.find("GameReliveDialogNew") ? ", and the revive offer came" : "");
    }
    route.step(prefix + "play_to_result");
    if (!says(route.until([&] { return route.find("GameOverDialog") != nullptr; }, 10), "the result")) return false;
    route.wait(settleSeconds);
    return true;
}

bool replay(Route& route)
{
    constexpr int clicks = 3;
    // The result goes as the new field comes, which may be in the same scene.
    const auto newField = [&] { return isPlaying() && !route.find("GameOverDialog"); };
    for (int click = 1; click <= clicks; ++click) {
        // A pop-up that came after the others were closed covers the button.
        closePopUps(route, "result_late_pop_up_");
        route.step("replay");
        if (route.click("mReliveGameBtn") && route.until(newField, 10)) {
            if (click > 1) std::printf("  the replay took %d clicks\n", click);
            route.wait(1);
            return true;
        }
    }
    return says(false, "the replay");
}

bool resultToHome(Route& route)
{
    route.step("result_to_home");
    if (!says(route.click("mBackHomeBtn") && route.until([&] { return route.scene() == "HomeScene"; }, 20),
              "the home from the result"))
        return false;
    route.wait(settleSeconds);
    closePopUps(route, "home_pop_up_");
    route.step("quit_pop_up_opens");
    route.back();
    route.wait(1);
    route.step("quit_pop_up_closes");
    route.back();
    route.wait(1);
    return true;
}

struct DailyPopUp {
    const char* name;
    std::function<void()> open;
    /// What the home readies a second or more before it opens the pop-up that is due; none where it readies nothing.
    void (*prepare)(Object& owner) = nullptr;
};

/// The pop-ups that the home opens by itself on a new day, each opened as the home opens the one that is due.
void openDailyPopUps(Route& route)
{
    const DailyPopUp popUps[] = {
        {"DailyChallengeDialog", [] { addToScene(make<DailyChallengeDialog>(), 999); },
         DailyChallengeDialog::preparePictures},
        {"DailySignDialog", [] { DailySignDialog::open(); }, DailySignDialog::preparePictures},
        // The home finds the race due once it is on show.
        {"NoteRaceDialog", [] { addToScene(make<NoteRaceDialog>(), 99999); },
         [](Object& owner) {
             if (!gameData().getNoteRaceShow()) gameData().initNoteRaceInfo();
             NoteRaceDialog::preparePictures(owner);
         }},
        {"TurntableDialog", [] { TurntableDialog::open(); }, TurntableDialog::preparePictures},
        {"PassCardDialog", [] { addToScene(make<PassCardDialog>(), 9999)->initView(); },
         PassCardDialog::preparePictures},
        {"EggReward", [] { addToScene(make<EggReward>(), 9999); }, EggReward::preparePictures},
        {"TaskDialog", [] { addToScene(TaskDialog::create(), 999); }, TaskDialog::preparePictures},
    };
    for (const DailyPopUp& popUp : popUps) {
        if (popUp.prepare) popUp.prepare(*runningScene());
        route.wait(1);
        route.step(std::string("daily_") + popUp.name + "_opens");
        popUp.open();
        route.wait(1.5);
        route.step("");
        for (Node* node : route.findAll(popUp.name))
            node->removeFromParent();
    }
    route.wait(0.5);
}

bool fullRoute(Route& route)
{
    KeyPlayer player(route);
    if (!launchToHome(route)) return false;
    scrollHomeList(route);
    if (!homeToPlay(route) || !playToResult(route, player, "")) return false;
    closePopUps(route, "result_pop_up_", popUpUpSeconds);
    if (!replay(route) || !playToResult(route, player, "replay_")) return false;
    closePopUps(route, "replay_result_pop_up_", popUpUpSeconds);
    if (!resultToHome(route)) return false;
    openDailyPopUps(route);
    return true;
}

bool shortRoute(Route& route)
{
    KeyPlayer player(route);
    return launchToHome(route) && homeToPlay(route) && playToResult(route, player, "");
}

/// Plays the song and replays it until the time is up, and says how much memory the process holds after each.
bool soak(Route& route, double minutes)
{
    KeyPlayer player(route);
    if (!launchToHome(route) || !homeToPlay(route)) return false;
    route.record(false);
    const double began = wallSeconds();
    for (int round = 1;; ++round) {
        if (!playToResult(route, player, "soak_")) return false;
        closePopUps(route, "soak_pop_up_");
        const double elapsed = (wallSeconds() - began) / 60;
        const struct mallinfo2 heap = mallinfo2();
        std::printf("soak round=%d minutes=%.1f resident_mb=%.1f heap_in_use_mb=%.1f heap_free_mb=%.1f "
                    "heap_mapped_apart_mb=%.1f\n",
                    round, elapsed, residentMb(), heapInUseMb(), static_cast<double>(heap.fordblks) / (1 << 20),
                    static_cast<double>(heap.hblkhd) / (1 << 20));
        std::fflush(stdout);
        if (elapsed >= minutes) return true;
        if (!replay(route)) return false;
    }
}

} // namespace

void playRoute(Route& route, RouteKind kind, double soakMinutes)
{
    route.record(true);
    const bool done = kind == RouteKind::Full    ? fullRoute(route)
                      : kind == RouteKind::Short ? shortRoute(route)
                                                 : soak(route, soakMinutes);
    if (!done) std::printf("  the route stopped at %s\n", route.scene().c_str());
    route.record(true);
    route.step("");
    route.quit();
}

} // namespace kestrune
