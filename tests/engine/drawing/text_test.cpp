#include "engine/text/bitmap_label.h"
#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "tests/engine/drawing/canvas.h"

namespace kestrune {
namespace {

using Text = Canvas;

constexpr Vec2 middle{50, 50};
constexpr const char* monospaced = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

float widthOf(const char* text, TextStyle style = {})
{
    return make<Label>(text, std::move(style))->getWidth();
}

TEST_F(Text, TheSizeFollowsTheTextAndTheStyleAtOnce)
{
    auto* label = make<Label>("one two", 20);
    const Size line = label->getContentSize();
    label->setFontSize(40);
    EXPECT_NEAR(label->getWidth(), 2 * line.width, 2);
    label->setFontSize(20);
    label->setDimensions({line.width - 10, 0});
    EXPECT_EQ(label->getWidth(), line.width - 10);
    EXPECT_NEAR(label->getHeight(), 2 * line.height, 2);
    label->setDimensions({});
    label->setText("");
    EXPECT_EQ(label->getContentSize(), Size());
}

TEST_F(Text, AFontFileIsUsedAndABadOneFallsBack)
{
    const float fallback = widthOf("iiii");
    EXPECT_EQ(widthOf("iiii", {.font = monospaced}), widthOf("WWWW", {.font = monospaced}));
    writeFile("bad.ttf", "nonsense");
    EXPECT_EQ(widthOf("iiii", {.font = "bad.ttf"}), fallback);
    EXPECT_EQ(widthOf("iiii", {.font = "none.ttf"}), fallback);
    EXPECT_THAT(mLog, AllOf(testing::HasSubstr("bad.ttf"), testing::HasSubstr("none.ttf")));
    setSystemFont(monospaced);
    EXPECT_EQ(widthOf("iiii"), widthOf("WWWW"));
}

TEST_F(Text, EveryScriptHasGlyphsAndBadBytesStillDraw)
{
    setSystemFont(monospaced);
    for (const char* text :
         {"Tiếng Việt", "Русский", "中文", "日本語かな", "한국어", "العربية", "עברית", "ไทย", "हिन्दी"}) {
        const TextLayout layout = makeLayout({});
        pango_layout_set_text(layout.get(), text, -1);
        EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.get()), 0) << text;
    }
    add<Label>(middle, "\xFFH\xC3", 30);
    EXPECT_GT(boxOf('W', shoot()).size.width, 30);
}

TEST_F(Text, ItIsAlignedInItsBox)
{
    auto* label = add<Label>(middle, "H", TextStyle{.dimensions = {100, 100}});
    const auto place = [&](HAlign horizontal, VAlign vertical) {
        label->setAlignment(horizontal, vertical);
        return boxOf('W', shoot()).centre();
    };
    EXPECT_LT((place(HAlign::Left, VAlign::Top) - Vec2{9, 84}).length(), 3);
    EXPECT_LT((place(HAlign::Centre, VAlign::Centre) - middle).length(), 3);
    EXPECT_LT((place(HAlign::Right, VAlign::Bottom) - Vec2{91, 16}).length(), 3);
}

TEST_F(Text, ItStaysSharpInALargeWindowAndWhenScaled)
{
    auto* label = add<Label>(middle, "I", 20);
    const auto softPixelsAcross = [&](int pixels) {
        const Image image = shoot({pixels, pixels});
        EXPECT_NE(boxOf('W', image), Rect());
        const auto row = std::span(image.pixels).subspan(pixels * (pixels / 2), pixels);
        return std::ranges::count(row, '?', letterOf);
    };
    shoot();
    EXPECT_LE(softPixelsAcross(400), 2);
    label->setScale(3);
    director().step(0);
    shoot({400, 400});
    director().step(0);
    EXPECT_LE(softPixelsAcross(400), 2);
}

TEST_F(Text, WeightSlantOutlineAndShadowShow)
{
    auto* label = add<Label>(middle, "l", 60);
    label->setColour({0, 255, 0});
    const Rect plain = boxOf('G', shoot());
    label->setBold();
    EXPECT_GT(boxOf('G', shoot()).size.width, plain.size.width);
    label->setStyle({.size = 60, .italic = true});
    EXPECT_GT(boxOf('G', shoot()).right(), plain.right() + 6);

    label->setStyle({.size = 60, .outline = {{255, 0, 0}, 3}, .shadow = {{0, 0, 255}, {20, -10}}});
    const Image image = shoot();
    EXPECT_NEAR(boxOf('R', image).size.width, plain.size.width + 6, 1);
    EXPECT_LT((boxOf('B', image).centre() - boxOf('G', image).centre() - Vec2{20, -10}).length(), 1);
    label->setColour(colours::white);
    EXPECT_EQ(boxOf('W', shoot()), boxOf('G', image));
}

TEST_F(Text, BitmapFontsAndDigitStripsPlaceTheirGlyphs)
{
    writePicture("fonts/combo.png", {"RG"});
    writeFile(
        "fonts/combo.fnt",
        R"({"texture": "combo.png", "lineHeight": 10, "glyphs": {"X": [0, 0, 10, 10, 20], "1": [10, 0, 10, 10, 10]}})");
    EXPECT_EQ(add<BitmapLabel>({50, 80}, "X?1", "fonts/combo.fnt")->getContentSize(), Size(30, 10));
    writePicture("digits.png", {"RGWWWWWWWB"});
    add<BitmapLabel>({50, 20}, "0", DigitStrip{"digits.png"})->setText("190");
    EXPECT_EQ(coloursAt({{37, 80}, {45, 80}, {60, 80}, {40, 20}, {50, 20}, {60, 20}}), ".RGGBR");

    writeFile("bad.fnt", R"({"glyphs": )");
    EXPECT_EQ(add<BitmapLabel>(middle, "X1", "bad.fnt")->getContentSize(), Size());
    EXPECT_THAT(mLog, testing::HasSubstr("bad.fnt"));
}

} // namespace
} // namespace kestrune
