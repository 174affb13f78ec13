/*
 * Builds the shop page as a scrolling column of rows and keeps the free-coin button's look up to
 * date. initView stacks the rows from the bottom: each row method places its nodes at the given y
 * and returns the height it used, or 0 when it adds nothing, so the next row closes the gap. The
 * sum becomes the height of the scrolled container. Many nodes are found again by name, here and
 * in the purchase handling, so their names are part of how the code works.
 */
#include "engine/widgets/scroll_view.h"
#include "game/events/pass_card_manager.h"
#include "game/platform/function_library.h"
#include "game/shop/shop_dialog.h"
#include "game/state/game_data.h"
#include "game/state/products.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr float firstRowY = 40;
constexpr float cardSpacing = 210;
constexpr float bottomBand = 100; ///< the home scene's bottom bar
constexpr float topBand = 80;     ///< the top bar, below the notch
constexpr Colour titleColour{186, 211, 250};
constexpr Colour amountColour{246, 244, 249};
constexpr Colour priceColour{213, 239, 252};
constexpr Colour costColour{184, 232, 255};
constexpr char buyButton[] = "homeScene1/sy_bt_1.png";
constexpr char videoBadge[] = "gameOver/H_js_anniu_13.png";

// The title is a child of the row's first card or background and sits 23 points above its top
// edge. The height a row returns must therefore leave room for it.
void addRowTitle(Node& first, std::string_view key, float x = 5)
{
    place(first, keyLabel(key, 30),
          {.at = {x, first.getHeight() + 23}, .anchor = Anchor::MiddleLeft, .colour = titleColour});
}

/// A background of a row, standing on the row's bottom line.
Sprite* addRowBackground(Node& container, std::string_view picture, float x, float y, std::string_view name = {})
{
    return place(container, kvo_CreateSprite(picture), {.at = {x, y}, .anchor = Anchor::BottomCentre, .name = name});
}

MySprite* addBuyButton(Node& on, Vec2 at, ClickCallback callback)
{
    return place(on, listButton(buyButton, std::move(callback)), {.at = at});
}

} // namespace

// The flag is read at each call. A claim clears it before the coins fly, so when they land the
// same call that gave \"+ 500\" gives \"+ 100\".
std::string ShopDialog::claimText()
{
    return fmt::format("+ {}", gameData().getIsFirstGameGoldReward() ? firstClaimCoins : claimCoins);
}

void ShopDialog::initView()
{
    // Tells updateLabel that there is a page to work on; an instance that only handles purchases
    // keeps the flag true.
    mViewLess = false;
    const Size window = windowSize();
    const float notch = gameData().getLiuHaiHeight();
    // The mask is invisible and is there to keep touches from passing through the page.
    swallowTouches(*place(*this, create_9scale_mask(this), {.name = "mBgLayer", .opacity = 0}));

    Node* container = make<Node>();
    container->setName("mShopNode");
    float y = firstRowY;
    y += addBuyDiamondNode(container, y);
    y += addBuyCoinNode(container, y);
    if (!gameData().isHideQuarterSong()) y += addBuyQuarterSongNode(container, y);
    if (PassCardManager::getPassCardTime() >= 1) y += addPassCardNode(container, y);
    // The free-coin row is built last and so stands on top. The height of the column is known only
    // now.
    const float total = y + addGetCoinBtn(container, y);

    // The list fills what the bars and the notch leave: a window 1280 high with a notch of 60
    // gives 1280 - 140 - 100 = 1040.
    auto* list = make<ScrollView>(Size{window.width, window.height - (notch + topBand) - bottomBand},
                                  ScrollView::Direction::Vertical, container);
    place(*this, list, {.at = {0, bottomBand}, .name = "mScrollView"});
    GameData::addScrollViewBottomLayer(this, notch + topBand, bottomBand);
    container->setContentSize({window.width, total});
    // Lines up the top of the column with the top of the list, so the page opens at the free-coin
    // row. A list 1040 high and a column of 1500 give an offset of -460.
    list->setContentOffset({0, list->getHeight() - total});
}

// Index 1 stands in the middle of the window, and 0 and 2 stand 210 points to its left and right.
// Callers give the card its name, which later lookups need.
Sprite* ShopDialog::addCard(Node& container, float y, int index, std::string_view picture, int amount)
{
    Sprite* card = addRowBackground(container, "shopdialog/bg6.png", windowCentre().x + (index - 1) * cardSpacing, y);
    // Goes by the picture, so the shift of 15 points applies to the first coin card whether it is
    // sold or exchanged.
    const bool firstCoinCard = picture == coinPacks[0].picture;
    place(*card, kvo_CreateSprite(picture),
          {.at = centre(*card) + Vec2{firstCoinCard ? 15.f : 0.f, 0}, .name = "mIcon"});
    place(*card, textLabel(fmt::format("x{}", amount), 26),
          {.at = centre(*card) - Vec2{0, 25}, .name = "mLabelNum", .colour = amountColour});
    return card;
}

void ShopDialog::addPackCard(Node& container, float y, const CurrencyPack& pack)
{
    Sprite* card = addCard(container, y, cardIndex(pack), pack.picture, pack.amount);
    // Both the row title and the flight of bought icons find the card by this name.
    card->setName(cardName(pack));
    // The callback keeps its own copy of the id for as long as the button exists.
    const std::string productId = pack.productId;
    const MySprite* button =
        addBuyButton(*card, {card->getWidth() / 2, 40}, [this, productId] { onClickBtn(productId); });
    place(*card, textLabel(priceText(pack.productId, pack.fallbackPrice), 25),
          {.at = button->getPosition() + Vec2{0, 3}, .depth = 1, .name = "mActivityLable", .colour = priceColour});
}

void ShopDialog::addExchangeCard(Node& container, float y, int index)
{
    // Exchanges and coin packs are paired by index: entry 0 borrows the picture and the name of
    // coin pack 0, and so on. The two tables must keep the same order, with an exchange for each
    // coin pack.
    const Exchange& exchange = exchanges[index];
    Sprite* card = addCard(container, y, index, coinPacks[index].picture, exchange.coins);
    card->setName(cardName(coinPacks[index]));
    // The callback refers to the table entry and to the card instead of copying them. The button
    // is a child of that card.
    MySprite* button =
        addBuyButton(*card, {card->getWidth() / 2, 40}, [this, &exchange, card] { onExchange(exchange, *card); });
    place(*button, kvo_CreateSprite("homeScene/sy_ic_2_1.png"), {.at = centre(*button) - Vec2{35, 0}, .scale = 1.1f});
    place(*button, textLabel(fmt::format("x{}", exchange.diamonds), 26),
          {.at = centre(*button) - Vec2{5, 0}, .anchor = Anchor::MiddleLeft, .colour = costColour});
}

float ShopDialog::addBuyDiamondNode(Node* container, float y)
{
    // With store purchases banned the row is left out and takes no height, so the coin row moves
    // down into its place.
    if (!container || FunctionLibrary::getInstance()->banIAP()) return 0;
    for (const CurrencyPack& pack : diamondPacks)
        addPackCard(*container, y, pack);
    Node& first = *container->getChildByName(cardName(diamondPacks[0]));
    addRowTitle(first, "diamonds");
    // A card 220 points high at y 40 returns 280, so the next row starts at 320, above the title
    // line at 40 + 220 + 23 = 283.
    return first.getHeight() + 60;
}

// The coin row stays when purchases are banned, but its cards then cost diamonds instead of money.
float ShopDialog::addBuyCoinNode(Node* container, float y)
{
    if (!container) return 0;
    const bool exchangeOnly = FunctionLibrary::getInstance()->banIAP();
    for (int index = 0; index < std::ssize(coinPacks); ++index)
        exchangeOnly ? addExchangeCard(*container, y, index) : addPackCard(*container, y, coinPacks[index]);
    // Works in both modes, because an exchange card carries the name of the coin pack at its
    // index.
    Node& first = *container->getChildByName(cardName(coinPacks[0]));
    addRowTitle(first, "coins");
    return first.getHeight() + 50;
}

float ShopDialog::addBuyQuarterSongNode(Node* container, float y)
{
    if (!container) return 0;
    Sprite& row = *addRowBackground(*container, "shopdialog/bg4.png", windowCentre().x + 5, y, "mBuyQuarterSongNode");
    const Size size = row.getContentSize();
    Sprite& icon = *place(row, kvo_CreateSprite("shopdialog/quarterSong/pack_icon.png"),
                          {.at = {3, size.height / 2 + 6}, .anchor = {0, 0.5f}, .name = "mBuyQuarterSongIcon"});
    place(icon, kvo_CreateSprite("shopdialog/quarterSong/pack_discount.png"),
          {.at = icon.getContentSize().at(1, 1) + Vec2{38, -12}, .anchor = Anchor::TopRight, .name = "mDiscountImage"});
    place(row, keyLabel("DidereDoroPackage", 26, {230, 0}, HAlign::Left),
          {.at = {size.width / 2 - 120, size.height / 2},
           .anchor = Anchor::MiddleLeft,
           .name = "mBuyQuarterSongLabel",
           .colour = {175, 191, 243}});
    // The tip opens the pack's dialog; buying goes through the button below.
    place(row,
          listButton(
              "shopdialog/tip.png", [this] { onQuarterSongInfo(); }, EClickEffect::None),
          {.at = {5, size.height - 5}, .anchor = {0, 1}, .scale = 0.5f});
    const MySprite* button = addBuyButton(row, {size.width / 2 + 200, size.height / 2}, [this] { onBuyQuarterPack(); });
    const bool owned = gameData().getQuarterSongPackState();
    // The two labels have different types, so one is cast to the common base for the conditional
    // to compile. The same is done in the pass card row.
    GameLabel* price = owned ? static_cast<GameLabel*>(keyLabel("purchased", 30))
                             : textLabel(priceText(product::quarterPack, quarterPackFallbackPrice), 30);
    // After a purchase the shop reaches this label through the names of the row and the label and
    // switches its text to \"purchased\". Both must match the shop's table.
    place(row, price,
          {.at = button->getPosition() + Vec2{0, 3},
           .depth = 1,
           .name = "mQuarterSongActivityLabel",
           .colour = {214, 239, 255},
           .maxWidth = button->getWidth() - 16});
    return size.height + 10;
}

// The row must keep the name mBg and the price the name mActivityLable, since a bought pass card
// is shown through that path. Pack cards use the same label name, but the lookup goes through the
// row first, so they do not clash.
float ShopDialog::addPassCardNode(Node* container, float y)
{
    if (!container) return 0;
    Sprite& row = *addRowBackground(*container, "shopdialog/bg2.png", windowCentre().x - 7, y, "mBg");
    addRowTitle(row, "pass", 35);
    const Vec2 middle = centre(row);
    place(row, keyLabel("diamond_pass", 35), {.at = middle + Vec2{0, 320}, .colour = {131, 79, 22}, .maxWidth = 400});
    place(row, keyLabel("diamond_pass_des", 25, {460, 0}),
          {.at = middle - Vec2{0, 155}, .name = "mLablel", .colour = {214, 192, 248}});
    const MySprite* button =
        place(row, listButton("passcard/bg3.png", [this] { onBuyPassCard(); }), {.at = middle + Vec2{7, -270}});
    const bool owned = PassCardManager::getInstance()->getOpenPC();
    GameLabel* price = owned ? static_cast<GameLabel*>(keyLabel("purchased", 40))
                             : textLabel(priceText(product::passCard, passCardFallbackPrice), 40);
    place(row, price,
          {.at = button->getPosition(),
           .depth = 1,
           .name = "mActivityLable",
           .colour = {189, 107, 0},
           .maxWidth = button->getWidth() - 20});
    return row.getHeight() + 50;
}

// Sets mCoinAmount and mCoinButton, which the claim code uses without a null check; both exist
// only once this row has been built.
float ShopDialog::addGetCoinBtn(Node* container, float y)
{
    if (!container) return 0;
    Sprite& row = *addRowBackground(*container, "shopdialog/bg5.png", windowCentre().x, y, "mCoinBg0");
    addRowTitle(row, "daily_rewards");
    place(row, kvo_CreateSprite(coinPacks[0].picture), {.at = centre(row) + Vec2{-210, -30}, .name = "mIcon"});
    mCoinAmount = place(row, textLabel(claimText(), 40), {.at = centre(row) - Vec2{90, 0}, .colour = {242, 235, 253}});
    mCoinButton = place(row, listButton(GameData::getBtnStr("passcard", "/btn11.png"), [this] { onGetCoin(); }),
                        {.at = centre(row) + Vec2{200, 0}, .name = "mGetCoinBtn0"});
    place(*mCoinButton, keyLabel("coin_free", 35),
          {.at = centre(*mCoinButton), .depth = 1, .name = "mGetText", .colour = {135, 66, 208}, .maxWidth = 100});
    place(*mCoinButton, kvo_CreateSprite(videoBadge),
          {.at = centre(*mCoinButton), .anchor = {1, 0.5f}, .depth = 1, .name = "adIcon"});
    place(*mCoinButton, kvo_CreateSprite("storeDialog/jbgm_ic_1.png"),
          {.at = perVec(*mCoinButton, 1, 1), .depth = 2, .name = "hongdian"});
    // Comes last because it looks up the badge, the text and the red dot as children of the
    // button.
    showCoinButtonLook();
    return row.getHeight() + 50;
}

/// Free: a red dot, and no video badge. Afterwards: the badge and the text side by side.
void ShopDialog::showCoinButtonLook()
{
    Node& badge = *mCoinButton->getChildByName("adIcon");
    Node& text = *mCoinButton->getChildByName("mGetText");
    // The same limit as in takeFreeCoinClaim, so the dot shows when a tap would use up a free
    // claim.
    const bool free = gameData().getFreeGetCoinCount() >= 1;
    badge.setVisible(!free);
    mCoinButton->getChildByName("hongdian")->setVisible(free);
    if (!free) alignCenterPosX(*mCoinButton, badge, text, 8);
}

void ShopDialog::updateLabel()
{
    // Without initView there is no list and mCoinButton is null, so an instance that only handles
    // purchases must stop here.
    if (mViewLess) return;
    if (auto* pack = getChildByName("mScrollView")->getChildByName("mShopNode")) {
        // The row may be missing, since initView leaves it out when the pack is hidden.
        if (auto* row = pack->getChildByName("mBuyQuarterSongNode")) {
            if (auto* label = row->getChildByName<Label>("mBuyQuarterSongLabel")) {
                // Repeats the width and alignment given when the row was built, as the limit of
                // 100 below does for the button text; a change to either belongs in both places.
                label->setDimensions({230, 0});
                label->setAlignment(HAlign::Left);
            }
        }
    }
    if (auto* text = mCoinButton->getChildByName<GameLabel>("mGetText")) text->setMaxWidth(100);
    // Runs after the text's limit is set, because the badge and the text are lined up side by side
    // and depend on its width.
    showCoinButtonLook();
}

} // namespace kestrune
