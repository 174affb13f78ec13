#include "engine/graphics/clipping_node.h"
#include "engine/graphics/colour_layer.h"
#include "engine/graphics/damage.h"
#include "engine/graphics/gl_device.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/widgets/scroll_view.h"
#include "tests/engine/drawing/canvas.h"

#include <GLES3/gl3.h>

#include <functional>
#include <optional>
#include <span>

namespace kestrune {
namespace {

constexpr Size frame{250, 250}; // two and a half pixels a point, so that edges fall inside pixels

Texture::Source plain(Pixel colour)
{
    return [colour] { return Image{4, 4, std::vector<Pixel>(16, colour)}; };
}

class Redrawing : public Canvas {
protected:
    /// A picture far larger than the window, as a backdrop stretched past its edges, so that it is drawn without
    /// blending: the ground.
    Sprite* addGround();

    /// Draws the frame where it changed, then the same scene whole from nothing, which must look the same.
    Image redrawn()
    {
        const Image changed = shoot(frame);
        mChangedFill = mRenderer->getFilledScreens();
        EXPECT_TRUE(changed.pixels == drawnWhole(frame).pixels)
            << "drawn where it changed, the frame is not as drawn whole";
        return changed;
    }

    /// A change to the scene, named for the trace, and what the test expects of the frame drawn after it.
    struct Change {
        const char* name;
        std::function<void()> make;
        bool expected = true;
    };
    /// Makes each change in turn and draws the frame again (`redrawn`), handing it to `check` with the frame before,
    /// the first after `last`. Answers the last frame drawn.
    Image redrawEach(Image last, std::span<const Change> changes,
                     const std::function<void(const Change&, const Image& now, const Image& before)>& check = {})
    {
        for (const Change& change : changes) {
            SCOPED_TRACE(change.name);
            change.make();
            Image image = redrawn();
            if (check) check(change, image, last);
            last = std::move(image);
        }
        return last;
    }

    double mChangedFill = 0;
};

TEST_F(Redrawing, OnlyWhatChangedIsDrawnAgainAndTheFrameIsAsIfDrawnWhole)
{
    add<ColourLayer>({}, Colour{20, 20, 60}, 200); // not opaque, so that what is under it counts
    auto* below = add<ColourLayer>({10, 10}, Colour{255, 0, 0}, 255, Size{30, 30});
    auto* above = add<ColourLayer>({25.3f, 24.9f}, Colour{0, 255, 0}, 160, Size{30, 30});
    const auto texture = std::make_shared<Texture>(Size{4, 4}, plain({0, 0, 255, 255}));
    add<Sprite>(Vec2{80, 80}, SpriteFrame{texture, {{}, {4, 4}}, "square"})->setContentSize({16, 16});
    auto* clipping = add<ClippingNode>({}, make<ColourLayer>(Colour{}, 255, Size{20, 20}));
    clipping->getStencil()->setPosition({60, 10});
    clipping->addChild(make<ColourLayer>(colours::white));
    auto* view = add<ScrollView>({8, 62}, Size{30, 30}, ScrollView::Direction::Vertical);
    view->getContainer().addChild(make<ColourLayer>(Colour{255, 255, 0}, 200, Size{50, 50}));
    const Image first = shoot(frame);

    const Change changes[] = {
        {"a box moved",
         [&] {
             below->setPosition({12.3f, 10.7f});
         }},
        {"a texture changed in place",
         [&] {
             texture->change(plain({0, 255, 255, 255}));
         }},
        {"two overlapping boxes swapped", [&] { below->setDepth(1); }},
        {"a stencil's shape changed",
         [&] {
             clipping->getStencil()->setContentSize({14.6f, 26});
         }},
        {"a clip changed",
         [&] {
             view->setContentSize({21.7f, 30});
         }},
        {"a box went", [&] { above->removeFromParent(); }},
    };
    const Image last = redrawEach(first, changes, [&](const Change&, const Image& now, const Image& before) {
        EXPECT_FALSE(now.pixels == before.pixels) << "nothing to see";
        EXPECT_GT(mChangedFill, 0);
        EXPECT_LT(mChangedFill, mRenderer->getFilledScreensWhole() / 2) << "drawn far beyond the change";
    });

    EXPECT_TRUE(redrawn().pixels == last.pixels);
    EXPECT_EQ(mChangedFill, 0) << "nothing changed, so nothing is drawn";
}

/// Opaque, in bands of colour, so that a picture stretched over many pixels mixes its texels.
Image bands(int shift)
{
    Image image{8, 8, {}};
    image.opaque = true;
    for (int i = 0; i < 64; ++i)
        image.pixels.push_back({static_cast<std::uint8_t>(30 * ((i + shift) % 8)), static_cast<std::uint8_t>(8 * i),
                                static_cast<std::uint8_t>(255 - 3 * i), 255});
    return image;
}

Sprite* Redrawing::addGround()
{
    const auto picture = std::make_shared<Texture>(bands(0), [] { return bands(0); });
    auto* ground = add<Sprite>(Vec2{50, 50}, SpriteFrame{picture, {{}, {8, 8}}, "bands"});
    ground->setContentSize({450, 450});
    return ground;
}

// Opaque pictures cut what they cover out of the frame, so that a large picture under them is drawn in other pieces
// as they move: the frame is compared as the scene drew it, before that, and is drawn again only where they went.
TEST_F(Redrawing, WhatCoversALargePictureIsDrawnAgainOnlyWhereItMoved)
{
    auto* ground = addGround();
    auto* cover = add<ColourLayer>({10, 10}, Colour{255, 0, 0}, 255, Size{40, 40}); // the ground is drawn round it
    auto* glass = add<ColourLayer>({55.5f, 20.2f}, Colour{0, 255, 0}, 120, Size{20, 20});
    const Image first = shoot(frame);

    // Each expected to be drawn again only where what moved was and is, or not.
    const Change changes[] = {
        {"a box moved over the ground",
         [&] {
             glass->setPosition({57.1f, 31.4f});
         },
         true},
        {"an opaque box moved over the ground",
         [&] {
             cover->setPosition({30.6f, 12.9f});
         },
         true},
        {"the ground moved",
         [&] {
             ground->setPosition({51.3f, 48.6f});
         },
         false},
        {"a box moved over the ground moved",
         [&] {
             glass->setPosition({20.3f, 60.8f});
         },
         true},
        {"the opaque box went", [&] { cover->removeFromParent(); }, true},
        {"the ground became another picture",
         [&] {
             ground->setFrame({std::make_shared<Texture>(bands(3), [] { return bands(3); }), {{}, {8, 8}}, "other"});
             ground->setContentSize({450, 450});
         },
         false},
        {"the ground went", [&] { ground->removeFromParent(); }, false},
    };
    redrawEach(first, changes, [&](const Change& change, const Image& now, const Image& before) {
        EXPECT_FALSE(now.pixels == before.pixels) << "nothing to see";
        if (change.expected) {
            EXPECT_LT(mChangedFill, 0.5) << "drawn far beyond what moved";
        }
    });
}

// A frame that changed nothing draws nothing, and the ground stays kept as it was drawn apart: the next frame, whose
// ground moved, draws its ground as it is now.
TEST_F(Redrawing, AGroundThatMovesAfterAFrameThatChangedNothingIsDrawnAsItIsNow)
{
    auto* ground = addGround();
    auto* glass = add<ColourLayer>({55.5f, 20.2f}, Colour{0, 255, 0}, 120, Size{20, 20});
    const Image first = shoot(frame);

    // Each expected to show a change, or not.
    const Change changes[] = {
        {"a box moved, the ground standing still",
         [&] {
             glass->setPosition({57.1f, 31.4f});
         },
         true},
        {"nothing changed", [] {}, false},
        {"the ground moved",
         [&] {
             ground->setPosition({51.3f, 48.6f});
         },
         true},
    };
    redrawEach(first, changes, [&](const Change& change, const Image& now, const Image& before) {
        EXPECT_EQ(now.pixels == before.pixels, !change.expected);
        if (!change.expected) {
            EXPECT_EQ(mChangedFill, 0) << "nothing changed, so nothing is drawn";
        }
    });
}

// What the device shows of a picture is the version of its pixels that it was given: a picture new to the device is
// not taken for a changed one in the frame after it, and one that changed while covered shows its new pixels.
TEST_F(Redrawing, APictureIsDrawnAgainWhereItsPixelsChangedAndOnlyThen)
{
    const auto texture = std::make_shared<Texture>(Size{4, 4}, plain({0, 0, 255, 255}));
    add<Sprite>(Vec2{30, 30}, SpriteFrame{texture, {{}, {4, 4}}, "square"})->setContentSize({16, 16});
    redrawn();
    const Image shown = redrawn();
    EXPECT_EQ(mChangedFill, 0) << "its first pixels drawn, nothing changed";

    texture->change(plain({0, 255, 0, 255}));
    EXPECT_FALSE(redrawn().pixels == shown.pixels);
    EXPECT_GT(mChangedFill, 0);

    auto* cover = add<ColourLayer>({20, 20}, Colour{255, 0, 0}, 255, Size{20, 20});
    redrawn();
    texture->change(plain({0, 255, 255, 255}));
    redrawn();
    texture->change(plain({255, 255, 0, 255}));
    redrawn();
    EXPECT_EQ(mChangedFill, 0) << "covered, it waits with its pixels, and nothing drawn changed";
    cover->removeFromParent();
    redrawn();
    EXPECT_EQ(coloursAt({{30, 30}}), "Y") << "the last pixels it was given";
}

// What changes under an opaque box that both frames draw after it cannot be seen: it is not drawn again. What changes
// where the box does not cover it in both frames, or over the box, is.
TEST_F(Redrawing, WhatChangesWhollyUnderAnOpaqueBoxDrawnAfterItIsNotDrawnAgain)
{
    add<ColourLayer>({}, Colour{20, 20, 60}, 200); // not opaque, so that what is under it counts
    auto* under = add<ColourLayer>({20, 20}, Colour{255, 0, 0}, 255, Size{8, 8});
    // Known to be opaque from its pixels.
    const auto opaque = std::make_shared<Texture>(plain({0, 0, 255, 255})(), plain({0, 0, 255, 255}));
    auto* cover = add<Sprite>(Vec2{35, 35}, SpriteFrame{opaque, {{}, {4, 4}}, "square"});
    cover->setContentSize({40, 40});
    add<ColourLayer>({60, 60}, Colour{0, 255, 0}, 120, Size{20, 20}); // translucent
    auto* over = add<ColourLayer>({30, 30}, Colour{255, 255, 0}, 255, Size{6, 6});
    const Image first = shoot(frame);

    // Each expected to be drawn again, or not.
    const Change changes[] = {
        {"a box moved under the cover",
         [&] {
             under->setPosition({23.4f, 26.1f});
         },
         false},
        {"its colour changed",
         [&] {
             under->setColour({0, 255, 255});
         },
         false},
        {"a box came under it",
         [&] {
             add<ColourLayer>({40, 20}, colours::white, 255, Size{5, 5})->setDepth(-1);
         },
         false},
        {"a box moved over it",
         [&] {
             over->setPosition({40.2f, 33.7f});
         },
         true},
        {"a box moved out from under it",
         [&] {
             under->setPosition({5.6f, 4.3f});
         },
         true},
        {"a box moved under a translucent one",
         [&] {
             under->setPosition({63, 64.5f});
         },
         true},
        {"a box moved under it as it moved",
         [&] {
             under->setPosition({30.2f, 31.7f});
             cover->setPosition({37.3f, 34.1f});
         },
         true},
    };
    redrawEach(first, changes, [&](const Change& change, const Image& now, const Image& before) {
        if (change.expected) {
            EXPECT_FALSE(now.pixels == before.pixels) << "nothing to see";
            EXPECT_GT(mChangedFill, 0);
        } else {
            EXPECT_TRUE(now.pixels == before.pixels);
            EXPECT_EQ(mChangedFill, 0) << "drawn again where nothing can be seen to change";
        }
    });
}

/// Translucent texels of many values which, mixed and faded, show how each pixel was rounded.
SpriteFrame speckledFrame()
{
    const auto speckled = [] {
        Image image{64, 64, {}};
        for (int i = 0; i < 64 * 64; ++i) {
            const auto alpha = static_cast<std::uint8_t>(40 + (i * 37) % 200);
            const auto part = [&](int by) { return static_cast<std::uint8_t>(alpha * ((i * by) % 97) / 97); };
            image.pixels.push_back({part(13), part(29), part(53), alpha});
        }
        return image;
    };
    return {std::make_shared<Texture>(speckled(), speckled), {{}, {64, 64}}, "speckled"};
}

// The kept frame has a stencil only while a frame draws one, and without it the rasteriser rounds some pixels a
// shade apart: a frame that begins or stops drawing one must still look as if drawn whole.
TEST_F(Redrawing, AFrameThatBeginsOrStopsDrawingAStencilLooksAsIfDrawnWhole)
{
    // Opaque, of many colours, turned: the way a ground is drawn shows in its pixels.
    const auto noise = [] {
        Image image{61, 59, {}};
        image.opaque = true;
        for (int i = 0; i < 61 * 59; ++i)
            image.pixels.push_back({static_cast<std::uint8_t>(i * 73 % 256), static_cast<std::uint8_t>(i * 151 % 256),
                                    static_cast<std::uint8_t>(i * 31 % 256), 255});
        return image;
    };
    auto* ground =
        add<Sprite>(Vec2{50, 50}, SpriteFrame{std::make_shared<Texture>(noise(), noise), {{}, {61, 59}}, "noise"});
    ground->setContentSize({451.3f, 447.9f});
    ground->setRotation(7.3f);
    auto* faint = add<Sprite>(Vec2{48.4f, 51.7f}, speckledFrame());
    faint->setContentSize({83.1f, 87.9f});
    faint->setOpacity(140);
    auto* glass = add<ColourLayer>({55.5f, 20.2f}, Colour{0, 255, 0}, 120, Size{20, 20});
    const Image first = shoot(frame);

    ClippingNode* clipping = nullptr;
    // Each expected to be drawn again only round what moved, or not: a frame that begins or stops drawing a stencil
    // is drawn whole.
    const Change changes[] = {
        {"a stencil came",
         [&] {
             clipping = add<ClippingNode>({}, make<ColourLayer>(Colour{}, 255, Size{20, 20}));
             clipping->addChild(make<ColourLayer>(colours::white, 200));
         },
         false},
        {"a box moved while it clips",
         [&] {
             glass->setPosition({57.1f, 31.4f});
         },
         true},
        {"the stencil went", [&] { clipping->removeFromParent(); }, false},
        {"a box moved with none",
         [&] {
             glass->setPosition({20.3f, 80.8f});
         },
         true},
    };
    redrawEach(first, changes, [&](const Change& change, const Image&, const Image&) {
        if (change.expected) {
            EXPECT_LT(mChangedFill, mRenderer->getFilledScreensWhole() / 2) << "drawn far beyond what moved";
        }
    });
}

// In another viewport the same quads, in design points, land on other pixels: the frame is drawn whole, though what
// each quad reaches of the frame's pixels changed only at its edges.
TEST_F(Redrawing, AFrameInAnotherViewportLooksAsIfDrawnWhole)
{
    addGround();
    add<ColourLayer>({55.5f, 20.2f}, Colour{0, 255, 0}, 120, Size{20, 20});
    const Image first = shoot(frame);

    const Change changes[] = {
        {"the design grew taller",
         [] {
             director().setDesignSize({side, 90});
         }},
        {"the design narrowed too",
         [] {
             director().setDesignSize({80, 90});
         }},
        {"the design as it was",
         [] {
             director().setDesignSize({side, side});
         }},
    };
    redrawEach(first, changes, [](const Change&, const Image& now, const Image& before) {
        EXPECT_FALSE(now.pixels == before.pixels) << "nothing to see";
    });
}

// A software rasteriser draws every quad of a large draw call that holds one reaching past the window another way, a
// shade apart here and there, and a box drawn again draws only the part of a batch that reaches it. A light drifting
// among many still ones of its batch, one of them off the window's edge, as at home and under the pop-ups.
TEST_F(Redrawing, APartOfABatchDrawnAgainComesOutAsInTheWholeBatchThoughOneOfItReachesPastTheWindow)
{
    add<ColourLayer>({}, Colour{20, 40, 90}, 255);
    const SpriteFrame light = speckledFrame();
    const auto addLight = [&](Vec2 at, Size size) {
        auto* sprite = add<Sprite>(at, light);
        sprite->setContentSize(size);
        return sprite;
    };
    auto* drifting = addLight({40.3f, 30.1f}, {30.7f, 29.3f});
    for (int i = 0; i < 20; ++i)
        addLight({8.f + 9 * static_cast<float>(i % 10), 80.f + 9 * static_cast<float>(i / 10)}, {6, 6});
    addLight({98.7f, 20.f}, {6, 6}); // past the right edge
    shoot(frame);
    for (int step = 1; step <= 12; ++step) {
        SCOPED_TRACE(step);
        drifting->setPosition({40.3f - 0.173f * static_cast<float>(step), 30.1f + 0.291f * static_cast<float>(step)});
        redrawn();
        EXPECT_LT(mChangedFill, mRenderer->getFilledScreensWhole() / 2) << "drawn only round the drifting light";
    }
}

// Changes that cross, as the tiles, the lights of their lanes and the sparks of a judgement do in play, are each drawn
// in a box of their own, cut apart where they meet: the box round them all is the whole window.
TEST_F(Redrawing, ChangesThatCrossAreDrawnApartWhereTheyMeet)
{
    addGround();
    auto* tile = add<ColourLayer>({20.4f, 0}, Colour{0, 0, 255}, 200, Size{14, 100});
    auto* light = add<Sprite>(Vec2{50, 60.2f}, speckledFrame());
    light->setContentSize({100, 10});
    auto* spark = add<ColourLayer>({70.3f, 5.5f}, Colour{255, 255, 0}, 150, Size{6, 90});
    shoot(frame);
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        tile->setPosition({20.4f, -1.7f * static_cast<float>(step)});
        light->setPosition({50, 60.2f - 1.3f * static_cast<float>(step)});
        spark->setPosition({70.3f + 0.9f * static_cast<float>(step), 5.5f});
        redrawn();
        EXPECT_LT(mChangedFill, 0.6 * mRenderer->getFilledScreensWhole()) << "drawn in the box round them all";
    }
}

TEST(Damage, BoxesCheaperAsOneAreJoinedOthersCutApartAndManyOrLargeOnesMakeTheWholeFrame)
{
    const Box window{0, 0, 5000, 5000};
    const auto square = [](float left, float bottom, float side = 100) {
        return Box{left, bottom, left + side, bottom + side};
    };
    const auto spread = [&](int count) {
        std::vector<Box> boxes;
        for (int i = 0; i < count; ++i)
            boxes.push_back(square(static_cast<float>(i % 10) * 500, static_cast<float>(i / 10) * 500, 10));
        return boxes;
    };
    const std::pair<std::vector<Box>, std::vector<Box>> cases[] = {
        {{square(0, 0), square(50, 50)}, {{0, 0, 150, 150}}},
        {{square(0, 0), square(110, 0)}, {{0, 0, 210, 100}}}, // a gap of ten costs less than a pass
        {{square(0, 0), square(300, 0)}, {square(0, 0), square(300, 0)}},
        // The last would bridge the first two, in a box of 400 x 100: it is cut round them.
        {{square(0, 0), square(300, 0), {50, 0, 350, 10}}, {square(0, 0), {100, 0, 300, 10}, square(300, 0)}},
        {{{0, 0, 100, 5000}, {0, 2000, 4000, 2100}}, {{0, 0, 100, 5000}, {100, 2000, 4000, 2100}}}, // a cross
        {{square(0, 0, 1000), square(100, 100)}, {square(0, 0, 1000)}},
        {{square(-50, 4950)}, {{0, 4950, 50, 5000}}},
        {spread(24), spread(24)},
        {{{0, 0, 5000, 2000}, {0, 3000, 5000, 5000}}, {window}},
        {{}, {}},
    };
    for (const auto& [boxes, merged] : cases) {
        std::vector<Box> got = mergeDamage(boxes, window);
        std::ranges::sort(got, {}, [](const Box& box) { return std::pair{box.bottom, box.left}; });
        EXPECT_EQ(got, merged) << boxes.size();
    }
    const std::vector<Box> many = mergeDamage(spread(60), window);
    EXPECT_LE(many.size(), 24u) << "the cheapest are joined";
    float area = 0;
    for (std::size_t a = 0; a < many.size(); ++a) {
        area += many[a].area();
        for (std::size_t b = a + 1; b < many.size(); ++b)
            EXPECT_FALSE(many[a].intersects(many[b])) << "a pixel in two would be drawn twice";
    }
    EXPECT_LT(area, 0.2f * window.area());
    EXPECT_EQ(mergeDamage(spread(100), window), std::vector{window}) << "too many to sort out";
}

// The window's back buffer is never swapped: only the boxes drawn again are copied into it, yet after each frame it
// holds the whole frame, and the part to show the window is what changed.
TEST_F(Redrawing, ShownInPartsTheWindowHoldsEachFrameWholeAndIsShownOnlyWhatChanged)
{
    mRenderer->showInParts(true);
    add<ColourLayer>({}, Colour{20, 20, 60}, 255);
    auto* moving = add<ColourLayer>({10, 10}, Colour{255, 0, 0}, 255, Size{10, 10});
    add<ColourLayer>({60, 60}, Colour{0, 255, 0}, 255, Size{20, 20});
    const Box whole{0, 0, frame.width, frame.height};

    const auto holdsTheFrame = [&] {
        const Image drawn = shoot(frame);
        return drawn.pixels == GlDevice::readWindow(frame).pixels;
    };

    EXPECT_TRUE(holdsTheFrame());
    EXPECT_EQ(mRenderer->shownPart(), whole) << "nothing was in the window before";

    moving->setPosition({14, 10});
    EXPECT_TRUE(holdsTheFrame()) << "the back buffer lost what it held outside the change";
    const Box part = mRenderer->shownPart();
    EXPECT_TRUE(part.holds({25, 25, 60, 50})) << "where the square was and is now";
    EXPECT_LT(part.area(), whole.area() / 4);

    EXPECT_TRUE(holdsTheFrame());
    EXPECT_TRUE(mRenderer->shownPart().empty()) << "nothing changed";

    mRenderer->showInParts(false);
    moving->setPosition({10, 10});
    shoot(frame);
    EXPECT_EQ(mRenderer->shownPart(), whole) << "a frame to swap in is copied whole";
    // What a swap leaves in the back buffer is unknown.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    mRenderer->showInParts(true);
    moving->setPosition({14, 10});
    EXPECT_TRUE(holdsTheFrame());
    EXPECT_EQ(mRenderer->shownPart(), whole) << "after a swap the back buffer held nothing known";
}

/// Plain squares of `side` points at each of `places`, each batch of its own colour, clipped to `clip`.
void addSquares(DrawList& list, std::initializer_list<Vec2> places, float side, const Rect& clip)
{
    std::uint8_t shade = 0;
    for (const Vec2 place : places) {
        shade = static_cast<std::uint8_t>(shade + 60);
        Vertex* quad = list.addQuad(nullptr, {.clip = clip, .alphaThreshold = shade / 255.f});
        const Vec2 corners[] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
        for (int i = 0; i < 4; ++i)
            quad[i] = {.position = place + corners[i], .colour = {shade, 255, 0, 255}};
    }
}

// The device sets the scissor to the box for each part that lies within its clip, and where the vertices lie once for
// the frame: a software rasteriser charges the thread that draws for each change of either. A part that reaches past
// its clip is still cut to it.
TEST_F(Redrawing, TheScissorChangesOnlyWhereAClipCutsAndTheVerticesArePointedAtOnce)
{
    shoot(frame); // for the context
    GlDevice device;
    const Viewport viewport(frame, {side, side});
    const Rect window{{}, {side, side}};
    const Rect left{{}, {50, side}};
    DrawList list;
    // Across two boxes, batches within the whole window and within its left half in turn.
    addSquares(list, {{10, 10}, {12, 12}, {14, 14}}, 10, window);
    addSquares(list, {{11, 11}, {13, 13}}, 10, left);
    addSquares(list, {{70, 70}, {72, 72}}, 10, window);
    addSquares(list, {{40, 70}}, 20, left); // reaches past the half's edge, inside the second box
    // In pixels, two and a half a point: the first reaches past the half's edge, the second lies mostly past it.
    const Box first{0, 0, 150, 80};
    const Box second{100, 150, 250, 250};
    std::vector<Redraw> redraws;
    for (const Box& box : {first, second})
        redraws.push_back(planRedraws(list, viewport, std::span(&box, 1)).front());

    device.upload(list);
    device.beginFrame(false);
    const Box all = frameBox(viewport);
    device.draw(list, viewport, planRedraws(list, viewport, std::span(&all, 1)), nullptr);
    ASSERT_TRUE(device.keepsFrame(viewport)) << "this context keeps frames";
    device.draw(list, viewport, redraws, nullptr);

    const GlDevice::Changes& changes = device.changes();
    EXPECT_EQ(changes.draws, 8);
    EXPECT_EQ(changes.vertexPointers, 1) << "pointed at for each draw";
    EXPECT_EQ(changes.scissors, 3) << "one for each box, and one for the part cut to its clip";
    const Image drawn = device.readPixels(frame);
    const auto at = [&](int x, int y) { // from the bottom left
        return drawn.pixels[static_cast<std::size_t>((drawn.height - 1 - y) * drawn.width + x)];
    };
    EXPECT_EQ(at(115, 200).g, 255) << "within the clip, the square is drawn";
    EXPECT_EQ(at(135, 200), (Pixel{0, 0, 0, 255})) << "past the clip, the square was not cut to it";
}

// A new ground, as a screen's first frame draws it, is drawn with the rest: drawn apart, the frame would wait for it
// before drawing anything over it. Once it stood still for a frame it is drawn apart, then copied in. A ground that
// changed, by a quad more or in its colours, is drawn with the rest again.
TEST_F(Redrawing, ANewGroundIsDrawnApartOnlyOnceItStoodStillForAFrame)
{
    shoot(frame); // for the context
    GlDevice device;
    const Viewport viewport(frame, {side, side});
    const Rect window{{}, {side, side}};
    constexpr Pixel blue{0, 0, 255, 255}, red{255, 0, 0, 255}, yellow{255, 255, 0, 255};
    // Blue over the window, and a band along its bottom where it has one.
    const auto groundOf = [&](std::optional<Pixel> band) {
        DrawList ground;
        const auto addPlain = [&](Vec2 high, Pixel colour) {
            Vertex* quad = ground.addQuad(nullptr, {.clip = window, .blends = false, .ground = true});
            const Vec2 corners[] = {{0, 0}, {high.x, 0}, high, {0, high.y}};
            for (int i = 0; i < 4; ++i)
                quad[i] = {.position = corners[i], .colour = colour};
        };
        addPlain({side, side}, blue);
        if (band) addPlain({side, 8}, *band);
        return ground;
    };
    const Box all = frameBox(viewport);
    const Box corner{0, 0, 50, 50};

    const struct {
        const char* frame;
        const Box& box;
        std::optional<Pixel> band;
        int grounds;
    } frames[] = {
        {"the first, drawn whole", all, std::nullopt, 0},
        {"the ground stood still", corner, std::nullopt, 1},
        {"the ground kept", corner, std::nullopt, 0},
        {"drawn whole, the ground kept", all, std::nullopt, 0},
        {"a quad more", corner, red, 0},
        {"the quad more stood still", corner, red, 1},
        {"its colour changed", corner, yellow, 0},
        {"its colour stood still", corner, yellow, 1},
    };
    for (const auto& [name, box, band, grounds] : frames) {
        SCOPED_TRACE(name);
        const DrawList ground = groundOf(band);
        DrawList list = ground;
        addSquares(list, {{10, 10}}, 10, window);
        device.upload(list);
        device.beginFrame(false);
        device.draw(list, viewport, planRedraws(list, viewport, std::span(&box, 1)), &ground);
        EXPECT_EQ(device.changes().grounds, grounds);
        const Image drawn = device.readPixels(frame);
        EXPECT_EQ(drawn.pixels[static_cast<std::size_t>((drawn.height - 1 - 10) * drawn.width + 10)],
                  band.value_or(blue))
            << "at (10, 10) from the bottom left, in the band where there is one";
    }
}

} // namespace
} // namespace kestrune
