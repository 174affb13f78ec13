// Words that must stay inside their pictures and clear of their neighbours, in every offered language.

#include "game/ui/multi_language_manager.h"
#include "game/ui/prompts.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

bool inside(const Rect& inner, const Rect& outer, float margin = 0)
{
    return inner.left() >= outer.left() + margin && inner.right() <= outer.right() - margin &&
           inner.bottom() >= outer.bottom() + margin && inner.top() <= outer.top() - margin;
}

std::string describe(const Rect& box)
{
    return fmt::format("({}, {}) {} x {}", box.origin.x, box.origin.y, box.size.width, box.size.height);
}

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

TEST_P(Fit, TheSignInsDaySevenCaptionAndHintKeepClearOfTheirNeighbours)
{
    inEveryLanguage("DailySignDialog", [&](const std::string& language) {
        Node* card = game.find("dailyReward/sign/jl_ddi.png");
        Node* chest = game.find("dailyReward/sign/jl_ch.png");
        Node* hint = game.find("mBoxLabel");
        Node* button = game.find("mRewardBtn");
        ASSERT_TRUE(card && chest && hint && button) << language;
        Node* caption = nullptr;
        for (Node* child : card->getChildren())
            if (!textOf(*child).empty() && child->getWorldBox().bottom() < chest->getWorldBox().top() - 100)
                caption = child;
        ASSERT_TRUE(caption) << language;
        constexpr float rim = 3;
        EXPECT_TRUE(inside(caption->getWorldBox(), card->getWorldBox(), rim))
            << language << ": " << describe(caption->getWorldBox()) << " in " << describe(card->getWorldBox());
        EXPECT_FALSE(caption->getWorldBox().intersects(chest->getWorldBox()))
            << language << ": " << describe(caption->getWorldBox()) << " on " << describe(chest->getWorldBox());
        EXPECT_FALSE(hint->getWorldBox().intersects(button->getWorldBox())) << language;
        EXPECT_FALSE(hint->getWorldBox().intersects(card->getWorldBox())) << language;
        EXPECT_LT(hint->getWorldBox().size.height, 60) << language << ": the hint wraps";
    });
}

TEST_P(Fit, TheSharePagesWordsStayOnTheScreen)
{
    const Rect screen{{}, Size{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}};
    inEveryLanguage("ShareDialog", [&](const std::string& language) {
        constexpr float margin = 10;
        for (Node* node : game.findAll()) {
            if (textOf(*node).empty() || !node->isShown()) continue;
            EXPECT_TRUE(inside(node->getWorldBox(), screen, margin))
                << language << ": \"" << textOf(*node) << "\" at " << describe(node->getWorldBox());
        }
    });
}

TEST_P(Fit, EveryToastsWordsStayOnItsPanel)
{
    MultiLanguageManager& languages = *MultiLanguageManager::getInstance();
    for (const auto& offer : languages.getDisplayNameList()) {
        languages.changeLanguage(offer.type);
        for (int code = 1; code <= static_cast<int>(Toast::SavingAgain); ++code) {
            addToast(*runningScene(), static_cast<Toast>(code));
            game.wait(0.5); // popped in
            Node* toast = game.find("promptDialog");
            ASSERT_TRUE(toast && !toast->getChildren().empty()) << code;
            Node* panel = toast->getChildren().front();
            for (Node* words : game.findAll()) {
                if (textOf(*words).empty()) continue;
                EXPECT_TRUE(inside(words->getWorldBox(), panel->getWorldBox()))
                    << languages.getCurLanguageString() << ", toast " << code << ": " << describe(words->getWorldBox())
                    << " on " << describe(panel->getWorldBox());
            }
            toast->removeFromParent();
            game.frame();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Fit, testing::Values(Size{720, 1280}, Size{720, 1440}));

} // namespace
} // namespace kestrune
