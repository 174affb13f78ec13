#pragma once

#include "engine/core/node.h"

namespace kestrune {

class SongRecordModel;
class MySelfLabelTTF;
class MultiLangLabelTTF;

/// The colours of the song panel's title, author, and caption with best score.
struct SongInfoColours {
    Colour title;
    Colour author;
    Colour caption;
};
/// By the skin's picture set; an unknown one gets the first set's.
SongInfoColours songInfoColours(int skinImgId);

/// The corner of the play scene that names the song and its best score before the start.
class SongInfoDialog : public Node {
public:
    static constexpr char captionName[] = "mPlayMoneyBtnTxt";

    static SongInfoDialog* create() { return make<SongInfoDialog>(); }
    bool init() override;

    void initView();
    /// Recolours the labels, each if present, for a skin's picture set.
    void updateSkinInfo(int skinImgId);
    /// Shows the record's best score, after the record took the last result.
    void updateMaxScore();

private:
    float mBaseY = 50;
    SongRecordModel* mSongRecord = nullptr; ///< null when no song is current
    MySelfLabelTTF* mNameLabel = nullptr;
    MySelfLabelTTF* mAuthorLabel = nullptr;
    MultiLangLabelTTF* mHighscoreLabel = nullptr;
    MySelfLabelTTF* mScoreLabel = nullptr;
};

} // namespace kestrune
