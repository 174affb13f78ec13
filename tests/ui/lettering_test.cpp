#include "game/ui/lettering.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

TEST(Lettering, ARibbonsWordFillsTheMiddleOfItsBand)
{
    const struct {
        Size picture, inset;
        Vec2 at;
        float size, width;
    } cases[] = {{{330, 96}, {}, {165, 38.4f}, 43.8f, 210.6f},
                 {{340, 96}, {4, 6}, {170, 39.6f}, 38.3f, 223.2f},
                 {{440, 90}, {}, {220, 36}, 41.1f, 315}};
    for (const auto& ribbon : cases) {
        const Lettering word = ribbonLettering(ribbon.picture, ribbon.inset);
        EXPECT_NEAR(word.at.x, ribbon.at.x, 0.05f) << ribbon.picture.width;
        EXPECT_NEAR(word.at.y, ribbon.at.y, 0.05f) << ribbon.picture.width;
        EXPECT_NEAR(word.size, ribbon.size, 0.05f) << ribbon.picture.width;
        EXPECT_NEAR(word.width, ribbon.width, 0.05f) << ribbon.picture.width;
    }
}

TEST(Lettering, TheWordsOnPicturesAreInThePlayersLanguage)
{
    Driver game({.settings = {"language=de"}});
    const std::pair<const char*, std::vector<const char*>> screens[] = {
        {"DailyRewardDialog", {"Tagesbelohnung"}},
        {"TurntableDialog", {"Glücksrad"}},
        {"TurntableVideoDialog", {"Super-Glücksrad"}},
        {"StoreShoppingDialog", {"Gratis drehen!", "Gratis-Diamanten"}},
        {"GiveSkinDialog", {"Neuer Skin!"}},
        {"HomeRecommendSong", {"Neuer Song!"}},
        {"FirstOpenPages", {"Klassik", "EDM", "Rock", "Pop"}},
        {"HomeScene", {"Mondscheinsaal", "TOP"}},
    };
    for (const auto& [screen, words] : screens) {
        ASSERT_EQ(openScreen(game, screen), "");
        for (const char* word : words)
            EXPECT_TRUE(game.shows(word)) << screen << ": " << word;
    }
}

} // namespace
} // namespace kestrune
