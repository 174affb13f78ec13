/*
 * Builds small scenes, draws them and checks the pixels, the renderer's counters or the log. A
 * test writes its pictures as rows of colour letters, adds nodes to the running scene, takes a
 * shot and reads it back as letters at chosen points or as the box that one colour fills. The
 * design area is 100 by 100 with y running upwards, and in a shot of the default size one unit is
 * one pixel. Draw calls and filled pixels describe the latest shot, so they are read straight
 * after it. Nodes stay in the scene and show in later shots until a test removes them.
 */
#include "engine/core/director.h"
#include "engine/graphics/box_clip.h"
#include "engine/graphics/clipping_node.h"
#include "engine/graphics/colour_layer.h"
#include "engine/graphics/line.h"
#include "engine/graphics/nine_slice.h"
#include "engine/graphics/progress_timer.h"
#include "engine/graphics/texture.h"
#include "engine/io/files.h"
#include "tests/engine/drawing/canvas.h"

#include <stb_image_write.h>

#include <array>
#include <cstdint>
#include <functional>

namespace kestrune {
namespace {

using Drawing = Canvas;
using testing::HasSubstr;

// The centre of the design area: a sprite of 20 by 20 placed here covers 40 to 60 on both axes.
constexpr Vec2 middle{50, 50};
constexpr Colour red{255, 0, 0};
constexpr Colour green{0, 255, 0};

TEST_F(Drawing, ASpriteStandsUprightFlipsTurnsAndStretches)
{
    writePicture("a.png", {"RG", "B "});
    auto* sprite = add<Sprite>(middle, "a.png");
    // The order is upper left, upper right, lower left, lower right. A letter of the picture is a
    // cell of 10 by 10 pixels unless a size is given, and a clear cell over an empty scene reads
    // as a dot.
    const auto quarters = [&] { return coloursAt({{45, 55}, {55, 55}, {45, 45}, {55, 45}}); };
    EXPECT_EQ(quarters(), "RGB.");
    sprite->setFlippedX(true);
    EXPECT_EQ(quarters(), "GR.B");
    sprite->setFlippedY(true);
    EXPECT_EQ(quarters(), ".BGR");
    // Both flips stay in force, so ".B" over "GR" is what turns. A clockwise quarter turn lifts G
    // to the upper left and takes B to the lower right.
    sprite->setRotation(90);
    EXPECT_EQ(quarters(), "G.RB");

    EXPECT_EQ(coloursAt({{20, 80}}), ".");
    // At 80 units the sprite reaches from 10 to 90 and so covers (20, 80), in the quarter that
    // shows G.
    sprite->setContentSize({80, 80});
    EXPECT_EQ(coloursAt({{20, 80}}), "G");
    // Setting a picture, even the same one, gives up the stretched size for the picture's own two
    // cells of 10 pixels each way.
    sprite->setPicture("a.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
}

TEST_F(Drawing, TintOpacityAndAddedLightMixWithWhatIsBehind)
{
    writePicture("white.png", {"W"});
    add<ColourLayer>({}, red);
    auto* sprite = add<Sprite>(middle, "white.png");
    sprite->setColour(green);
    // 51 of 255 is a fifth. White tinted green is (0, 255, 0), so over red the mix is 255 x 0.8 =
    // 204 of red and 255 x 0.2 = 51 of green.
    sprite->setOpacity(51);
    EXPECT_EQ(shoot().at(50, 50), (Pixel{204, 51, 0, 255}));
    // Added light does not dim what is behind: red stays at 255 and the fifth of green comes on
    // top.
    sprite->setBlend(Blend::Additive);
    EXPECT_EQ(shoot().at(50, 50), (Pixel{255, 51, 0, 255}));
}

TEST_F(Drawing, TheDesignAreaIsCentredInAWiderWindowAndNothingSpills)
{
    // The layer reaches past the design area on all four sides, so without clipping red would fill
    // the bands beside it too.
    add<ColourLayer>({-50, -50}, red, 255, Size{300, 300});
    add<Line>({10, 20}, Vec2{0, 0}, Vec2{0, 30}, green, 4);
    // The height sets the scale, 200 / 100 = 2. The area is then 200 pixels wide, and the 200 left
    // over are split into bands of 100.
    const Image image = shoot({400, 200});
    EXPECT_EQ(boxOf('R', image), (Rect{{100, 0}, {200, 200}}));
    // The line is 4 wide about x = 10, so 8 to 12 becomes 100 + 16 to 100 + 24. Its y of 20 to 50
    // becomes 40 to 100.
    EXPECT_EQ(boxOf('G', image), (Rect{{116, 40}, {8, 60}}));
    // Window points count y from the top: (120 - 100) / 2 = 10 and (200 - 160) / 2 = 20.
    EXPECT_EQ(mRenderer->getViewport().toDesign({120, 160}), Vec2(10, 20));
}

TEST_F(Drawing, AThousandSpritesOfOneSheetTakeOneDrawCall)
{
    writePicture("fx/sheet.png", {"RG"});
    // The sheet names its texture relative to its own folder, fx. The four numbers of a frame are
    // x, y, width and height in pixels.
    writeFile("fx/sheet.plist", R"({"texture": "sheet.png", "frames": {"r": [0, 0, 10, 10], "g": [10, 0, 10, 10]}})");
    ASSERT_TRUE(frames::addSheet("fx/sheet.plist"));
    // The blend changes from one sprite to the next, so a batch that ended at a change of blend
    // would need about a thousand calls.
    for (int i = 0; i < 999; ++i)
        add<Sprite>({20, 20}, "r")->setBlend(i % 2 ? Blend::Additive : Blend::Normal);
    add<Sprite>({80, 80}, "g");
    // One layer is fully clear and the next lies wholly above the design area. Neither may add a
    // draw call or split the batch.
    add<ColourLayer>({}, red, 0);
    add<ColourLayer>({0, 200}, red);

    EXPECT_EQ(coloursAt({{20, 20}, {80, 80}}), "RG");
    EXPECT_EQ(mRenderer->getDrawCalls(), 1);
    frames::removeSheet("fx/sheet.plist");
    EXPECT_FALSE(frames::has("r"));
}

TEST_F(Drawing, PicturesThatTakeTurnsApartShareTwoDrawCallsAndOverlappingOnesKeepTheirOrder)
{
    writePicture("r.png", {"R"});
    writePicture("g.png", {"G"});
    // The rows cover y 15 to 25 and 35 to 45 and do not touch, so drawing the eight sprites
    // grouped by picture looks the same as drawing them in turn.
    for (int i = 0; i < 4; ++i) {
        add<Sprite>({15 + 20.f * i, 20}, "r.png"); // a coin's glow, then its coin above it
        add<Sprite>({15 + 20.f * i, 40}, "g.png");
    }
    EXPECT_EQ(coloursAt({{15, 20}, {15, 40}, {75, 20}, {75, 40}}), "RGRG");
    EXPECT_EQ(mRenderer->getDrawCalls(), 2);
    add<Sprite>({15, 80}, "r.png");
    add<Sprite>({18, 80}, "g.png");
    add<Sprite>({21, 80}, "r.png"); // over the green one: it must come after it
    // The three cover x 10 to 20, 13 to 23 and 16 to 26. So 11 shows the first, 14 the green one
    // over it, and 22 the last one over the green.
    EXPECT_EQ(coloursAt({{11, 80}, {14, 80}, {22, 80}}), "RGR");
    EXPECT_EQ(mRenderer->getDrawCalls(), 3); // the first of the three joins the glows, the last cannot
}

TEST_F(Drawing, PicturesOutliveTheirRenderer)
{
    writePicture("a.png", {"R"});
    add<Sprite>(middle, "a.png");
    EXPECT_EQ(coloursAt({middle}), "R");
    // The sprite and its texture were made and first drawn under the old renderer. The new one
    // starts with nothing, so the picture has to reach it again.
    mRenderer = std::make_unique<Renderer>();
    EXPECT_EQ(coloursAt({middle}), "R");
}

TEST_F(Drawing, AnEndedSceneLetsGoOfThePicturesThatOnlyItShowed)
{
    writePicture("old.png", {"R"});
    writePicture("kept.png", {"G"});
    add<Sprite>(middle, "old.png");
    add<Sprite>(middle, "kept.png");
    EXPECT_EQ(coloursAt({middle}), "G");
    auto* next = make<Scene>();
    auto* kept = make<Sprite>("kept.png"); // built before the old scene ends, as scenes are
    kept->setPosition(middle);
    next->addChild(kept);
    director().replaceScene(next);
    // The new scene must already show after one step, while the old picture's release is checked
    // after a second.
    director().step(1.f / 60);
    EXPECT_EQ(coloursAt({middle}), "G");
    director().step(1.f / 60);
    EXPECT_FALSE(textures::isLoaded("old.png"));
    EXPECT_TRUE(textures::isLoaded("kept.png"));
    // The same name now holds another colour, so red here would mean that the old texture was
    // still in use.
    writePicture("old.png", {"B"}); // read afresh when it is shown again
    add<Sprite>(middle, "old.png");
    EXPECT_EQ(coloursAt({middle}), "B");
}

TEST_F(Drawing, ANineSliceKeepsItsCornersAndShrinksThemOnlyWhenTheyDoNotFit)
{
    writePicture("panel.png", {"RWW", "WGW", "WWB"});
    auto* panel = add<NineSlice>(middle, "panel.png");
    // The panel covers x 10 to 90 and y 20 to 80. With no insets set, the 30 pixel picture is cut
    // in thirds: corners stay 10 by 10 and the middle stretches to 60 by 40.
    panel->setContentSize({80, 60});
    EXPECT_EQ(boxOf('R', shoot()), (Rect{{10, 70}, {10, 10}}));
    EXPECT_EQ(boxOf('G', shoot()), (Rect{{20, 30}, {60, 40}}));
    // The stretched part is now the picture's pixels 2 to 4, counted from the top left. Red fills
    // the 2 before it, the stretched 80 - 2 - 26 = 52 and the 6 after it, 60 across; downwards it
    // is 2 + 32 + 6 = 40.
    panel->setCapInsets({{2, 2}, {2, 2}});
    EXPECT_EQ(boxOf('R', shoot()), (Rect{{10, 40}, {60, 40}}));
    panel->setCapInsets({});
    // Two corners of 10 do not fit in a width of 10, so each is halved to 5. The height of 60 has
    // room, so they stay 10 tall.
    panel->setContentSize({10, 60});
    EXPECT_EQ(boxOf('B', shoot()), (Rect{{50, 20}, {5, 10}}));
}

TEST_F(Drawing, ProgressShowsASectorOrAPartOfABar)
{
    writePicture("white.png", {"W"}, 80);
    auto* timer = add<ProgressTimer>(middle, "white.png");
    // Seen from the centre, clockwise from the top, the points lie at about 30, 118, 173, 240 and
    // 352 degrees.
    const auto clockwise = [&] { return coloursAt({{70, 85}, {88, 30}, {55, 12}, {15, 30}, {45, 85}}); };
    EXPECT_EQ(clockwise(), ".....");
    timer->runAction(act::progressTo(1, 80));
    director().step(0);
    // Half of the one second action brings 40 of the 80 percent, a sector of 144 degrees, which
    // holds the first two points. Reversed, the sector runs the other way from the top and holds
    // the last two.
    director().step(0.5f);
    EXPECT_EQ(clockwise(), "WW...");
    timer->setReversed(true);
    EXPECT_EQ(clockwise(), "...WW");
    // A value above 100 shows the whole picture and does not wrap round to a part of it.
    timer->setPercentage(250);
    EXPECT_EQ(clockwise(), "WWWWW");

    timer->setKind(ProgressTimer::Kind::Bar);
    // A quarter of the 80 pixel picture is 20, growing from the left edge until the midpoint and
    // change rate below make it grow downwards from the top.
    timer->setPercentage(25);
    EXPECT_EQ(boxOf('W', shoot()), (Rect{{10, 10}, {20, 80}}));
    timer->setMidpoint({0, 1});
    timer->setBarChangeRate({0, 1});
    EXPECT_EQ(boxOf('W', shoot()), (Rect{{10, 70}, {80, 20}}));
}

TEST_F(Drawing, StencilsNestInvertAndLeaveNothingBehind)
{
    writePicture("leftHalf.png", {"W ", "W "}, 50);
    auto* shape = make<Sprite>("leftHalf.png");
    shape->setPosition(middle);
    auto* outer = add<ClippingNode>({}, shape);
    // The outer stencil is the left half and the inner one the lower half. Green should show only
    // where both let it through, over the outer node's red.
    auto* inner = make<ClippingNode>(make<ColourLayer>(red, 255, Size{100, 50}));
    outer->addChild(make<ColourLayer>(red));
    outer->addChild(inner);
    inner->addChild(make<ColourLayer>(green));
    const auto quarters = [&] { return coloursAt({{25, 75}, {75, 75}, {25, 25}, {75, 25}}); };

    EXPECT_EQ(quarters(), "R.G.");
    inner->setInverted(true);
    EXPECT_EQ(quarters(), "G.R.");
    // Inverting the outer node swaps left for right for all it holds, while the inner node keeps
    // its own inversion: green above, red below.
    outer->setInverted(true);
    EXPECT_EQ(quarters(), ".G.R");

    // This sibling is drawn after the nested pair. Stencil values left over from them would spoil
    // its plain left half.
    auto* later = add<ClippingNode>({}, make<ColourLayer>(red, 255, Size{50, 100}));
    later->addChild(make<ColourLayer>(colours::white));
    EXPECT_EQ(quarters(), "WGWR");
    later->getStencil()->setOpacity(10);
    EXPECT_EQ(quarters(), ".G.R") << "a stencil fainter than the threshold shows nothing";
}

TEST_F(Drawing, WhatAnOpaquePictureOverTheWholeWindowHidesIsNotDrawn)
{
    writePicture("green.png", {"G"}, 100);
    writePicture("holed.png", {"GG", "G "}, 50);
    add<ColourLayer>({}, red);
    auto* cover = add<Sprite>(middle, "green.png");
    EXPECT_EQ(coloursAt({{10, 10}}), "G");
    // The red layer lies wholly behind the cover, so one draw and one screen's worth of filled
    // pixels are enough.
    EXPECT_EQ(mRenderer->getDrawCalls(), 1);
    EXPECT_DOUBLE_EQ(mRenderer->getFilledScreens(), 1);

    // Opaque is known: any doubt draws what is behind.
    const std::function<void()> doubts[] = {[&] { cover->setOpacity(254); }, [&] { cover->setBlend(Blend::Additive); },
                                            [&] { cover->setRotation(10); }, [&] { cover->setPicture("holed.png"); },
                                            [&] { cover->setScale(0.9f); }};
    // One doubt is raised at a time and then undone, so each must be enough by itself to bring the
    // ground back into the drawing.
    for (const auto& doubt : doubts) {
        doubt();
        shoot();
        EXPECT_GE(mRenderer->getDrawCalls(), 2) << "the red ground, whole or round what hides it, and the cover";
        cover->setOpacity(255);
        cover->setBlend(Blend::Normal);
        cover->setRotation(0);
        cover->setScale(1);
        cover->setPicture("green.png");
    }
}

TEST_F(Drawing, AStencilFillsOnlyWhereItsChildrenDraw)
{
    auto* clip = add<ClippingNode>({}, make<ColourLayer>(red, 255, Size{100, 100}));
    auto* child = make<ColourLayer>(green, 255, Size{10, 10});
    child->setPosition({20, 20});
    clip->addChild(child);
    for (const bool inverted : {false, true}) {
        clip->setInverted(inverted);
        // The inverted case needs a stencil that misses the child: a strip from x 0 to 10 leaves
        // the child at 20 to 30 showing, so both rounds expect the same picture.
        clip->getStencil()->setContentSize(inverted ? Size{10, 100} : Size{100, 100});
        EXPECT_EQ(coloursAt({{25, 25}, {60, 60}}), "G.") << inverted;
        // The stencil, the child and the stencil's removal, each about the child's 100 pixels.
        EXPECT_LT(mRenderer->getFilledPixels(), 4 * 12 * 12) << inverted;
    }
    child->setVisible(false);
    shoot();
    EXPECT_EQ(mRenderer->getDrawCalls(), 0) << "a stencil round nothing is not drawn";
}

TEST_F(Drawing, AStencilRoundChildrenApartFillsOnlyRoundEach)
{
    auto* clip = add<ClippingNode>({}, make<ColourLayer>(red, 255, Size{100, 100}));
    // The corners cover 5 to 15 and 85 to 95 on both axes. One box round the pair would be 90 by
    // 90, or 8,100 pixels, against a limit of 2 x 5 x 12 x 12 = 1,440.
    for (const Vec2 at : {Vec2{5, 5}, Vec2{85, 85}}) {
        auto* corner = make<ClippingNode>(make<ColourLayer>(red, 255, Size{10, 10})); // nested, as running lights are
        corner->setPosition(at);
        corner->addChild(make<ColourLayer>(green));
        clip->addChild(corner);
    }
    for (const bool inverted : {false, true}) {
        clip->setInverted(inverted);
        clip->getStencil()->setContentSize(inverted ? Size{10, 100} : Size{100, 100});
        // Inverted, the stencil is a strip from x 45 to 55, between the corners, so it hides
        // neither of them.
        clip->getStencil()->setPosition({inverted ? 45.f : 0.f, 0});
        EXPECT_EQ(coloursAt({{10, 10}, {90, 90}, {50, 50}, {10, 90}}), "GG..") << inverted;
        // About the corners' 100 pixels each, four or five times over, not the 90 x 90 between them.
        EXPECT_LT(mRenderer->getFilledPixels(), 2 * 5 * 12 * 12) << inverted;
    }
}

TEST_F(Drawing, ABoxClipShowsWhatARectangleStencilWouldAtEachQuarterTurnWithoutTheStencil)
{
    // The fractions put edges between pixels in a shot of 3 pixels a unit, so both kinds of clip
    // must round them alike at each turn.
    const std::pair<Vec2, float> cases[] = {
        {{40, 20}, 0}, {{40.3f, 20.6f}, -90}, {{70.2f, 60.1f}, 180}, {{10.7f, 90.4f}, 90}};
    for (const auto& [at, turn] : cases) {
        const auto drawnThrough = [&](Node* clip) {
            // The scene is emptied first, so a shot holds one clip and its counter measures that
            // clip alone.
            runningScene()->removeAllChildren();
            clip->setPosition(at);
            clip->setRotation(turn);
            clip->addChild(make<ColourLayer>(green));
            runningScene()->addChild(clip);
            const Image image = shoot({300, 300});
            return std::pair{image, mRenderer->getFilledPixelsWhole()};
        };
        const auto [byStencil, stencilFill] =
            drawnThrough(make<ClippingNode>(make<ColourLayer>(red, 255, Size{30, 10})));
        const auto [byBox, boxFill] = drawnThrough(make<BoxClip>(Size{30, 10}));
        EXPECT_TRUE(byBox.pixels == byStencil.pixels) << turn;
        // At 3 pixels a unit the area is 90 x 30 = 2,700 in either orientation. The tolerance of
        // 90 is one row along the longer side.
        EXPECT_NEAR(boxOf('G', byBox).size.width * boxOf('G', byBox).size.height, 30 * 10 * 9, 90) << turn;
        EXPECT_LT(boxFill, stencilFill / 2) << "no stencil raised and lowered: " << turn;
    }
}

TEST_F(Drawing, ADamagedPictureIsLoggedAndLeavesTheSpriteEmpty)
{
    writePicture("whole.png", {"RG", "BW"});
    const std::string png = *files::read("whole.png");
    const Image image = *loadImage("whole.png");
    std::string jpeg;
    // The writer may hand over its output in several pieces, so the callback appends them.
    stbi_write_jpg_to_func(
        [](void* to, void* data, int size) { static_cast<std::string*>(to)->append(static_cast<char*>(data), size); },
        &jpeg, image.width, image.height, 4, image.pixels.data(), 90);
    std::string huge = png;
    // A PNG's width is stored in bytes 16 to 19, highest first. This turns 20 pixels into more
    // than eight million, while the file stays as short as before.
    huge[17] = '\x7F';

    for (const auto& bytes : {std::string(), std::string("nonsense"), png.substr(0, png.size() / 2), huge,
                              jpeg.substr(0, jpeg.size() - 40)}) {
        // The log and the file start afresh in each round, so the message found must be about the
        // bytes just written.
        mLog.clear();
        writeFile("bad.png", bytes);
        const auto* sprite = add<Sprite>(middle, "bad.png");
        EXPECT_FALSE(sprite->hasPicture());
        EXPECT_EQ(sprite->getContentSize(), Size());
        EXPECT_THAT(mLog, HasSubstr("bad.png"));
    }
    // The name that has just failed five times now holds a whole picture, so a failure must not be
    // remembered. The bytes are JPEG despite the name, so the format has to be found from the
    // content.
    writeFile("bad.png", jpeg);
    EXPECT_TRUE(add<Sprite>(middle, "bad.png")->hasPicture()) << "a file that arrives later is picked up";
}

/// A PNG file's chunk: its length, type, data and checksum.
std::string pngChunk(std::string_view type, std::string_view data)
{
    std::string chunk;
    // The length counts the data alone, without type or checksum, highest byte first: 6 bytes give
    // 0, 0, 0, 6.
    for (const int shift : {24, 16, 8, 0})
        chunk += static_cast<char>(data.size() >> shift & 0xFF);
    const std::string body = std::string(type) + std::string(data);
    // The checksum is the CRC-32 that PNG uses. It covers type and data but not the length, starts
    // with all bits set and is inverted at the end.
    std::uint32_t sum = 0xFFFFFFFF;
    for (const char byte : body) {
        // Where char is signed, a byte such as 0xFF would widen to 32 set bits and disturb the
        // upper part of the sum.
        sum ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            sum = sum & 1 ? 0xEDB88320 ^ (sum >> 1) : sum >> 1;
    }
    sum ^= 0xFFFFFFFF;
    chunk += body;
    for (const int shift : {24, 16, 8, 0})
        chunk += static_cast<char>(sum >> shift & 0xFF);
    return chunk;
}

// Stored without alpha, a PNG picture may still key one colour as clear: there what is behind shows.
TEST_F(Drawing, APictureWhoseFileKeysAColourClearShowsWhatIsBehindThere)
{
    constexpr int side = 40;
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (const int value : x < side / 2 ? std::array{0, 255, 0} : std::array{0, 0, 255})
                rgb.push_back(static_cast<std::uint8_t>(value));
    std::string png;
    stbi_write_png_to_func(
        [](void* to, void* data, int size) { static_cast<std::string*>(to)->append(static_cast<char*>(data), size); },
        &png, side, side, 3, rgb.data(), 0);
    // 8 bytes of signature, then 4 of length, 4 of type, 13 of data and 4 of checksum. The key has
    // to stand before the image data, so it goes in here.
    constexpr std::size_t afterHeader = 33;                                      // the signature and the header chunk
    // The explicit count of 6 is needed, since a string built from the literal alone would end at
    // its first zero byte.
    png.insert(afterHeader, pngChunk("tRNS", std::string("\0\0\0\xFF\0\0", 6))); // green, in 16 bits a channel
    writeFile("keyed.png", png);

    add<ColourLayer>({}, red);
    // Stretched from 40 to 80, the picture covers 10 to 90: x = 20 falls in its green half and x =
    // 80 in its blue one.
    add<Sprite>(middle, "keyed.png")->setContentSize({80, 80});
    EXPECT_EQ(coloursAt({{20, 50}, {80, 50}}), "RB") << "the keyed half is clear";
}

TEST_F(Drawing, ADamagedSheetIsLoggedAndAddsNoFrame)
{
    writePicture("a.png", {"R"});
    // In turn: JSON that breaks off, JSON that is no object, a texture that does not exist, and a
    // frame far outside its texture. In the last, "ok" is valid by itself, yet it must not be
    // added either.
    for (const char* sheet : {R"({"texture": "a.png", "frames": {"ok": [0, 0, 5,)", "[1]",
                              R"({"texture": "none.png", "frames": {"ok": [0, 0, 5, 5]}})",
                              R"({"texture": "a.png", "frames": {"ok": [0, 0, 5, 5], "out": [8, 0, 1e300, 5]}})"}) {
        mLog.clear();
        writeFile("bad.plist", sheet);
        EXPECT_FALSE(frames::addSheet("bad.plist")) << sheet;
        EXPECT_FALSE(frames::has("ok"));
        EXPECT_NE(mLog, "");
    }
}

} // namespace
} // namespace kestrune
