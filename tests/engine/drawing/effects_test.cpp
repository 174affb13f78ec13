/*
 * Checks particle systems and armatures by writing their files, stepping the director by chosen
 * times, and reading particle counts or the box of a colour in the drawn frame. Time moves only
 * through step, so each expected place follows from the numbers in the file. The last two tests
 * feed damaged files and extreme numbers, and look at the log, the draw calls and a bound on the
 * particles.
 */
#include "engine/graphics/armature.h"
#include "engine/graphics/particle_system.h"
#include "tests/engine/drawing/canvas.h"

namespace kestrune {
namespace {

using Effects = Canvas;
using testing::HasSubstr;

TEST_F(Effects, ABurstFliesFallsAndDies)
{
    writePicture("fx/dot.png", {"W"});
    // The picture is named from the folder of the plist, not from the search path.
    writeFile("fx/burst.plist", R"({"texture": "dot.png", "emitter": {"count": 3, "duration": 0, "life": [2, 0],
        "speed": [40, 0], "gravity": [20, 0], "size": [10, 0], "endSize": [30, 0], "fadeOut": 0, "colours": [[0, 255, 0]]}})");
    auto* burst = add<ParticleSystem>({20, 20}, "fx/burst.plist");
    director().step(1);
    EXPECT_EQ(burst->getParticleCount(), 3u);
    // After 1 s the centre has risen 40 and drifted 20 / 2 = 10 sideways, from {20, 20} to {30,
    // 60}. Half way through its life of 2 s the size is half way from 10 to 30, so the box is 20
    // wide and starts at {20, 50}.
    EXPECT_EQ(boxOf('G', shoot()), (Rect{{20, 50}, {20, 20}}));
    director().step(1);
    EXPECT_EQ(burst->getParticleCount(), 0u);
}

TEST_F(Effects, AStreamKeepsItsRateThroughAStallAndStopsOnTime)
{
    writePicture("dot.png", {"W"});
    writeFile("endless.plist", R"({"texture": "dot.png", "emitter": {"count": 50, "rate": 20, "warm": true}})");
    writeFile("short.plist", R"({"texture": "dot.png", "emitter": {"count": 20, "duration": 0.5}})");
    const auto* endless = add<ParticleSystem>({}, "endless.plist");
    const auto* brief = add<ParticleSystem>({}, "short.plist");
    // Warm, it has its steady number before the first step.
    EXPECT_NEAR(endless->getParticleCount(), 20, 1);
    director().step(0.9f);
    // Half a second at 20 a second gives 10, all still alive at 0.9 s.
    EXPECT_NEAR(brief->getParticleCount(), 10, 1);
    // One step of an hour stands for the stall: the endless stream must come out of it with its
    // usual number, neither empty nor flooded.
    director().step(3600);
    EXPECT_NEAR(endless->getParticleCount(), 20, 1);
    EXPECT_EQ(brief->getParticleCount(), 0u);
}

TEST_F(Effects, AnArmatureWaitsPlaysAndHoldsOrLoops)
{
    writePicture("fx/hit0.png", {"R"});
    writeFile("fx/hit0.plist", R"({"texture": "hit0.png", "frames": {"dot": [0, 0, 10, 10]}})");
    writeFile("fx/hit.ExportJson", R"({"name": "hit", "sheet": "hit0.plist", "movements": {
        "once": {"duration": 1, "layers": [{"frame": "dot", "x": [[0, 0, "in"], [1, 40]]}]},
        "again": {"duration": 1, "loop": true, "layers": [{"frame": "dot", "y": [[0, 0], [1, 40]]}]}}})");
    auto* armature = add<Armature>({50, 50}, "fx/hit.ExportJson", "hit");
    const auto centreAfter = [&](float seconds) {
        director().step(seconds);
        return boxOf('R', shoot()).centre();
    };

    EXPECT_FALSE(armature->play("unknown"));
    EXPECT_EQ(centreAfter(1), Vec2(50, 50));
    EXPECT_TRUE(armature->play("once"));
    // Eased "in", half the time gives a quarter of the way: 40 x 0.5 x 0.5 = 10.
    EXPECT_EQ(centreAfter(0.5f), Vec2(60, 50));
    EXPECT_EQ(centreAfter(5), Vec2(90, 50));
    armature->play("again");
    // Two whole rounds and a quarter of the third, not eased: 40 x 0.25 = 10 up, with x back at
    // the start.
    EXPECT_EQ(centreAfter(2.25f), Vec2(50, 60));
    armature->setOpacity(0);
    EXPECT_EQ(boxOf('R', shoot()), Rect());
}

TEST_F(Effects, DamagedFilesAreLoggedAndShowNothing)
{
    for (const char* text : {"", "\xFF\x01nonsense", R"({"name": "hit", "emitter": {"count": 3, "movements": {)"}) {
        // Cleared each round, so both names must come from this round's text.
        mLog.clear();
        writeFile("bad.plist", text);
        writeFile("bad.ExportJson", text);
        add<ParticleSystem>({50, 50}, "bad.plist");
        EXPECT_FALSE(add<Armature>({50, 50}, "bad.ExportJson", "hit")->play("Animation1"));
        EXPECT_THAT(mLog, AllOf(HasSubstr("bad.plist"), HasSubstr("bad.ExportJson")));
    }
    director().step(0.5f);
    shoot();
    // The nodes of all three rounds are in the scene by now, and none of them may draw.
    EXPECT_EQ(mRenderer->getDrawCalls(), 0);
}

TEST_F(Effects, AbsurdNumbersNeitherHangNorCrash)
{
    writePicture("dot.png", {"W"});
    writeFile("wild.plist", R"({"texture": "dot.png", "emitter": {"count": 2000000000, "rate": 1e300, "life": [-1, 9],
        "drag": -1e30, "size": [-5, 0], "fadeIn": -1, "fadeOut": 0, "colours": [7, [1e99, -4]], "warm": true}})");
    const auto* wild = add<ParticleSystem>({50, 50}, "wild.plist");
    director().step(1000);
    shoot();
    // The bound holds although the file asks for 2,000,000,000.
    EXPECT_LE(wild->getParticleCount(), 5000u);
}

} // namespace
} // namespace kestrune
