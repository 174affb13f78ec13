#include "engine/graphics/clipping_node.h"
#include "engine/graphics/colour_layer.h"
#include "engine/graphics/damage.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/widgets/scroll_view.h"
#include "tests/engine/drawing/canvas.h"

#include <chrono>
#include <functional>

namespace kestrune {
namespace {

constexpr Size frame{250, 250}; // two and a half pixels a point, so that edges fall inside pixels

Texture::Source plain(Pixel colour)
{
    return [colour] { return Image{4, 4, std::vector<Pixel>(16, colour)}; };
}

class Redrawing : public Canvas {
protected:
    /// Draws the frame where it changed, then the same frame whole, which must look the same.
    Image redrawn()
    {
        const Image changed = shoot(frame);
        mChangedFill = mRenderer->getFilledScreens();
        mGroundRedrawn = mRenderer->getGroundRedrawn();
        mRenderer->presentWholeAgain();
        const Image whole = mRenderer->readPixels();
        EXPECT_TRUE(changed.pixels == whole.pixels) << "drawn where it changed, the frame is not as drawn whole";
        return changed;
    }

    double mChangedFill = 0;
    double mGroundRedrawn = 0; ///< of the ground kept apart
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
    Image last = shoot(frame);

    const std::pair<const char*, std::function<void()>> changes[] = {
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
    for (const auto& [change, make] : changes) {
        make();
        const Image image = redrawn();
        EXPECT_FALSE(image.pixels == last.pixels) << change << ": nothing to see";
        EXPECT_GT(mChangedFill, 0) << change;
        EXPECT_LT(mChangedFill, mRenderer->getFilledScreensWhole() / 2) << change << ": drawn far beyond the change";
        last = image;
    }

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

// The ground, a large opaque picture that the frame begins with, is kept drawn apart and copied in where the frame
// changed; the frame drawn whole to compare draws it again.
TEST_F(Redrawing, TheGroundKeptApartLooksAsIfDrawnAgainAsItAndWhatCoversItChange)
{
    const auto picture = std::make_shared<Texture>(bands(0), [] { return bands(0); });
    // Far larger than the window, as a backdrop stretched past its edges, so that it is drawn without blending.
    auto* ground = add<Sprite>(Vec2{50, 50}, SpriteFrame{picture, {{}, {8, 8}}, "bands"});
    ground->setContentSize({450, 450});
    auto* cover = add<ColourLayer>({10, 10}, Colour{255, 0, 0}, 255, Size{40, 40}); // the ground is drawn round it
    auto* glass = add<ColourLayer>({55.5f, 20.2f}, Colour{0, 255, 0}, 120, Size{20, 20});
    Image last = shoot(frame);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a box moved over the ground",
         [&] {
             glass->setPosition({57.1f, 31.4f});
         }},
        {"an opaque box moved over the ground",
         [&] {
             cover->setPosition({30.6f, 12.9f});
         }},
        {"the ground moved",
         [&] {
             ground->setPosition({51.3f, 48.6f});
         }},
        {"a box moved over the ground moved",
         [&] {
             glass->setPosition({20.3f, 60.8f});
         }},
        {"the opaque box went", [&] { cover->removeFromParent(); }},
        {"the ground became another picture",
         [&] {
             ground->setFrame({std::make_shared<Texture>(bands(3), [] { return bands(3); }), {{}, {8, 8}}, "other"});
             ground->setContentSize({450, 450});
         }},
        {"a box moved over the new ground",
         [&] {
             glass->setPosition({60.7f, 65.1f});
         }},
        {"the ground went", [&] { ground->removeFromParent(); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        const Image image = redrawn();
        EXPECT_FALSE(image.pixels == last.pixels) << change << ": nothing to see";
        last = image;
    }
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
// shade apart: a frame that begins or stops drawing one must still look as if drawn whole, its ground too.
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
    shoot(frame);

    ClippingNode* clipping = nullptr;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a stencil came",
         [&] {
             clipping = add<ClippingNode>({}, make<ColourLayer>(Colour{}, 255, Size{20, 20}));
             clipping->addChild(make<ColourLayer>(colours::white, 200));
         }},
        {"a box moved while it clips",
         [&] {
             glass->setPosition({57.1f, 31.4f});
         }},
        {"the stencil went", [&] { clipping->removeFromParent(); }},
        {"a box moved with none",
         [&] {
             glass->setPosition({20.3f, 80.8f});
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        redrawn();
    }
}

// Pictures that stand still over the ground, such as lines and lights fixed over a backdrop, join it from a frame drawn
// whole on, so that they are copied in with it; one that moves leaves it, and comes back only with a frame drawn whole.
TEST_F(Redrawing, PicturesStillOverTheGroundAreKeptWithItAndLookAsIfDrawnAgain)
{
    const auto picture = std::make_shared<Texture>(bands(0), [] { return bands(0); });
    auto* ground = add<Sprite>(Vec2{50, 50}, SpriteFrame{picture, {{}, {8, 8}}, "bands"});
    ground->setContentSize({450, 450});
    auto* faint = add<Sprite>(Vec2{48.4f, 51.7f}, speckledFrame());
    faint->setContentSize({21.3f, 23.9f});
    faint->setOpacity(140);
    auto* glass = add<ColourLayer>({55.5f, 20.2f}, Colour{0, 255, 0}, 120, Size{20, 20});
    shoot(frame);
    EXPECT_EQ(mRenderer->getGroundQuads(), 1) << "the first frame knows nothing of the one before";

    // Each step moves one node, or none, and tells how many quads the ground then holds, and how much of the ground
    // kept apart is drawn again: where what joins it lies, or where what left it lay, unless it moved itself.
    enum Again { none, inPart, whole };
    const struct {
        const char* change;
        Node* moved;
        Vec2 to;
        int groundQuads;
        Again drawnAgain;
    } changes[] = {
        {"nothing changed after a frame drawn whole", nullptr, {}, 3, inPart},
        {"a box moved", glass, {57.1f, 31.4f}, 2, none},
        {"a box moved again", glass, {30.3f, 60.8f}, 2, inPart},
        {"the picture over the ground moved", faint, {47.9f, 50.2f}, 1, none},
        {"a box moved after a frame drawn in part", glass, {12.6f, 14.1f}, 1, inPart},
        {"the ground moved, so that the frame is drawn whole", ground, {51.3f, 48.6f}, 1, whole},
        {"a box moved after it", glass, {60.7f, 65.1f}, 2, inPart},
        {"the box stood still after a frame drawn in part", nullptr, {}, 2, none},
    };
    for (const auto& [change, moved, to, groundQuads, drawnAgain] : changes) {
        SCOPED_TRACE(change);
        if (moved) moved->setPosition(to);
        redrawn();
        EXPECT_EQ(mRenderer->getGroundQuads(), groundQuads);
        const double most = drawnAgain == none ? 0 : drawnAgain == inPart ? 0.1 : 1;
        EXPECT_LE(mGroundRedrawn, most);
        EXPECT_GE(mGroundRedrawn, drawnAgain == none ? 0 : drawnAgain == inPart ? 0.01 : 1);
        if (groundQuads == 3) {
            EXPECT_EQ(mChangedFill, 0) << "what joins the ground looks the same: nothing to draw";
        }
    }
}

// A picture clipped by a scroll view joins a ground kept as it was: drawn over it, it is cut by its clip as the rest
// of the frame would cut it, and a box moving where it was cut shows none of it.
TEST_F(Redrawing, APictureThatJoinsTheGroundIsCutByItsClip)
{
    const auto picture = std::make_shared<Texture>(bands(0), [] { return bands(0); });
    add<Sprite>(Vec2{50, 50}, SpriteFrame{picture, {{}, {8, 8}}, "bands"})->setContentSize({450, 450});
    auto* view = add<ScrollView>({10, 10}, Size{30, 30}, ScrollView::Direction::Horizontal);
    view->getContainer().addChild(make<ColourLayer>(Colour{255, 255, 0}, 200, Size{60, 60}));
    auto* glass = add<ColourLayer>({75.5f, 80.2f}, Colour{0, 255, 0}, 120, Size{15, 15});
    shoot(frame);
    ASSERT_EQ(mRenderer->getGroundQuads(), 1);

    const Vec2 cutAway[] = {{45.3f, 44.6f}, {52.1f, 15.8f}, {18.4f, 50.7f}};
    for (const Vec2 to : cutAway) {
        glass->setPosition(to);
        redrawn();
        EXPECT_EQ(mRenderer->getGroundQuads(), 2) << "the clipped picture stood still since a frame drawn whole";
    }
}

// Over a ground that leaves half the window bare, what had joined it and went is cleared from the ground kept.
TEST_F(Redrawing, WhereAPictureThatJoinedTheGroundWentTheGroundKeptIsClearedAgain)
{
    const auto picture = std::make_shared<Texture>(bands(0), [] { return bands(0); });
    add<Sprite>(Vec2{276.3f, 50}, SpriteFrame{picture, {{}, {8, 8}}, "bands"})->setContentSize({450, 450});
    add<ColourLayer>({12.5f, 60.2f}, Colour{0, 255, 0}, 120, Size{20, 20});
    auto* red = add<ColourLayer>({10.3f, 30.1f}, Colour{255, 0, 0}, 120, Size{20, 20});
    shoot(frame);
    redrawn();
    ASSERT_EQ(mRenderer->getGroundQuads(), 3) << "both boxes stood still since a frame drawn whole";

    red->setPosition({30.7f, 5.2f});
    redrawn(); // the ground that the boxes left, drawn as one, is drawn with the rest
    redrawn(); // and then kept again, drawn again where they were
    EXPECT_EQ(mRenderer->getGroundQuads(), 1);
    EXPECT_GT(mGroundRedrawn, 0);
    EXPECT_LT(mGroundRedrawn, 0.25);
}

// Under a dialog's dimming ground a costly scene is kept as a picture; the frame must look as if it were drawn there.
TEST_F(Redrawing, TheSceneUnderADialogIsKeptAndDrawnAgainWhereItChanges)
{
    for (const Colour colour : {Colour{200, 40, 40}, Colour{40, 200, 40}, Colour{40, 40, 200}})
        add<ColourLayer>({}, colour, 120); // translucent, so that the scene fills several windows
    auto* below = add<ColourLayer>({10, 10}, Colour{255, 255, 0}, 200, Size{20, 20});
    auto* clipping = add<ClippingNode>({}, make<ColourLayer>(Colour{}, 255, Size{20, 20}));
    clipping->getStencil()->setPosition({60, 60});
    clipping->addChild(make<ColourLayer>(colours::white, 180));
    auto* mask = add<ColourLayer>({}, Colour{}, 160);
    auto* dialog = add<ColourLayer>({30, 30}, Colour{0, 160, 255}, 255, Size{40, 40});
    auto* upper = add<ColourLayer>({}, Colour{}, 100); // a second dialog over the first
    add<ColourLayer>({40, 40}, Colour{255, 0, 255}, 200, Size{10, 10});
    // Over the dialogs, where only the scene under them draws a stencil: the frame has one all the same.
    auto* faint = add<Sprite>(Vec2{48.4f, 51.7f}, speckledFrame());
    faint->setContentSize({83.1f, 87.9f});
    faint->setOpacity(140);

    /// The frame as it would be without a backdrop, and the same frame with one.
    const auto bothWays = [&](Node* ends) {
        mask->setEndsBackdrop(false);
        upper->setEndsBackdrop(false);
        const Image drawn = redrawn();
        const double fill = mRenderer->getFilledScreensWhole();
        ends->setEndsBackdrop(true);
        EXPECT_TRUE(redrawn().pixels == drawn.pixels);
        EXPECT_GT(mRenderer->getFilledScreensWhole(), fill - 0.1) << "kept only once what it holds stands still";
        EXPECT_TRUE(redrawn().pixels == drawn.pixels) << "a backdrop made anew";
        EXPECT_LT(mRenderer->getFilledScreensWhole(), fill - 2) << "its picture stands for all under it";
        EXPECT_TRUE(redrawn().pixels == drawn.pixels);
        EXPECT_EQ(mChangedFill, 0) << "nothing changed, so nothing is drawn";
    };
    shoot(frame); // the renderer makes its device
    bothWays(mask);
    bothWays(upper);
    // Each dialog ends a backdrop: the second holds the picture of the first.
    mask->setEndsBackdrop(false);
    upper->setEndsBackdrop(false);
    const Image withNone = redrawn();
    mask->setEndsBackdrop(true);
    upper->setEndsBackdrop(true);
    for (int shown = 0; shown < 3; ++shown)
        EXPECT_TRUE(redrawn().pixels == withNone.pixels) << "two backdrops, frame " << shown;

    // A dimming ground fading in: the scene is drawn with it, and kept once the ground stands still; what changes
    // in a corner of it does not hold it back.
    mask->setEndsBackdrop(false);
    upper->setEndsBackdrop(false);
    const double whole = (redrawn(), mRenderer->getFilledScreensWhole());
    upper->setEndsBackdrop(true);
    for (const int opacity : {40, 80, 100}) {
        upper->setOpacity(opacity);
        redrawn();
        EXPECT_GT(mRenderer->getFilledScreensWhole(), whole - 0.1) << "kept while it fades, at " << opacity;
    }
    below->setPosition({11.1f, 13.3f});
    redrawn();
    EXPECT_LT(mRenderer->getFilledScreensWhole(), whole - 2) << "kept once most of it stands still";

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a box under the dialog moved",
         [&] {
             below->setPosition({12.3f, 14.7f});
         }},
        {"a stencil under it changed",
         [&] {
             clipping->getStencil()->setContentSize({14.6f, 26});
         }},
        {"the dialog moved",
         [&] {
             dialog->setPosition({32, 28});
         }},
        {"the ground went", [&] { upper->removeFromParent(); }},
    };
    for (const auto& [change, make] : changes) {
        redrawn(); // a backdrop new to the frame is kept from the next one, once it stood still
        const Image before = redrawn();
        make();
        const Image changed = redrawn();
        EXPECT_FALSE(changed.pixels == before.pixels) << change << ": nothing to see";
        EXPECT_GT(mChangedFill, 0) << change;
        EXPECT_LT(mChangedFill, 2) << change << ": drawn far beyond the change";
        mask->setEndsBackdrop(false);
        upper->setEndsBackdrop(false);
        EXPECT_TRUE(redrawn().pixels == changed.pixels) << change << ": not as drawn without a backdrop";
        mask->setEndsBackdrop(true);
    }
}

// A page over the whole window hides a dialog and the scene under it, whose pictures and ways of drawing are readied
// in the time that frames leave, and which is drawn there ahead as it changes; as the page goes, another dialog
// opens over the same scene.
TEST_F(Redrawing, TheSceneUnderAPageIsReadiedAheadAndShowsAgainAsIfDrawnWhole)
{
    for (const Colour colour : {Colour{200, 40, 40}, Colour{40, 200, 40}, Colour{40, 40, 200}})
        add<ColourLayer>({}, colour, 120);
    const auto texture = std::make_shared<Texture>(bands(0), [] { return bands(0); });
    add<Sprite>(Vec2{50, 50}, SpriteFrame{texture, {{}, {8, 8}}, "bands"})->setContentSize({60, 40});
    auto* below = add<ColourLayer>({10, 10}, Colour{255, 255, 0}, 200, Size{20, 20});
    auto* mask = add<ColourLayer>({}, Colour{}, 160);
    mask->setEndsBackdrop(true);
    auto* dialog = add<ColourLayer>({30, 30}, Colour{0, 160, 255}, 255, Size{40, 40});
    auto* page = add<ColourLayer>({}, Colour{90, 60, 200}, 255);
    // Each readies at least one part, however slow, and a twentieth of the window or more is drawn ahead in most.
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 30) below->setPosition({12.3f, 61.7f}); // what is drawn ahead already is drawn again
        redrawn();
        mRenderer->uploadAhead(std::chrono::steady_clock::now());
    }
    EXPECT_EQ(texture->getVersion(), 1u) << "the picture under the page reaches the device once, ahead";

    for (Node* gone : {page, mask, dialog})
        gone->removeFromParent();
    below->setPosition({14.1f, 64.9f});
    auto* other = add<ColourLayer>({}, Colour{}, 160);
    other->setEndsBackdrop(true);
    add<ColourLayer>({20, 50}, Colour{255, 120, 0}, 255, Size{30, 20});
    const Image shown = redrawn();
    EXPECT_EQ(texture->getVersion(), 1u);
    EXPECT_LT(mRenderer->getFilledScreensWhole(), 2) << "the scene, standing still under the page, is kept at once";
    EXPECT_LT(mChangedFill, 2.5) << "drawn ahead, the scene is drawn again only where it changed";
    EXPECT_TRUE(redrawn().pixels == shown.pixels);
    EXPECT_EQ(mChangedFill, 0) << "nothing changed, so nothing is drawn";
    other->setEndsBackdrop(false);
    EXPECT_TRUE(redrawn().pixels == shown.pixels) << "not as drawn without a backdrop";
}

// A dialog opens over a scene that stood still, its dimming ground a picture that reaches the device with it: once
// that stood still for a frame, the scene under it is kept, copied from the frame that showed it with the dialog.
TEST_F(Redrawing, TheSceneUnderADialogThatOpensIsCopiedFromTheFrameBefore)
{
    for (const Colour colour : {Colour{200, 40, 40}, Colour{40, 200, 40}, Colour{40, 40, 200}})
        add<ColourLayer>({}, colour, 120);
    auto* below = add<ColourLayer>({10, 10}, Colour{255, 255, 0}, 200, Size{20, 20});
    redrawn();
    const double scene = (redrawn(), mRenderer->getFilledScreensWhole());

    const auto dim = std::make_shared<Texture>(Size{4, 4}, plain({0, 0, 0, 160}));
    auto* mask = add<Sprite>(Vec2{50, 50}, SpriteFrame{dim, {{}, {4, 4}}, "dim"});
    mask->setContentSize({100, 100});
    mask->setEndsBackdrop(true);
    // Translucent, so that it cuts nothing under it out of the frame, whose quads then stay those of the scene.
    add<ColourLayer>({30, 30}, Colour{0, 160, 255}, 200, Size{40, 40});
    redrawn();
    EXPECT_GT(mRenderer->getFilledScreensWhole(), scene) << "kept only once what it holds stands still";
    below->setPosition({12.3f, 14.7f});
    const Image kept = redrawn();
    EXPECT_LT(mRenderer->getFilledScreensWhole(), scene - 1) << "its picture, new to the device, stood still";
    EXPECT_LT(mChangedFill, 3.5) << "the scene is copied, and drawn again only where it and the dialog were";

    mask->setEndsBackdrop(false);
    EXPECT_TRUE(redrawn().pixels == kept.pixels) << "not as drawn without a backdrop";
}

TEST(Damage, OverlappingBoxesAndThoseCheaperAsOneAreJoinedAndManyOrLargeOnesMakeTheWholeFrame)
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
        {{square(0, 0), square(300, 0), {50, 0, 350, 10}}, {{0, 0, 400, 100}}}, // the last bridges the first two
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

} // namespace
} // namespace kestrune
