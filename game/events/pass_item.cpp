/*
 * Builds one row of the pass screen, either a level with two rewards or the closing chest row, and
 * carries out the claims made on it. The constructor copies the row's data, reads the player's
 * standing and builds everything at once; createReward then decides for each reward whether its
 * button is live, locked or already claimed. A tap goes through getReward to battle_pass::claim,
 * and only a successful claim changes the row, in place and without a rebuild. Pieces that change
 * later are found again by their child names.
 */
#include "game/events/pass_item.h"

#include "engine/graphics/clipping_node.h"
#include "engine/io/files.h"
#include "game/events/battle_pass_state.h"
#include "game/events/pass_purchase_dialog.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/ui/multi_language_manager.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

using namespace battle_pass;

constexpr float lineX = -80; // the line between the two tracks, from the row's middle
constexpr float buttonY = 120;
constexpr float chestRowTop = 350;
constexpr int dimmed = 122;
// One above the depth at which PassEnterNode adds the pass screen, so the offer lies over it.
constexpr int purchaseDepth = 1000;
// These three names are given when a piece is made and used later by markClaimed or
// onPremiumReward to find it, so both sides must use the same constant.
constexpr char claimTagName[] = "mClaimSp";
constexpr char chestCountName[] = "chestNumBg";
constexpr char iconName[] = "rewardIcon";
constexpr Colour tipColour{105, 138, 188};

// Gives an empty path for a type without a picture here and for a song value that has no record;
// addRewardIcon then leaves the icon out. Head frames don't come through here, as they need two
// pictures.
std::string iconOf(const Reward& reward)
{
    switch (reward.type) {
    case Coins: return "passDialog/tx_gold.png";
    case Diamonds: return "passDialog/tx_diamond.png";
    case Chest: return "passDialog/tx_bx.png";
    case Skin: return fmt::format("showSkin/changeImg/{}_s.png", reward.value);
    case Song:
    case AnySong:
        if (const SongRecordModel* song = SongRecordManager::getInstance()->getRecord(reward.value))
            return GameData::getSongIconPath(song->getIconType());
        return {};
    default: return {};
    }
}

/// The claim tag's text is longer in Portuguese.
float claimTagSize()
{
    return MultiLanguageManager::getInstance()->getCurLanguageType() == language::Portuguese ? 18 : 24;
}

} // namespace

PassItem* PassItem::create(const PassInfo& info)
{
    return make<PassItem>(info);
}

PassItem::PassItem(const PassInfo& info) : mInfo(info)
{
    // The standing has to be read before initView, which uses mLevel and mChests for the line's
    // fill and mPremium for the lock and the pay button.
    const Standing standing = currentStanding();
    mLevel = levelOf(standing.notes);
    mChests = chestsEarned(mLevel);
    mPremium = standing.premium;
    initView();
}

void PassItem::initView()
{
    mInfo.level == chestRow ? addChestRow() : addLevel();
}

void PassItem::addLevel()
{
    const bool first = mInfo.level == 0;
    // The plates meet at lineX, the free one reaching left from it and the premium one right. Both
    // start dimmed; createReward lights a plate that has no reward, a claimable one or a claimed
    // one, so a plate that stays dim holds a reward still out of reach.
    Node& freePlate = *place(*this, kvo_CreateSprite(first ? "passDialog/tx_zuo_c.png" : "passDialog/tx_zuo.png"),
                             {.at = {lineX, 0}, .anchor = Anchor::BottomRight, .name = "freePlate", .opacity = dimmed});
    Node& premiumPlate =
        *place(*this, kvo_CreateSprite(first ? "passDialog/tx_you_c.png" : "passDialog/tx_you.png"),
               {.at = {lineX, 0}, .anchor = Anchor::BottomLeft, .name = "premiumPlate", .opacity = dimmed});
    mLine = place(*this, kvo_CreateSprite("passDialog/txz_shu_jdt.png"), {.depth = 100, .name = "mLine"});
    // The fill shows on each row up to the level reached: at level 5, rows 0 to 5 are filled and
    // row 6 is not.
    mLineFill = place(*mLine, kvo_CreateSprite("passDialog/txz_shu_jdt_l.png"),
                      {.at = centre(*mLine), .hidden = mLevel < mInfo.level});
    mLevelBadge = place(*this, kvo_CreateSprite(first ? "passDialog/tx_yf.png" : "passDialog/tx_dj.png"),
                        {.depth = 200, .name = "mLevelBadge"});
    if (!first) place(*mLevelBadge, textLabel(std::to_string(mInfo.level), 26), {.at = centre(*mLevelBadge)});
    if (first) addColumnHeads(freePlate, premiumPlate);
    createReward(freePlate, true);
    createReward(premiumPlate, false);
}

void PassItem::addColumnHeads(Node& freePlate, Node& premiumPlate)
{
    Node& freeHead = *place(freePlate, kvo_CreateSprite(GameData::getBtnStr("showSkin", "/button_play.png")),
                            {.at = perVec(freePlate, 0.5f, 1) - Vec2{0, 60}, .name = "freeHead", .scale = 0.5f});
    addCaption(freeHead, "bp_free", 48);
    MySprite& buy = *place(
        premiumPlate, kvo_CreateMySprite(GameData::getBtnStr("showSkin", "/button_playing.png"), [this] { onPay(); }),
        {.at = perVec(premiumPlate, 0.5f, 1) - Vec2{0, 60}, .name = "payBtn", .scale = 0.5f});
    // The touch is left to the nodes beneath as well, which a list needs to scroll from a drag
    // that starts on the button.
    buy.setIsSwallowTouch(false);
    // mPremium is not refreshed while the row lives. After a purchase, grantPass has the whole
    // screen opened anew, and the new rows read the new standing.
    buy.setEnabled(!mPremium);
    addCaption(buy, "bp_pay", 48);
}

void PassItem::addChestRow()
{
    Node& plate = *place(*this, kvo_CreateSprite("passDialog/tx_you.png"),
                         {.at = {0, 70}, .anchor = Anchor::BottomCentre, .depth = 200, .name = "premiumPlate"});
    // The line comes down from the last level and ends behind the chest's plate.
    mLine = place(*this, kvo_CreateSprite("passDialog/txz_shu_jdt.png"),
                  {.at = {lineX, chestRowTop}, .anchor = Anchor::TopCentre, .depth = 100, .name = "mLine"});
    // The plate stands at y 70, so the line is 350 - 70 = 280 long. The fill is sized and centred
    // after this, because both depend on the line's final size.
    mLine->setContentSize({mLine->getWidth(), chestRowTop - plate.getPositionY()});
    Node& fill = *place(*mLine, kvo_CreateSprite("passDialog/txz_shu_jdt_l.png"), {.hidden = mChests == 0});
    fill.setContentSize(mLine->getContentSize());
    fill.setPosition(centre(*mLine));
    place(plate, keyLabel("bp_tips1", 28, {windowSize().width * 0.85f, 0}, HAlign::Centre, VAlign::Centre),
          {.at = perVec(plate, 0.5f, 0) - Vec2{0, 40}, .colour = tipColour});
    createReward(plate, false);
}

void PassItem::updateLine(float height)
{
    // The chest row has a line but no level badge, so it stops here and keeps the length given in
    // addChestRow. On a level row the line, its fill and the badge are all made together, which is
    // why the fill needs no check of its own.
    if (!mLine || !mLevelBadge) return;
    mLine->setPosition({lineX, height / 2});
    mLine->setContentSize({mLine->getWidth(), height});
    mLineFill->setPosition(centre(*mLine));
    mLineFill->setContentSize({mLineFill->getWidth(), height});
    mLevelBadge->setPosition({lineX, height / 2});
}

void PassItem::createReward(Node& plate, bool free)
{
    const Reward& reward = free ? mInfo.free : mInfo.premium;
    // Without a reward there is no button, and the plate is lit so that it doesn't look locked.
    if (reward.type == Nothing) return plate.setOpacity(255);
    MySprite& button =
        *place(plate,
               listButton("passDialog/tx_jl_di.png",
                          [this, free](MySprite* tapped) { free ? onFreeReward(*tapped) : onPremiumReward(*tapped); }),
               {.at = {plate.getWidth() / 2, buttonY},
                .depth = 10,
                .name = free ? "freeBtn" : "premiumBtn",
                .tag = reward.type});
    // Off by default; only enable turns it on. The button's tag carries the reward type for
    // markClaimed.
    button.setEnabled(false);
    addRewardIcon(button, reward);
    // isClaimable takes a premium flag, the opposite of free.
    if (isClaimable(mInfo, !free, currentStanding())) enable(button, plate, free);
    if (!free && !mPremium)
        place(button, kvo_CreateSprite("passDialog/tx_suo.png"),
              {.at = perVec(button, 1, 1) + Vec2{60, 0}, .name = "lock"});
    const bool unclaimed = free ? mInfo.freeUnclaimed : mInfo.premiumUnclaimed;
    // The chest can be opened again and again, so its row is never marked claimed. This test, like
    // the one in onPremiumReward, relies on chestRow being greater than lastLevel.
    if (mInfo.level <= lastLevel && !unclaimed) markClaimed(button, plate);
}

void PassItem::enable(MySprite& button, Node& plate, bool free)
{
    button.setEnabled(true);
    plate.setOpacity(255);
    if (mInfo.level == chestRow) {
        Node& badge = *place(button, kvo_CreateSprite("dialog/jbgm_ic_1.png"),
                             {.at = perVec(button, 1, 1) - Vec2{15, 15}, .depth = 30, .name = chestCountName});
        mChestNumLabel = place(badge, textLabel(std::to_string(chestsLeft()), 24), {.at = centre(badge)});
    }
    Node& tag = *place(button, kvo_CreateSprite(free ? "passDialog/tx_ts_z.png" : "passDialog/tx_ts_y.png"),
                       {.at = {15, button.getHeight() + 25}, .depth = 20, .name = claimTagName});
    // It hangs over the button's top left corner, but never past the plate's side.
    constexpr float plateInset = 10;
    // The tag's x is measured in the button, the inset on the plate, so the button's left edge is
    // taken off. With that edge at 20 and a tag 100 wide, the least x is 50 + 10 - 20 = 40: the
    // tag moves from 15 to 40 and its left side lies at 10 on the plate.
    const float leastX = tag.getWidth() / 2 + plateInset - button.getBoundingBox().left();
    tag.setPositionX(std::max(tag.getPositionX(), leastX));
    place(tag, keyLabel("activity_list_button", claimTagSize()), {.at = centre(tag), .maxWidth = tag.getWidth() - 12});
}

// Serves both a row built after its reward was claimed, which has no claim tag, and a claim just
// made, which has one. Hence the lookups that may find nothing, and the check that keeps the tick
// single.
void PassItem::markClaimed(MySprite& button, Node& plate)
{
    plate.setOpacity(255);
    if (Node* tag = button.getChildByName(claimTagName)) tag->setVisible(false);
    if (!button.getChildByName("tick"))
        place(button, kvo_CreateSprite("passDialog/tx_xz.png"),
              {.at = perVec(button, 1, 1) + Vec2{-15, 5}, .depth = 40, .name = "tick"});
    if (auto* icon = button.getChildByName<Sprite>(iconName); icon && button.getTag() == Chest)
        icon->setPicture("passDialog/tx_bx_kai.png");
}

void PassItem::addRewardIcon(MySprite& button, const Reward& reward)
{
    const Vec2 at = perVec(button, 0.5f, 0.45f);
    if (reward.type == HeadFrame) {
        const std::string stem = "profile/" + std::to_string(reward.value);
        auto* clip = place(button, make<ClippingNode>(kvo_CreateSprite("userInfo/shadow.png"), 0.05f),
                           {.at = at, .depth = 2, .name = iconName, .scale = 0.8f});
        // The picture goes inside the clip and is cut to its shape, while the frame is put on the
        // button itself so that it stays whole. Either file may be absent, and then that part is
        // left out.
        if (files::exists(stem + ".png")) place(*clip, kvo_CreateSprite(stem + ".png"));
        if (files::exists(stem + "_f.png"))
            place(button, kvo_CreateSprite(stem + "_f.png"), {.at = at, .depth = 100, .scale = 0.8f});
        return;
    }
    const std::string picture = iconOf(reward);
    if (picture.empty() || !files::exists(picture)) return;
    const bool framed = reward.type == Skin || reward.type == Song || reward.type == AnySong;
    if (framed) place(button, kvo_CreateSprite("passDialog/tx_ge_di.png"), {.at = at, .depth = 1});
    place(button, kvo_CreateSprite(picture), {.at = at, .depth = 2, .name = iconName, .scale = framed ? 0.55f : 1});
    if (reward.type == Coins || reward.type == Diamonds)
        place(button, textLabel(fmt::format("X{}", reward.value), 24), {.at = perVec(button, 0.5f, 0.14f), .depth = 3})
            ->setOutline(colours::black, 2);
}

void PassItem::onFreeReward(MySprite& button)
{
    // A failed claim leaves the button enabled and the row as it was, so the player can tap again.
    if (!getReward(false)) return;
    button.setEnabled(false);
    markClaimed(button, *button.getParent());
}

void PassItem::onPremiumReward(MySprite& button)
{
    if (!getReward(true)) return;
    if (mInfo.level <= lastLevel) {
        button.setEnabled(false);
        return markClaimed(button, *button.getParent());
    }
    // Counted again after the claim. While chests remain, the button stays live and only the
    // number changes; at 0 the button goes off and the number and claim tag are hidden.
    const int left = chestsLeft();
    button.setEnabled(left > 0);
    if (mChestNumLabel) mChestNumLabel->setText(std::to_string(left));
    if (left > 0) return;
    for (const char* name : {chestCountName, claimTagName})
        if (Node* piece = button.getChildByName(name)) piece->setVisible(false);
}

bool PassItem::getReward(bool premium)
{
    // The flag is cleared only once the claim has succeeded. mInfo is this row's own copy, so
    // others see the change only through getInfo.
    if (!battle_pass::claim(mInfo, premium)) return false;
    (premium ? mInfo.premiumUnclaimed : mInfo.freeUnclaimed) = false;
    return true;
}

void PassItem::onPay()
{
    addToScene(make<PassPurchaseDialog>(), purchaseDepth);
}

int PassItem::chestsLeft() const
{
    // Reads the standing afresh on each call, since a claim can change it; mChests stays as it was
    // when the row was made.
    return chestsToOpen(currentStanding());
}

} // namespace kestrune
