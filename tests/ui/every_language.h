#pragma once

#include "game/ui/multi_language_manager.h"
#include "tools/drive/screens.h"

#include <gtest/gtest.h>

namespace kestrune {

/// Opens the screen in each offered language in turn, hands the language's name to the check, and closes it again.
inline void inEveryLanguage(Driver& game, const std::string& screen,
                            const std::function<void(const std::string&)>& check)
{
    MultiLanguageManager& languages = *MultiLanguageManager::getInstance();
    ASSERT_GE(languages.getSupportLanguageCount(), 15);
    for (const auto& offer : languages.getDisplayNameList()) {
        languages.changeLanguage(offer.type);
        ASSERT_EQ(openScreen(game, screen), "") << screen;
        game.wait(1);
        check(languages.getCurLanguageString());
        if (Node* page = game.find(screen)) page->removeFromParent();
        game.frame();
    }
}

} // namespace kestrune
