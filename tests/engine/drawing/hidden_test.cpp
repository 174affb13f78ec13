/*
 * Checks that the renderer leaves out what cannot be seen without changing the picture. Each test
 * builds a scene, shoots it, and compares both the pixels and the cost: filled screens, where 1 is
 * the area of the whole window, or draw calls. Either alone would not do, as a renderer that draws
 * too little is cheap and one that draws everything looks right. Two tests draw the same pixels
 * through a texture that knows where they show and one that does not, and expect equal images.
 */
#include "engine/graphics/clipping_node.h"
#include "engine/graphics/colour_layer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "tests/engine/drawing/canvas.h"

namespace kestrune {
namespace {

constexpr Size large{400, 400}; // pixels: four for each point
constexpr Colour red{255, 0, 0};
constexpr Colour green{0, 255, 0};
constexpr Colour blue{0, 0, 255};

// Unlike coloursAt, lettersAt reads an image already shot, so one frame serves for its letters,
// its boxes and the renderer's counts. The point {50, 97} is column 200, row 400 - 1 - 388 = 11.
class Hiding : public Canvas {
protected:
    /// The letters at points of the design, in the large window.
    static std::string lettersAt(const Image& image, std::initializer_list<Vec2> points)
    {
        std::string letters;
        for (const Vec2 point : points)
            letters +=
                letterOf(image.at(static_cast<int>(point.x * 4), image.height - 1 - static_cast<int>(point.y * 4)));
        return letters;
    }
};

TEST_F(Hiding, AnOpaqueBoxHidesWhatLiesWhollyBehindItAndNothingThatShowsThrough)
{
    writePicture("holed.png", {"GGG", "G G", "GGG"}, 20);
    add<ColourLayer>({}, red);
    add<ColourLayer>({45, 45}, blue, 255, Size{10, 10});
    auto* cover = add<ColourLayer>({20, 20}, green, 255, Size{60, 60});
    const auto redEdges = [](const Image& image) { return lettersAt(image, {{10, 50}, {90, 50}, {50, 10}, {50, 90}}); };

    Image image = shoot(large);
    EXPECT_EQ(lettersAt(image, {{50, 50}, {21, 21}}) + redEdges(image), "GGRRRR");
    // In pixels, four to a point: 20 x 4 = 80 and 60 x 4 = 240.
    EXPECT_EQ(boxOf('G', image), (Rect{{80, 80}, {240, 240}}));
    // The green box covers 0.6 x 0.6 = 0.36 of the window and the red round it 0.64.
    EXPECT_NEAR(mRenderer->getFilledScreens(), 1, 0.01) << "the blue box is not drawn, nor the red under the green";

    // Still within letterOf's tolerance of green, but no longer hiding anything: red 1, blue 0.01
    // and green 0.36 are all filled.
    cover->setOpacity(250);
    image = shoot(large);
    EXPECT_NEAR(mRenderer->getFilledScreensWhole(), 1 + 0.01 + 0.36, 0.005)
        << "all is drawn under a box not quite opaque";
    EXPECT_EQ(redEdges(image), "RRRR");
    cover->removeFromParent();

    // A picture counts as opaque only where its pixels are.
    add<Sprite>(Vec2{50, 50}, "holed.png")->setContentSize({60, 60});
    image = shoot(large);
    // The picture spans 20 to 80, so each of its letters is 20 points wide and the hole runs from
    // 40 to 60. Through it {50, 50} shows the blue box and {42, 42} the red beside it, while {30,
    // 30} lies on the green.
    EXPECT_EQ(lettersAt(image, {{50, 50}, {42, 42}, {30, 30}}) + redEdges(image), "BRGRRRR");
    // 1.37 is everything drawn whole. The opaque ring covers 0.36 - 0.04 = 0.32, and the test asks
    // that at least 0.15 of red be saved under it.
    EXPECT_LT(mRenderer->getFilledScreensWhole(), 1.37 - 0.15) << "the red ground is drawn only round the opaque parts";
}

TEST_F(Hiding, AGroundUnderOpaqueTilesIsDrawnOnlyRoundThem)
{
    add<ColourLayer>({}, red);
    // The tiles span 5 to 45 and 55 to 95 each way, which leaves a red cross 10 points wide
    // between them and a rim of 5. They cover 4 x 0.16 = 0.64, so drawing the ground whole would
    // fill 1.64.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            add<ColourLayer>({5.f + 50 * column, 5.f + 50 * row}, green, 255, Size{40, 40});
    const Image image = shoot(large);
    EXPECT_EQ(lettersAt(image, {{25, 25}, {75, 75}, {75, 25}, {50, 50}, {50, 97}}), "GGGRR");
    EXPECT_NEAR(mRenderer->getFilledScreens(), 1, 0.01)
        << "each pixel once: each tile leaves enough undrawn to pay for the boxes round it";
}

TEST_F(Hiding, APictureIsFilledOnlyWhereItIsNotClear)
{
    writePicture("dot.png", {"     ", "     ", "  W  ", "     ", "     "}, 20);
    add<Sprite>(Vec2{50, 50}, "dot.png");
    const Image image = shoot(large);
    // Stretched four times, the dot's edge blends into the two pixels outside it: they are still drawn.
    const auto lit = [&](int x) { return image.at(x, 200) != Pixel{0, 0, 0, 255}; };
    // The dot spans pixels 160 to 239. Blending reaches to the centre of the next texel, 2 pixels
    // out, so 158 and 241 are lit while 157 and 242 stay black.
    EXPECT_EQ(std::string() + "01"[lit(157)] + "01"[lit(158)] + "01"[lit(241)] + "01"[lit(242)], "0110");
    // The dot is 0.2 x 0.2 = 0.04 of the window; the whole picture would fill 1.
    EXPECT_LT(mRenderer->getFilledScreens(), 0.1);
}

TEST_F(Hiding, AStencilBehindAnOpaqueBoxGoesWholeAndLaterOnesStillClip)
{
    // This stencil spans 30 to 70, wholly behind the green box that is added next.
    auto* hidden = add<ClippingNode>({}, make<ColourLayer>(red, 255, Size{40, 40}));
    hidden->getStencil()->setPosition({30, 30});
    hidden->addChild(make<ColourLayer>(red));
    add<ColourLayer>({10, 10}, green, 255, Size{80, 80});
    auto* later = add<ClippingNode>({}, make<ColourLayer>(red, 255, Size{20, 20}));
    later->getStencil()->setPosition({40, 40});
    later->addChild(make<ColourLayer>(colours::white));

    const Image image = shoot(large);
    // {35, 35} lies in the first stencil yet shows the green over it; {50, 50} shows white through
    // the second, which must clip although the first was left out.
    EXPECT_EQ(lettersAt(image, {{50, 50}, {35, 35}, {5, 5}}), "WG.");
    EXPECT_EQ(boxOf('W', image), (Rect{{160, 160}, {80, 80}}));
    // The green fills 0.64 and the later stencil covers 0.04, so the allowance has room for three
    // fills of that size. The first stencil alone would add 0.16 and pass the limit.
    EXPECT_LT(mRenderer->getFilledScreens(), 0.64 + 3 * 0.05) << "the first stencil is not drawn";
}

TEST_F(Hiding, APictureMeetingPixelsOneToOneLooksTheSameSampledSharp)
{
    writePicture("halves.png", {"RG"}, 50);
    auto* picture = add<Sprite>(Vec2{50, 50}, "halves.png");
    // The picture is 100 pixels wide in a frame of 100, so the seam falls exactly between columns
    // 49 and 50.
    const auto seam = [&] {
        const Image image = shoot();
        return std::string{letterOf(image.at(49, 50)), letterOf(image.at(50, 50))};
    };
    EXPECT_EQ(seam(), "RG");
    picture->setPosition({50.5f, 50});
    // Column 49 now lies between two red texels and stays R, while column 50 lies between the last
    // red and the first green.
    EXPECT_EQ(seam(), "R?") << "half a pixel off, the seam's pixel mixes the two halves";
}

/// A picture whose rim, a texel wide, lets the ground show through, and the rest opaque.
Image framed(int width, int height)
{
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The cast wraps at 256: at x = 39, y = 9 the sum is 612, which gives 100.
            // Neighbouring texels thus differ, and a picture drawn slightly out of place would not
            // compare equal.
            const auto shade = static_cast<std::uint8_t>(15 * x + 3 * y);
            const bool rim = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            image.pixels.push_back(rim ? Pixel{60, 0, 60, 120}
                                       : Pixel{shade, 200, static_cast<std::uint8_t>(255 - shade), 255});
        }
    return image;
}

// Each box that a picture is drawn in is a draw call of its own. A song row under its icon, mostly opaque and little
// covered, takes one, as it would drawn whole, and looks the same.
TEST_F(Hiding, APictureLittleCoveredIsDrawnInOneBoxAndLooksTheSame)
{
    const auto source = [] { return framed(40, 10); };
    const auto drawn = [&](const std::shared_ptr<Texture>& texture) {
        auto* row = add<Sprite>(Vec2{50, 50}, SpriteFrame{texture, {{}, {40, 10}}, "row"});
        row->setContentSize({90, 20});
        // The icon hides 20 x 18 = 360 of the row's 90 x 20 = 1800 square points, a fifth.
        auto* icon = add<ColourLayer>({7, 41}, green, 255, Size{20, 18});
        // Shot while both nodes are in the scene; the draw calls returned below belong to this
        // frame.
        const Image image = shoot(large);
        row->removeFromParent();
        icon->removeFromParent();
        return std::pair{image, mRenderer->getDrawCalls()};
    };
    // The same pixels; only the first knows where they are opaque.
    const auto [known, knownCalls] = drawn(std::make_shared<Texture>(source(), source));
    const auto [unknown, unknownCalls] = drawn(std::make_shared<Texture>(Size{40, 10}, source));
    EXPECT_EQ(knownCalls, 2) << "the row and its icon";
    EXPECT_EQ(unknownCalls, 2);
    EXPECT_TRUE(known.pixels == unknown.pixels);
}

// A picture is drawn only within the box round what it shows, a pixel wider each way for what filtering mixes in:
// turned, flipped and added as light, it looks as if drawn whole.
TEST_F(Hiding, APictureDrawnOnlyRoundWhatItShowsLooksTheSameTurnedFlippedAndAdded)
{
    const auto ring = [] {
        Image image{128, 128, {}};
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // Distances are doubled to stay whole numbers at texel centres: x = 63 gives -1
                // and x = 64 gives 1. The limits 48 and 88 are thus radii of 24 and 44 texels, and
                // the ring spans texels 20 to 107.
                const int dx = 2 * x + 1 - 128, dy = 2 * y + 1 - 128, squared = dx * dx + dy * dy;
                // Runs from 40 to 239, so it fits a byte and is never quite opaque.
                const auto alpha = static_cast<std::uint8_t>(40 + (7 * x + 3 * y) % 200);
                // This is the corner of the box round the ring, well outside the ring itself. With
                // alpha 0 it still adds colour, so it counts as something shown.
                if (x == 20 && y == 20)
                    image.pixels.push_back({90, 60, 30, 0}); // light without alpha, in a corner
                else if (squared >= 48 * 48 && squared <= 88 * 88)
                    image.pixels.push_back({static_cast<std::uint8_t>(alpha * (x % 5) / 4), alpha,
                                            static_cast<std::uint8_t>(alpha / 2), alpha});
                else
                    image.pixels.push_back({});
            }
        return image;
    };
    add<ColourLayer>({}, Colour{20, 90, 160}, 200);
    struct Case {
        Vec2 at;
        Size size;
        bool flipped;
        float rotation;
        Blend blend;
    };
    // Odd fractions put the picture's edges between pixels, where filtering would show a box cut
    // too tight.
    const Case cases[] = {{{17.4f, 23.9f}, {61.7f, 57.3f}, false, 0, Blend::Normal},
                          {{10.5f, 9.5f}, {80, 80}, true, 0, Blend::Normal},
                          {{16, 31.4f}, {70.2f, 33.9f}, false, 0, Blend::Additive},
                          {{20, 20}, {60, 60}, false, 30, Blend::Normal}};
    const auto drawn = [&](const std::shared_ptr<Texture>& texture) {
        std::vector<std::pair<Image, double>> shots;
        for (const Case& one : cases) {
            auto* sprite = add<Sprite>(one.at, SpriteFrame{texture, {{}, {128, 128}}, "ring"});
            // Places, flips and turns start from the bottom left corner rather than the middle.
            sprite->setAnchorPoint({});
            sprite->setContentSize(one.size);
            sprite->setFlippedX(one.flipped);
            sprite->setRotation(one.rotation);
            sprite->setBlend(one.blend);
            shots.emplace_back(shoot(large), mRenderer->getFilledScreensWhole());
            sprite->removeFromParent();
        }
        return shots;
    };
    // The same pixels; only the first texture knows where they show.
    const auto known = drawn(std::make_shared<Texture>(ring(), ring));
    const auto unknown = drawn(std::make_shared<Texture>(Size{128, 128}, ring));
    double knownFilled = 0, unknownFilled = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Compared exactly, without letterOf's tolerance.
        EXPECT_TRUE(known[i].first.pixels == unknown[i].first.pixels) << i;
        knownFilled += known[i].second;
        unknownFilled += unknown[i].second;
    }
    // Summed over the four cases. The ring's box is 88 of 128 texels each way, about 0.47 of the
    // picture, so the saving is well above this margin.
    EXPECT_LT(knownFilled, unknownFilled - 0.05) << "the ring's clear edges are not drawn";
}

} // namespace
} // namespace kestrune
