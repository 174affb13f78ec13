/*
 * Builds the shared pieces of a dialog that sells a song pack and, on top of them, the artist
 * pack's sliding carousel. The mask comes first, then the panel on it, then what stands on the
 * panel. From then on each card runs its own endless action, and its tag, the slot it stands in,
 * is what slide and arrive go by. The buy button either grants an owned pack again or posts a
 * notice for the shop to answer.
 */
#include "game/shop/song_pack_dialogs.h"

#include "engine/core/notifications.h"
#include "engine/graphics/clipping_node.h"
#include "game/shop/store_products.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/products.h"

namespace kestrune {
namespace {

constexpr int maskOpacity = 200;
constexpr int maskDepth = 9999;

constexpr PackCard artistCards[] = {
    {"Midnight Tram", "shopdialog/259.png", "shopdialog/1252_8s.mp3"},
    {"Afterglow", "shopdialog/260.png", "shopdialog/1253_8s.mp3"},
    {"Neon Tide", "shopdialog/256.png", "shopdialog/1249_8s.mp3"},
    {"Paper Lanterns", "shopdialog/257.png", "shopdialog/1250_8s.mp3"},
    {"Glass Comet", "shopdialog/258.png", "shopdialog/1251_8s.mp3"},
};
// The dialog keeps a reference to its offer, and the offer a span of the cards, so both stand at
// namespace scope, where they outlive the dialogs.
constexpr PackOffer artistPack{product::songPack,
                               songPackFallbackPrice,
                               notice::updateClickBtn,
                               [] { return gameData().getSongPackState(); },
                               [] { gameData().successSongPack(); },
                               artistCards};

// The artist pack's cards slide: the centre one is a little bigger.
constexpr float slideSpacing = 175;
constexpr float centreScale = 1.15f;
// Neighbours must stay slideSpacing apart: slide moves a card by that distance and does not read
// these positions.
constexpr float slideSlotsX[] = {-350, -175, 0, 175, 350};

} // namespace

Node& SongPackDialog::addMask()
{
    Node& mask =
        *place(*this, create_9scale_mask(this), {.depth = maskDepth, .name = "mSongInfo", .opacity = maskOpacity});
    mask.setTouchListener({.began = [](const Touch&) { return true; }, .ended = [this](const Touch&) { close(); }});
    return mask;
}

MySprite& SongPackDialog::addPanel(std::string_view picture, Vec2 at)
{
    // The mask is looked up by name and used unchecked, so addMask has to run before this.
    return *place(*getChildByName("mSongInfo"),
                  kvo_CreateMySprite(
                      picture, [] {}, EClickEffect::None),
                  {.at = at, .name = "mBg"});
}

void SongPackDialog::addCloseButton(Node& panel)
{
    // Tapping the dimmed ground closes the dialog too, but a player looks for a button.
    // The click comes after closing, which silences the artist pack's previews.
    MySprite* shut = closeButton("shopdialog/quarterSong/x.png", [this] {
        close();
        playSound(sfx::menuClick);
    });
    constexpr float inset = 16; // from the panel's rim
    // The position is the button's centre, so half its size is added to the inset: a button 60
    // wide stands 46 points in from the right edge.
    place(panel, shut,
          {.at = perVec(panel, 1, 1) - Vec2{shut->getWidth() / 2 + inset, shut->getHeight() / 2 + inset},
           .depth = 6,
           .name = "mCloseBtn"});
}

Sprite& SongPackDialog::addCard(Node& holder, int index, std::function<void(Node&)> step,
                                std::function<void(Node&)> arrived)
{
    const PackCard& song = mOffer.cards[index];
    Sprite& card = *place(holder, kvo_CreateSprite(song.picture), {.tag = index + 1});
    card.setCascadesOpacity(true);
    // The cards share the same delays, which keeps them in step without a common timer. slide
    // changes the tag as the move starts, so by the time arrive runs the card already carries its
    // new slot.
    card.runAction(act::forever(act::sequence({
        act::delay(carouselRestSeconds),
        act::call([&card, step = std::move(step)] { step(card); }),
        act::delay(carouselStepSeconds),
        act::call([&card, arrived = std::move(arrived)] { arrived(card); }),
    })));
    return card;
}

const PackCard& SongPackDialog::songOf(const Node& card) const
{
    // The tag cannot tell the song, as it changes with each step, so the node's name is compared
    // with the picture path. Without a match the first song is returned.
    for (const PackCard& song : mOffer.cards)
        if (card.getName() == song.picture) return song;
    return mOffer.cards.front();
}

void SongPackDialog::onBuy() const
{
    playSound(sfx::menuClick);
    if (mOffer.owned()) return mOffer.grant();
    notify(mOffer.buyNotice);
}

std::string SongPackDialog::priceText() const
{
    // The namespace is spelled out because the bare name would find this method, which takes no
    // arguments.
    return kestrune::priceText(mOffer.productId, mOffer.fallbackPrice);
}

BuySongInfoDialog::BuySongInfoDialog() : SongPackDialog(artistPack) {}

void BuySongInfoDialog::initView()
{
    Node& mask = addMask();
    MySprite& panel = addPanel("shopdialog/bg1.png", perVec(mask, 0.5f, 0.6f));
    const Size size = panel.getContentSize();
    const bool owned = mOffer.owned();
    const auto priceLabel = [&](float fontSize) -> GameLabel* {
        if (owned) return keyLabel("purchased", fontSize);
        return textLabel(priceText(), fontSize);
    };

    const MySprite& button = *place(panel,
                                    kvo_CreateMySprite(
                                        "passcard/bg3.png", [this] { onBuy(); }, EClickEffect::None),
                                    {.at = {size.width / 2, -80}});
    // The price stands large on the panel; the button says what it does, as the other packs' buttons do, and the
    // purchase turns it to "purchased".
    place(panel, keyLabel(owned ? "purchased" : "golden_2010_buy", 36),
          {.at = button.getPosition() + Vec2{0, 3},
           .depth = 1,
           .name = "mActivityLable",
           .colour = {188, 106, 0},
           .maxWidth = button.getWidth() - 40});
    addCloseButton(panel);

    place(panel, keyLabel("music_bundle", 36),
          {.at = {size.width / 2, size.height - 70}, .name = "mLabel", .colour = {94, 15, 118}, .maxWidth = 560});
    place(panel, keyLabel("5_songs_by_Quenvoril", 24),
          {.at = {size.width / 2, size.height - 150}, .name = "mLabelTip", .colour = {181, 160, 251}, .maxWidth = 560});
    // The two prices share one spot: the dark one, drawn first and thickened, shows as the rim of the bright one.
    constexpr float priceRimWidth = 4;
    for (const auto& [name, colour, rim] : {std::tuple{"mPriceLabel1", Colour{0, 61, 9}, priceRimWidth},
                                            std::tuple{"mPriceLabel2", Colour{240, 255, 0}, 0.f}}) {
        GameLabel* price = priceLabel(52);
        price->setFont("fonts/arial.ttf");
        price->setBold();
        if (rim > 0) price->setOutline(colour, rim);
        place(panel, price,
              {.at = perVec(panel, 0.82f, 0.22f), .depth = 2, .name = name, .colour = colour, .maxWidth = 220});
    }
    addCards(panel);
}

void BuySongInfoDialog::addCards(Node& panel)
{
    // The panel's own picture is the stencil, so a card is cut off at the panel's shape as it
    // slides out or in. The clip stands at the panel's centre, which makes the slot positions
    // offsets from there.
    Node& clip = *place(panel, make<ClippingNode>(kvo_CreateSprite("shopdialog/bg1.png")), {.at = centre(panel)});
    Node& holder = *place(clip, make<Node>(), {.at = {0, 80}});
    for (int index = 0; index < std::ssize(mOffer.cards); ++index) {
        Sprite& card = addCard(
            holder, index, [this](Node& moving) { slide(moving); }, [this](Node& moved) { arrive(moved); });
        card.setPosition({slideSlotsX[index], 0});
        place(card, textLabel(mOffer.cards[index].title, 24),
              {.at = {card.getWidth() / 2, 0}, .depth = 1, .name = "mSongName", .hidden = card.getTag() != centreSlot});
    }
    // The endless action rests before its first step, so the card that starts in the centre is
    // enlarged and announced here by hand. The music is paused first so that the preview does not
    // play over it.
    Node& first = *holder.getChildByTag(centreSlot);
    first.setScale(centreScale);
    SongManger::getInstance()->pauseMusicBg();
    arrive(first);
}

void BuySongInfoDialog::slide(Node& card)
{
    const int slot = card.getTag();
    const int slots = static_cast<int>(std::size(slideSlotsX));
    // From -350 the card goes 75 left to -425, jumps by 175 * 5 = 875 to 450, then goes 100 left
    // to 350, the last slot. The 75 and the 100 add up to one spacing.
    if (slot == 1) {
        // Out on the left, and back in from the right end.
        const float outSeconds = 0.042857144f;
        card.runAction(act::sequence({act::moveBy(outSeconds, {-75, 0}), act::moveBy(0, {slideSpacing * slots, 0}),
                                      act::moveBy(carouselStepSeconds - outSeconds, {-100, 0})}));
    } else {
        card.runAction(act::moveBy(carouselStepSeconds, {-slideSpacing, 0}));
        if (slot == centreSlot + 1) card.runAction(act::scaleTo(carouselStepSeconds, centreScale));
        if (slot == centreSlot) {
            card.getChildByName("mSongName")->setVisible(false);
            card.runAction(act::scaleTo(carouselStepSeconds, 1));
        }
    }
    card.setTag(nextSlot(slot, slots));
}

void BuySongInfoDialog::arrive(Node& card)
{
    // This runs for each card after each step, but one card at a time holds the centre tag, so one
    // title shows and one preview starts.
    if (card.getTag() != centreSlot) return;
    card.getChildByName("mSongName")->setVisible(true);
    SongManger::getInstance()->playEffect(songOf(card).preview);
}

void BuySongInfoDialog::close()
{
    // The mask and the close button both get here through the virtual call, so neither way out
    // leaves the music paused or a preview playing.
    SongManger* songs = SongManger::getInstance();
    songs->stopAllEffects();
    songs->resumeMusicBg();
    removeFromParent();
}

} // namespace kestrune
