#include "game/settings/local_music_item.h"

#include "engine/audio/sound_reader.h"
#include "engine/io/files.h"
#include "game/settings/local_music_rules.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/ui/wait_overlays.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr int longestTitle = 24; // characters
constexpr Colour titleColour{180, 203, 238};
constexpr Colour popUpTitleColour{239, 241, 252};
constexpr Colour nameColour{243, 250, 255};
constexpr Colour agreeColour{226, 251, 255};
constexpr float loadDelay = 0.2f;  // seconds: the wait overlay shows before the song is read
constexpr float startDelay = 0.3f; // seconds
constexpr char cachedMusic[] =
    "musicCache.mp3"; ///< in the writable folder: the host leaves the song there to be played

/// The listed length, or less when the music left to be played is shorter: the listing may trust a header that claims
/// hours a file does not hold, and the chart, made to the length, would go on long after the music has stopped.
int playedMilliseconds(const LocalMusicInfo& song)
{
    const std::string path = files::writablePath() + cachedMusic;
    const std::shared_ptr<SoundReader> music = files::exists(path) ? SoundReader::open(path) : nullptr;
    if (!music) return song.duration;
    return static_cast<int>(std::min(static_cast<double>(song.duration), std::ceil(music->duration() * 1000)));
}

std::string shortTitle(const LocalMusicInfo& song)
{
    return getFiniteLengthString(song.name, longestTitle);
}

/// The host may take long over a long song; the player can go back meanwhile, and then its answer starts nothing.
void loadMusicFunc(const Weak<Node>& popUp, const LocalMusicInfo& song, const Weak<LocalMusicItem>& row)
{
    files::createDirectory(files::writablePath() + "mp3/");
    FunctionLibrary::getInstance()->loadMusic(song.path, song.id, [popUp, song, row](float bpm) {
        Node* waiting = popUp.get();
        if (!waiting) return;
        if (LocalMusicItem* item = row.get()) item->setBPM(bpm);
        after(*waiting, startDelay, [song, bpm] { runGameScense(song, bpm, deviceSongCarrier); });
    });
}

} // namespace

LocalMusicItem* LocalMusicItem::create(const LocalMusicInfo& song)
{
    auto* row = make<LocalMusicItem>();
    row->mMusicInfo = song;
    row->addButton();
    return row;
}

void LocalMusicItem::addButton()
{
    MySprite* button = listButton(
        "customPanel/di_cd.png", [this] { initPop(); }, EClickEffect::None);
    place(*this, button, {.at = {73, 0}, .depth = 1});
    place(*button, kvo_CreateSprite("customPanel/music_cd.png"),
          {.at = {5, button->getHeight() / 2}, .anchor = Anchor::MiddleRight});
    mTitle = place(*button, textLabel(shortTitle(mMusicInfo), 32),
                   {.at = {30, 78}, .anchor = Anchor::MiddleLeft, .colour = titleColour});
}

void LocalMusicItem::updateView(const LocalMusicInfo& song)
{
    mMusicInfo = song;
    mTitle->updateView(shortTitle(song));
}

void LocalMusicItem::initPop()
{
    const Size window = windowSize();
    Layer* popUp = addToScene(make<Layer>(), 99999);
    if (!popUp) return;
    NineSlice* mask =
        place(*popUp, blackPanel(window, 160), {.at = window.centre(), .depth = 2000, .name = "mBgLayer"});
    swallowTouches(*mask);
    Node& panel = *place(*popUp, kvo_CreateSprite("zhUi/bg_d.png"),
                         {.at = window.centre() + Vec2{0, 30}, .depth = 3000, .name = "bg1"});
    popIn(panel);

    place(panel, keyLabel("select_songs", 48),
          {.at = perVec(panel, 0.5f, 0.91f),
           .depth = 3010,
           .name = "title",
           .colour = popUpTitleColour,
           .maxWidth = 0.8f * panel.getWidth()});
    place(panel, kvo_CreateSprite("customPanel/music_cd.png"), {.at = centre(panel) + Vec2{0, 100}});
    // The whole title, as it is: a song may well be named like a text of the game.
    Label* title = place(panel, textLabel(mMusicInfo.name, 34, {550, 0}),
                         {.at = centre(panel) - Vec2{0, 50},
                          .anchor = Anchor::TopCentre,
                          .depth = 3010,
                          .name = "psLabel",
                          .colour = nameColour});

    const auto closePopUp = [popUp] {
        playSound(sfx::menuClick);
        popUp->removeFromParent();
    };
    place(panel, closeButton("dialog/zsgm_bt_3.png", closePopUp, 1.25f),
          {.at = perVec(panel, 0.92f, 0.91f), .depth = 3010});
    const auto confirm = [popUp, song = mMusicInfo, row = Weak(this)] { clickItemEvent(*popUp, song, row); };
    MySprite* agree = place(panel, kvo_CreateMySprite(GameData::getBtnStr("showSkin", "/button_video.png"), confirm),
                            {.at = centre(panel) - Vec2{0, 220}, .depth = 3010, .name = "mEvaluationBtn"});
    addCaption(*agree, "agree", 45, agreeColour, "mEvaluationBtnLabel");
    // As much of a title of many lines as fits above the button.
    constexpr float titleGap = 10; // points
    cutToHeight(*title, title->getPositionY() - agree->getPositionY() - agree->getHeight() / 2 - titleGap);
}

void clickItemEvent(Node& popUp, const LocalMusicInfo& song, Weak<LocalMusicItem> row)
{
    const Weak<Node> asking(&popUp);
    LoadTouchDialog::show([asking] {
        if (Node* shown = asking.get()) shown->removeFromParent();
        gameData().setCustomTick(false); // as for a song that could not be started
    });
    after(popUp, loadDelay, [asking, song, row] { loadMusicFunc(asking, song, row); });
}

bool runGameScense(const LocalMusicInfo& song, float bpm, int carrier)
{
    LoadTouchDialog::hide();
    GameData& data = gameData();
    data.setCustomTick(false);
    if (bpm <= 0) return false;
    data.setLocalMusicBpm(playTempo(bpm));
    data.setLocalMusicState(true);
    data.setLocalMusicPath(song.path);
    data.setLocalMusicName(song.name);
    data.setLocalMusicAuthor(song.author);
    data.setLocalMusicDuration(playedMilliseconds(song));
    SongManger::getInstance()->pauseMusicBg();
    if (!SongRecordManager::getInstance()->getRecord(carrier)) {
        data.setLocalMusicState(false);
        return false;
    }
    SongRecordManager::getInstance()->startGamePlay(carrier, false, true);
    return true;
}

} // namespace kestrune
