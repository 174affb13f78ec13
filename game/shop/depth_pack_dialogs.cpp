/*
 * Builds the two song-pack dialogs whose cards turn in a carousel with depth, both from one class
 * fed with an offer (what is sold) and a look (how it is drawn). A card's tag is its current slot:
 * step animates the card one slot to the left and changes the tag at once, and arrive acts only on
 * the card whose tag is the centre slot. Previews play through the shared background music, so the
 * constructor notes the track that was set before and onExit starts it again.
 */
#include "engine/core/notifications.h"
#include "game/shop/song_pack_dialogs.h"
#include "game/shop/store_products.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/products.h"

#include <cmath>

namespace kestrune {

// Holds only pointers, views and plain values, so the strings and slot arrays behind it must
// outlive a dialog that uses it; the constexpr tables below do.
struct DepthPackLook {
    const char* panel;
    const char* title;
    CarouselSlots slots;
    const char* light;
    float cardTitleY; ///< from the card's bottom, or from its top when positive
    float cardTitleSize;
    Colour cardTitleColour;
    const char* font; ///< null for the game's own
    const char* goodsBox;
    // The box stands at this share of the panel plus goodsOffset in points: {0.5, 0.2} and {0, 12}
    // on a panel of 600 by 800 give {300, 172}.
    Vec2 goodsShare;
    Vec2 goodsOffset;
    const char* buyButton;
    float buyButtonY;
    Colour buyTitleColour;
};

namespace {

constexpr int fadeStepShare = 2; ///< each step is two halves
// A step of 0.25 seconds leaves 0.125 seconds for each half.
constexpr float halfStep = carouselStepSeconds / fadeStepShare;
constexpr float edgeShift = 35;
constexpr float goodsPictureScale = 0.26f;

// The three arrays run in parallel, and index 0 is slot 1. Slot 3 must stay the full-size one at x
// 0 with the greatest depth, because centreSlot is fixed at 3; with four cards only one slot is
// left on its right.
constexpr float quarterX[] = {-200, -120, 0, 120};
constexpr float quarterScale[] = {0.54f, 0.68f, 1, 0.68f};
constexpr int quarterDepth[] = {1, 2, 3, 2};
// The fifth slot mirrors the first, so a card that wraps around settles at the scale it had
// before, 0.54.
constexpr float dizadeX[] = {-200, -120, 0, 120, 200};
constexpr float dizadeScale[] = {0.54f, 0.68f, 1, 0.68f, 0.54f};
constexpr int dizadeDepth[] = {1, 2, 3, 2, 1};

// Cards and slots are indexed together when the carousel is built, so a pack may not have more
// cards than its look has slots; here there are four of each.
constexpr PackCard quarterCards[] = {
    {"Mango Parade - DidereDoro", "shopdialog/quarterSong/1390.png", "shopdialog/quarterSong/1390_s.mp3"},
    {"Clockwork Cat - DidereDoro", "shopdialog/quarterSong/1391.png", "shopdialog/quarterSong/1391_s.mp3"},
    {"Firefly Waltz - DidereDoro", "shopdialog/quarterSong/1392.png", "shopdialog/quarterSong/1392_s.mp3"},
    {"Rocket Picnic - DidereDoro", "shopdialog/quarterSong/1395.png", "shopdialog/quarterSong/1395_s.mp3"},
};
constexpr PackCard dizadeCards[] = {
    {"Summer Radio - Dizade", "shopdialog/1353.png", "shopdialog/1353_s.mp3"},
    {"City Lights - Dizade", "shopdialog/1350.png", "shopdialog/1350_s.mp3"},
    {"Slow Dance - Dizade", "shopdialog/1357.png", "shopdialog/1357_s.mp3"},
    {"Island Post - Dizade", "shopdialog/1356.png", "shopdialog/1356_s.mp3"},
    {"Last Train Home - Dizade", "shopdialog/1358.png", "shopdialog/1358_s.mp3"},
};

// The lambdas ask the game data when they are called, so the ownership answer follows a purchase
// made after the program started.
constexpr PackOffer quarterPack{product::quarterPack,
                                quarterPackFallbackPrice,
                                notice::updateQuarterSongClickBtn,
                                [] { return gameData().getQuarterSongPackState(); },
                                [] { gameData().successQuarterSongPack(); },
                                quarterCards};
constexpr PackOffer dizadePack{product::dizade2010Pack,
                               dizade2010PackFallbackPrice,
                               notice::updateDizade2010ClickBtn,
                               [] { return gameData().getDizade2010SongPackState(); },
                               [] { gameData().successDizade2010SongPack(); },
                               dizadeCards};

constexpr DepthPackLook quarterLook{
    .panel = "shopdialog/quarterSong/bg.png",
    .title = "shopdialog/quarterSong/title.png",
    .slots = {quarterX, quarterScale, quarterDepth},
    .light = "shopdialog/quarterSong/light.png",
    .cardTitleY = 40,
    .cardTitleSize = 25,
    .cardTitleColour = {228, 249, 159},
    .font = "fonts/arial.ttf",
    .goodsBox = "shopdialog/quarterSong/song_info.png",
    .goodsShare = {0.5f, 0.2f},
    .goodsOffset = {0, 12},
    .buyButton = "shopdialog/quarterSong/buy_button.png",
    .buyButtonY = 0,
    .buyTitleColour = {255, 249, 252},
};
constexpr DepthPackLook dizadeLook{
    .panel = "shopdialog/bg12.png",
    .title = "shopdialog/title.png",
    .slots = {dizadeX, dizadeScale, dizadeDepth},
    .light = "shopdialog/light.png",
    .cardTitleY = -40,
    .cardTitleSize = 24,
    .cardTitleColour = colours::white,
    .font = nullptr,
    .goodsBox = "shopdialog/img_goods_bg.png",
    .goodsShare = {0.5f, 0.2f},
    .goodsOffset = {0, -20},
    .buyButton = "shopdialog/buy_button.png",
    .buyButtonY = 15,
    .buyTitleColour = colours::white,
};

// A null font leaves the label as it was made. The label is handed back so that the call can stand
// inside place().
GameLabel* withFont(GameLabel* label, const char* font)
{
    if (font) label->setFont(font);
    return label;
}

} // namespace

BuyQuarterSongInfoDialog::BuyQuarterSongInfoDialog() : DepthPackDialog(quarterPack, quarterLook) {}

BuyDizade2010SongInfoDialog::BuyDizade2010SongInfoDialog() : DepthPackDialog(dizadePack, dizadeLook) {}

// The last track and its loop flag are read here, before initView starts a preview; read any
// later, they would name the preview instead.
DepthPackDialog::DepthPackDialog(const PackOffer& offer, const DepthPackLook& look)
    : SongPackDialog(offer), mLook(look), mSavedMusic(SongManger::getInstance()->getLastMusicName()),
      mSavedLoop(SongManger::getInstance()->getLastMusicLoop())
{}

void DepthPackDialog::initView()
{
    Node& mask = addMask();
    MySprite& panel = addPanel(mLook.panel, centre(mask));
    const Size size = panel.getContentSize();
    place(panel,
          kvo_CreateMySprite(
              mLook.title, [] {}, EClickEffect::None),
          {.at = {size.width / 2, size.height - 20}, .depth = 3, .name = "mTopTipImg"});
    addCloseButton(panel);
    // The comparison through string_view goes by the characters of the product id, not by the
    // address of a constant. Only this pack has the extra line of text.
    if (mOffer.productId == std::string_view(product::dizade2010Pack))
        place(panel, keyLabel("golden_2010_desc", 24, {500, 0}),
              {.at = perVec(panel, 0.5f, 0.7f), .depth = 3, .name = "mLabelTip", .colour = {178, 164, 248}});
    addCards(panel);
    addGoodsBox(panel);

    const MySprite& button = *place(panel,
                                    kvo_CreateMySprite(
                                        mLook.buyButton, [this] { onBuy(); }, EClickEffect::None),
                                    {.at = {size.width / 2, mLook.buyButtonY}, .depth = 4});
    // Ownership is read once, while the dialog is built. After a purchase the shop finds this
    // label by the name mBuyBtnTitle and changes its text, so the name must match the one in the
    // shop's table.
    place(panel, withFont(keyLabel(mOffer.owned() ? "purchased" : "golden_2010_buy", 36), mLook.font),
          {.at = button.getPosition() + Vec2{0, -4},
           .depth = 5,
           .name = "mBuyBtnTitle",
           .colour = mLook.buyTitleColour,
           .maxWidth = button.getWidth() - 40});
}

// Places card after card at the slot of the same index, then starts the preview of the centre card
// through arrive. From then on the two callbacks given to addCard drive the movement.
void DepthPackDialog::addCards(Node& panel)
{
    Node& holder = *place(panel, make<Node>(), {.at = centre(panel), .depth = 2});
    // The lowest card depth is 1, so -1 keeps the light behind the cards.
    place(holder, kvo_CreateSprite(mLook.light), {.depth = -1});
    const CarouselSlots& slots = mLook.slots;
    for (int index = 0; index < std::ssize(mOffer.cards); ++index) {
        Sprite& card = addCard(
            holder, index, [this](Node& moving) { step(moving); }, [this](Node& moved) { arrive(moved); });
        card.setPosition({slots.x[index], 0});
        card.setScale(slots.scale[index]);
        card.setDepth(slots.depth[index]);
        const bool centred = card.getTag() == centreSlot;
        // With 40 a card 300 points high gets its title at y 340, above its top edge; with -40 the
        // title sits 40 points below the bottom edge.
        const float titleY = mLook.cardTitleY > 0 ? card.getHeight() + mLook.cardTitleY : mLook.cardTitleY;
        place(card, withFont(textLabel(mOffer.cards[index].title, mLook.cardTitleSize), mLook.font),
              {.at = {card.getWidth() / 2, titleY},
               .depth = 1,
               .name = "mSongName",
               .colour = mLook.cardTitleColour,
               .hidden = !centred});
        place(card, kvo_CreateSprite("shopdialog/play_button.png"),
              {.at = centre(card), .depth = 1, .name = "mPlayImg", .hidden = !centred});
    }
    // Needs a child tagged with the centre slot, so a pack must have at least three cards.
    arrive(*holder.getChildByTag(centreSlot));
}

void DepthPackDialog::addGoodsBox(Node& panel)
{
    Sprite& box = *place(panel, kvo_CreateSprite(mLook.goodsBox),
                         {.at = perVec(panel, mLook.goodsShare.x, mLook.goodsShare.y) + mLook.goodsOffset,
                          .depth = 3,
                          .name = "mGoodsBg"});
    if (mOffer.productId == std::string_view(product::quarterPack)) {
        GameLabel* label = withFont(keyLabel("DidereDoroPackageDesc", 30, {280, 0}), mLook.font);
        label->setBold();
        // The box grows before its centre and the price position are worked out from it. A text
        // 120 points high in a box of 100 makes the box 130 high; a shorter text leaves it alone.
        if (label->getHeight() > box.getHeight()) box.setContentSize({box.getWidth(), label->getHeight() + 10});
        place(box, label, {.at = centre(box), .name = "mGoodsLabel", .colour = {7, 90, 64}});
    } else {
        // One place per card picture, 65 points apart. This branch indexes the array by card, so
        // it can show at most five cards.
        constexpr float pictureX[] = {59, 124, 189, 254, 319};
        for (int index = 0; index < std::ssize(mOffer.cards); ++index)
            place(box, kvo_CreateSprite(mOffer.cards[index].picture),
                  {.at = {pictureX[index], box.getHeight() / 2}, .scale = goodsPictureScale});
    }
    const Vec2 priceAt = perVec(box, 0.9f, 0.5f) - Vec2{26, 0};
    place(box, kvo_CreateSprite("shopdialog/img_goods_price_bg.png"), {.at = priceAt, .depth = 1});
    place(box, textLabel(priceText(), 24),
          {.at = priceAt, .depth = 2, .name = "mPriceLabel", .colour = {255, 223, 255}, .maxWidth = 110});
}

// Moves one card from its slot to the next on the left, in two halves. Slot 1 has no left
// neighbour, so its card fades out at the left edge and fades in again at the right one.
void DepthPackDialog::step(Node& card)
{
    const CarouselSlots& slots = mLook.slots;
    const int slot = card.getTag();
    const int last = slots.count();
    // Slots count from 1 and the arrays from 0, hence the subtraction.
    const auto at = [](std::span<const float> values, int slotNumber) { return values[slotNumber - 1]; };
    if (slot == 1) {
        // For the four-slot look the card slides from -200 to -235 while it shrinks to 0.8 * 0.54
        // = 0.432 and fades. Unseen, it jumps to 120 + 35 = 155 and takes the depth of slot 4,
        // then slides to 120 and grows to 0.68.
        card.runAction(act::sequence({
            act::together({act::moveBy(halfStep, {-edgeShift, 0}), act::scaleTo(halfStep, 0.8f * at(slots.scale, 1)),
                           act::fadeOut(halfStep)}),
            act::call([&card, slots, last] {
                card.setPositionX(slots.x[last - 1] + edgeShift);
                card.setDepth(slots.depth[last - 1]);
            }),
            act::together({act::moveBy(halfStep, {-edgeShift, 0}), act::scaleTo(halfStep, at(slots.scale, last)),
                           act::fadeIn(halfStep)}),
        }));
    } else {
        const int target = slot - 1;
        // Only the centre card shows its title and play picture; arrive shows them on the card
        // that takes over.
        if (slot == centreSlot)
            for (const char* name : {"mSongName", "mPlayImg"})
                card.getChildByName(name)->setVisible(false);
        const float targetX = at(slots.x, target);
        const float targetScale = at(slots.scale, target);
        // From slot 4 to 3 the card moves from 120 to 60 and grows from 0.68 to 0.84, then goes on
        // to x 0 and scale 1. The second half uses moveTo, so whatever the whole-point rounding of
        // the first half drops is made up.
        card.runAction(act::sequence({
            act::together({act::moveBy(halfStep, {halfStepDistance(card.getPositionX(), targetX), 0}),
                           act::scaleTo(halfStep, (targetScale + card.getScale()) / 2)}),
            // The card that becomes the centre rises above its neighbours half-way.
            act::call([&card, depth = slots.depth[target - 1]] { card.setDepth(depth); }),
            act::together({act::moveTo(halfStep, {targetX, 0}), act::scaleTo(halfStep, targetScale)}),
        }));
    }
    // The tag changes while the animation is still running, so during the step it already names
    // the destination. The old slot was read at the top for that reason.
    card.setTag(nextSlot(slot, last));
}

// For a card outside the centre this does nothing. The centre card gets its title and play picture
// back, and its preview plays once, without looping.
void DepthPackDialog::arrive(Node& card)
{
    if (card.getTag() != centreSlot) return;
    for (const char* name : {"mSongName", "mPlayImg"})
        card.getChildByName(name)->setVisible(true);
    SongManger::getInstance()->playMusicBg(songOf(card).preview, false);
}

void DepthPackDialog::onExit()
{
    SongPackDialog::onExit();
    // An empty name means that no track was noted, so there is none to bring back.
    if (!mSavedMusic.empty()) SongManger::getInstance()->playMusicBg(mSavedMusic, mSavedLoop);
}

} // namespace kestrune
