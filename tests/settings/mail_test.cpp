/*
 * Walks the mail dialog through choosing, changing and sending a subject.
 */
#include "game/settings/email_dialog.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

TEST(MailPicker, OneSubjectAtATimeAndOnlyAChosenOneIsSent)
{
    Driver game{{.emptyScene = true}};
    ASSERT_EQ(openScreen(game, "EmailDialog"), "");
    auto& dialog = *game.find<EmailDialog>();
    // A second tap on the same subject takes the choice back, and committing without one leaves
    // the dialog open.
    game.tapText("Purchases and ads");
    EXPECT_EQ(dialog.getChosenCategory(), 4);
    game.tapText("Purchases and ads");
    EXPECT_EQ(dialog.getChosenCategory(), EmailDialog::noCategory);
    game.tap("mCommitBtn");
    EXPECT_NE(game.find("EmailDialog"), nullptr);

    game.tapText("Tiles are out of time");
    game.tapText("Ask for a song");
    // Tag 1 marks the chosen subject, so one such node means the second choice replaced the first.
    EXPECT_EQ(std::ranges::count(game.findAll("getIdel"), 1, &Node::getTag), 1);
    hostCalls(game);
    game.tap("mCommitBtn");
    EXPECT_THAT(hostCalls(game), testing::Contains("doSendEmail(6, Ask for a song)"));
    EXPECT_TRUE(game.untilGone("EmailDialog"));
}

} // namespace
} // namespace kestrune
