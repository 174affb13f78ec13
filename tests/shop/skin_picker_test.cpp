/*
 * Takes the play screen's skin picker through trying, unlocking, leaving and scrolling. Each test
 * opens it from a started song, picks cells by their picture and watches the backdrop, the skin
 * records and the notices sent. What must last is checked in a later launch or in the saved store,
 * and a tried skin is followed to the result screen, where it has to be given back. One last test
 * needs no song and taps a lone placeholder cell.
 */
#include "engine/io/files.h"
#include "game/play/game_scene.h"
#include "game/result/game_over_dialog.h"
#include "game/shop/skin_game_dialog.h"
#include "game/shop/skin_scene_item.h"
#include "game/songs/skins.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr int song = 1006;    // with holds, and a fast passage in which the skin's lights show
constexpr int blossom = 6003; // unlocked for good by a video
constexpr int deepSea = 6004; // priced in diamonds: tried for a video

std::string backdrop(Driver& game)
{
    const Node* backdrop = game.find("GameBg");
    // No backdrop node gives empty text, which differs from each expected picture name.
    return backdrop ? pictureOf(*backdrop) : "";
}

SceneRecordModel& skin(int id)
{
    // Returns the live record and not a copy, so each call sees what the game has changed since.
    // The id must have a record.
    return *SkinRecordManager::getInstance()->getRecord(id);
}

/// The play screen of the song, its picker open.
void openPicker(Driver& game)
{
    // A failed ASSERT here leaves just this helper; the calling test carries on, and its later
    // steps fail in turn.
    ASSERT_TRUE(game.until("HomeScene", 30));
    ASSERT_EQ(startSong(game, song), "");
    ASSERT_TRUE(game.tap("mSkinIcon"));
    ASSERT_TRUE(game.until("GameSkinDialog"));
}

void pick(Driver& game, int skinId)
{
    // Cells are found by picture number, the id less 6000: skin 6004 is 4.png.
    ASSERT_TRUE(game.tap(fmt::format("showSkin/changeImg/{}.png", skinId - 6000)));
}

class SkinPicker : public testing::Test {
protected:
    SkinPicker() { app.playedBefore(); }

    Installation app;
};

TEST_F(SkinPicker, ASkinTriedForAVideoLastsOneSong)
{
    app.launch([](Driver& game) {
        openPicker(game);
        pick(game, deepSea);
        // Picking alone changes the backdrop, before any video has been watched.
        EXPECT_EQ(backdrop(game), "gameSc/wf4_bg_1.jpg");
        EXPECT_TRUE(game.shows(getLocalString("Try")));
        ASSERT_TRUE(game.tap("startBlock"));
        ASSERT_TRUE(watchVideoToEnd(game));
        EXPECT_TRUE(game.untilGone("GameSkinDialog"));
        // The video grants one try and leaves the lock as it was; the try is what lets the song
        // start.
        EXPECT_EQ(skin(deepSea).getTry(), 1);
        EXPECT_FALSE(skin(deepSea).getIsUnLock());
        const AutoplayResult played = autoplay(game);
        ASSERT_EQ(played.error, "");
        EXPECT_EQ(played.missed, 0);
        // The tried skin must still be showing once the song has been played, since the default
        // returns no earlier than the result.
        EXPECT_EQ(backdrop(game), "gameSc/wf4_bg_1.jpg");
        ASSERT_TRUE(game.until("GameOverDialog"));
        // By the time the result is up, skin 6001 and its picture 1 are back and the try is used
        // up.
        EXPECT_EQ(gameData().getCurUseSceneSkinId(), 6001);
        EXPECT_EQ(gameData().getCurSkinImgId(), 1);
        EXPECT_EQ(skin(deepSea).getTry(), 0);
        EXPECT_THAT(files::missingFiles(), testing::IsEmpty());
    });
    // Reads the store after the launch has ended, so the return to the default must be saved too,
    // not just made in memory.
    app.withStore([](KeyValueStore& saved) {
        EXPECT_EQ(saved.getInt("key_curUseSceneSkin_Id"), 6001);
        EXPECT_EQ(saved.getString("scene_record_6004"), "2;1;0");
    });
}

TEST_F(SkinPicker, ASkinUnlockedByAVideoStaysAfterTheSongAndTheNextLaunch)
{
    app.launch([](Driver& game) {
        openPicker(game);
        pick(game, blossom);
        EXPECT_EQ(backdrop(game), "gameSc/wf3_bg_1.jpg");
        ASSERT_TRUE(game.tap("startBlock"));
        ASSERT_TRUE(cancelVideo(game)); // the start tile keeps asking, and the picker stays
        EXPECT_TRUE(game.find("GameSkinDialog"));
        EXPECT_FALSE(skin(blossom).getIsUnLock());
        ASSERT_TRUE(game.tap("startBlock"));
        ASSERT_TRUE(watchVideoToEnd(game));
        EXPECT_TRUE(game.untilGone("GameSkinDialog"));
        EXPECT_TRUE(skin(blossom).getIsUnLock());
        ASSERT_EQ(autoplay(game).error, "");
        ASSERT_TRUE(game.until("GameOverDialog"));
        // Unlike a tried skin, an unlocked one is still in use on the result screen.
        EXPECT_EQ(gameData().getCurUseSceneSkinId(), blossom);
    });
    // The same installation starts again, so these values come from what the first launch saved.
    app.launch([](Driver& game) {
        EXPECT_EQ(gameData().getCurUseSceneSkinId(), blossom);
        EXPECT_EQ(gameData().getCurSkinImgId(), 3);
        EXPECT_TRUE(skin(blossom).getIsUnLock());
        EXPECT_EQ(skin(blossom).getIsUnLockType(), 0);
        ASSERT_TRUE(game.until("HomeScene", 30));
        ASSERT_EQ(startSong(game, song), "");
        // The picker is not opened this time: the saved skin alone has to set the backdrop.
        EXPECT_EQ(backdrop(game), "gameSc/wf3_bg_1.jpg");
    });
}

TEST_F(SkinPicker, LeavingWithALockedSkinPutsTheDefaultBack)
{
    app.launch([](Driver& game) {
        openPicker(game);
        pick(game, deepSea);
        // Listening starts after the pick, so the list holds just the notices sent by leaving.
        std::vector<std::string> heard;
        Subscriptions listening;
        for (const char* name : {notice::skinUrlData, notice::changeSkin, notice::updateBtnVisible})
            listening.on(name, [&heard, name] { heard.emplace_back(name); });
        ASSERT_TRUE(game.tap("backsp"));
        // Compares the whole list, so a repeated notice fails as surely as a missing one or a
        // changed order.
        EXPECT_EQ(heard, (std::vector<std::string>{notice::skinUrlData, notice::changeSkin, notice::updateBtnVisible}));
        EXPECT_FALSE(game.find("GameSkinDialog"));
        EXPECT_EQ(gameData().getCurUseSceneSkinId(), 6001);
        EXPECT_EQ(backdrop(game), "gameSc/wf1_bg_1.jpg");
        EXPECT_TRUE(game.find("mSkinIcon")->isVisible());
        EXPECT_TRUE(game.shows(getLocalString("Star_game")));

        ASSERT_TRUE(game.tap("mSkinIcon"));
        // Picked before VIP is switched on, so the change happens with the picker already open.
        pick(game, 6002);
        gameData().setIsVip(true); // a VIP player keeps what is picked, and plays it at once
        pick(game, 6005);
        ASSERT_TRUE(game.tap("backsp"));
        EXPECT_EQ(gameData().getCurUseSceneSkinId(), 6005);
        ASSERT_TRUE(game.tap("startBlock"));
        // The same start tile asked for a video when the skin was locked; here the song must begin
        // without one.
        EXPECT_FALSE(game.find("hostVideo"));
        EXPECT_EQ(backdrop(game), "gameSc/wf5_bg_1.jpg");
    });
}

TEST_F(SkinPicker, OnlyTheShownSkinsCellKeepsTheFrameAndUnlockingHidesOneLock)
{
    app.launch([](Driver& game) {
        openPicker(game);
        // A visible frame counts as one and a hidden frame as none, so a frame left on an earlier
        // cell would give two.
        const auto framed = [&game] {
            int count = 0;
            for (const Node* frame : game.findAll("mBgGuang"))
                count += frame->isVisible();
            return count;
        };
        EXPECT_EQ(framed(), 1);
        // Two picks in a row, so the first cell has to give up its frame when the second is
        // chosen.
        pick(game, deepSea);
        pick(game, blossom);
        EXPECT_EQ(framed(), 1);
        EXPECT_EQ(gameData().getCurShowSkinId(), blossom);
        const auto locks = [&game] {
            int count = 0;
            for (const Node* lock : game.findAll("showSkin/suo.png"))
                count += lock->isVisible();
            return count;
        };
        // The count is compared with the one before, so the test does not depend on how many cells
        // carry a lock.
        const int before = locks();
        // Sends the notice without unlocking the skin, so this checks how the list answers it and
        // nothing about the record.
        notifyInt(notice::skinListUpdateLock, deepSea);
        EXPECT_EQ(locks(), before - 1);
        std::vector<std::string> heard;
        Subscriptions listening;
        // Subscribed after the earlier picks, so the list stays empty unless picking the shown
        // skin again sends the notice.
        listening.on(notice::curSkinShowUpdate, [&heard] { heard.emplace_back("picked"); });
        pick(game, blossom); // the shown one
        EXPECT_TRUE(heard.empty());

        // At the end of the strip the last skin stands as clear of the edge as the first does at its start.
        for (int drag = 0; drag < 3; ++drag)
            game.drag({650, 100}, {50, 100});
        // Lets the strip come to rest before its cells are measured.
        game.wait(1);
        const Rect strip = game.find("kvoUITableView")->getWorldBox();
        const auto shows = [](const Node* node) { return pictureOf(*node) == "showSkin/changeImg/8.png"; };
        const std::vector<Node*> all = game.findAll();
        const auto last = std::ranges::find_if(all, shows); // a reused cell keeps the name of its first picture
        // Has to come before the use of last, which may not be dereferenced if the picture was not
        // found.
        ASSERT_NE(last, all.end());
        // The last picture must end at least 10 points inside the strip: with the strip's edge at
        // 700, at 690 or less.
        EXPECT_LE((*last)->getWorldBox().right(), strip.right() - 10);
    });
}

TEST(SkinCell, APlaceholderOnlyPromptsThatItIsNotThereYet)
{
    Driver game{{.emptyScene = true}};
    // The Ref keeps the model alive for the whole test, while the cell is given a bare pointer to
    // it.
    Ref<SceneRecordModel> placeholder = make<SceneRecordModel>(SceneModel{});
    placeholder->setID(9999);
    // Picture 1 gives the cell the image that the tap below looks for.
    placeholder->setImgId(1);
    addToScene(SceneItem::create(placeholder.get(), {131, 147}, SCENE_ITEM_TYPE::Placeholder), 1)
        ->setPosition(windowCentre());
    // Noted before the tap, so the check below can show that the placeholder did not become the
    // shown skin.
    const int shown = gameData().getCurShowSkinId();
    ASSERT_TRUE(game.tap("showSkin/changeImg/1.png"));
    EXPECT_TRUE(game.find("promptDialog"));
    EXPECT_TRUE(game.shows(getLocalString("Not_unlock")));
    EXPECT_EQ(gameData().getCurShowSkinId(), shown);
    EXPECT_FALSE(game.find("showSkin/suo.png"));
}

} // namespace
} // namespace kestrune
