/*
 * Turns a reward kind and its numbers into a grant and a pop-up. getReward hands coins, diamonds
 * and head frames to the two helpers here, which change the player's state themselves and use
 * GoldDialog just to show it; songs and skins go to dialogs of their own. A pop-up's properties
 * are set before it joins the scene, because initView builds its picture from them.
 */
#include "game/daily/reward_manager.h"

#include "engine/core/random.h"
#include "engine/graphics/clipping_node.h"
#include "game/daily/give_skin_dialog.h"
#include "game/daily/give_song_dialog.h"
#include "game/daily/reward_pieces.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/credit.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"

namespace kestrune {
namespace {

constexpr int popUpDepth = 999999;
constexpr int diamondsInPlaceOfASong = 5;

void grantCurrency(GoldDialog::Kind kind, int amount)
{
    auto* popUp = make<GoldDialog>();
    popUp->setRewardType(kind);
    popUp->setRewardNumber(amount);
    addToScene(popUp, popUpDepth);
    credit(kind == GoldDialog::Diamonds, amount);
    // The notice follows the credit, so a listener that reads the balance finds the new one.
    notify(kind == GoldDialog::Diamonds ? notice::diamondUp : notice::goldUp);
}

void grantHeadFrame(int id)
{
    gameData().setPassIcon(id, true);
    auto* popUp = make<GoldDialog>();
    popUp->setRewardType(GoldDialog::HeadFrame);
    popUp->setNumber(id);
    addToScene(popUp, popUpDepth);
}

} // namespace

RewardManager* RewardManager::getInstance()
{
    static RewardManager instance;
    return &instance;
}

void RewardManager::getReward(REWARD_TYPE_G type, int amount, int secondAmount) const
{
    switch (type) {
    case REWARD_TYPE_G::Coins: return grantCurrency(GoldDialog::Coins, amount);
    case REWARD_TYPE_G::Diamonds: return grantCurrency(GoldDialog::Diamonds, amount);
    case REWARD_TYPE_G::CoinsAndDiamonds:
        grantCurrency(GoldDialog::Coins, amount);
        return grantCurrency(GoldDialog::Diamonds, secondAmount);
    case REWARD_TYPE_G::Song: return GiveSongDialog::open(amount, popUpDepth);
    case REWARD_TYPE_G::RandomSong:
        // An id of 0 counts as false: when no song is left to give, the player gets 5 diamonds
        // instead.
        if (const int song = getRandomSong()) return GiveSongDialog::open(song, popUpDepth);
        return grantCurrency(GoldDialog::Diamonds, diamondsInPlaceOfASong);
    case REWARD_TYPE_G::Skin: return GiveSkinDialog::open(amount, popUpDepth);
    case REWARD_TYPE_G::HeadFrame: return grantHeadFrame(amount);
    }
}

int RewardManager::getRandomSong() const
{
    std::vector<int> ids;
    for (const SongRecordModel* song : SongRecordManager::getInstance()->getRecords())
        if (!song->getIsUnLock() && song->getIsPublic() && song->getItemType() == itemType::Song)
            ids.push_back(song->getID());
    // An empty list has to come out as 0 here, since getReward takes 0 for no song.
    return randomOf(ids);
}

void GoldDialog::initView()
{
    const Vec2 at = perVec(*this, 0.5f, 0.75f);
    playSound("sfx/turnTableOpen.mp3");
    addHalo(*this, at);
    // Slightly longer than the 1.5 seconds in which addHalo's glow swells, so the pop-up shows one
    // swell. It is set before the early return below, which would otherwise leave a head frame
    // without its timer.
    after(*this, 1.52f, [this] { removeFromParent(); });
    if (mRewardType == HeadFrame) return addPortrait(at);
    Node& picture = *place(
        *this,
        kvo_CreateSprite(mRewardType == Diamonds ? "turntableDialog/diamond_1.png" : "turntableDialog/coin_1.png"),
        {.at = at, .depth = 1});
    if (mRewardNumber > 0)
        place(picture, amountLabel(mRewardNumber), {.at = perVec(picture, 1, 0.25f) - Vec2{0, 5}})
            ->setOutline(colours::white, 3);
}

// Number 1001 shows profile/1001.png cut to the shape of the shadow picture, with
// profile/1001_f.png uncut in front of it.
void GoldDialog::addPortrait(Vec2 at)
{
    const std::string stem = "profile/" + std::to_string(mNumber);
    Node* circle = place(*this, make<ClippingNode>(kvo_CreateSprite("userInfo/shadow.png")), {.at = at, .depth = 1});
    place(*circle, kvo_CreateSprite(stem + ".png"));
    place(*this, kvo_CreateSprite(stem + "_f.png"), {.at = at, .depth = 100});
}

} // namespace kestrune
