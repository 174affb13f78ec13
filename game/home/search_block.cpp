/*
 * Builds a titled card: background and header hang from its top edge, and the title and the
 * optional button hang on the header, so they move with it.
 */
#include "game/home/search_block.h"

namespace kestrune {

SearchBlock::SearchBlock(std::string_view titleKey, std::string_view header, std::string_view background, float height)
{
    setContentSize({width, height});
    setAnchorPoint(Anchor::BottomCentre);
    // The top edge follows from the content size, so the size has to be set before this point.
    const Vec2 top = perVec(*this, 0.5f, 1);
    place(*this, kvo_CreateSprite(background), {.at = top, .anchor = Anchor::TopCentre});
    mHeader = place(*this, kvo_CreateSprite(header), {.at = top, .anchor = Anchor::TopCentre, .depth = 10});
    place(*mHeader, keyLabel(titleKey, 34),
          {.at = {15, centre(*mHeader).y},
           .anchor = Anchor::MiddleLeft,
           .depth = 100,
           .colour = {232, 243, 254},
           .maxWidth = 480});
}

MySprite* SearchBlock::addMoreButton(ClickCallback callback)
{
    MySprite* button = listButton("set/sz_bt_3.png", std::move(callback));
    button->setTouchAreaSizeScale(2, 1.5f);
    // The button copies the block's tag as it is now, so a caller has to set the tag before adding
    // the button.
    return place(*mHeader, button, {.at = perVec(*mHeader, 1, 0.5f) - Vec2{50, 0}, .name = "more", .tag = getTag()});
}

} // namespace kestrune
