#pragma once

#include "engine/core/property.h"
#include "game/platform/function_library.h"
#include "game/ui/layout.h"

namespace kestrune {

/// One row of the device-music picker: a song's disc and title. Its own size is nothing; its pieces lie around its
/// origin.
class LocalMusicItem : public Sprite {
public:
    static LocalMusicItem* create(const LocalMusicInfo& song);

    /// Shows another song in a reused row.
    void updateView(const LocalMusicInfo& song);
    const LocalMusicInfo& getMusicInfo() const { return mMusicInfo; }
    KESTRUNE_PROPERTY(float, BPM); ///< as measured for the last song started from this row

    /// The pop-up that asks whether to play the row's song. It holds its own copy of the song, since the row may
    /// show another by the time it is answered.
    void initPop();

private:
    void addButton();

    LocalMusicInfo mMusicInfo;
    MySelfLabelTTF* mTitle = nullptr;
};

/// Loads a device song and starts it under the carrier song, behind a wait overlay; `popUp` carries the timers. The
/// back key gives up the wait and closes `popUp`.
void clickItemEvent(Node& popUp, const LocalMusicInfo& song, Weak<LocalMusicItem> row);
/// Stores the song in the game state and starts play when the tempo was measured. A start that cannot be made leaves
/// no device song behind. Answers whether play started; in every case the unlocked import is used up.
bool runGameScense(const LocalMusicInfo& song, float bpm, int carrier);

} // namespace kestrune
