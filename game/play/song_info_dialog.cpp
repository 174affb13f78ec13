/*
 * Lays out the playing song's title, artist and best score in the colours of the skin. initView
 * fetches the record and builds the labels, after which updateSkinInfo recolours them and
 * updateMaxScore rewrites the score from the same record. Without a record nothing is built, and
 * both updates leave the dialog empty. Labels are placed by the measured width of the one to their
 * left, so the order of their creation matters.
 */
#include "game/play/song_info_dialog.h"

#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

constexpr int deviceTextLength = 20; // characters of a device song's title or artist
constexpr float textX = 80;          // where the title and the caption begin
constexpr float scoreGap = 12;       // points between the caption and the best score, which would touch otherwise

/// Where the best score begins: just after the caption.
float scoreX(const Node* caption)
{
    // A caption 170 wide puts the score at 80 + 170 + 12 = 262; without a caption it begins at 92.
    return textX + (caption ? caption->getWidth() : 0) + scoreGap;
}

} // namespace

SongInfoColours songInfoColours(int skinImgId)
{
    switch (skinImgId) {
    case 2: return {{179, 254, 255}, {106, 145, 186}, {90, 131, 204}};
    case 3: return {{142, 131, 180}, {196, 117, 181}, {105, 114, 188}};
    case 6: return {{255, 208, 172}, {158, 78, 55}, {158, 78, 55}};
    default: return {{180, 203, 238}, {101, 184, 231}, {82, 146, 205}};
    }
}

bool SongInfoDialog::init()
{
    initView();
    // Succeeds even when there is no record, so the caller gets an empty dialog rather than a
    // failure.
    return true;
}

void SongInfoDialog::initView()
{
    mSongRecord = SongRecordManager::getInstance()->getCurPlaySong();
    if (!mSongRecord) return;
    const GameData& data = gameData();
    const int skin = data.getCurSkinImgId();
    const bool bee = skin == 6;
    // Only skin 6 has its own pictures and first colours here; the call to updateSkinInfo below
    // then gives skins 2 and 3 their own text colours.
    const SongInfoColours colours = songInfoColours(bee ? 6 : 1);
    const auto left = [](Vec2 at) { return Placement{.at = at, .anchor = Anchor::MiddleLeft}; };
    place(*this, kvo_CreateSprite(bee ? "gameSc/wf6_ic_2.png" : "gameSc/wf1_ic_2.png"),
          {.at = {20, mBaseY + 100}, .anchor = Anchor::MiddleLeft, .name = "guangpan"});
    place(*this, kvo_CreateSprite(bee ? "gameSc/wf6_pic_9.png" : "gameSc/wf1_pic_9.png"),
          {.at = {0, mBaseY + 70}, .anchor = Anchor::MiddleLeft, .name = "line"});
    const bool device = data.getLocalMusicState();
    const std::string title =
        device ? getFiniteLengthString(data.getLocalMusicName(), deviceTextLength) : mSongRecord->getTrueName();
    const std::string author =
        device ? getFiniteLengthString(data.getLocalMusicAuthor(), deviceTextLength) : mSongRecord->getAuthor();
    mNameLabel = place(*this, MySelfLabelTTF::create(title, 36), left({textX, mBaseY + 100}));
    mNameLabel->setColour(colours.title);
    // Ten points after the title, which begins at 80: a title 200 wide ends at 280 and the artist
    // starts at 290.
    mAuthorLabel = place(*this, MySelfLabelTTF::create(author, 32), left({mNameLabel->getWidth() + 90, mBaseY + 100}));
    mAuthorLabel->setColour(colours.author);
    mHighscoreLabel = place(*this, MultiLangLabelTTF::create("Highscore", 35), left({textX, mBaseY + 45}));
    mHighscoreLabel->setName(captionName);
    mHighscoreLabel->setColour(colours.caption);
    mScoreLabel = place(*this, MySelfLabelTTF::create(std::to_string(mSongRecord->getBestScore()), 35),
                        left({scoreX(mHighscoreLabel), mBaseY + 45}));
    mScoreLabel->setColour(colours.caption);
    updateSkinInfo(skin);
    // The labels are hidden, not left out, so updateMaxScore finds the score label and does not
    // add a visible one.
    if (device) {
        mHighscoreLabel->setVisible(false);
        mScoreLabel->setVisible(false);
    }
}

void SongInfoDialog::updateSkinInfo(int skinImgId)
{
    const SongInfoColours colours = songInfoColours(skinImgId);
    if (mNameLabel) mNameLabel->setColour(colours.title);
    if (mAuthorLabel) mAuthorLabel->setColour(colours.author);
    if (mHighscoreLabel) mHighscoreLabel->setColour(colours.caption);
    if (mScoreLabel) mScoreLabel->setColour(colours.caption);
}

void SongInfoDialog::updateMaxScore()
{
    if (!mSongRecord) return;
    const std::string text = std::to_string(mSongRecord->getBestScore());
    // The label is anchored on its left, so a longer number grows to the right, away from the
    // caption.
    if (mScoreLabel) return mScoreLabel->updateView(text);
    mScoreLabel =
        place(*this, MySelfLabelTTF::create(text, 35),
              {.at = {scoreX(mHighscoreLabel), mBaseY + 45}, .anchor = Anchor::MiddleLeft, .colour = {82, 146, 205}});
    // Replaces the colour the new label was just given with that of the current skin.
    updateSkinInfo(gameData().getCurSkinImgId());
}

} // namespace kestrune
