/*
 * Builds a tree of nodes from the JSON of a UI package and shows or hides parts of it by named
 * pages. The constructor reads the package and hands it to build(), which makes a node for each
 * child and comes back through makeChild() for nested components. Children with conditions go on a
 * list that showPages() walks after building and after each accepted setPage().
 */
#include "engine/widgets/ui_component.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/graphics/asset_json.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"

#include <algorithm>

namespace kestrune {
namespace {

/// Ends a component that contains itself.
constexpr int deepestNesting = 6;
constexpr float pressedScale = 0.95f;

/// Covers the whole window, wherever its component stands, and swallows touches.
class UiFill : public Node {
public:
    UiFill()
    {
        // A hidden fill answers false and so does not claim the touch or the wheel.
        setTouchListener({.began = [this](const Touch&) { return isShown(); },
                          .wheeled = [this](Vec2, float) { return isShown(); }});
    }

protected:
    void draw(Renderer& renderer, const Affine&) override
    {
        renderer.fillRect({}, {{}, windowSize()}, {getColour(), getDisplayedOpacity()});
    }
};

/// Given a box, it wraps at its width and shrinks to fit its height.
class UiText : public Label {
public:
    explicit UiText(const Json& json) : mBox(asset::size(json["size"])), mFullSize(asset::number(json["fontSize"], 30))
    {
        const std::string align = json["align"].asString();
        setAlignment(align == "left" ? HAlign::Left : align == "right" ? HAlign::Right : HAlign::Centre);
        // Only the width is fixed, since show() compares the height that the wrapped text takes
        // with the box.
        setDimensions({mBox.width, 0});
        show(json["text"].asString());
    }

    // Starts from the full size each time, so a short text after a long one is large again. From
    // 30 it goes to 28.2, 26.5 and so on; the size is tested before each step, so the last step
    // can end just under the limit, at about 9.85. A box of height 0 never shrinks its text.
    void show(std::string_view text)
    {
        constexpr float smallestSize = 10;
        constexpr float step = 0.94f;
        setText(text);
        setFontSize(mFullSize);
        while (mBox.height > 0 && getHeight() > mBox.height && getFontSize() > smallestSize)
            setFontSize(getFontSize() * step);
    }

private:
    Size mBox;
    float mFullSize;
};

std::vector<std::string> strings(const Json& array)
{
    std::vector<std::string> all;
    for (const Json& item : array.items())
        all.push_back(item.asString());
    return all;
}

bool has(const std::vector<std::string>& pages, std::string_view page)
{
    return std::ranges::find(pages, page) != pages.end();
}

} // namespace

UiComponent::UiComponent()
{
    Node::setAnchorPoint(Anchor::Centre);
    setCascadesOpacity(true);
}

UiComponent::UiComponent(std::string_view package, std::string_view component) : UiComponent()
{
    build(asset::read(fmt::format("ui/{}.json", package), "UI package", "components")["components"], component, 0);
}

void UiComponent::build(const Json& components, std::string_view name, int nesting)
{
    const Json json = components[name];
    // The outermost component has nesting 0, so levels 0 to 6 are built; one at level 7 is logged
    // and stays empty.
    if (!json || nesting > deepestNesting) return logWarning("The UI component {} cannot be built", name);
    setName(name);
    Node::setContentSize(asset::size(json["size"]));
    if (json["button"].asBool()) listenForClicks();
    for (const auto& [controller, pages] : json["controllers"].members())
        mControllers[controller] = {strings(pages), pages[0].asString()};

    for (const Json& child : json["children"].items()) {
        Node* node = makeChild(components, child, nesting);
        const Paint paint = asset::paint(child["colour"]);
        // Replaces the name that build() gave a nested component, so that part() finds it by its
        // name within this parent.
        node->setName(child["name"].asString());
        node->setPosition(asset::pair(child["at"]));
        node->setColour(paint.colour);
        node->setOpacity(paint.opacity);
        addChild(node);
        if (!child.has("when")) continue;
        PagedChild& paged = mPagedChildren.emplace_back(PagedChild{node});
        for (const auto& [controller, pages] : child["when"].members())
            paged.pages[controller] = strings(pages);
    }
    showPages();
}

Node* UiComponent::makeChild(const Json& components, const Json& child, int nesting)
{
    const std::string type = child["type"].asString();
    if (type == "fill") return make<UiFill>();
    if (type == "image") return make<Sprite>(child["picture"].asString());
    if (type == "text") return make<UiText>(child);
    // Any other type counts as a component of the same package.
    auto* component = make<UiComponent>();
    component->build(components, child["component"].asString(), nesting + 1);
    return component;
}

void UiComponent::makeFullScreen()
{
    setPosition(windowSize().centre());
}

UiComponent& UiComponent::part(std::string_view name)
{
    if (auto* found = getChildByName<UiComponent>(name)) return *found;
    logWarning("The UI component {} has no part {}", getName(), name);
    return *make<UiComponent>();
}

void UiComponent::setText(std::string_view name, std::string_view text)
{
    if (auto* found = getChildByName<UiText>(name)) return found->show(text);
    logWarning("The UI component {} has no text {}", getName(), name);
}

void UiComponent::setPage(std::string_view controller, std::string_view page)
{
    const auto found = mControllers.find(controller);
    if (found == mControllers.end() || !has(found->second.pages, page))
        return logWarning("The UI component {} has no page {} in {}", getName(), page, controller);
    found->second.page = page;
    showPages();
}

std::string UiComponent::getPage(std::string_view controller) const
{
    const auto found = mControllers.find(controller);
    return found == mControllers.end() ? std::string() : found->second.page;
}

// A child must satisfy all its rules: with "up" and "over" listed for one controller and "en" for
// another, it shows on "over" and "en" but not on "over" and "fr". This overwrites any visibility
// set on such a child from elsewhere.
void UiComponent::showPages()
{
    for (const PagedChild& child : mPagedChildren)
        child.node->setVisible(
            std::ranges::all_of(child.pages, [&](const auto& rule) { return has(rule.second, getPage(rule.first)); }));
}

void UiComponent::listenForClicks()
{
    const auto isOver = [this](const Touch& touch) {
        return mTouchable && isShownAt(touch.location) && containsWorldPoint(touch.location);
    };
    const auto press = [this, isOver](const Touch& touch) {
        if (!isOver(touch)) return false;
        setScale(pressedScale);
        return true;
    };
    const auto lift = [this, isOver](const Touch& touch) {
        // Back to full size before the test: on a button 100 wide, a finger 48 from the centre is
        // inside, though the pressed shape reaches only 47.5.
        setScale(1);
        // The handler is copied, so it may replace mOnClick while it runs.
        if (const auto onClick = mOnClick; onClick && isOver(touch)) onClick();
    };
    setTouchListener({.began = press, .ended = lift, .cancelled = [this](const Touch&) { setScale(1); }});
}

} // namespace kestrune
