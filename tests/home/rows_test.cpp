/*
 * Checks single rows of the song list: what they show after a change of song, and what a tap on
 * them does. Many tests lay a row of their own over the open home scene; the others look at rows
 * that the scene or a result table has made. Song records are shared by id, so a test changes a
 * record first and then creates or refreshes the row that has to show it.
 */
#include "engine/core/notifications.h"
#include "engine/io/store.h"
#include "game/home/rows/row_style.h"
#include "game/home/song_cells.h"
#include "game/state/notices.h"
#include "tests/home/home_fixture.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

/// What a player can see of a row: its shown pieces, where they are and what they show.
std::vector<std::string> looks(const Node& node, Vec2 at = {})
{
    std::vector<std::string> seen;
    // The video button's sheen runs on a clock of its own.
    if (!node.isVisible() || node.getDisplayedOpacity() == 0 || node.getName() == "mPlayAdBtnTx") return seen;
    // Positions are summed from the root down without regard to scale, so two rows compare equal
    // only if their roots stand at the same place.
    at += node.getPosition();
    // The child count includes hidden children, so a leftover piece shows up as a difference even
    // when it is not listed itself.
    seen.push_back(fmt::format("{} {} '{}' '{}' ({:.0f}, {:.0f}) tag {}", node.getName(), node.getChildren().size(),
                               pictureOf(node), textOf(node), at.x, at.y, node.getTag()));
    for (const Ref<Node>& child : node.getChildren())
        for (std::string& line : looks(*child, at))
            seen.push_back(std::move(line));
    return seen;
}

class Rows : public Home {
protected:
    SongSelectItem& newRow(int id)
    {
        // Needs a running scene, so openHome comes first. Every row goes to the same spot, which
        // lets looks compare two of them by position. The reference must not be used once the row
        // has been removed from its parent.
        auto* row = SongSelectItem::create(&record(id), songRowSize, SONG_ITEM_TYPE::Song, false);
        return *place(*runningScene(), row, {.at = {360, 600}, .anchor = Anchor::BottomCentre, .depth = 5000});
    }
};

TEST_F(Rows, ARefreshedRowLooksLikeANewOne)
{
    openHome();
    // The last song played is current at launch; clearing it keeps a running preview out of the
    // comparison.
    gameData().setCurrPlaySongIdx(GameData::noSong);
    record(1016).setTryCount(1);
    record(1036).setIsCollection(true);
    record(1004).setCurStarCount(2);
    // Free, hot, new, hard and expert, priced in coins and diamonds, with tries, a favourite, an event's song, a
    // pack's song.
    const std::vector<int> songs{1001, 10090, 1004, 1310, 1029, 1005, 1017, 1016, 1036, 1008, 1390, 1249};
    for (const int shown : songs) {
        SongSelectItem& reused = newRow(shown);
        // The reused row goes through all twelve songs without being rebuilt, so a leftover may
        // come from any song it showed earlier in this loop, not only from the one it was made
        // with.
        for (const int next : songs) {
            reused.updateRecord(&record(next));
            SongSelectItem& fresh = newRow(next);
            game.frame();
            EXPECT_EQ(looks(reused), looks(fresh)) << shown << " refreshed as " << next;
            fresh.removeFromParent();
        }
        reused.removeFromParent();
    }
}

TEST_F(Rows, AnUnknownLockShowsNoButtonOfTheSongBefore)
{
    openHome();
    // Song 1005 is priced in coins, so this row starts with a button that could be left behind.
    SongSelectItem& row = newRow(1005);
    // 77 is none of the known lock types.
    record(1014).setIsUnLockType(77);
    row.updateRecord(&record(1014));
    for (const char* button : {"mPlayBtn", "mPlayADBtn"})
        EXPECT_FALSE(part(row, button)->isShown()) << button;
}

TEST_F(Rows, AVipWhoPaysForASongKeepsIt)
{
    gameData().setGlodNum(300, "test");
    openHome();
    // The row keeps its price after the change to VIP, so the tap really pays: 300 coins go down
    // to 0.
    SongSelectItem& row = newRow(1012); // priced while the player was not VIP
    gameData().setIsVip(true);
    ASSERT_TRUE(tapPart(row, "mPlayBtn"));
    EXPECT_EQ(startedSong(), 1012);
    EXPECT_EQ(gameData().getGlodNum(), 0);
    EXPECT_TRUE(record(1012).getIsUnLock());
    // The unlock must reach the store, since the song was paid for and does not depend on the VIP
    // state.
    EXPECT_TRUE(store().contains("song_record_1012"));
}

TEST_F(Rows, AVideosRewardGoesToTheSongTapped)
{
    openHome();
    SongSelectItem& row = newRow(1007);
    ASSERT_TRUE(tapPart(row, "mPlayADBtn"));
    row.updateRecord(&record(1016)); // the list scrolls while the video plays
    ASSERT_TRUE(watchVideoToEnd(game));
    // The reward belongs to the song shown at the moment of the tap, 1007, although the row has
    // been showing 1016 since.
    EXPECT_EQ(startedSong(), 1007);
    EXPECT_EQ(record(1007).getTryCount(), 1);
    EXPECT_EQ(record(1016).getTryCount(), 0);
}

TEST_F(Rows, ACellReusesOnlyARowOfItsOwnKind)
{
    openHome();
    auto* table = place(*runningScene(), make<SongResultTable>(Size{720, 600}, false), {.depth = 5000});
    table->show({&record(2022), &record(1001)});
    game.frame();
    // The swapped order hands each cell a record of the other kind: 2022 is device music and 1001
    // an ordinary song. A row kept from the first call would then have the wrong type for its
    // record.
    table->show({&record(1001), &record(2022)});
    game.frame();
    std::vector<std::pair<int, SONG_ITEM_TYPE>> shown;
    // A std::function, because the lambda has to call itself by name. It does not look inside a
    // row, and it passes over hidden rows, so one left in a cell does not count.
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        for (const Ref<Node>& child : node.getChildren()) {
            const auto* row = dynamic_cast<const SongSelectItem*>(child.get());
            if (!row)
                collect(*child);
            else if (row->isShown())
                shown.emplace_back(row->getRecord()->getID(), row->getItemType());
        }
    };
    collect(*table);
    EXPECT_THAT(shown, testing::UnorderedElementsAre(std::pair{1001, SONG_ITEM_TYPE::Song},
                                                     std::pair{2022, SONG_ITEM_TYPE::LocalMusic}));
}

TEST_F(Rows, TheRecommendedSongStandsUnderTheGroupsPictureAndCoversNoneOfIt)
{
    for (const int songsToday : {0, 3}) {
        SCOPED_TRACE(songsToday);
        gameData().setDailyRecom(0);
        gameData().setCurDayPlaySongNum(songsToday);
        openHome();
        SongSelectItem* head = scrollTo(2001);
        ASSERT_NE(head, nullptr);
        const Node* picture = head->getChildByName("bg");
        ASSERT_NE(picture, nullptr);
        const Rect scene = picture->getWorldBox();
        const Rect row = head->getWorldBox();
        for (const char* name : {"mIcon", "mLine", "mGetAllStarCount"}) {
            const Node* part = picture->getChildByName(name);
            ASSERT_NE(part, nullptr) << name;
            const Rect box = part->getWorldBox();
            EXPECT_GE(box.bottom(), scene.bottom()) << name << " hangs below the group's picture";
            EXPECT_LE(box.top(), scene.top()) << name;
        }
        const Node* strip = picture->getChildByName("dailyNode");
        // The strip appears from three songs a day on, so the first round checks the layout
        // without it and the second the layout with it.
        ASSERT_EQ(strip != nullptr, songsToday >= 3);
        if (strip) {
            const Rect box = strip->getWorldBox();
            // One unit of tolerance lets the edges touch without failing the test.
            EXPECT_LE(box.top(), scene.bottom() + 1) << "the strip covers the group's picture";
            EXPECT_GE(box.bottom(), row.bottom() - 1) << "the strip leaves its row";
            EXPECT_LE(scene.top(), row.top() + 1);
        }
    }
}

TEST_F(Rows, StartingTheRecommendedSongLeavesTheGroupsHeadAsItWas)
{
    // A VIP pays nothing for song 1005, which otherwise costs 300 coins, so the tap goes straight
    // to the download.
    gameData().setIsVip(true);
    gameData().setRecomSongId(1005); // to be downloaded
    gameData().setCurDayPlaySongNum(3);
    openHome();
    Node* start = game.find("rPlayADBtn");
    ASSERT_NE(start, nullptr);
    game.set("network=off"); // the download fails, so that the list stays
    ASSERT_TRUE(game.tap(start));
    EXPECT_TRUE(game.until("DownLoadLayer"));
    std::vector<int> heads;
    for (const SongSelectItem* row : game.findAll<SongSelectItem>())
        if (row->getItemType() == SONG_ITEM_TYPE::Recommended) heads.push_back(row->getRecord()->getID());
    // The group's head must still carry its own record, 2001, and not that of the song just
    // started.
    EXPECT_THAT(heads, testing::Contains(2001));
    // The start counts for the day even though its download fails.
    EXPECT_EQ(gameData().getDailyRecom(), 1);
}

TEST_F(Rows, APreviewLeftBehindIsFetchedOnTheNextTap)
{
    openHome();
    SongSelectItem& row = newRow(1002);
    // The preview must still be missing here, or the tap would have nothing to fetch.
    ASSERT_TRUE(gameData().IsNeedDownLoad(1002, true));
    record(1002).setIsUnDownLoad(previewState::Displaced); // its transfer failed while another row's ran
    game.wait(0.3);
    ASSERT_TRUE(tapPart(row, "mIconBtn"));
    EXPECT_TRUE(game.until([] { return !gameData().IsNeedDownLoad(1002, true); }));
    EXPECT_TRUE(game.until([] { return gameData().getCurrPlaySongIdx() == 1002; }));
}

/// The labels under the node whose text begins so.
void labelsStarting(Node& node, std::string_view start, std::vector<Label*>& found)
{
    // Looks at the node itself and then at everything below it, hidden labels included. The
    // pointers belong to the tree and last only as long as its labels do.
    if (auto* label = dynamic_cast<Label*>(&node); label && label->getText().starts_with(start)) found.push_back(label);
    for (const Ref<Node>& child : node.getChildren())
        labelsStarting(*child, start, found);
}

TEST_F(Rows, ALineTooLongToReadShrunkIsCutAtAReadableSize)
{
    openHome();
    // 3000 wide letters cannot fit at a readable size, so the row has to cut them. Different
    // letters for title and author let the two labels be told apart by their first three
    // characters.
    record(1001).setTrueName(std::string(3000, 'W'));
    record(1001).setAuthor(std::string(3000, 'M')); // beside the row's button, in less room than the title
    SongSelectItem& row = newRow(1001);
    game.frame();
    for (const std::string_view start : {"WWW", "MMM"}) {
        std::vector<Label*> lines;
        labelsStarting(row, start, lines);
        ASSERT_EQ(lines.size(), 1u) << start;
        EXPECT_GE(lines[0]->getScaleX(), smallestLineScale) << start;
        // The width on screen is the label's own width times its scale. The author's line has less
        // room than this, so for it the check is only an upper bound.
        EXPECT_LE(lines[0]->getWidth() * lines[0]->getScaleX(), rowTitleWidth) << start;
        const std::string& text = lines[0]->getText();
        EXPECT_TRUE(text.ends_with("..."))
            << start << ": " << text.size() << " bytes, ending " << text.substr(text.size() - 8);
    }
}

} // namespace
} // namespace kestrune
