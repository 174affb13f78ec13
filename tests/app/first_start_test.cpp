/*
 * Plays a new player's first steps through the Driver: picking a genre and closing the guide.
 * chooseGenre enters a fresh choice scene and opens the song dialog; rows then reads the song rows
 * from the running game, so it has something to find only after that call.
 */
#include "engine/audio/mixer.h"
#include "game/app/first_start_guide.h"
#include "game/home/rows/song_select_item.h"
#include "game/songs/song_record_model.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"
#include "tests/support/journey.h"

namespace kestrune {
namespace {

constexpr int edmGenre = 2;
constexpr int popGenre = 3;

class FirstStart : public testing::Test {
protected:
    void chooseGenre(int genre)
    {
        director().replaceScene(ChoiceScene::create());
        game.wait(0.1);
        ASSERT_TRUE(game.tap(genreTiles[genre]));
        ASSERT_TRUE(game.until("ChoiceSongDialog", 1));
        game.wait(0.5);
    }

    std::vector<std::pair<int, float>> rows() const
    {
        std::vector<std::pair<int, float>> found;
        for (const SongSelectItem* row : game.findAll<SongSelectItem>())
            found.emplace_back(row->getRecord()->getID(), row->getPositionY());
        // Top row first, whatever order findAll gives.
        std::ranges::sort(found, std::greater{}, &std::pair<int, float>::second);
        return found;
    }

    // A genre's number is its index here: 2 is tz_edm, 3 is tz_pop.
    static constexpr const char* genreTiles[] = {"choice/tz_hip.png", "choice/tz_fnf.png", "choice/tz_edm.png",
                                                 "choice/tz_pop.png"};
    Driver game{{.emptyScene = true}};
};

TEST_F(FirstStart, AGenreListsTheSongsThatTheCatalogueHasInOrderWithoutGaps)
{
    const float top = windowSize().height / 2 + 270;
    chooseGenre(popGenre);
    EXPECT_THAT(rows(), testing::ElementsAre(std::pair{1004, top}, std::pair{1017, top - 150}));
    // The wait gives music time to start, so that the silence is not just read too early.
    game.wait(1);
    EXPECT_FALSE(mixer().isMusicPlaying()) << "the genre's first song is not in the catalogue";
    ASSERT_TRUE(game.tap("mCloseBtn"));
    EXPECT_FALSE(game.find("ChoiceSongDialog"));
    EXPECT_FALSE(mixer().isMusicPlaying());

    chooseGenre(edmGenre);
    EXPECT_THAT(rows(), testing::ElementsAre(std::pair{1003, top}));
    EXPECT_TRUE(game.shows("Pick a song to begin"));
}

TEST_F(FirstStart, TheGuideRunsItsCallbackWithNullAndGoes)
{
    std::vector<Node*> closedWith;
    NewStartGuide* guide = NewStartGuide::create();
    guide->setColseCallback([&](Node* sender) { closedWith.push_back(sender); });
    // Setting an empty callback must leave the first in place, as the tap below is still expected
    // to reach it.
    guide->setColseCallback({});
    addToScene(guide, 10);
    game.wait(0.1);
    ASSERT_TRUE(game.tap("mStartBtn"));
    // The list holds the argument of each call, so a single null entry also means a single call.
    EXPECT_THAT(closedWith, testing::ElementsAre(nullptr));
    EXPECT_FALSE(game.find("NewStartGuide"));
}

} // namespace
} // namespace kestrune
