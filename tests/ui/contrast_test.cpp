// Secondary words read at 4.5:1 or better against the brightest pixel that their letters stand on, in the drawn frame.

#include "engine/core/director.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "game/home/rows/song_select_item.h"
#include "game/ui/labels.h"
#include "game/ui/strings.h"
#include "tests/ui/every_language.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr double leastContrast = 4.5; // what small text needs to be read with ease

/// Of a red, green or blue value from 0 to 255, as light.
double linear(double value)
{
    const double share = value / 255;
    return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b)
{
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

/// Of words in a colour drawn at an opacity over an opaque ground.
double contrast(Colour words, int opacity, Pixel ground)
{
    const double share = opacity / 255.0;
    const auto over = [share](double top, double under) { return share * top + (1 - share) * under; };
    const double lit = luminance(over(words.r, ground.r), over(words.g, ground.g), over(words.b, ground.b));
    const double behind = luminance(ground.r, ground.g, ground.b);
    return (std::max(lit, behind) + 0.05) / (std::min(lit, behind) + 0.05);
}

struct Reading {
    double ratio = 0;
    Pixel worst; ///< the ground that gives it
};

/// Draws the frame with the labels and without them: where the two differ their letters stand, and the second frame
/// holds the ground under them. Measures each label's colour against each pixel of that ground in its box.
std::vector<Reading> measure(Driver& game, const std::vector<Label*>& labels)
{
    game.picture();
    const Image shown = game.pictureDrawnWhole(); // not only where the frame changed
    for (Label* label : labels)
        label->setVisible(false);
    game.picture();
    const Image ground = game.pictureDrawnWhole();
    for (Label* label : labels)
        label->setVisible(true);
    std::vector<Reading> readings(labels.size(), Reading{.ratio = 1e9});
    if (ground.pixels.empty() || ground.width != shown.width || ground.height != shown.height) return {};
    const auto differ = [](Pixel p, Pixel q) { return p.r != q.r || p.g != q.g || p.b != q.b; };
    const double scale = static_cast<double>(ground.width) / windowSize().width; // pixels a point
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The label's box and a little around it, for its shadow.
        constexpr float around = 4;
        const Label& label = *labels[i];
        const Rect box = label.getWorldBox();
        const int left = std::max(0, static_cast<int>((box.left() - around) * scale));
        const int right = std::min(ground.width, static_cast<int>((box.right() + around) * scale));
        const int top = std::max(0, static_cast<int>(ground.height - (box.top() + around) * scale));
        const int bottom = std::min(ground.height, static_cast<int>(ground.height - (box.bottom() - around) * scale));
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                if (!differ(shown.at(x, y), ground.at(x, y))) continue;
                const double ratio = contrast(label.getColour(), label.getDisplayedOpacity(), ground.at(x, y));
                if (ratio < readings[i].ratio) readings[i] = {ratio, ground.at(x, y)};
            }
    }
    return readings;
}

class Contrast : public testing::TestWithParam<Size> {
protected:
    /// Measures what `find` finds on the screen, in each offered language.
    void inLanguages(const std::string& screen, const std::function<std::vector<Label*>()>& find)
    {
        inEveryLanguage(game, screen, [&](const std::string& language) {
            const std::vector<Label*> words = find();
            EXPECT_FALSE(words.empty()) << screen << " in " << language;
            const std::vector<Reading> readings = measure(game, words);
            ASSERT_EQ(readings.size(), words.size()) << "nothing was drawn";
            for (std::size_t i = 0; i < words.size(); ++i)
                EXPECT_GE(readings[i].ratio, leastContrast)
                    << screen << " in " << language << ": \"" << words[i]->getText() << "\" on ("
                    << int{readings[i].worst.r} << ", " << int{readings[i].worst.g} << ", " << int{readings[i].worst.b}
                    << ")";
        });
    }

    std::vector<Label*> labels(const std::function<bool(const Label&)>& wanted) const
    {
        std::vector<Label*> found;
        for (Label* label : game.findAll<Label>())
            if (label->isShown() && !label->getText().empty() && wanted(*label)) found.push_back(label);
        return found;
    }

    Driver game{{.size = GetParam(), .emptyScene = true}};
};

// The sample page stands its rows on the home list's own backdrop and drift.
TEST_P(Contrast, TheRowsSecondaryLinesReadOnTheirCards)
{
    // Every line of a row under its title: a song's artist, and the lines of the device music row and the cards.
    constexpr float titleSize = 30;
    inLanguages("SongSelectItem", [&] {
        std::vector<Label*> lines;
        for (SongSelectItem* row : game.findAll<SongSelectItem>())
            for (Node* child : row->getChildByName("bg")->getChildren())
                if (auto* label = dynamic_cast<Label*>(child);
                    label && label->isShown() && !label->getText().empty() && label->getFontSize() < titleSize)
                    lines.push_back(label);
        return lines;
    });
}

TEST_P(Contrast, TheNoteRacesDescriptionReadsOnItsPanel)
{
    inLanguages("NoteRaceDialog",
                [&] { return labels([](const Label& label) { return label.getName() == "psLabel"; }); });
}

TEST_P(Contrast, TheBattlePassCountdownAndItsTitleReadOnTheirBanner)
{
    inLanguages("PassDialog", [&] {
        return labels([](const Label& label) {
            return label.getName() == "mTimeLabel" || label.getText() == getLocalString("bp_time") + ":";
        });
    });
}

TEST_P(Contrast, TheWinterPacksSongListReadsOnItsBackdrop)
{
    inLanguages("XmasPurchaseDialog", [&] {
        return labels([](const Label& label) {
            const auto* keyed = dynamic_cast<const MultiLangLabelTTF*>(&label);
            return keyed && keyed->getLocalStringKey().starts_with("Xmasgiftbag_songs_");
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Sizes, Contrast, testing::Values(Size{720, 1280}, Size{720, 1440}));

} // namespace
} // namespace kestrune
