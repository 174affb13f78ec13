/*
 * Lays out a window-filling page with a close button, a title bar and a card of text. The bar and
 * the card both hand their picture and label to placePair, which centres the two as one group.
 * Before that, each may set its label in a smaller font to suit the room it has. Heights are
 * counted down from the window's top and lowered by the notch.
 */
#include "game/settings/jp_next_one_dialog.h"
#include "game/settings/page_sky.h"

#include "game/settings/centred_pair.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

namespace kestrune {
namespace {

constexpr float gap = 18;
constexpr float cardInset = 24; // points that the body's words keep from the card's side
constexpr float cardLid = 12;   // and from its top and bottom

/// Puts a picture and a label side by side in the middle of the holder.
void placePair(Node& holder, Node& picture, Node& label, float labelWidth)
{
    const CentredPair pair = centredPair(holder.getContentSize(), picture.getWidth(), labelWidth);
    place(holder, &picture, {.at = pair.pictureCentre, .anchor = Anchor::Centre});
    place(holder, &label, {.at = pair.labelLeft, .anchor = Anchor::MiddleLeft});
}

} // namespace

void JpNextOneDialog::initView()
{
    const Size window = windowSize();
    const float notch = gameData().getLiuHaiHeight();
    addPageSky(*this);
    addModalMask(*this, 0);
    MySprite* close = place(*this,
                            kvo_CreateMySprite("set/closeBtn.png",
                                               [this] {
                                                   playSound(sfx::menuClick);
                                                   removeFromParent();
                                               }),
                            {.at = window.at(1, 1) - Vec2{25, 70 + notch}, .anchor = Anchor::TopRight, .depth = 10});
    close->setIsOnlyOnceClick(true);
    addTitle(notch);
    addBody(notch);
}

void JpNextOneDialog::addTitle(float notch)
{
    constexpr float smallerSize = 32;
    const Size window = windowSize();
    Node& bar = *place(*this, kvo_CreateSprite("set/H_sz_01.png"),
                       {.at = {window.width / 2, window.height - 290 - notch}, .depth = 10, .size = {554, 100}});
    Sprite& picture = *kvo_CreateSprite("set/sz_ic_jp_nextone_entry.png");
    MultiLangLabelTTF& label = *keyLabel("jp_nextone_title", 40);
    const float width = label.getWidth();
    // The label may take what the picture and the gap leave of the bar: beside a picture 100 wide,
    // that is 554 - 100 - 18 = 436.
    if (width > bar.getWidth() - picture.getWidth() - gap) label.setFontSize(smallerSize);
    placePair(bar, picture, label, width);
}

void JpNextOneDialog::addBody(float notch)
{
    const Size window = windowSize();
    Node& card = *place(*this, kvo_CreateSprite("set/sz_bg_1.png"),
                        {.at = {window.width / 2, window.height - 506 - notch}, .depth = 10, .size = {620, 172}});
    Sprite& picture = *kvo_CreateSprite("set/sz_ic_jp_nextone_icon.png");
    // The size is set before the next line measures the picture, which leaves the text 620 - 112 -
    // 18 - 48 = 442 to wrap in.
    picture.setContentSize({112, 130});
    const float lineWidth = card.getWidth() - picture.getWidth() - gap - 2 * cardInset;
    MultiLangLabelTTF& label = *keyLabel("jp_nextone_content", 28, {lineWidth, 0}, HAlign::Left);
    // A language that needs more lines than the card holds at this size is set smaller.
    constexpr float smallestSize = 22;
    // The text may be 172 - 24 = 148 high. The size drops from 28 a point at a time, and the floor
    // of 22 ends the loop after six steps at the latest, even if the text is still taller.
    while (label.getHeight() > card.getHeight() - 2 * cardLid && label.getFontSize() > smallestSize)
        label.setFontSize(label.getFontSize() - 1);
    placePair(card, picture, label, label.getWidth());
}

} // namespace kestrune
