/*
 * Holds the layout code that song rows share: the video button's face, the fitting of text lines
 * and the daily challenge's glow. VideoCaption centres its icon and label again whenever the text
 * may have changed. For lines, keepBeforeButtons measures the free room in the row and passes it
 * to fitToWidth, which cuts and shrinks the text.
 */
#include "game/home/rows/row_style.h"

#include "game/home/rows/song_offer.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/layout.h"

namespace kestrune {

VideoCaption::VideoCaption(Size buttonSize, std::string_view labelName, std::string_view shineName)
{
    setContentSize(buttonSize);
    mVideoIcon = place(*this, kvo_CreateSprite("homeScene/sy_ic_8.png"));
    mLabel = place(*this, keyLabel("Play_adsongs", rowCaptionSize),
                   {.name = labelName, .colour = rowColour::videoText, .maxWidth = 0.55f * getWidth()});
    align();
    addShine(shineName);
    // Another language changes the label's width, so the pair has to be centred anew.
    mSubscriptions.on(notice::language, [this] { align(); });
}

void VideoCaption::updateView(std::string_view key)
{
    mLabel->updateView(key);
    align();
}

void VideoCaption::align()
{
    alignCenterPosX(*this, *mVideoIcon, *mLabel, 10);
}

void VideoCaption::addShine(std::string_view name)
{
    Node& shine = *place(*this, kvo_CreateSprite("homeScene/sy_pic_9.png"), {.depth = 1, .name = name, .opacity = 0});
    const Vec2 from{0.4f * shine.getWidth(), getHeight() / 2};
    const Vec2 to{getWidth() - shine.getWidth() / 2, getHeight() / 2};
    shine.setPosition(from);
    // The light jumps back to its start while it is invisible, then fades in, sweeps and fades
    // out. One round takes 1.82 seconds, of which 1.5 are the pause at the end.
    shine.runAction(act::loop({act::delay(0.01f), act::moveTo(0.01f, from), act::fadeIn(0.1f), act::moveTo(0.15f, to),
                               act::fadeOut(0.05f), act::delay(1.5f)}));
}

namespace {

/// The node and every parent up to `ancestor` are visible, whether or not the row stands on a screen yet.
bool showsUnder(const Node& node, const Node& ancestor)
{
    // The walk stops before `ancestor`, whose own visibility does not count, so a row that is
    // still hidden can be laid out correctly.
    for (const Node* step = &node; step && step != &ancestor; step = step->getParent())
        if (!step->isVisible()) return false;
    return true;
}

} // namespace

void fitToWidth(GameLabel& line, float width)
{
    // Cutting first to twice the width means the shrinking never goes below half size. For a width
    // of 165 the text is cut at 330 and then scaled by at most 0.5.
    cutToWidth(line, width / smallestLineScale);
    line.setMaxWidth(width); // shrinks the cut line anew
}

void keepBeforeButtons(GameLabel& line, std::initializer_list<const Node*> obstacles)
{
    constexpr float clearance = 16; // points between the words and a button's pill or a badge
    const Node& parent = *line.getParent();
    const float lineY = line.getPositionY(); // the words' own height, whatever they are shrunk to
    const float lineHalf = line.getHeight() / 2;
    float room = rowTitleWidth;
    // The nearest obstacle decides, and with none the line gets the full 330. For a line at x 100
    // and a button whose left edge is at 300, the room is 300 - 16 - 100 = 184.
    for (const Node* obstacle : obstacles) {
        if (!obstacle || !showsUnder(*obstacle, parent)) continue;
        const Rect world = obstacle->getWorldBox();
        const float left = parent.toLocal(world.origin).x;
        const float bottom = parent.toLocal(world.origin).y;
        const float top = parent.toLocal({world.left(), world.top()}).y;
        // Obstacles wholly above or below the line, or starting left of it, do not narrow it. The
        // line's y is taken as its vertical middle.
        const bool beside = bottom < lineY + lineHalf && top > lineY - lineHalf && left > line.getPositionX();
        if (beside) room = std::min(room, left - clearance - line.getPositionX());
    }
    fitToWidth(line, room);
}

void addDailyChallengeRewardTimeSp(Node& button)
{
    constexpr char glowName[] = "mDailyChallengeRewardTimeSp";
    constexpr char giftName[] = "rewardSp";
    const bool startsSong = button.getTag() == unlockType::Free || button.getTag() == unlockType::Video;
    const bool shown = startsSong && gameData().IsDailyChallengeRewardTime();
    // Both marks are made the first time they are needed and kept. Later calls only show or hide
    // them, so this can run again whenever the button's tag or the hour changes.
    if (shown && !button.getChildByName(glowName)) {
        place(button, kvo_CreateSprite("rank/dailychallenge1/lightsp.png"),
              {.at = centre(button) + Vec2{-1, 1}, .name = glowName});
        place(button, kvo_CreateSprite("rank/dailychallenge/rewardsp.png"),
              {.at = badgeOnEnd(button), .name = giftName, .scale = doublingBadgeScale});
    }
    for (const char* name : {glowName, giftName})
        if (Node* mark = button.getChildByName(name)) mark->setVisible(shown);
}

} // namespace kestrune
