/*
 * Makes one line of a leaderboard and refills it for other entries. create and initView lay out
 * the pictures and labels with placeholder contents, then hand over to updateItem, which sets what
 * depends on the entry. The lists call updateItem again on lines already built, so it has to set
 * or hide each such part afresh and leave nothing of the previous entry behind.
 */
#include "game/backend/rank_item.h"

#include "engine/core/log.h"
#include "engine/graphics/clipping_node.h"
#include "engine/io/files.h"
#include "game/state/game_data.h"
#include "game/ui/flags.h"
#include "game/ui/layout.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr int medalCount = 3;
constexpr int longestName = 10; // characters
constexpr float nameLeft = 250;
constexpr float nameGap = 10; ///< between the name and the note icon
// This scale suits the placeholder frame; updateItem changes to the slightly smaller one when it
// puts in the entry's own head frame.
constexpr float frameScale = 0.6f;
constexpr float filledFrameScale = 0.585f;
constexpr Vec2 bannerScale{0.86f, 0.76f};
constexpr Colour placeColour{22, 177, 234};

void showPicture(Sprite* sprite, const std::string& picture)
{
    if (sprite) sprite->setPicture(picture);
}

} // namespace

std::string scoreText(int score)
{
    // A score of 0 shows as "-", one of 37 as "37".
    return score == 0 ? "-" : std::to_string(score);
}

RankItem* RankItem::create(int index, const RankItemInfo& entry)
{
    auto* item = make<RankItem>();
    return item && item->initView(index, entry) ? item : nullptr;
}

bool RankItem::initView(int index, const RankItemInfo& entry)
{
    Sprite& background = *kvo_CreateSprite("leaderboard/ph_dit.png");
    const Size size = background.getContentSize();
    const float middle = size.height / 2;
    place(*this, &background, {.at = size.centre(), .name = "bgSp"});

    mPlaceLabel = place(background, keyLabel("4", 34), {.at = {60, middle}, .depth = 10, .colour = placeColour});
    mMedalBackground = place(background, kvo_CreateSprite("leaderboard/ph_1di.png"),
                             {.at = {0, middle}, .anchor = Anchor::MiddleLeft, .depth = 10});
    mMedal = place(background, kvo_CreateSprite("leaderboard/ph_1.png"), {.at = {60, middle}, .depth = 10});
    Sprite* banner =
        place(background, make<Sprite>(),
              {.at = {size.width / 2 - 238, middle}, .anchor = Anchor::MiddleLeft, .name = "mBannerButton"});
    banner->setScale(bannerScale.x, bannerScale.y);

    Node& avatarGroup = *place(background, make<Node>(), {.at = {140, middle}, .depth = 1});
    mHeadFrame = place(avatarGroup, kvo_CreateSprite("userInfo/frame.png"), {.at = {}, .scale = frameScale});
    // The avatar and the frame are siblings in an unscaled group, so each carries the scale
    // itself, and depth -1 keeps the avatar under the frame.
    auto* clipping = place(avatarGroup, make<ClippingNode>(kvo_CreateSprite("userInfo/shadow.png"), 0.05f),
                           {.at = {}, .depth = -1, .scale = frameScale});
    mAvatar = place(*clipping, kvo_CreateSprite("userInfo/default.png"), {.at = {}});

    // Without this picture mFlag stays empty, and showPicture then skips the flag for every entry.
    if (files::exists("country/AD.png"))
        mFlag = place(background, kvo_CreateSprite("country/AD.png"), {.at = {215, middle}, .depth = 10});
    mNameLabel =
        place(background, textLabel("", 31), {.at = {nameLeft, middle}, .anchor = Anchor::MiddleLeft, .depth = 10});
    // The icon has to exist before the name's width is limited, as its left edge sets the room. On
    // a background 700 wide with an icon 40 wide that is 520 - 20 - 10 - 250 = 240.
    mNoteIcon =
        place(background, kvo_CreateSprite("eggReward/ac_music.png"), {.at = {size.width - 180, middle}, .depth = 10});
    // Ten wide letters reach past the note icon.
    shrinkToWidth(*mNameLabel, mNoteIcon->getPositionX() - mNoteIcon->getWidth() / 2 - nameGap - nameLeft);
    mCountLabel = place(background, textLabel("", 31),
                        {.at = {size.width - 150, middle}, .anchor = Anchor::MiddleLeft, .depth = 10});
    // Comes last because updateItem uses the labels and medals made above without checking them.
    updateItem(index, entry);
    return true;
}

void RankItem::updateItem(int index, const RankItemInfo& entry)
{
    GameData& data = gameData();
    // Indexes 0 to 2 get a medal and the others a number: index 0 loads "leaderboard/ph_1.png",
    // index 3 shows "4".
    const bool medalled = index >= 0 && index < medalCount;
    mPlaceLabel->setVisible(!medalled);
    if (!medalled) mPlaceLabel->updateView(std::to_string(index + 1));

    // Dereferenced unchecked, so this name must stay the one that initView gives the background.
    Node& background = *getChildByName("bgSp");
    showPicture(background.getChildByName<Sprite>("mBannerButton"), data.getBannerIDIcon(entry.bannerID));

    // Set both ways, since a line that showed a medal may be refilled with a lower place, and the
    // other way round.
    mMedalBackground->setVisible(medalled);
    mMedal->setVisible(medalled);
    if (medalled) {
        mMedalBackground->setPicture(fmt::format("leaderboard/ph_{}di.png", index + 1));
        mMedal->setPicture(fmt::format("leaderboard/ph_{}.png", index + 1));
    }

    showPicture(mFlag, flagPath(entry.country));
    // Shown as typed: a name that happens to be a string key is still a name.
    mNameLabel->updateView(getFiniteLengthString(entry.name, longestName));
    mCountLabel->updateView(scoreText(entry.score));
    if (mHeadFrame) {
        mHeadFrame->setPicture(data.getHeadBgIDIcon(entry.headBgID));
        mHeadFrame->setScale(filledFrameScale);
    }
    mAvatar->setPicture(data.getPictureIDIcon(entry.profileID));
}

} // namespace kestrune
