#pragma once

#include "engine/graphics/progress_timer.h"

namespace kestrune {

/// A fill over a background. Both are centred on the bar's position until it is given another anchor.
class kvoUIProgressBar : public Node {
public:
    enum class eProgressDirection { FromLeft, FromRight, FromTop, FromBottom };

    /// An empty name leaves that picture out.
    static kvoUIProgressBar* create(std::string_view fill, std::string_view background);

    void setProgressBg(std::string_view name);
    void setProgress(std::string_view name);
    ProgressTimer* getProgressBg() const { return mBackground; }
    void setDirection(eProgressDirection direction);
    /// Applies to the two pictures; the bar's own anchor stays.
    void setAnchorPoint(Vec2 anchor) override;

    float getPercentage() const { return mFill ? mFill->getPercentage() : 0; }
    void setPercentage(float percentage);
    void animToVal(float seconds, float to, std::function<void()> done = {});
    void animFromValToVal(float seconds, float from, float to, std::function<void()> done = {});

private:
    ProgressTimer* addTimer(std::string_view name, int depth);

    Weak<ProgressTimer> mFill;
    Weak<ProgressTimer> mBackground;
    eProgressDirection mDirection = eProgressDirection::FromLeft;
};

} // namespace kestrune
