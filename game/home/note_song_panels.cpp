/*
 * Shows the day's note songs and starts the one the player taps. Both views read the same state,
 * the song ids and played signs that SongRecordManager keeps by slot, and they are built for that
 * moment: nothing here redraws a card after a tap. Once all signs are set, the header turns into a
 * waiting panel and the search block is not made. The countdown inside a view notices the new day
 * and calls onNewDay, which the two public functions hand down to it.
 */
#include "game/home/note_song_panels.h"

#include "engine/core/wall_clock.h"
#include "game/home/search_block.h"
#include "game/result/notes_chest_plate.h"
#include "game/songs/down_load_layer.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/calendar.h"
#include "game/state/game_data.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr int songCount = SongRecordManager::noteSongCount;
constexpr Colour headingColour{187, 211, 248};
constexpr Colour stripColour{93, 133, 176};

SongRecordManager& records()
{
    return *SongRecordManager::getInstance();
}

// The result can be null, so callers test it and leave that slot's place empty.
SongRecordModel* noteSong(int index)
{
    return records().getRecord(records().getNoteSongID(index));
}

// Counts each set sign as 1, so the day's songs are done when the sum equals songCount.
int playedCount()
{
    int played = 0;
    for (int index = 0; index < songCount; ++index)
        played += records().getNoteSongSign(index);
    return played;
}

// Signs the song's slot before the download or start, so the song counts as played from the tap
// on. Double notes are switched on only together with a fresh sign: a second start of the same
// song finds its slot signed, skips it and leaves setNoteDouble alone.
void songItemSelectStart(int songId)
{
    playSound(sfx::button);
    SongManger::getInstance()->stopMusicBg();
    for (int index = 0; index < songCount; ++index) {
        if (records().getNoteSongID(index) != songId || records().getNoteSongSign(index)) continue;
        records().setNoteSongSign(index);
        gameData().setNoteDouble(true);
    }
    records().unlockForGood(songId);
    downloadOrStart(songId);
}

// Counts down to 23:59:59 rather than to midnight itself, which keeps each field in range without
// borrowing. At 21:15:30 it gives 02:44:29, and the last second of the day reads 00:00:00.
std::string timeToMidnight()
{
    const std::tm now = localTime();
    return fmt::format("{:02}:{:02}:{:02}", 23 - now.tm_hour, 59 - now.tm_min, 59 - now.tm_sec);
}

MySelfLabelTTF* countdownLabel(float size, std::function<void()> onNewDay)
{
    MySelfLabelTTF* label = textLabel(timeToMidnight(), size);
    label->schedule("updateTime", 1, [label, onNewDay = std::move(onNewDay)](float) {
        // With the cache at one midnight, the difference stays 0 all day and becomes a whole day
        // at the next midnight. Until then each tick only rewrites the text.
        if (lastMidnight() - gameData().getNoteTimeCache() < secondsPerDay) return label->updateView(timeToMidnight());
        label->unscheduleAll();
        // The cache is renewed before onNewDay because the owner builds a new view there, whose
        // own countdown compares against this time. An old value would make it report a new day
        // again on its first tick.
        gameData().setNoteTimeCache();
        onNewDay();
    });
    return label;
}

/// "Daily shuffle  1/3" and the time left.
void addShuffleStrip(Node& parent, Vec2 topCentre, std::function<void()> onNewDay)
{
    Node& strip =
        *place(parent, kvo_CreateSprite("eggReward/ac_dishang.png"), {.at = topCentre, .anchor = Anchor::TopCentre});
    const float y = centre(strip).y;
    Node* title = place(strip, keyLabel("daily_Shuffle", 26),
                        {.at = {20, y}, .anchor = Anchor::MiddleLeft, .colour = stripColour, .maxWidth = 400});
    Node* count = place(strip, textLabel(fmt::format("{}/{}", playedCount(), songCount), 26),
                        {.anchor = Anchor::MiddleLeft, .colour = stripColour});
    // The title's width follows the language.
    const auto follow = [title, count, y](float) { count->setPosition({title->getBoundingBox().right() + 20, y}); };
    // The first call places the count at once, and the scheduled one keeps it 20 points behind the
    // title when the title's width changes.
    follow(0);
    count->schedule("updateText", 0, follow);
    place(strip, countdownLabel(26, std::move(onNewDay)),
          {.at = {strip.getWidth() - 20, y}, .anchor = Anchor::MiddleRight, .colour = stripColour});
}

void addNoteLine(Node& parent, Vec2 at, Node* label, float maxWidth)
{
    place(parent, kvo_CreateSprite("eggReward/ac_music.png"), {.at = at});
    place(parent, label, {.at = at + Vec2{30, 0}, .anchor = Anchor::MiddleLeft, .maxWidth = maxWidth});
}

void addChestButton(Node& header)
{
    const ChestPlateLook look{.plate = "eggReward/ac_dise2.png",
                              .fill = "eggReward/ac_jdt3.png",
                              .track = "eggReward/ac_jdt4.png",
                              .captionIndent = 215,
                              .chestInset = 60};
    place(header, notesChestPlate(currentNotesChest(), look).button,
          {.at = {0, -10}, .anchor = Anchor::TopCentre, .depth = 99, .name = "eventBtn"});
}

// Takes the same parameters as showChoice, which lets makeNoteSongHeader choose between the two in
// one expression. Keep both signatures equal.
void showAllPlayed(Node& panel, std::function<void()> onNewDay)
{
    place(panel, keyLabel("daily_Shuffle", 34),
          {.at = perVec(panel, 0.5f, 0.88f), .colour = headingColour, .maxWidth = 600});
    Node& wait =
        *place(panel, kvo_CreateSprite("eggReward/ac_dizhong.png"), {.at = perVec(panel, 0.5f, 0.7f) + Vec2{0, 20}});
    place(wait, keyLabel("play_again_in", 27),
          {.at = centre(wait), .anchor = Anchor::MiddleRight, .colour = {73, 132, 180}, .maxWidth = 190});
    place(wait, kvo_CreateSprite("eggReward/ac_biao.png"), {.at = centre(wait) + Vec2{25, 0}});
    place(wait, countdownLabel(28, std::move(onNewDay)),
          {.at = centre(wait) + Vec2{50, 0}, .anchor = Anchor::MiddleLeft, .colour = {104, 204, 255}});

    Node& shelf = *place(panel, kvo_CreateSprite("eggReward/ac_dis.png"),
                         {.at = {centre(panel).x, 50}, .anchor = Anchor::BottomCentre});
    // Slots 0, 1 and 2 land at -180, 0 and 180 from the middle of the shelf. The offset of one
    // slot centres the row for three songs only, so another songCount needs another formula.
    for (int index = 0; index < songCount; ++index)
        if (const SongRecordModel* song = noteSong(index))
            place(shelf, kvo_CreateSprite(GameData::getSongIconPath(song->getIconType())),
                  {.at = perVec(shelf, 0.5f, 0.65f) + Vec2{180 * (index - 1), 0}});
    addNoteLine(shelf, perVec(shelf, 0.5f, 0.2f) - Vec2{80, 0},
                textLabel(localText("n_earned", gameData().getNoteTotalNumber()), 31), 330);
}

void addSongCard(Node& panel, int index, const SongRecordModel& song)
{
    // Card centres stand 223 apart, at x 117, 340 and 563 for the three slots.
    Node& card = *place(panel, kvo_CreateSprite("eggReward/ac_dixiao.png"),
                        {.at = {index * 223 + 117, 0.35f * panel.getHeight() + 20}});
    place(card, kvo_CreateSprite(GameData::getSongIconPath(song.getIconType())), {.at = perVec(card, 0.5f, 0.7f)});
    addNoteLine(card, perVec(card, 0.5f, 0.35f) - Vec2{60, 0}, keyLabel("x2_bonus", 25), 125);
    // A played song keeps its card, icon and bonus line but gets no play button.
    if (records().getNoteSongSign(index)) return;
    // The callback holds the song's id and not the record, so it does not depend on the reference
    // passed in here.
    MySprite* play = kvo_CreateMySprite(GameData::getBtnStr("homeScene", "/sy_bt_1.png"),
                                        [id = song.getID()] { songItemSelectStart(id); });
    place(card, play, {.at = perVec(card, 0.5f, 0.2f) - Vec2{0, 20}, .depth = 99, .tag = index});
    addCaption(*play, "Play_Songs", 28, {205, 194, 255});
}

void showChoice(Node& panel, std::function<void()> onNewDay)
{
    addShuffleStrip(panel, perVec(panel, 0.5f, 1), std::move(onNewDay));
    place(panel, keyLabel("choose_a_song_to_play", 34),
          {.at = perVec(panel, 0.5f, 0.8f), .colour = headingColour, .maxWidth = 600});
    for (int index = 0; index < songCount; ++index)
        if (const SongRecordModel* song = noteSong(index)) addSongCard(panel, index, *song);
}

void addSongTile(Node& block, int index, const SongRecordModel& song)
{
    // The x comes from the slot and not from a running count, so a song left out of the block
    // leaves a gap. With slot 1 played, the tiles stand at 117 and 563.
    Node& tile = *place(block, kvo_CreateSprite("searchDialog/ss_dis.png"), {.at = {index * 223 + 117, 165}});
    MySprite* icon =
        listButton(GameData::getSongIconPath(song.getIconType()), [id = song.getID()] { songItemSelectStart(id); });
    place(tile, icon, {.at = perVec(tile, 0.5f, 0.66f), .tag = index});
    place(tile, textLabel(getFiniteLengthString(song.getFileName(), 11, 9), 30),
          {.at = perVec(tile, 0.5f, 0.27f), .colour = {180, 203, 238}, .maxWidth = 186});
    place(tile, textLabel(song.getAuthor(), 25),
          {.at = perVec(tile, 0.5f, 0.13f), .colour = stripColour, .maxWidth = 186});
}

} // namespace

// The header node gets no size of its own. Its children are anchored by their top centre just
// below its origin, so the caller's position is the point from which everything hangs.
Node* makeNoteSongHeader(std::function<void()> onNewDay)
{
    constexpr float chestButtonHeight = 115;
    Node* header = make<Node>();
    addChestButton(*header);
    // The panel's top is at -125, which is 10 of margin and 115 for the chest button above it.
    Node& panel = *place(*header,
                         kvo_CreateMySprite(
                             "eggReward/ac_dida.png", [] {}, EClickEffect::None),
                         {.at = {0, -10 - chestButtonHeight}, .anchor = Anchor::TopCentre});
    (playedCount() == songCount ? showAllPlayed : showChoice)(panel, std::move(onNewDay));
    return header;
}

// Callers must be ready for null. The test comes before anything is built, so no empty block with
// a running countdown is ever made.
Node* makeNoteSongBlock(std::function<void()> onNewDay)
{
    if (playedCount() == songCount) return nullptr;
    auto* block = make<SearchBlock>("activity", "searchDialog/ss_1ac.png", "searchDialog/ss_dida.png", 450);
    block->setTag(6);
    addShuffleStrip(*block, perVec(*block, 0.5f, 1) - Vec2{0, 65}, std::move(onNewDay));
    // Unlike the header's cards, songs already signed are dropped here altogether.
    for (int index = 0; index < songCount; ++index)
        if (const SongRecordModel* song = noteSong(index); song && !records().getNoteSongSign(index))
            addSongTile(*block, index, *song);
    return block;
}

} // namespace kestrune
