#pragma once

#include "engine/core/object.h"
#include "engine/core/property.h"

namespace kestrune {

class SongChapterModel;
class SongModel;
class SongPeriodModel;

/// One token of a classic chart: a row of tiles, or a rest. A screen that keeps a note holds it by a `Ref`.
class SongNoteModel : public Object {
public:
    /// Any text gives a note.
    static SongNoteModel* create(const std::string& token);

    const std::vector<std::string>& getNoteNames() const { return mNames; }
    KESTRUNE_PROPERTY(std::string, NoteStr); ///< the whole token; its first letters mark the kind of row
    KESTRUNE_PROPERTY(float, PlayTime);      ///< seconds
    KESTRUNE_PROPERTY(float, Length);        ///< how many names it has; no row is made for 0
    KESTRUNE_PROPERTY(int, NoteBeats);       ///< duration units
    KESTRUNE_PROPERTY(int, TileIndex);
    KESTRUNE_PROPERTY(float, TileLength); ///< unit rows
    KESTRUNE_PROPERTY(bool, IsEmpty);     ///< a rest
    KESTRUNE_PROPERTY(bool, IsGliding);
    KESTRUNE_PROPERTY(bool, IsCreate);
    KESTRUNE_PROPERTY(Weak<SongPeriodModel>, PeriodModel);

private:
    std::vector<std::string> mNames;
};

class SongPeriodModel : public Object {
public:
    int getMainLength() const { return static_cast<int>(mainNotes.size()); }
    int getSecondLength() const { return static_cast<int>(secondNotes.size()); }
    KESTRUNE_PROPERTY(int, CurMainIndex);
    KESTRUNE_PROPERTY(Weak<SongChapterModel>, ChapterModel);

    std::vector<Ref<SongNoteModel>> mainNotes;
    std::vector<Ref<SongNoteModel>> secondNotes; ///< read and kept, never played
};

class SongChapterModel : public Object {
public:
    int getPeriodLength() const { return static_cast<int>(periods.size()); }
    KESTRUNE_PROPERTY(int, ID);
    KESTRUNE_PROPERTY(int, BPM);         ///< not used for timing: the song list's tempo is
    KESTRUNE_PROPERTY(float, BaseBeats); ///< duration units in one beat
    KESTRUNE_PROPERTY(int, CurPeriodIndex);
    KESTRUNE_PROPERTY(Weak<SongModel>, Song);

    std::vector<Ref<SongPeriodModel>> periods;
};

/// One tile of a new-format chart.
class BlockAttribute : public Object {
public:
    KESTRUNE_PROPERTY(float, BlockBeatNum);
    KESTRUNE_PROPERTY(float, BlockSurplusNum); ///< what tempo changes add to the beat, in beats of the first tempo
    KESTRUNE_PROPERTY(float, BlockTime);       ///< seconds, were the first tempo to last
    KESTRUNE_PROPERTY(float, BlockLength);     ///< rows: 1, or at least 1.5
    KESTRUNE_PROPERTY(int, BlockColumn);
    KESTRUNE_PROPERTY(std::string, BlockNoteStr, "c1"); ///< "d" for a mode switch
    KESTRUNE_PROPERTY(int, BlockNoteN);                 ///< the beat is N + O / P
    KESTRUNE_PROPERTY(int, BlockNoteO);
    KESTRUNE_PROPERTY(int, BlockNoteP, 4);
    KESTRUNE_PROPERTY(int, BlockDir);        ///< the direction of a swipe, or 0
    KESTRUNE_PROPERTY(float, BlockSpeed, 1); ///< factor on the scroll speed
    KESTRUNE_PROPERTY(int, BlockMoveNum);    ///< lanes it moves by: -1, 0 or 1
    KESTRUNE_PROPERTY(float, BlockMoveSpeed, 1);
    KESTRUNE_PROPERTY(int, BlockPropNum); ///< 0, 2 or 8
    KESTRUNE_PROPERTY(int, BlockBigNum);
    KESTRUNE_PROPERTY(int, BlockOblique);
    KESTRUNE_PROPERTY(std::vector<float>, BlockObliqueLength); ///< rows, for each bend
    KESTRUNE_PROPERTY(std::vector<int>, BlockObliquePosX);
};

} // namespace kestrune
