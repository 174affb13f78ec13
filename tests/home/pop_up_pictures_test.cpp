#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/io/files.h"
#include "game/app/home_scene.h"
#include "game/daily/note_race_dialog.h"
#include "game/daily/task_dialog.h"
#include "game/events/pass_card_dialog.h"
#include "game/home/pop_up_chain.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/play/game_scene.h"
#include "game/state/game_data.h"
#include "tests/support/journey.h"
#include "tools/drive/autoplay.h"

#include <functional>
#include <set>

namespace kestrune {
namespace {

struct PopUp {
    HomePopUp due;
    const char* name;
    std::function<void()> open; ///< as the home opens it
};

/// The pictures of the files that the sprites under `root` show.
std::set<std::string> picturesUnder(const Driver& game, const Node& root)
{
    std::set<std::string> pictures;
    for (const Node* node : game.findAll()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (!sprite || !files::exists(sprite->getPicture())) continue;
        for (const Node* up = node; up; up = up->getParent())
            if (up == &root) pictures.insert(sprite->getPicture());
    }
    return pictures;
}

// A picture first asked for in the frame that shows it is read and decoded while that frame waits: the home asks for
// those of the pop-up that is due while the screen before it is still up.
TEST(HomePopUps, EveryPictureOfThePopUpDueIsDecodingBeforeItOpens)
{
    const PopUp popUps[] = {
        {HomePopUp::NoteRace, "NoteRaceDialog",
         [] {
             if (!gameData().getNoteRaceShow()) gameData().initNoteRaceInfo();
             addToScene(make<NoteRaceDialog>(), 99999);
         }},
        {HomePopUp::PassCard, "PassCardDialog", [] { addToScene(make<PassCardDialog>(), 9999)->initView(); }},
        {HomePopUp::Task, "TaskDialog", [] { addToScene(TaskDialog::create(), 999); }},
    };
    Installation app;
    app.playedBefore();
    app.launch([&](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        game.wait(4);
        for (const PopUp& popUp : popUps) {
            SCOPED_TRACE(popUp.name);
            popUp.open();
            game.wait(0.5);
            Node* shown = game.find(popUp.name);
            ASSERT_NE(shown, nullptr);
            const std::set<std::string> pictures = picturesUnder(game, *shown);
            shown->removeFromParent();
            game.wait(0.5);
            textures::forgetUnused();
            // What the home shows too stays loaded: the rest must have gone, or nothing here is seen.
            int gone = 0;
            for (const std::string& picture : pictures)
                gone += !textures::isLoaded(picture) && !textures::isPreparing(picture);
            ASSERT_GT(gone, 0);

            HomeScene::preparePopUpPictures(popUp.due, *runningScene());
            for (const std::string& picture : pictures)
                EXPECT_TRUE(textures::isLoaded(picture) || textures::isPreparing(picture)) << picture;
        }
    });
}

// The result screen shows a top bar where the song showed none: the song keeps its pictures ready for it.
TEST(HomePopUps, TheTopBarsPicturesOutlastTheSongBeforeTheResult)
{
    Installation app;
    app.playedBefore();
    app.launch([&](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        Node* bar = game.find("TopBarLayer");
        ASSERT_NE(bar, nullptr);
        const std::set<std::string> pictures = picturesUnder(game, *bar);
        ASSERT_FALSE(pictures.empty());
        ASSERT_EQ(startSong(game, 1001), "");
        game.wait(1);
        textures::forgetUnused();
        for (const std::string& picture : pictures)
            EXPECT_TRUE(textures::isLoaded(picture) || textures::isPreparing(picture)) << picture;
    });
}

// The result opens with the song's last frames, which must not wait for a picture: the song has them all prepared.
TEST(HomePopUps, EveryPictureThatTheResultOpensWithIsPreparedDuringTheSong)
{
    Installation app;
    app.playedBefore();
    app.launch([&](Driver& game) {
        ASSERT_TRUE(game.until("HomeScene", 30));
        ASSERT_EQ(startSong(game, 1001), "");
        const BlockLayer& field = *game.find<GameScene>()->getBlockLayer();
        game.tap(field.getRows().front()->getBlockTitles()->toWorld({0, 100}));
        ASSERT_TRUE(game.until("GameOverDialog", 30)) << "lost at the first row";
        const std::set<std::string> pictures = picturesUnder(game, *game.find("GameOverDialog"));
        ASSERT_FALSE(pictures.empty());
        game.wait(3); // the buttons slide in
        ASSERT_TRUE(game.tap("mReliveGameBtn"));
        ASSERT_TRUE(game.untilGone("GameOverDialog", 5));
        game.wait(1);
        textures::forgetUnused();
        for (const std::string& picture : pictures)
            EXPECT_TRUE(textures::isLoaded(picture) || textures::isPreparing(picture)) << picture;
    });
}

} // namespace
} // namespace kestrune
