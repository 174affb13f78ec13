/*
 * Checks how the game fits itself to a device and which profile pictures, frames and names it
 * shows. The tests put small tables and files in place of the app's own, set the host's answers,
 * and then launch, because the tables have to be there when the game reads them. GameConfig and
 * DeviceManager are built directly, a new one for each case, so that nothing remembered from one
 * case reaches the next.
 */
#include "engine/core/director.h"
#include "game/state/device_manager.h"
#include "game/state/game_config.h"
#include "tests/state/phone.h"

namespace kestrune {
namespace {

using Device = Phone;
using Profile = Phone;

TEST(GameConfig, TheDesignSizeTakesTheShapeOfTheWindow)
{
    struct Case {
        Size frame;
        Size design;
        float bgScale;
        float designScale;
    };
    // The base size grows along one side until it has the window's shape. For 1080x2340 the height
    // becomes 720 * 2340 / 1080 = 1560, and the background scale 1560 / 1280 = 1.21875. For
    // 1536x2048 the width becomes 1280 * 1536 / 2048 = 960, with scales 960 / 720 and 720 / 960.
    // An empty window keeps the base size, so nothing is divided by zero.
    const Case cases[] = {{{1080, 1920}, {720, 1280}, 1, 1},
                          {{1080, 2340}, {720, 1560}, 1.21875f, 1},
                          {{1536, 2048}, {960, 1280}, 4 / 3.f, 0.75f},
                          {{0, 0}, {720, 1280}, 1, 1}};
    GameConfig::setDesignDeviceSize({720, 1280});
    for (const Case& each : cases) {
        director().setFrameSize(each.frame);
        GameConfig config;
        config.initData();
        EXPECT_EQ(config.getDesignResolutionSize(), each.design) << each.frame.height;
        EXPECT_FLOAT_EQ(config.getBgScale(), each.bgScale);
        EXPECT_FLOAT_EQ(config.getDesignScale(), each.designScale);
    }
}

TEST_F(Device, AGigabyteOrAnUnknownAmountIsLowMemory)
{
    for (const auto& [megabytes, low] : {std::pair{1000, true}, {1001, false}}) {
        answers["getTotalMemory"] = std::int64_t{megabytes};
        DeviceManager device;
        EXPECT_EQ(device.isLowMemoryDevice(), low);
        // The second question must be answered from memory, as the host may be asked only once per
        // DeviceManager.
        EXPECT_EQ(device.isLowMemoryDevice(), low);
        EXPECT_EQ(takeCalls("getTotalMemory").size(), 1);
    }
    // Without a host the amount is unknown, and that counts as low memory.
    setHost(nullptr);
    EXPECT_TRUE(DeviceManager().isLowMemoryDevice());
}

TEST_F(Device, TheAudioOffsetFollowsTheModel)
{
    // An empty cell differs from a 0: blank gets the default 0.2 s, desktop gets 0. The first of
    // two quick rows wins, 500 ms comes back as 0.04 s, and neither the heading nor the row
    // without a model can be matched.
    putAppFile("data/DeviceOffset.csv", "model,ms\nSM-1,500\n,500\ndesktop,0\nblank,\nquick,35\nquick,99\n");
    const std::pair<std::string, float> cases[] = {{"desktop", 0},  {"quick", 0.035f}, {"SM-1", 0.04f},
                                                   {"blank", 0.2f}, {"model", 0.2f},   {"", 0.2f}};
    for (const auto& [model, seconds] : cases) {
        answers["getBuildModel"] = model;
        earlierLaunch([&](GameData& data) { EXPECT_FLOAT_EQ(data.getCurTitleTime(), seconds) << model; });
    }
}

TEST_F(Profile, ItemsAreOwnedByTheirTableOrByTheirKey)
{
    // The fifth column is the lock. A saved mHeadBgModel_ key opens frame 3, but not frame 4,
    // whose lock is empty and reads as 1. Items 1003 and 1004 go by the pass_icon_ key instead:
    // 1003 stays shut despite its 0 in the table, and 1004 opens despite its 5.
    const std::string table = "header\n0,1,A,a.png,0,0\n1,2,B,b.png,2,0\n2,3,C,c.png,2,0\n3,4,D,d.png,,0\n"
                              "4,1003,E,e.png,0,0\n5,1004,F,f.png,5,0\n";
    for (const char* file : {"data/bannerlist.csv", "data/headbglist.csv", "data/picturelist.csv"})
        putAppFile(file, table);
    withSaved([](KeyValueStore& saved) {
        for (const char* name : {"mHeadBgModel_3", "mHeadBgModel_4", "mHeadBgModel_1003", "pass_icon_1004"})
            saved.setBool(name, true);
        saved.setInt("mProfileID", 1004);
    });
    GameData& data = launch();
    for (const auto& [id, lock] : {std::pair{1, 0}, {2, 2}, {3, 0}, {4, 1}, {1003, 1}, {1004, 0}})
        EXPECT_EQ(data.getHeadBgModelById(id)->getIsUnlock(), lock) << id;
    // The pass key opens pictures and frames but not banners, so this one keeps the 5 from the
    // table.
    EXPECT_EQ(data.getBannerModelById(1004)->getIsUnlock(), 5);
    EXPECT_EQ(data.getHeadBgIDIcon(GameData::playersChoice), "f.png") << "a pass picture brings its frame";
    EXPECT_EQ(data.getHeadBgModel(-1), nullptr);
    EXPECT_EQ(data.getHeadBgModel(data.getHeadBgCount()), nullptr);

    data.setPassIcon(1003, false);
    EXPECT_EQ(data.getPictureModelById(1003)->getIsUnlock(), 1);
    data.setPassIcon(1003, true);
    EXPECT_EQ(data.getPictureModelById(1003)->getIsUnlock(), 0);
    EXPECT_EQ(data.getHeadBgModelById(1003)->getIsUnlock(), 0);
}

TEST_F(Profile, APictureFallsBackToASongIconAndThenToTheDefault)
{
    putAppFile("data/picturelist.csv", "header\n0,90,A,face.png,0,0\n1,91,B,absent.png,0,0\n");
    for (const char* file : {"face.png", "songIcon/7.jpg", "songIcon/8.jpg"})
        putAppFile(file, "picture");
    putDownload("songIcon/8.jpg", "picture");
    GameData& data = launch();
    EXPECT_EQ(data.getPictureIDIcon(GameData::playersChoice), "face.png");
    EXPECT_EQ(data.getPictureIDIcon(91), "userInfo/default.png");
    EXPECT_EQ(data.getPictureIDIcon(7), "songIcon/7.jpg");
    // The downloaded icon goes before the app's own. The leading slash tells them apart, since the
    // app's path would be just songIcon/8.jpg.
    EXPECT_THAT(data.getPictureIDIcon(8), testing::EndsWith("/songIcon/8.jpg"));
    EXPECT_EQ(data.getSongIconPath(9), "songIcon/default.jpg");
    EXPECT_EQ(data.getHeadBgIDIcon(9), "userInfo/frame.png");
}

TEST_F(Profile, TheFirstNameEndsAsTheDeviceIdDoesHoweverShort)
{
    GameData& data = launch();
    // The name takes the last six characters of the id; a shorter id is used whole, and an empty
    // one leaves the bare prefix.
    for (const auto& [id, name] : {std::pair{"device-a1b2c3", "ID-a1b2c3"}, {"abc", "ID-abc"}, {"", "ID-"}}) {
        data.setUserName("");
        data.setDeviceId(id);
        data.firstUserName();
        EXPECT_EQ(data.getUserName(), name);
    }
    // A name that is already set is not replaced.
    data.setUserName("Ada");
    data.firstUserName();
    EXPECT_EQ(data.getUserName(), "Ada");
}

} // namespace
} // namespace kestrune
