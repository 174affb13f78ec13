/*
 * Lays out sample offers as a grid that fills from the top left, row by row. The dialog sizes
 * itself from the number of offers and makes a cell for each; a cell takes its size from its
 * background picture and its button from the offer's kind.
 */
#include "game/shop/store_offer_grid.h"

namespace kestrune {
namespace {

constexpr Colour amountColour{246, 244, 249};
constexpr Colour buttonColour{255, 255, 255};

const std::vector<BuyDiamond>& sampleOffers()
{
    static const std::vector<BuyDiamond> offers{
        {.picture = "1", .amount = "10", .price = "10"},
        {.picture = "1", .amount = "10", .price = "10"},
        {.picture = "1", .kind = BuyDiamond::Video, .amount = "1"},
        {.picture = "1", .amount = "10", .price = "10"},
        {.picture = "1", .amount = "10", .price = "10"},
        {.picture = "1", .amountIsText = 1, .amount = "rasss", .price = "10"},
    };
    return offers;
}

} // namespace

StroeShopingItemNode::StroeShopingItemNode(const BuyDiamond& offer)
{
    Sprite& cell = *place(*this, kvo_CreateSprite("showSkin/disekuang.png"), {.name = "mBg"});
    // The node has no size until the picture is loaded, so the cell can be centred only after this
    // line.
    setContentSize(cell.getContentSize());
    cell.setPosition(centre(*this));
    place(cell, kvo_CreateSprite("showSkin/shopping/" + offer.picture + ".png"),
          {.at = perVec(cell, 0.5f, 0.64f), .name = "mIcon"});
    place(cell, textLabel(offer.amountIsText ? offer.amount : "+" + offer.amount, 30),
          {.at = perVec(cell, 0.5f, 0.36f), .name = "mAmount", .colour = amountColour, .maxWidth = 170});
    const bool video = offer.kind == BuyDiamond::Video;
    Sprite& button = *place(
        cell, kvo_CreateSprite(video ? "showSkin/shopping/cuxiao_video.png" : "showSkin/shopping/cuxiao_buy.png"),
        {.at = perVec(cell, 0.5f, 0.14f), .name = "mButton"});
    // A priced offer ends here; a video offer's empty price is not read.
    if (!video) {
        place(button, textLabel("$" + offer.price, 28), {.at = centre(button), .colour = buttonColour});
        return;
    }
    // The icon ends 8 left of the middle and the word starts at it, so the pair keeps its gap in
    // every language.
    place(button, kvo_CreateSprite("showSkin/shopping/video_s.png"),
          {.at = centre(button) - Vec2{8, 0}, .anchor = Anchor::MiddleRight});
    place(button, keyLabel("Play", 28),
          {.at = centre(button), .anchor = Anchor::MiddleLeft, .colour = buttonColour, .maxWidth = 80});
}

StroeShopingItemDialog::StroeShopingItemDialog()
{
    const float width = windowSize().width;
    const std::vector<BuyDiamond>& offers = sampleOffers();
    // Rounds up: 6 offers give (6 + 2) / 3 = 2 rows, and a seventh would open a third.
    const int rows = static_cast<int>(offers.size() + columns - 1) / columns;
    setContentSize({width, rows * rowHeight});
    for (int index = 0; index < std::ssize(offers); ++index) {
        // Column centres fall at 1/6, 3/6 and 5/6 of the width.
        const float x = width * static_cast<float>((index % columns) * 2 + 1) / (2 * columns);
        // Heights count from the foot, so with two rows the first is centred at 640 - 160 = 480
        // and the second at 160.
        const float y = getHeight() - (static_cast<float>(index / columns) + 0.5f) * rowHeight;
        place(*this, make<StroeShopingItemNode>(offers[index]), {.at = {x, y}, .anchor = {0.5f, 0.5f}});
    }
}

} // namespace kestrune
