// What the checks of words that must fit their screens share.
#pragma once

#include "tests/support/journey.h"
#include "tests/ui/every_language.h"

#include <fmt/format.h>

namespace kestrune {

inline bool inside(const Rect& inner, const Rect& outer, float margin = 0)
{
    return inner.left() >= outer.left() + margin && inner.right() <= outer.right() - margin &&
           inner.bottom() >= outer.bottom() + margin && inner.top() <= outer.top() - margin;
}

inline std::string describe(const Rect& box)
{
    return fmt::format("({}, {}) {} x {}", box.origin.x, box.origin.y, box.size.width, box.size.height);
}

/// The game at the window size of the test's parameter, on an empty scene.
class Fit : public testing::TestWithParam<Size> {
protected:
    /// Opens the screen in each offered language in turn.
    void inEveryLanguage(const std::string& screen, const std::function<void(const std::string&)>& check)
    {
        kestrune::inEveryLanguage(game, screen, check);
    }

    Driver game{{.size = GetParam(), .emptyScene = true}};
};

} // namespace kestrune
