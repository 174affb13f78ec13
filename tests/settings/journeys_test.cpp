/*
 * Drives the settings page as a player would, by taps, drags and typing, and checks that each
 * choice takes effect at once and survives a relaunch. The helpers find nodes by name and tag,
 * scroll the list to a row, and read the sounds and the calls to the host that the game has made.
 * The tests that relaunch do so within one installation, so the second launch starts from what the
 * first one saved. The last test starts a song before and after calibration and compares the same
 * row of notes.
 */
#include "engine/core/director.h"
#include "engine/io/store.h"
#include "engine/widgets/edit_box.h"
#include "game/app/home_scene.h"
#include "game/backend/pk_dialog.h"
#include "game/platform/function_library.h"
#include "game/play/block_layer.h"
#include "game/play/block_row.h"
#include "game/settings/setting_item.h"
#include "game/state/game_data.h"
#include "game/ui/multi_language_manager.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

using testing::Contains;
using testing::Not;

/// A descendant of the node by name, and with a tag when one is given.
Node* part(const Node& node, std::string_view name, int tag = -1)
{
    // Searches depth first: a child is tried before its own descendants, and its whole subtree
    // before the next sibling. The node passed in is not tested itself. The tag matters where
    // several nodes share a name, as the choices in the profile editor do.
    for (const Ref<Node>& child : node.getChildren()) {
        if (child->getName() == name && (tag == -1 || child->getTag() == tag)) return child.get();
        if (Node* found = part(*child, name, tag)) return found;
    }
    return nullptr;
}

void openSettings(Driver& game)
{
    // A failed ASSERT returns from this helper only; the calling test goes on, and its next tap on
    // a row then fails.
    ASSERT_EQ(openScreen(game, "SettingLayer"), "");
    game.wait(0.5);
}

/// Scrolls the settings list until the row is in view, then taps it.
bool tapRow(Driver& game, std::string_view key)
{
    // Tries the tap first, so a row already in view needs no scrolling. The drags all go one way,
    // so a row that the list has moved past is not found again: tap rows in the order of the list.
    for (int drag = 0; drag < 8; ++drag) {
        if (game.tap(key)) return true;
        game.drag({360, 300}, {360, 700});
        game.wait(0.5);
    }
    return false;
}

std::string rightPicture(Driver& game, std::string_view key)
{
    auto* row = dynamic_cast<SettingItem*>(game.find(key));
    // A missing row and a row without a picture both give an empty string, so a comparison fails
    // with a message instead of crashing on a null pointer.
    return row && row->getRightPicture() ? pictureOf(*row->getRightPicture()) : "";
}

bool called(Driver& game, std::string_view method, const std::string& argument = "")
{
    // An empty argument accepts any call of that method. Otherwise the first argument must exist,
    // hold a string and equal it; get_if gives null for another type, which counts as no match.
    for (const HostCall& call : game.calls())
        if (call.method == method &&
            (argument.empty() || (!call.args.empty() && std::get_if<std::string>(&call.args[0]) &&
                                  *std::get_if<std::string>(&call.args[0]) == argument)))
            return true;
    return false;
}

bool clicked(Driver& game)
{
    for (const std::string& effect : game.effects())
        if (effect == "sfx/menuClick.mp3") return true;
    return false;
}

class Settings : public testing::Test {
protected:
    // Belongs to the fixture and not to a launch, so what one launch saves is there for the next
    // one in the same test.
    Installation app;
};

TEST_F(Settings, SwitchesOffsetAndLanguageLastARelaunch)
{
    app.launch([](Driver& game) {
        openSettings(game);
        // Called for its effect alone: the click that may come with opening the page must not
        // count against the silent switch below.
        game.effects();
        ASSERT_TRUE(tapRow(game, "setting_sound"));
        EXPECT_FALSE(gameData().getIsVoiceEnable());
        EXPECT_EQ(rightPicture(game, "setting_sound"), SettingItem::switchOff);
        EXPECT_FALSE(clicked(game)) << "turning sound off is silent";
        ASSERT_TRUE(tapRow(game, "setting_sound"));
        EXPECT_TRUE(clicked(game)) << "turning it on clicks";
        // The third tap leaves sound off, and vibration is left off in the same way. Off differs
        // from the state both started in, so the relaunch can tell a saved setting from a default.
        ASSERT_TRUE(tapRow(game, "setting_sound"));

        // Clears the way for the check on vibration, which has to see the calls made by the taps
        // that follow.
        game.calls();
        ASSERT_TRUE(tapRow(game, "vibrate"));
        EXPECT_FALSE(gameData().getIsVibrateEnable());
        EXPECT_FALSE(called(game, "doShake"));
        ASSERT_TRUE(tapRow(game, "vibrate"));
        EXPECT_TRUE(called(game, "doShake")) << "turning vibration on shakes once";
        ASSERT_TRUE(tapRow(game, "vibrate"));

        ASSERT_TRUE(tapRow(game, "setting_offset"));
        ASSERT_TRUE(game.until("RhythmCalibration", 1));
        // One tap moves the offset by 0.01 s, so three make the 0.03 checked here and again after
        // the relaunch.
        for (int step = 0; step < 3; ++step)
            ASSERT_TRUE(game.tap("mRightBtn"));
        EXPECT_FLOAT_EQ(gameData().getTitleTime(), 0.03f);
        ASSERT_TRUE(game.tap("closeBtn"));
        ASSERT_TRUE(game.untilGone("RhythmCalibration", 1));

        ASSERT_TRUE(tapRow(game, "language"));
        ASSERT_TRUE(game.until("LanguageSetScene", 1));
        ASSERT_TRUE(game.tapText("Español"));
        EXPECT_TRUE(game.shows("Idioma")) << "the rows follow the language at once";
    });
    app.launch([](Driver& game) {
        GameData& data = gameData();
        EXPECT_FALSE(data.getIsVoiceEnable());
        EXPECT_FALSE(data.getIsVibrateEnable());
        EXPECT_FLOAT_EQ(data.getTitleTime(), 0.03f);
        openSettings(game);
        EXPECT_EQ(rightPicture(game, "setting_sound"), SettingItem::switchOff);
        EXPECT_EQ(rightPicture(game, "vibrate"), SettingItem::switchOff);
        EXPECT_TRUE(game.shows("Idioma"));
    });
}

TEST_F(Settings, RowsOpenTheirPagesAndLinksWithoutAnAddressSaySo)
{
    app.launch([](Driver& game) {
        openSettings(game);
        ASSERT_TRUE(tapRow(game, "fb_SyncData"));
        EXPECT_TRUE(game.until("LoginView", 1));
        ASSERT_TRUE(game.tap("btn_close"));
        ASSERT_TRUE(game.untilGone("LoginView", 1));

        ASSERT_TRUE(tapRow(game, "setting_rating"));
        EXPECT_TRUE(game.until("EvaluationDialog", 1));
        // Removed directly, without a tap on any of its buttons, so that the rows beneath can be
        // reached again.
        game.find("EvaluationDialog")->removeFromParent();

        game.calls();
        // Without an address the rows still call the host's method, and the page then says that
        // there is none.
        for (const char* link : {"fb_jump_title", "user_Agreement", "setting_privacy"}) {
            ASSERT_TRUE(tapRow(game, link));
            EXPECT_TRUE(called(game, "openWebUrl")) << link;
        }
        EXPECT_TRUE(game.shows("This page has no address here yet."));
        // The address is set while the page is open. The row must use it on the next tap, with the
        // name of the policy page added to the end.
        ASSERT_EQ(game.set("policy_site=https://example.org/"), "");
        ASSERT_TRUE(tapRow(game, "setting_privacy"));
        EXPECT_TRUE(called(game, "openWebUrl", "https://example.org/CorvemilPolicy.html"));

        EXPECT_TRUE(game.shows(FunctionLibrary::getInstance()->getVersionName())) << "beside the about row";
        ASSERT_TRUE(tapRow(game, "jp_nextone_title"));
        ASSERT_TRUE(game.until("JpNextOneDialog", 1));
        EXPECT_TRUE(game.shows("Coming Next"));
        ASSERT_TRUE(game.tap("set/closeBtn.png"));
        EXPECT_TRUE(game.untilGone("JpNextOneDialog", 1));
        // Closing the inner dialog must leave the settings page standing; its own button closes it
        // afterwards.
        EXPECT_TRUE(game.find("SettingLayer"));
        ASSERT_TRUE(game.tap("close"));
        EXPECT_TRUE(game.untilGone("SettingLayer", 1));
    });
}

/// Taps the choice of that id in the profile editor's list.
bool choose(Driver& game, std::string_view name, int id)
{
    // The search starts at the editor, not at the scene, because the page behind it has nodes of
    // the same kind that also follow the choice.
    Node* editor = game.find("ProfileDialog");
    return editor && game.tap(part(*editor, name, id));
}

TEST_F(Settings, TheProfileChosenInTheSettingsShowsOnTheLeaderboard)
{
    app.launch([](Driver& game) {
        openSettings(game);
        ASSERT_TRUE(game.tap("mBannerButton"));
        ASSERT_TRUE(game.until("ProfileDialog", 1));
        game.wait(0.3);
        // A picture is chosen first, then banners 1 and 2 with a button tapped after each choice.
        // Those buttons share one name and are told apart by the tags 1001 and 1002. Banner 2
        // comes last, so it is the one that must show.
        ASSERT_TRUE(choose(game, "mProfileBtn", 91));
        ASSERT_TRUE(choose(game, "rank/btn3.png", 1001));
        ASSERT_TRUE(choose(game, "mBannerBtn", 1));
        ASSERT_TRUE(choose(game, "rank/btn3.png", 1002));
        ASSERT_TRUE(choose(game, "mBannerBtn", 2));
        EXPECT_TRUE(game.find("ProfileDialog")) << "the editor stays open";
        // The pointer is used again after both dialogs have closed, which works because the
        // settings page stays in the scene beneath them.
        const Node* page = game.find("SettingLayer");
        EXPECT_EQ(pictureOf(*part(*page, "mProfileSp")), "profile/91.png") << "the page follows each choice";
        EXPECT_EQ(pictureOf(*part(*page, "mBannerButton")), "profile/banner_2.png");
        ASSERT_TRUE(game.tap("close"));
        ASSERT_TRUE(game.untilGone("ProfileDialog", 1));

        ASSERT_TRUE(game.tap("mCountryButton"));
        ASSERT_TRUE(game.until("CountryDialog", 1));
        game.wait(0.3);
        ASSERT_TRUE(game.tapText("Albania"));
        EXPECT_TRUE(game.untilGone("CountryDialog", 1));
        EXPECT_EQ(pictureOf(*part(*page, "mCountrySp")), "country/AL.png");

        ASSERT_TRUE(game.tap("userInfo/sz_bianji.png"));
        // Twelve backspaces empty the field before the new name is typed, or the name would be
        // added to the old one. The line break ends the entry.
        game.type(std::string(12, '\b') + "Juniper\n");
        EXPECT_EQ(gameData().getUserName(), "Juniper");
        game.type("");
    });
    app.launch([](Driver& game) {
        // A new launch, so the leaderboard can show the profile only from what was saved.
        ASSERT_EQ(openScreen(game, "PkDialog"), "");
        ASSERT_TRUE(game.until("myRankNode", 2));
        const Node& own = *game.find("myRankNode");
        EXPECT_EQ(pictureOf(*part(own, "mBannerButton")), "profile/banner_2.png");
        EXPECT_TRUE(part(own, "country/AL.png"));
        EXPECT_EQ(game.find<EditBox>()->getText(), "Juniper");
        // Collected before the country is changed below. The pictures are searched by file and not
        // by node name, across everything the game shows.
        const std::vector<std::string> pictures = [&] {
            std::vector<std::string> all;
            for (Node* node : game.findAll())
                all.push_back(pictureOf(*node));
            return all;
        }();
        EXPECT_THAT(pictures, Contains("profile/91.png"));
        EXPECT_THAT(pictures, Contains("profile/1_f.png"));

        // The board opens the picker too, and follows it at once.
        Node* flag = part(own, "country/AL.png");
        // The node is held by pointer and its picture read afterwards, which shows that the same
        // flag has changed and not that another one took its place.
        ASSERT_TRUE(game.tap(flag));
        ASSERT_TRUE(game.until("CountryDialog", 1));
        game.wait(0.3);
        ASSERT_TRUE(game.tapText("Andorra"));
        ASSERT_TRUE(game.untilGone("CountryDialog", 1));
        EXPECT_EQ(pictureOf(*flag), "country/AD.png");
    });
}

/// Starts the guide song and reads when and where its first row of notes reaches the line.
void firstNoteRow(Driver& game, double& lineTime, float& height)
{
    constexpr int firstNote = 2; // the start row has index 0
    // The results come back through references because a gtest ASSERT needs a function that
    // returns void. If one fails here, both keep the values the caller gave them.
    ASSERT_EQ(startSong(game, gameData().getGuideSongId()), "");
    ASSERT_TRUE(game.until(
        [&] {
            // The play field does not exist at first, so null means keep waiting. The row must be
            // caught while it is among the field's rows, within five seconds.
            const BlockLayer* field = game.find<BlockLayer>();
            return field && std::ranges::any_of(field->getRows(), [](const BlockRow* row) {
                       return row->getBlockRowIndex() == firstNote;
                   });
        },
        5));
    const BlockLayer& field = *game.find<BlockLayer>();
    for (const BlockRow* row : field.getRows())
        if (row->getBlockRowIndex() == firstNote) {
            lineTime = field.getLineTime(*row);
            height = row->getPositionY();
        }
}

TEST_F(Settings, CalibratingMovesTheRowsOfTheNextSong)
{
    app.launch([](Driver& game) {
        double before = 0;
        float beforeHeight = 0;
        firstNoteRow(game, before, beforeHeight);

        // Leaves the song first. The frame lets the change of scene happen before the settings are
        // opened on the new one.
        director().replaceScene(HomeScene::create());
        game.frame();
        openSettings(game);
        ASSERT_TRUE(tapRow(game, "setting_offset"));
        ASSERT_TRUE(game.until("RhythmCalibration", 1));
        // Five steps of 0.01 s give the 0.05 s expected below.
        for (int step = 0; step < 5; ++step)
            ASSERT_TRUE(game.tap("mRightBtn"));
        ASSERT_TRUE(game.tap("closeBtn"));
        ASSERT_TRUE(game.untilGone("RhythmCalibration", 1));

        double after = 0;
        float afterHeight = 0;
        // Same song and same row as before, so the difference comes from the offset alone. The
        // time is compared with a small tolerance, the height only for its direction, since the
        // distance depends on how fast the rows move.
        firstNoteRow(game, after, afterHeight);
        EXPECT_NEAR(after - before, 0.05, 1e-4) << "the row reaches the line 0.05 s later";
        EXPECT_GT(afterHeight, beforeHeight) << "so it starts further up";
    });
}

} // namespace
} // namespace kestrune
