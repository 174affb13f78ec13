#include "engine/core/main_queue.h"
#include "engine/core/object.h"
#include "engine/graphics/colour_layer.h"
#include "engine/graphics/decoding.h"
#include "engine/graphics/gl_device.h"
#include "engine/graphics/kept_pictures.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/io/files.h"
#include "engine/text/text_block.h"
#include "tests/engine/drawing/canvas.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kestrune {
namespace {

using Pictures = Canvas;

/// Runs what the workers hand back until none of the pictures is being prepared, as frames are drawn meanwhile; a
/// failure that names the picture once 30 s have gone with it still being prepared.
testing::AssertionResult untilPrepared(const std::vector<std::string>& paths = {"a.png", "b.png"})
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        tellWorkersFrameDrawn();
        runMainQueue();
        const auto busy =
            std::ranges::find_if(paths, [](const std::string& path) { return textures::isPreparing(path); });
        if (busy == paths.end()) return testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > giveUp)
            return testing::AssertionFailure() << *busy << " was still being prepared after 30 s";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_F(Pictures, ManyPicturesAskedForInOneFrameAllDraw)
{
    const std::string letters = "RGBW";
    for (int i = 0; i < 16; ++i)
        writePicture("p" + std::to_string(i) + ".png", {std::string(1, letters[i % 4])}, 5);
    for (int i = 0; i < 16; ++i)
        add<Sprite>(Vec2{2.5f + 5 * static_cast<float>(i), 50}, "p" + std::to_string(i) + ".png");
    std::string expected;
    for (int i = 0; i < 16; ++i)
        expected += letters[i % 4];
    EXPECT_EQ(coloursAt({{2.5f, 50},
                         {7.5f, 50},
                         {12.5f, 50},
                         {17.5f, 50},
                         {22.5f, 50},
                         {27.5f, 50},
                         {32.5f, 50},
                         {37.5f, 50},
                         {42.5f, 50},
                         {47.5f, 50},
                         {52.5f, 50},
                         {57.5f, 50},
                         {62.5f, 50},
                         {67.5f, 50},
                         {72.5f, 50},
                         {77.5f, 50}}),
              expected);
}

/// A clock that gives these times after the frame's beginning, one each time it is read, then the last one again.
Renderer::Clock clockReading(std::chrono::steady_clock::time_point began,
                             std::vector<std::chrono::microseconds> afterBeginning)
{
    return [=, read = std::size_t{0}]() mutable {
        return began + afterBeginning[std::min(read++, afterBeginning.size() - 1)];
    };
}

TEST_F(Pictures, APreparedPictureGoesToTheDeviceAheadOnlyWhereItIsExpectedToFitInTheFramesShare)
{
    using namespace std::chrono_literals;
    writePicture("big.png", {"G"}, 300); // 90,000 pixels: at the first guess of their cost, half a millisecond
    writePicture("next.png", {"R"}, 300);
    writePicture("small.png", {"B"});
    shoot(); // the device is made
    Ref<Node> screen = make<Node>();
    for (const char* path : {"big.png", "small.png", "next.png"}) { // arriving in this order
        textures::prepare({path}, *screen);
        ASSERT_TRUE(untilPrepared({path}));
    }
    const auto version = [](const char* path) { return textures::load(path)->getVersion(); };
    const std::chrono::steady_clock::time_point began{};

    // 14.9 ms into the frame, only the small one is expected to go before the share of 15 ms has gone.
    mRenderer->uploadAhead(began, clockReading(began, {14900us}));
    EXPECT_EQ(version("small.png"), 1u) << "those after one that waits go meanwhile";
    EXPECT_EQ(version("big.png") + version("next.png"), 0u) << "each waits for a frame with more room";
    // The next frame has room for the big one, which takes 8 ms: the next one is expected to take as long.
    mRenderer->uploadAhead(began, clockReading(began, {5ms, 13ms, 13ms}));
    EXPECT_EQ(version("big.png"), 1u);
    EXPECT_EQ(version("next.png"), 0u) << "expected to end at 21 ms";
    mRenderer->uploadAhead(began, clockReading(began, {8ms}));
    EXPECT_EQ(version("next.png"), 0u) << "expected to end at 16 ms";
    mRenderer->uploadAhead(began, clockReading(began, {6ms}));
    EXPECT_EQ(version("next.png"), 1u);
    EXPECT_EQ(textures::nextDecodedAhead(), nullptr) << "each taken ahead once";

    add<Sprite>(Vec2{50, 50}, "big.png");
    add<Sprite>(Vec2{20, 20}, "small.png");
    EXPECT_EQ(coloursAt({{50, 50}, {20, 20}}), "GB");
    EXPECT_EQ(version("big.png") + version("small.png"), 2u) << "drawn as they were given";
}

TEST_F(Pictures, ALargePreparedPictureGoesAheadInStepsThatEachFitTheRoomLeft)
{
    using namespace std::chrono_literals;
    // 600 x 1800 pixels, as large as a backdrop: at the first guess of their cost, 6.5 ms given whole, 3.2 ms its
    // room on the device, 3.6 us a row.
    const std::vector<std::string> thirds{"R", "G", "B"};
    writePicture("tall.png", thirds, 600);
    writePicture("shown.png", thirds, 600);
    shoot(); // the device is made
    Ref<Node> screen = make<Node>();
    const auto version = [](const char* path) { return textures::load(path)->getVersion(); };
    const auto lacking = [](const char* path) { return GlDevice::rowsLacking(*textures::load(path)); };
    const std::chrono::steady_clock::time_point began{};
    const auto shows = [&](const char* path) {
        runningScene()->removeAllChildren();
        add<Sprite>(Vec2{50, 50}, path)->setScale(1.f / 18); // 33 x 100 points
        return coloursAt({{50, 83}, {50, 50}, {50, 17}});
    };
    textures::prepare({"tall.png"}, *screen);
    ASSERT_TRUE(untilPrepared({"tall.png"}));

    // The frames leave 3 ms, then 5, 5, 1 and 1: each too little for the whole.
    mRenderer->uploadAhead(began, clockReading(began, {12ms}));
    EXPECT_FALSE(GlDevice::hasStorage(*textures::load("tall.png"))) << "no room for its room";
    mRenderer->uploadAhead(began, clockReading(began, {10ms}));
    EXPECT_TRUE(GlDevice::hasStorage(*textures::load("tall.png")));
    EXPECT_EQ(lacking("tall.png"), 1800);
    mRenderer->uploadAhead(began, clockReading(began, {10ms}));
    EXPECT_EQ(lacking("tall.png"), 1800 - 1388);
    mRenderer->uploadAhead(began, clockReading(began, {14ms}));
    EXPECT_EQ(lacking("tall.png"), 1800 - 1388 - 277);
    EXPECT_EQ(version("tall.png"), 0u) << "not all its rows yet";
    EXPECT_EQ(textures::load("tall.png")->getVersionShown(), 1u) << "drawn now, it would be given the rest first";
    mRenderer->uploadAhead(began, clockReading(began, {14ms}));
    EXPECT_EQ(version("tall.png"), 1u) << "its last 135 rows";
    EXPECT_EQ(shows("tall.png"), "RGB") << "each band lies where its rows belong";

    // Shown before its last band, it is given the rest by the frame.
    textures::prepare({"shown.png"}, *screen);
    ASSERT_TRUE(untilPrepared({"shown.png"}));
    mRenderer->uploadAhead(began, clockReading(began, {10ms}));
    mRenderer->uploadAhead(began, clockReading(began, {14ms}));
    EXPECT_EQ(lacking("shown.png"), 1800 - 277);
    EXPECT_EQ(shows("shown.png"), "RGB");
    EXPECT_EQ(version("shown.png"), 1u);
}

TEST_F(Pictures, APicturesPixelsAreMadeOnceDecodedOrPaintedOnAWorkerAndNoLongerOnceTheDeviceHasThem)
{
    const auto untilMade = [](const Texture& texture) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!texture.hasPixels() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return texture.hasPixels();
    };
    writePicture("a.png", {"G"});
    const std::shared_ptr<Texture> decoded = textures::load("a.png");
    EXPECT_TRUE(untilMade(*decoded));
    const std::shared_ptr<const TextPicture> text = TextBlock::get("Made", {.size = 30})->getPicture(1, {});
    EXPECT_FALSE(text->frame.texture->hasPixels()) << "not begun, so a device given it would paint it";
    text->paintSoon();
    EXPECT_TRUE(untilMade(*text->frame.texture));

    add<Sprite>(Vec2{50, 50}, "a.png");
    add<Sprite>(Vec2{50, 20}, text->frame);
    shoot();
    EXPECT_FALSE(decoded->hasPixels()) << "needed again, it would be read from its file";
    EXPECT_FALSE(text->frame.texture->hasPixels()) << "needed again, it would be painted";
}

TEST_F(Pictures, APictureLeftOutAsHiddenGoesToTheDeviceAheadOnceItsPixelsAreMade)
{
    using namespace std::chrono_literals;
    shoot(); // the device is made
    const std::chrono::steady_clock::time_point began{};
    const auto green = [] { return Image{4, 4, std::vector<Pixel>(16, Pixel{0, 255, 0, 255})}; };
    const struct {
        const char* name;
        std::function<Node*()> cover;
    } covers[] = {
        {"under a pop-up that hides the window",
         [&] {
             return add<ColourLayer>({}, Colour{255, 0, 0});
         }},
        {"wholly behind an opaque box",
         [&] {
             return add<ColourLayer>({20, 20}, Colour{255, 0, 0}, 255, Size{60, 60});
         }},
    };
    for (const auto& [name, cover] : covers) {
        SCOPED_TRACE(name);
        runningScene()->removeAllChildren();
        bool painted = false;
        const auto made = std::make_shared<Texture>(green(), green);
        const auto painting = std::make_shared<Texture>(Size{4, 4}, green, [&] { return painted; });
        add<Sprite>(Vec2{35, 50}, SpriteFrame{made, {{}, {4, 4}}});
        add<Sprite>(Vec2{65, 50}, SpriteFrame{painting, {{}, {4, 4}}});
        Node* const shade = cover();
        EXPECT_EQ(coloursAt({{35, 50}, {65, 50}}), "RR");
        EXPECT_EQ(made->getVersion() + painting->getVersion(), 0u) << "the frame gives the device neither";

        mRenderer->uploadAhead(began, clockReading(began, {1ms}));
        EXPECT_EQ(made->getVersion(), 1u) << "given ahead in a frame with room";
        EXPECT_EQ(painting->getVersion(), 0u) << "its pixels still being painted, it waits for them";
        painted = true;
        mRenderer->uploadAhead(began, clockReading(began, {1ms}));
        EXPECT_EQ(painting->getVersion(), 1u);

        shade->removeFromParent();
        EXPECT_EQ(coloursAt({{35, 50}, {65, 50}}), "GG");
        EXPECT_EQ(made->getVersion() + painting->getVersion(), 2u) << "uncovered, they are not given again";
    }
}

// The driver draws frame after frame without giving pictures ahead: each picture left out as hidden that went since
// must not wait on, as it did for every one that a long run had shown under a pop-up.
TEST_F(Pictures, APictureLeftOutAsHiddenThatGoesBeforeItsTurnStopsWaiting)
{
    shoot(); // the device is made
    const auto green = [] { return Image{4, 4, std::vector<Pixel>(16, Pixel{0, 255, 0, 255})}; };
    for (int frame = 0; frame < 20; ++frame) {
        runningScene()->removeAllChildren();
        drainReleasePool();
        add<Sprite>(Vec2{35, 50}, SpriteFrame{std::make_shared<Texture>(green(), green), {{}, {4, 4}}});
        add<ColourLayer>({}, Colour{255, 0, 0});
        EXPECT_EQ(coloursAt({{35, 50}}), "R");
    }
    EXPECT_LE(mRenderer->picturesWaitingAhead(), 2u);
}

TEST_F(Pictures, WithoutADeviceToTakeThemOnlyTheLatestPreparedPicturesWait)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 80; ++i) {
        paths.push_back("p" + std::to_string(i) + ".png");
        writePicture(paths.back(), {"G"});
    }
    Ref<Node> screen = make<Node>();
    EXPECT_EQ(textures::prepare(paths, *screen), 80);
    // Told of frames drawn: those drawn in this process before, by other tests, would hold them back.
    ASSERT_TRUE(untilPrepared(paths));
    int waiting = 0;
    while (textures::nextDecodedAhead())
        ++waiting;
    EXPECT_EQ(waiting, 64);
}

TEST_F(Pictures, TheEndedScenesPicturesGoOnceTheSceneEnteredAfterItsLastFrameIsDrawn)
{
    writePicture("a.png", {"G"});
    add<Sprite>(Vec2{50, 50}, "a.png");
    EXPECT_EQ(coloursAt({{50, 50}}), "G");
    director().replaceScene(make<Scene>());
    director().enterNextScene();
    director().step(0);
    EXPECT_TRUE(textures::isLoaded("a.png")) << "the last frame drawn still shows it";
    EXPECT_EQ(coloursAt({{50, 50}}), ".");
    director().step(0);
    EXPECT_FALSE(textures::isLoaded("a.png"));
}

TEST_F(Pictures, AScenePlayedOnKeepsOnlyTheLatestOfThePicturesThatNothingShowsAnyMore)
{
    // Held, then let go one after the other: past the bound, the one let go first goes first.
    for (const char* path : {"held.png", "first.png", "second.png", "third.png"})
        writePicture(path, {"G"}); // 100 pixels each
    std::vector<std::shared_ptr<Texture>> shown;
    for (const char* path : {"held.png", "first.png", "second.png", "third.png"})
        shown.push_back(textures::load(path));
    for (const std::size_t letGo : {1, 2, 3}) { // the first, the second, then the third, a frame apart
        textures::keepUnusedWithin(250);
        shown[letGo] = nullptr;
    }
    textures::keepUnusedWithin(250);
    EXPECT_TRUE(textures::isLoaded("held.png")) << "still shown";
    EXPECT_FALSE(textures::isLoaded("first.png"));
    EXPECT_TRUE(textures::isLoaded("second.png") && textures::isLoaded("third.png"));
    std::filesystem::remove(files::fullPath("second.png"));
    EXPECT_NE(textures::load("second.png"), nullptr) << "kept, so not read again";

    // Each frame lets go of those beyond the bound, as a song replayed in the same scene shows result after result.
    constexpr int count = 8, zoom = 400;
    static_assert(count * zoom * zoom > textures::mostUnusedPixels);
    const auto name = [](int i) { return "big" + std::to_string(i) + ".png"; };
    for (int i = 0; i < count; ++i) {
        writePicture(name(i), {"G"}, zoom);
        Sprite* sprite = add<Sprite>(Vec2{50, 50}, name(i));
        EXPECT_EQ(coloursAt({{50, 50}}), "G");
        sprite->removeFromParent();
        drainReleasePool();
        director().step(0);
    }
    EXPECT_FALSE(textures::isLoaded(name(0)));
    EXPECT_TRUE(textures::isLoaded(name(count - 1)));
    shown.clear();
    textures::forgetUnused();
}

TEST_F(Pictures, APreparedPictureArrivesOnTheMainThreadAndLastsAsLongAsWhatAskedForIt)
{
    writePicture("a.png", {"G"});
    writePicture("b.png", {"B"});
    // A screen goes, and the pictures that nothing holds are let go.
    const auto goes = [](Ref<Node>& node) {
        node = nullptr;
        drainReleasePool();
        textures::forgetUnused();
    };
    Ref<Node> screen = make<Node>();
    EXPECT_EQ(textures::prepare({"a.png", "missing.png"}, *screen), 1);
    EXPECT_FALSE(textures::isLoaded("a.png")) << "not before the main thread takes it";
    EXPECT_EQ(textures::prepare({"a.png"}, *screen), 0) << "already under way";
    ASSERT_TRUE(untilPrepared());
    EXPECT_TRUE(textures::isLoaded("a.png"));
    textures::forgetUnused();
    EXPECT_TRUE(textures::isLoaded("a.png")) << "kept for the screen that asked for it";

    Ref<Node> gone = make<Node>();
    EXPECT_EQ(textures::prepare({"b.png"}, *gone), 1);
    goes(gone);
    ASSERT_TRUE(untilPrepared());
    EXPECT_FALSE(textures::isLoaded("b.png")) << "the screen went before the picture was ready";

    // Asked for again while it is under way, it is kept for the one that asked later once the first has gone.
    Ref<Node> first = make<Node>(), second = make<Node>();
    EXPECT_EQ(textures::prepare({"b.png"}, *first), 1);
    EXPECT_EQ(textures::prepare({"b.png"}, *second), 0) << "already under way";
    goes(first);
    ASSERT_TRUE(untilPrepared());
    textures::forgetUnused();
    EXPECT_TRUE(textures::isLoaded("b.png")) << "kept for the one still there";
    goes(second);
    EXPECT_FALSE(textures::isLoaded("b.png"));

    // Taken over by a screen that has gone since, it arrives while the next one prepares it again: that one is kept.
    Ref<Node> gone2 = make<Node>();
    textures::prepare({"b.png"}, *gone2);
    {
        const std::shared_ptr<Texture> taken = textures::load("b.png");
        textures::forget("b.png");
        goes(gone2);
        // Its decoding ends, which posts its arrival; that waits for the main queue.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!taken->hasPixels() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(taken->hasPixels());
    }
    Ref<Node> again = make<Node>();
    EXPECT_EQ(textures::prepare({"b.png"}, *again), 1);
    ASSERT_TRUE(untilPrepared());
    textures::forgetUnused();
    EXPECT_TRUE(textures::isLoaded("b.png")) << "the picture prepared again, not the one taken over";

    // The next screen prepares it too, as this one goes.
    Ref<Node> next = make<Node>();
    EXPECT_EQ(textures::prepare({"a.png"}, *next), 0) << "loaded already";
    goes(screen);
    EXPECT_TRUE(textures::isLoaded("a.png")) << "kept for the next screen";

    goes(next);
    EXPECT_FALSE(textures::isLoaded("a.png"));
}

TEST_F(Pictures, EveryPictureLoadedOrUnderWayIsKeptForAnOwnerWhileItLasts)
{
    writePicture("a.png", {"G"});
    writePicture("b.png", {"B"});
    std::shared_ptr<Texture> shown = textures::load("a.png");
    Ref<Node> screen = make<Node>();
    textures::prepare({"b.png"}, *screen);
    Ref<Node> keeper = make<Node>();
    textures::keepLoaded(*keeper);
    shown.reset();
    screen = nullptr;
    drainReleasePool();
    ASSERT_TRUE(untilPrepared());
    textures::forgetUnused();
    EXPECT_TRUE(textures::isLoaded("a.png"));
    EXPECT_TRUE(textures::isLoaded("b.png")) << "arrived for the one that keeps it";
    keeper = nullptr;
    drainReleasePool();
    textures::forgetUnused();
    EXPECT_FALSE(textures::isLoaded("a.png"));
    EXPECT_FALSE(textures::isLoaded("b.png"));
}

TEST_F(Pictures, APreparedPictureThatAScreenTakesOverIsDecodedByAWorkerWithoutWaitingForAFrame)
{
    writePicture("a.png", {"R"});
    writePicture("b.png", {"G"});
    const auto decoded = [](const char* path) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        const std::shared_ptr<Texture> texture = textures::load(path);
        while (!texture->hasPixels() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return texture->hasPixels();
    };
    tellWorkersFrameDrawn(); // frames are being drawn
    Ref<Node> screen = make<Node>();
    textures::prepare({"a.png", "b.png"}, *screen);
    // Wanted later, it waits for a frame to be drawn; taken over before that, it is wanted soon, and a worker decodes
    // it rather than the frame that shows it.
    EXPECT_TRUE(decoded("a.png"));
    ASSERT_TRUE(untilPrepared({"b.png"}));
    EXPECT_TRUE(textures::isLoaded("b.png"));
}

TEST_F(Pictures, AScreenThatShowsAPictureBeforeItsPreparationEndsTakesItOver)
{
    writePicture("a.png", {"R"});
    Ref<Node> screen = make<Node>();
    textures::prepare({"a.png"}, *screen);
    add<Sprite>(Vec2{50, 50}, "a.png");
    EXPECT_FALSE(textures::isPreparing("a.png"));
    EXPECT_EQ(coloursAt({{50, 50}}), "R");
    ASSERT_TRUE(untilPrepared());
    EXPECT_TRUE(textures::isLoaded("a.png"));
}

} // namespace
} // namespace kestrune
