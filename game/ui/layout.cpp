/*
 * Helpers with which screens set up nodes, fit texts, make labels and buttons, mask dialogs and
 * run short animations. Calls to place() end in placeNode(), which applies a Placement and then
 * adds the node to its parent. The two cutting functions share one search that changes the label's
 * text and measures the label itself. No state is kept here: listeners, actions and width limits
 * live on the nodes.
 */
#include "game/ui/layout.h"

#include "engine/text/utf8.h"

#include <functional>

namespace kestrune {

// A field equal to its default counts as not given, so a default cannot reset a node: scale 1
// leaves a node at its earlier 0.5, and hidden = false does not show a hidden one.
void placeNode(Node& parent, Node& node, const Placement& placement)
{
    const Placement unset;
    if (placement.at != unset.at) node.setPosition(placement.at);
    if (placement.anchor != unset.anchor) node.setAnchorPoint(placement.anchor);
    if (placement.name != unset.name) node.setName(placement.name);
    if (placement.tag != unset.tag) node.setTag(placement.tag);
    if (placement.size != unset.size) node.setContentSize(placement.size);
    if (placement.scale != unset.scale) node.setScale(placement.scale);
    if (placement.rotation != unset.rotation) node.setRotation(placement.rotation);
    if (placement.colour != unset.colour) node.setColour(placement.colour);
    if (placement.opacity != unset.opacity) node.setOpacity(placement.opacity);
    if (placement.hidden) node.setVisible(false);
    // Has to follow size and scale, since the width is measured with both and a later setScale()
    // would undo the shrinking.
    if (placement.maxWidth > 0) shrinkToWidth(node, placement.maxWidth);
    parent.addChild(&node, placement.depth);
}

Node* findInScene(std::string_view name)
{
    return runningScene() ? runningScene()->getChildByName(name) : nullptr;
}

void removeFromScene(std::string_view name)
{
    if (Node* node = findInScene(name)) node->removeFromParent();
}

// Nodes other than game labels are measured as drawn, but the new scale comes from the unscaled
// width because it replaces the old one. A node 200 wide at scale 0.8 draws 160 wide; a limit of
// 100 sets it to 0.5.
void shrinkToWidth(Node& node, float width)
{
    if (auto* label = dynamic_cast<GameLabel*>(&node))
        label->setMaxWidth(width);
    else if (node.getWidth() * node.getScaleX() > width)
        node.setScale(width / node.getWidth());
}

namespace {

/// The most characters of the label's text, ending in "...", with which it still passes `fits`.
void cutUntil(Label& label, const std::function<bool(const Label&)>& fits)
{
    const std::string whole = label.getText();
    if (fits(label)) return;
    // Halves the gap between a length that fits and one that fails, counted in characters and not
    // bytes. If 6 of 10 fit, it tries 5, 7 and 6 and stops with 6 kept. Length 0 is taken to fit
    // without a test, so it is what remains when no longer cut fits.
    std::size_t kept = 0, fails = utf8::decode(whole).size();
    while (fails - kept > 1) {
        const std::size_t tried = (kept + fails) / 2;
        label.setText(getFiniteLengthString(whole, static_cast<int>(tried)));
        (fits(label) ? kept : fails) = tried;
    }
    // The last try may have been one that failed, so the best length is set again.
    label.setText(getFiniteLengthString(whole, static_cast<int>(kept)));
}

} // namespace

void cutToHeight(Label& label, float height)
{
    cutUntil(label, [height](const Label& cut) { return cut.getHeight() <= height; });
}

void cutToWidth(Label& label, float width)
{
    cutUntil(label, [width](const Label& cut) { return cut.getWidth() <= width; });
}

void shrinkToHeight(std::span<Label* const> labels, float height, float smallest)
{
    const auto total = [labels] {
        float sum = 0;
        for (const Label* label : labels)
            sum += label->getHeight();
        return sum;
    };
    // All labels take the first one's size less a point, so differing sizes become equal at the
    // first step. From 30 with a smallest of 28 it tries 29 and 28, then stops even if the total
    // is still too high.
    for (float size = labels.empty() ? 0 : labels.front()->getFontSize(); total() > height && size > smallest;) {
        --size;
        for (Label* label : labels)
            label->setFontSize(size);
    }
}

void alignCenterPosX(const Node& parent, Node& left, Node& right, float gap)
{
    // Half the difference in drawn width moves the seam off the middle, so that the pair as a
    // whole is centred. With widths 100 and 60 and a gap of 10, the inner edges are at +15 and +25
    // and the outer ones at -85 and +85.
    const float leftExcess = left.getWidth() * left.getScaleX() - right.getWidth() * right.getScaleX();
    left.setAnchorPoint(Anchor::MiddleRight);
    left.setPosition(centre(parent) + Vec2{(leftExcess - gap) / 2, 0});
    right.setAnchorPoint(Anchor::MiddleLeft);
    right.setPosition(centre(parent) + Vec2{(leftExcess + gap) / 2, 0});
}

MultiLangLabelTTF* keyLabel(std::string_view key, float size)
{
    return MultiLangLabelTTF::create(key, size);
}

MultiLangLabelTTF* keyLabel(std::string_view key, float size, Size box, HAlign hAlign, VAlign vAlign)
{
    return MultiLangLabelTTF::create(key, size, box, hAlign, vAlign);
}

MySelfLabelTTF* textLabel(const std::string& text, float size)
{
    return MySelfLabelTTF::create(text, size);
}

MySelfLabelTTF* textLabel(const std::string& text, float size, Size box, HAlign hAlign, VAlign vAlign)
{
    return MySelfLabelTTF::create(text, size, box, hAlign, vAlign);
}

MultiLangLabelTTF* addCaption(Node& button, std::string_view key, float size, Colour colour, std::string_view name)
{
    return place(
        button, keyLabel(key, size),
        {.at = centre(button), .depth = 10, .name = name, .colour = colour, .maxWidth = 0.84f * button.getWidth()});
}

MySprite* closeButton(std::string_view picture, ClickCallback callback, float touchScale)
{
    MySprite* button = kvo_CreateMySprite(picture, std::move(callback));
    // Needs no null check: without a usable picture kvo_CreateMySprite() hands back a transparent
    // button.
    button->setTouchAreaSizeScale(touchScale);
    return button;
}

MySprite* listButton(std::string_view picture, ClickCallback callback, EClickEffect effect)
{
    MySprite* button = kvo_CreateMySprite(picture, std::move(callback), effect);
    // This also lets MySprite give up a press that moves too far, so that scrolling does not end
    // in a click.
    button->setIsSwallowTouch(false);
    return button;
}

NineSlice* addModalMask(Node& dialog, int opacity)
{
    NineSlice* mask = create_9scale_mask(&dialog);
    mask->setName("mBgLayer");
    mask->setOpacity(opacity);
    swallowTouches(*mask);
    return mask;
}

void onTapOutside(Node& mask, Node& panel, std::function<void()> callback)
{
    // Replaces the mask's earlier listener. Just the end of the touch is tested, so a press that
    // starts on the panel and ends outside it reports too. The panel is held weakly, and once it
    // is gone nothing is reported.
    mask.setTouchListener({.ended = [panel = Weak(&panel), callback = std::move(callback)](const Touch& touch) {
        if (panel && !panel->containsWorldPoint(touch.location)) callback();
    }});
}

void popIn(Node& panel, PopIn shape, std::function<void()> then)
{
    panel.setScale(shape.from);
    // The panel ends at scale 1 whatever scale it had before. With the default shape `then` runs
    // after about 0.2 seconds.
    panel.runAction(act::sequence({act::scaleTo(shape.growSeconds, shape.peak), act::scaleTo(shape.settleSeconds, 1),
                                   act::call(std::move(then))}));
}

void after(Node& node, float seconds, std::function<void()> callback)
{
    // Stopping the node's actions cancels the callback as well. A MySprite that shrinks does so
    // when pressed, so the wait is better hung on another node.
    node.runAction(act::sequence({act::delay(seconds), act::call(std::move(callback))}));
}

} // namespace kestrune
