#include "game/settings/share_dialog.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

/// As after a song: the page tells of the song just played.
void openShare(Driver&)
{
    SongRecordManager& songs = *SongRecordManager::getInstance();
    if (!songs.getCurPlaySong()) songs.setCurPlaySong(songs.getRecord(1001));
    if (gameData().getCurSongScore() <= 0) gameData().setCurSongScore(1286);
    showOnTop(ShareDialog::create());
}

const ScreenList screens{
    {"ShareDialog", openShare},
};

} // namespace
} // namespace kestrune
