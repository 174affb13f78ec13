#include "engine/graphics/image.h"
#include "tools/drive/driver.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace kestrune {
namespace {

constexpr int skins = 8;
constexpr int pieceHeight = 240;
constexpr int tileMiddle = 90; // x of a tile's track, in its 180-wide picture
constexpr int beside = 40;     // x of a tile's face, away from the track and the rim
constexpr int rimX = 11;       // x within a tile's rim, whose face starts at 9
constexpr int near = 40;       // the largest difference of colour that a player does not see
constexpr int far = 60;        // the smallest that, with the ring and the track, tells a hold from a tap at a glance
constexpr int brighter = 60;   // how much lighter the fast look's rim is, in red, green and blue together
// As the eye sees it: a hold and a tap that are this far apart in CIELAB, and this far round its wheel of hues, are two
// colours at a glance, not two shades of one.
constexpr double apart = 50;
constexpr double turned = 60; // degrees

/// The tile pictures of one skin, as the game reads them.
class TilePictures : public testing::Test {
protected:
    static Image picture(const std::string& name)
    {
        std::optional<Image> image = loadImage(name);
        EXPECT_TRUE(image) << name;
        return image.value_or(Image{});
    }
    static Image piece(int skin, int set, int part)
    {
        return picture(part == 0 ? fmt::format("gameSc/wf{}_pic_{}.png", skin, set)
                                 : fmt::format("gameSc/wf{}_pic_{}_{}.png", skin, set, part));
    }
    static int difference(Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
    static int lightness(Pixel a) { return a.r + a.g + a.b; }
    static Pixel centre(const Image& image) { return image.at(beside * image.width / 180, image.height / 2); }

    struct Lab {
        double lightness, a, b;
        double hue() const { return std::atan2(b, a) * 180 / std::numbers::pi; }
    };
    static Lab lab(Pixel pixel)
    {
        const auto linear = [](int value) {
            const double share = value / 255.0;
            return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
        };
        const double r = linear(pixel.r), g = linear(pixel.g), b = linear(pixel.b);
        const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
    }
    static double distance(Lab p, Lab q) { return std::hypot(p.lightness - q.lightness, p.a - q.a, p.b - q.b); }
    static double hueTurn(Lab p, Lab q)
    {
        const double turn = std::fmod(std::abs(p.hue() - q.hue()), 360);
        return std::min(turn, 360 - turn);
    }

    Driver game{{.emptyScene = true}};
};

TEST_F(TilePictures, AHoldHasItsOwnColourInBothLooksAndTheFastLookHasABrightRim)
{
    enum Part { Tap, Foot, Middle, Top };
    for (int skin = 1; skin <= skins; ++skin) {
        SCOPED_TRACE(skin);
        const Image normalTap = piece(skin, 1, Tap), fastTap = piece(skin, 2, Tap);
        const Image normalHold = piece(skin, 1, Middle), fastHold = piece(skin, 2, Middle);
        if (normalTap.pixels.empty() || fastTap.pixels.empty() || normalHold.pixels.empty() ||
            fastHold.pixels.empty()) {
            ADD_FAILURE() << "a skin without its tile pictures would play with none";
            continue;
        }
        // A tap and a hold keep their colours when a song turns to the fast look, and never share one.
        EXPECT_LT(difference(centre(normalTap), centre(fastTap)), near);
        EXPECT_LT(difference(centre(normalHold), centre(fastHold)), near);
        EXPECT_GT(difference(centre(normalTap), centre(normalHold)), far);
        EXPECT_GT(difference(centre(fastTap), centre(fastHold)), far);
        for (const auto& [tap, hold] : {std::pair{&normalTap, &normalHold}, std::pair{&fastTap, &fastHold}}) {
            const Lab tapFace = lab(centre(*tap)), holdFace = lab(centre(*hold));
            EXPECT_GT(distance(tapFace, holdFace), apart);
            EXPECT_GT(hueTurn(tapFace, holdFace), turned);
        }
        // What tells the fast look from the normal one, so that a long tile that switches it is seen to change.
        EXPECT_GT(lightness(fastTap.at(rimX + 2, 120)) - lightness(normalTap.at(rimX + 2, 120)), brighter);
        EXPECT_GT(lightness(fastHold.at(rimX, 120)) - lightness(normalHold.at(rimX, 120)), brighter);
    }
}

TEST_F(TilePictures, AHoldsPiecesMeetWithoutASeam)
{
    // Stacked from the foot up: each piece's bottom row lies against the top row of the piece under it.
    for (int skin = 1; skin <= skins; ++skin)
        for (int set = 1; set <= 2; ++set) {
            SCOPED_TRACE(fmt::format("skin {} set {}", skin, set));
            const Image foot = piece(skin, set, 1), middle = piece(skin, set, 2), top = piece(skin, set, 3);
            if (foot.pixels.empty() || middle.pixels.empty() || top.pixels.empty()) continue;
            int seams = 0;
            for (int x = 0; x < middle.width; ++x) {
                seams += difference(middle.at(x, pieceHeight - 1), foot.at(x, 0)) > 3;
                seams += difference(middle.at(x, 0), middle.at(x, pieceHeight - 1)) > 3;
                seams += difference(top.at(x, pieceHeight - 1), middle.at(x, 0)) > 3;
            }
            EXPECT_EQ(seams, 0);
            EXPECT_GT(lightness(middle.at(tileMiddle, 120)), lightness(middle.at(beside, 120))) << "the track";
        }
}

TEST_F(TilePictures, AWideTileIsTappedAndASlantedPathIsHeldInBothLooks)
{
    const Pixel tap = centre(piece(1, 1, 0)), hold = centre(piece(1, 1, 2));
    for (const char* name : {"newblock/wf1_pic_heng1.png", "newblock/wf1_pic_heng2.png"}) {
        const Image wide = picture(name);
        if (wide.pixels.empty()) continue;
        const Pixel face = wide.at(wide.width / 2, wide.height / 2);
        EXPECT_LT(difference(face, tap), difference(face, hold)) << name << " reads as a tile to hold";
    }
    for (const char* name : {"newblock/wf1_pic_tx_12_1.png", "newblock/wf1_pic_tx_18_1.png"}) {
        const Image slant = picture(name);
        if (slant.pixels.empty()) continue;
        const Pixel face = slant.at(slant.width / 2, slant.height / 2);
        EXPECT_LT(difference(face, hold), difference(face, tap)) << name << " reads as a tile to tap";
    }
}

} // namespace
} // namespace kestrune
