/*
 * Checks how text is measured, laid out, painted and kept. Labels are measured without being
 * drawn, or added to the scene and judged by the ink in a shot. Other tests work on the layers
 * below: a TextBlock stands for a text in a style and yields pictures for a scale and a fill
 * colour, a TextPainter fills an image from a Pango layout, and TextPictures holds finished
 * pictures up to a number of pixels. That shared store outlives single labels, so tests compare
 * its count with one taken earlier and not with a fixed number.
 */
#include "engine/graphics/texture.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "engine/text/text_block.h"
#include "engine/text/text_painter.h"
#include "engine/text/text_pictures.h"
#include "engine/text/utf8.h"
#include "tests/engine/drawing/canvas.h"

#include <future>
#include <limits>

namespace kestrune {
namespace {

using Text = Canvas;

constexpr Vec2 middle{50, 50};
constexpr const char* monospaced = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// The label joins no scene and is not drawn, so its width has to come from the layout alone.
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
    // A width 10 short of the text forces a second line. The height of 0 sets no limit, so the
    // label grows to about twice the line's height.
    label->setDimensions({line.width - 10, 0});
    EXPECT_EQ(label->getWidth(), line.width - 10);
    EXPECT_NEAR(label->getHeight(), 2 * line.height, 2);
    label->setDimensions({});
    label->setText("");
    EXPECT_EQ(label->getContentSize(), Size());
}

TEST_F(Text, AFontFileIsUsedAndABadOneFallsBack)
{
    // Measured before the system font is changed further down, since it is the width that failed
    // fonts are compared with.
    const float fallback = widthOf("iiii");
    // In a font of fixed pitch "iiii" is as wide as "WWWW". That they agree shows that the file's
    // glyphs were really used.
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
        // Pango counts the characters for which it found no glyph in the chosen font or in those
        // it falls back on, so the machine needs fonts for these scripts.
        const TextLayout layout = makeLayout({});
        pango_layout_set_text(layout.get(), text, -1);
        EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.get()), 0) << text;
    }
    // 0xFF can begin no UTF-8 character and 0xC3 lacks its second byte. An H at size 30 in the
    // fixed pitch font is narrower than 30, so more than the H must have left ink.
    add<Label>(middle, "\xFFH\xC3", 30);
    EXPECT_GT(boxOf('W', shoot()).size.width, 30);
}

TEST_F(Text, ItIsAlignedInItsBox)
{
    auto* label = add<Label>(middle, "H", TextStyle{.dimensions = {100, 100}});
    // The box is as large as the design area, so the ink's centre moves to the edges of the shot:
    // y is about 84 at the top and 16 at the bottom.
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
        // An empty shot has no soft pixels either and would pass the count without this.
        EXPECT_NE(boxOf('W', image), Rect());
        const auto row = std::span(image.pixels).subspan(pixels * (pixels / 2), pixels);
        return std::ranges::count(row, '?', letterOf);
    };
    shoot();
    EXPECT_LE(softPixelsAcross(400), 2);
    // Two steps with a shot between them come before the count, so the first shot after the change
    // may still show the coarser picture.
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
    // The new style replaces the old one whole, so the bold set above is gone. The fill colour is
    // no part of the style and stays green.
    label->setStyle({.size = 60, .italic = true});
    EXPECT_GT(boxOf('G', shoot()).right(), plain.right() + 6);

    label->setStyle({.size = 60, .outline = {{255, 0, 0}, 3}, .shadow = {{0, 0, 255}, {20, -10}}});
    const Image image = shoot();
    // An outline of 3 adds 3 on either side. The shadow's offset follows the upward y axis, so -10
    // puts it below the letter.
    EXPECT_NEAR(boxOf('R', image).size.width, plain.size.width + 6, 1);
    EXPECT_LT((boxOf('B', image).centre() - boxOf('G', image).centre() - Vec2{20, -10}).length(), 1);
    label->setColour(colours::white);
    EXPECT_EQ(boxOf('W', shoot()), boxOf('G', image));
}

TEST_F(Text, OutlinesTracedOnTheMainThreadFillAlikeOnOthersAtOnce)
{
    const TextStyle styles[] = {
        {.size = 40},
        {.size = 40, .bold = true, .italic = true},
        {.size = 40, .outline = {{255, 0, 0}, 3}},
        {.size = 40, .shadow = {{0, 0, 255}, {4, -4}, 3, 200}},
    };
    for (const TextStyle& style : styles) {
        TextLayout layout = makeLayout(style);
        pango_layout_set_text(layout.get(), "Tap the tiles as they reach the line!", -1);
        // At 1.5 pixels a point a line of 500 points takes at most 750 pixels, which fits the
        // image's width of 800.
        pango_layout_set_width(layout.get(), pango_units_from_double(500 / layoutScale(style)));
        PangoRectangle lines;
        pango_layout_get_extents(layout.get(), nullptr, &lines);
        const float width = pointsOf(lines.width, style) * 1.5f;
        // The layout's ownership passes from the unique pointer to a shared one here, so
        // everything asked of the layout itself comes before this.
        const TextPainter painter{std::shared_ptr<PangoLayout>(layout.release(), GObjectRelease{}),
                                  style,
                                  {0, 255, 0},
                                  {800, 160},
                                  1.5,
                                  {8, 60}};
        // Tracing happens once, on this thread. The result is copied into each task and filled
        // there without tracing again.
        const TracedText traced = painter.trace();
        std::vector<std::future<Image>> others;
        // The launch policy forces real threads, and they start before this thread paints its own
        // image, so the fills may overlap in time.
        for (int thread = 0; thread < 4; ++thread)
            others.push_back(std::async(std::launch::async, traced));
        const Image here = painter();
        EXPECT_GT(boxOf('G', here).size.width, 0.8f * width); // every run of glyphs, each script's own
        for (std::future<Image>& other : others)
            EXPECT_EQ(other.get().pixels, here.pixels);
    }
}

TEST_F(Text, APictureKeptFromALabelThatHasGoneIsTheSamePixelsAndFoundOnlyByAllThatMadeIt)
{
    const TextStyle style{.size = 30, .outline = {{255, 0, 0}, 2}, .shadow = {{0, 0, 255}, {3, -3}, 2, 200}};
    const Colour fill{0, 255, 0};
    const auto addLabel = [&] { add<Label>(middle, "Kept", style)->setColour(fill); };
    addLabel();
    const Image painted = shoot(); // by a worker
    // The label has gone before the same text is asked for again, so the picture can only come
    // from the store.
    runningScene()->removeAllChildren();
    // Holding this pointer to the end keeps its address from being reused, which lets the
    // comparisons below tell one picture from another.
    const std::shared_ptr<const TextPicture> kept = TextBlock::get("Kept", style)->getPicture(1, fill);

    const std::size_t count = TextPictures::shared().getCount();
    addLabel();
    EXPECT_EQ(shoot().pixels, painted.pixels);
    EXPECT_EQ(TextPictures::shared().getCount(), count) << "the same picture, found again";
    mRenderer = std::make_unique<Renderer>(); // a new device paints it again, on this thread
    EXPECT_EQ(shoot().pixels, painted.pixels);

    using Change = void (*)(TextStyle&);
    const Change changes[] = {
        [](TextStyle& s) { s.font = monospaced; },       [](TextStyle& s) { s.size = 31; },
        [](TextStyle& s) { s.dimensions = {90, 0}; },    [](TextStyle& s) { s.hAlign = HAlign::Right; },
        [](TextStyle& s) { s.vAlign = VAlign::Bottom; }, [](TextStyle& s) { s.bold = true; },
        [](TextStyle& s) { s.italic = true; },           [](TextStyle& s) { s.outline.colour = colours::white; },
        [](TextStyle& s) { s.outline.width = 3; },       [](TextStyle& s) { s.shadow.colour = colours::white; },
        [](TextStyle& s) { s.shadow.offset = {3, 3}; },  [](TextStyle& s) { s.shadow.blur = 1; },
        [](TextStyle& s) { s.shadow.opacity = 100; },    [](TextStyle& s) { s.language = "ja"; },
    };
    // Each change touches one field of the style. If a field were left out when pictures are
    // looked up, its round would find the first picture again.
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        TextStyle other = style;
        changes[change](other);
        EXPECT_NE(TextBlock::get("Kept", other)->getPicture(1, fill), kept) << change;
    }
    EXPECT_NE(TextBlock::get("Kept!", style)->getPicture(1, fill), kept);
    EXPECT_NE(TextBlock::get("Kept", style)->getPicture(2, fill), kept);
    EXPECT_NE(TextBlock::get("Kept", style)->getPicture(1, colours::white), kept);
    // After all those other pictures, the unchanged text, style, scale and colour still lead to
    // the first one.
    EXPECT_EQ(TextBlock::get("Kept", style)->getPicture(1, fill), kept);
}

TEST_F(Text, ALabelShownAnewIsKeptOnlyOnceDrawnAndAnUnwantedPictureGoesAtOnce)
{
    director().setFrameSize({side, side});
    const TextStyle style{.size = 30, .shadow = {{0, 0, 255}, {3, -3}}};
    const std::size_t count = TextPictures::shared().getCount();
    auto* label = add<Label>(middle, "Soon", style);
    director().step(0);
    // The picture for "Soon" is begun but not drawn when the text changes. The count must stay as
    // it was, and rise by one after the shot.
    label->setText("Later"); // after its picture was begun
    director().step(0);
    EXPECT_EQ(TextPictures::shared().getCount(), count);
    const Image image = shoot();
    EXPECT_GT(boxOf('W', image).size.width, 20);
    EXPECT_EQ(TextPictures::shared().getCount(), count + 1) << "the one shown, and not the one no longer wanted";
    director().setFrameSize({});

    // Nothing else holds a picture begun for a label, so one that is not wanted after all goes at once.
    std::weak_ptr<const TextPicture> unwanted = TextBlock::get("Unwanted", style)->preparePicture(1, colours::white);
    EXPECT_TRUE(unwanted.expired());
}

TEST_F(Text, AnyTextSizeBoxOrEffectIsDrawnWithinTheBoundOfOnePicture)
{
    const std::string endless(100'000, 'W');
    const float nan = std::numeric_limits<float>::quiet_NaN(), infinite = std::numeric_limits<float>::infinity();
    const TextStyle styles[] = {
        {.size = 32},
        {.size = 32, .dimensions = {550, 0}, .hAlign = HAlign::Centre},
        {.size = 100, .dimensions = {4500, 0}}, // a square page, larger than a picture may be at any fineness
        {.size = 1e6f},
        {.size = nan, .dimensions = {nan, -5}},
        {.size = 24, .dimensions = {1e9f, 1e9f}},
        {.size = 24, .italic = true, .outline = {colours::black, 1e9f}},
        {.size = 24, .shadow = {colours::black, {nan, 1e30f}, infinite, 9999}},
    };
    director().setFrameSize({side, side});
    for (const TextStyle& style : styles) {
        const Size pixels = TextBlock::get(endless, style)->getPicture(3, colours::white)->frame.texture->getSize();
        // This also catches a size of NaN, since no comparison with NaN is true.
        EXPECT_GT(pixels.width * pixels.height, 0);
        // The one percent leaves room for rounding width and height to whole pixels.
        EXPECT_LE(pixels.width * pixels.height, TextBlock::mostPixels * 1.01f) << style.size;
        add<Label>(middle, endless, style)->setScale(3);
    }
    shoot(); // paints them all
    director().setFrameSize({});

    // Past its bound a text is cut, and ends in an ellipsis.
    const std::string kept(TextBlock::longestText - 1, 'W');
    // The ellipsis counts towards the bound: one character fewer than the limit, plus the
    // ellipsis, measures the same as the endless text.
    EXPECT_EQ(make<Label>(endless, 20)->getContentSize(), make<Label>(kept + "\u2026", 20)->getContentSize());
}

TEST_F(Text, AnEffectWiderThanAFifthOfTheLettersIsTakenAtThatAndAPictureIsAtMostSixteenPixelsAPoint)
{
    const auto pictureOf = [](TextStyle style, float scale = 1) {
        return TextBlock::get("Tap", style)->getPicture(scale, colours::white);
    };
    // At size 30 a fifth is 6, the most that outline and blur may have. The shadow's offset may go
    // as far as the size itself, 30 each way.
    const TextStyle widest{.size = 30, .outline = {colours::black, 6}, .shadow = {colours::black, {30, -30}, 6}};
    const TextStyle beyond{
        .size = 30, .outline = {colours::black, 1e9f}, .shadow = {colours::black, {1e9f, -1e9f}, 1e9f}};
    EXPECT_EQ(pictureOf(beyond)->box, pictureOf(widest)->box);
    const auto huge = pictureOf({.size = 30}, 1e6f);
    // The picture is 16 pixels a point at most, whatever the scale asked for; the 1 allows for
    // rounding up.
    EXPECT_LE(huge->frame.texture->getSize().width, 16 * huge->box.size.width + 1);
}

TEST(Utf8, AShortenedTextKeepsWholeCharactersAndRoomForItsEnding)
{
    // The limit counts characters, not bytes: two accented letters take four bytes and still fit a
    // limit of 2. The ending takes one of the places, so "abcd" cut to 3 keeps two letters.
    const std::tuple<std::string_view, std::size_t, std::string_view> cases[] = {
        {"", 0, ""},
        {"abc", 3, "abc"},
        {"abcd", 3, "ab\u2026"},
        {"\u00e9\u00e9\u00e9", 2, "\u00e9\u2026"},
        {"\u00e9\u00e9", 2, "\u00e9\u00e9"},
    };
    for (const auto& [text, most, shown] : cases)
        EXPECT_EQ(utf8::shortened(text, most), shown) << text << " " << most;
}

TEST(TextPictures, KeepTheLatestUsedWithinTheirBound)
{
    TextPictures kept(25'000);
    const auto picture = [](float side) {
        // The image is empty, so the store's count must come from the size the texture was given.
        auto texture = std::make_shared<Texture>(Size{side, side}, [] { return Image{}; });
        return std::make_shared<const TextPicture>(TextPicture{.frame = {texture}});
    };
    kept.keep("a", picture(100));
    kept.keep("b", picture(100));
    // Two pictures of 10,000 pixels fit the bound of 25,000, a third does not. Finding "a" also
    // marks it as used, which leaves "b" as the one to drop.
    EXPECT_TRUE(kept.find("a"));
    kept.keep("c", picture(100));
    EXPECT_FALSE(kept.find("b")) << "the least lately used";
    EXPECT_TRUE(kept.find("a") && kept.find("c"));
    // 200 x 200 is 40,000, more than the whole bound. It is turned away without pushing out what
    // is already there.
    kept.keep("larger than all", picture(200));
    EXPECT_FALSE(kept.find("larger than all"));
    EXPECT_EQ(kept.getCount(), 2u);
    // The new "a" takes the place of the old one. Its 22,500 pixels and the 10,000 of "c" would
    // pass 25,000, so "c" goes.
    kept.keep("a", picture(150));
    EXPECT_EQ(kept.getCount(), 1u);
    EXPECT_EQ(kept.getPixels(), 22'500);
}

TEST_F(Text, BitmapFontsAndDigitStripsPlaceTheirGlyphs)
{
    writePicture("fonts/combo.png", {"RG"});
    writeFile(
        "fonts/combo.fnt",
        R"({"texture": "combo.png", "lineHeight": 10, "glyphs": {"X": [0, 0, 10, 10, 20], "1": [10, 0, 10, 10, 10]}})");
    // "X" advances by 20 and "1" by 10, while "?" has no glyph and takes no room: 30 in all.
    EXPECT_EQ(add<BitmapLabel>({50, 80}, "X?1", "fonts/combo.fnt")->getContentSize(), Size(30, 10));
    writePicture("digits.png", {"RGWWWWWWWB"});
    // The strip holds the digits 0 to 9 in equal cells, so 1 is green, 9 is blue and 0 is red.
    add<BitmapLabel>({50, 20}, "0", DigitStrip{"digits.png"})->setText("190");
    // The upper label begins at x = 35. The red glyph is 10 wide in the middle of its advance of
    // 20, so 37 is still empty and 45 is red.
    EXPECT_EQ(coloursAt({{37, 80}, {45, 80}, {60, 80}, {40, 20}, {50, 20}, {60, 20}}), ".RGGBR");

    writeFile("bad.fnt", R"({"glyphs": )");
    EXPECT_EQ(add<BitmapLabel>(middle, "X1", "bad.fnt")->getContentSize(), Size());
    EXPECT_THAT(mLog, testing::HasSubstr("bad.fnt"));
}

} // namespace
} // namespace kestrune
