// What the checks of words that must fit their screens share.
#pragma once

#include "game/ui/multi_language_manager.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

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
        MultiLanguageManager& languages = *MultiLanguageManager::getInstance();
        ASSERT_GE(languages.getSupportLanguageCount(), 15);
        for (const auto& offer : languages.getDisplayNameList()) {
            languages.changeLanguage(offer.type);
            ASSERT_EQ(openScreen(game, screen), "");
            game.wait(1);
            check(languages.getCurLanguageString());
            if (Node* page = game.find(screen)) page->removeFromParent();
            game.frame();
        }
    }

    Driver game{{.size = GetParam(), .emptyScene = true}};
};

} // namespace kestrune
