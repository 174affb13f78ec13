#pragma once

#include "engine/graphics/sprite.h"

namespace kestrune {

/// A sprite that shows a percentage of its picture; it starts at 0.
class ProgressTimer : public Sprite {
public:
    enum class Kind {
        Radial, ///< a sector that opens clockwise from twelve o'clock
        Bar,
    };

    explicit ProgressTimer(std::string_view picture, Kind kind = Kind::Radial) : Sprite(picture), mKind(kind) {}

    void setKind(Kind kind) { mKind = kind; }
    float getPercentage() const { return mPercentage; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    /// Makes the sector open anticlockwise.
    void setReversed(bool reversed) { mReversed = reversed; }
    /// Where a bar grows from, in fractions of the picture; the left edge unless set.
    void setMidpoint(Vec2 midpoint) { mMidpoint = midpoint; }
    /// (1, 0) for a bar that grows in width, as it does unless set; (0, 1) for one that grows in height.
    void setBarChangeRate(Vec2 rate) { mBarChangeRate = rate; }

protected:
    void drawFrame(Renderer& renderer, const Affine& toWorld, Paint paint) override;

private:
    Kind mKind;
    float mPercentage = 0;
    bool mReversed = false;
    Vec2 mMidpoint;
    Vec2 mBarChangeRate{1, 0};
};

namespace act {

/// These two do nothing on a node that is not a `ProgressTimer`.
Action progressTo(float seconds, float percentage);
Action progressFromTo(float seconds, float from, float to);

} // namespace act
} // namespace kestrune
