/*
 * Puts the battle pass plate on a song row and opens the pass screen from it. The constructor
 * takes the player's standing, and onEnter builds the plate the first time the node enters a
 * scene. initView then picks one of two looks: the claim look if a level reward or a chest is
 * waiting, otherwise the progress towards the next level. The node also opens the screen on the
 * openPassDialog notice, which PassPurchaseDialog::grantPass sends after a purchase.
 */
#include "game/events/pass_enter_node.h"

#include "game/events/battle_pass_state.h"
#include "game/events/pass_dialog.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/progress_bar.h"

namespace kestrune {
namespace {

using namespace battle_pass;

constexpr int screenDepth = 999;
constexpr Colour claimTitleColour{240, 208, 255};
constexpr Colour progressTitleColour{97, 160, 189};

} // namespace

PassEnterNode::PassEnterNode()
{
    const Standing standing = currentStanding();
    mLevel = levelOf(standing.notes);
    mChests = chestsEarned(mLevel);
    mNextLevel = mLevel + 1;
    mPremium = standing.premium;
    mClaimable = claimableCount(currentRows(Songs::AsInTable), standing);
    mCanClaim = mClaimable > 0;
    mSubscriptions.on(notice::openPassDialog, [] { openPassDialog(); });
}

void PassEnterNode::onEnter()
{
    Node::onEnter();
    // A node can enter a scene more than once; the check on mBgBtn keeps a second plate from being
    // laid over the first.
    if (!mBgBtn) initView();
}

void PassEnterNode::openPassDialog()
{
    addToScene(make<PassDialog>(), screenDepth);
}

void PassEnterNode::initView()
{
    mBgBtn = place(*this,
                   kvo_CreateMySprite("passDialog/tx_di.png",
                                      [] {
                                          playSound(sfx::menuClick);
                                          openPassDialog();
                                      }),
                   {.at = {0, 0}, .anchor = Anchor::BottomCentre, .name = "mBgBtn"});
    mBgBtn->setIsSwallowTouch(false);
    const int chests = chestsToOpen(currentStanding());
    if (mCanClaim || chests > 0) return addClaimLook(*mBgBtn);
    addProgressLook(*mBgBtn);
}

void PassEnterNode::addClaimLook(MySprite& plate)
{
    // At least 1 here, since initView comes this way only with something to claim. Two level
    // rewards and one chest give 3, shown as a number; a single one gets just the dot.
    const int count = mClaimable + chestsToOpen(currentStanding());
    const Size size = plate.getContentSize();
    plate.setPicture("passDialog/tx_claim.png");
    Node& button =
        *place(plate, kvo_CreateSprite(GameData::getBtnStr("homeScene", "/sy_bt_1_2.png")),
               {.at = {size.width - 25, size.height / 2}, .anchor = Anchor::MiddleRight, .name = "claimBtn"});
    addCaption(button, "coin_free", 28);
    if (count < 2) {
        place(button, kvo_CreateSprite("itemBanners/sy_dot.png"), {.at = perVec(button, 1, 1), .depth = 55});
    } else {
        Node& badge = *place(button, kvo_CreateSprite("dialog/jbgm_ic_1.png"),
                             {.at = perVec(button, 1, 1), .depth = 300, .name = "countBadge", .scale = 0.8f});
        place(badge, textLabel(std::to_string(count), 28), {.at = centre(badge)});
    }
    // The 80 is made up of the 35 left of the title, the 25 right of the button and a gap of 20.
    // On a plate 600 wide with a button of 150, the title may take 370: it ends at 405 and the
    // button starts at 425.
    place(plate, keyLabel("bp_title2", 31),
          {.at = {35, size.height / 2},
           .anchor = Anchor::MiddleLeft,
           .colour = claimTitleColour,
           .maxWidth = size.width - button.getWidth() - 80});
}

void PassEnterNode::addProgressLook(MySprite& plate)
{
    const Size size = plate.getContentSize();
    const Vec2 barAt = perVec(plate, 0.47f, 0.35f);
    const bool maxedWithoutPremium = mLevel >= lastLevel && !mPremium;
    auto* bar = place(plate, kvoUIProgressBar::create("passDialog/fh_jdt1.png", "passDialog/fh_jdt2.png"),
                      {.at = barAt, .depth = 20, .name = "progressBar"});
    const int into = notesIntoLevel(gameData().getPassNote());
    // The float factor keeps the fraction: 255 notes into a level of 1000 fill 25.5 percent. The
    // 1000 in the text below is fixed, so it has to agree with notesPerLevel.
    bar->setPercentage(maxedWithoutPremium ? 100 : 100.0f * into / notesPerLevel);
    Label* number = maxedWithoutPremium ? static_cast<Label*>(keyLabel("bp_title4", 28))
                                        : textLabel(std::to_string(into) + "/1000", 28);
    place(plate, number, {.at = barAt, .depth = 100, .name = "progressText"});
    MultiLangLabelTTF* title =
        place(plate, keyLabel("bp_title1", 26),
              {.at = barAt + Vec2{-231, 35}, .anchor = Anchor::MiddleLeft, .colour = progressTitleColour});
    place(plate, kvo_CreateSprite("eggReward/ac_yinfu.png"), {.at = barAt + Vec2{-185, 0}, .depth = 200});
    // With every level reached and premium owned there is no next level to show, so a chest takes
    // the badge's place. initView chooses this look only when no chest can be opened, hence the
    // second picture over it.
    if (mLevel >= lastLevel && mPremium) {
        Node& chest = *place(plate, kvo_CreateSprite("eggReward/egg_s_0.png"),
                             {.at = {size.width - 70, size.height / 2}, .depth = 300, .name = "chest"});
        place(chest, kvo_CreateSprite("eggReward/suo.png"), {.at = perVec(chest, 0.5f, 0.4f), .depth = 1});
        return;
    }
    if (maxedWithoutPremium) title->updateView("bp_title3");
    addLevelBadge(plate);
}

void PassEnterNode::addLevelBadge(MySprite& plate)
{
    const Size size = plate.getContentSize();
    Node& badge = *place(plate, kvo_CreateSprite("passDialog/tx_dj_home.png"),
                         {.at = {size.width - 70, size.height / 2}, .depth = 300, .name = "levelBadge"});
    place(badge, textLabel(std::to_string(nextLevelShown(mLevel)), 28), {.at = centre(badge)});
}

} // namespace kestrune
