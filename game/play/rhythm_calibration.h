#pragma once

#include "engine/core/node.h"

#include <optional>

namespace kestrune {

class Sprite;

/// The rhythm offset after a step, or nothing when the step would leave the range the page allows (seconds).
std::optional<float> steppedTitleTime(float current, float step);

/// The page on which the player sets the rhythm offset: tiles of the guide song fall onto a landing mark, and two
/// arrows move them, 0.01 s a step, until they land on the beat. Each step is saved at once; closing restores the
/// song that was current before.
class RhythmCalibration : public Layer {
public:
    static constexpr float step = 0.01f; ///< seconds
    static constexpr float tempo = 110;  ///< beats a minute, that of the guide song
    static constexpr int tilesAhead = 6;
    static constexpr char valueNodeName[] = "mTitleTimeNode";

    static RhythmCalibration* create() { return make<RhythmCalibration>(); }
    ~RhythmCalibration() override;

    void initView();
    void addGameTitleTime();
    void nextRhythmCalibration();
    void updateOne(float seconds);
    bool addNextBlock();
    bool addNextBlock_New();
    void setCheckTime(float step);
    void updateCheckTime(float seconds);

    /// What a lift of the finger on an arrow does; 1 raises, 2 lowers.
    void pressArrow(int direction);
    void releaseArrow(int direction);

    const std::vector<Weak<Sprite>>& getTiles() const { return mTiles; }
    float getSpeed() const { return mSpeed; }

private:
    void onEnter() override;
    void onExit() override;
    void addHeader();
    void addArrow(std::string_view picture, std::string_view name, float dx, int direction);
    void placeTile();
    void landTile(Sprite& tile);
    void fillTiles();
    void showValue();
    void close();

    float mLastStep = 0;
    float mSpeed = 0;
    std::vector<Weak<Sprite>> mTiles; ///< oldest first
    float mRowHeight = 0;
    float mCursor = 0;
    float mLandingHeight = 0;
    int mBlockIndex = 0;
    float mLastBeat = 0;
    float mElapsed = 0;
    bool mIsNewFormat = false;
    int mNextDepth = 1000;
    int mHoldDirection = 0;
    bool mRepeated = false;
    int mSavedSongId = 0;
};

} // namespace kestrune
