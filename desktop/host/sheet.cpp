/*
 * Builds a modal card from the bottom up. The buttons, the bar and the texts each take the height
 * reached so far and return the next free one, so the panel gets its size only after they are
 * placed. Both buttons, the back key and a full bar all end in answer(), which closes the card and
 * runs the matching callback.
 */
#include "desktop/host/sheet.h"

#include "desktop/host/overlay.h"
#include "game/ui/progress_bar.h"

namespace kestrune::desktop {
namespace {

constexpr float panelWidth = 600;
constexpr float middle = panelWidth / 2;
constexpr float margin = 44;
constexpr float gap = 20;

} // namespace

Sheet* Sheet::open(Content content)
{
    // Copied first, because the content is moved into the sheet before the name is used.
    const std::string name = content.name;
    return addToOverlay(make<Sheet>(std::move(content)), HostDepth::Sheet, name);
}

bool Sheet::init()
{
    addModalMask(*this, 200);
    setKeyListener({.swallows = true, .released = [this](Key key) {
                        if (key == Key::Back) answer(false);
                    }});
    mPanel = place(*this, hostGround("host/panel.png", {}), {.at = windowCentre(), .depth = 1});

    float y = addButton(margin, mContent.cancel, false);
    y = addButton(y, mContent.accept, true);
    y = addTexts(addBar(y));
    const float height = y + (mContent.picture.empty() ? margin : 100);
    mPanel->setContentSize({panelWidth, height});
    if (!mContent.picture.empty()) place(*mPanel, kvo_CreateSprite(mContent.picture), {.at = {middle, height + 10}});
    return true;
}

// With y at 44 and a button 80 high, the button's centre goes to 84 and 144 is returned. Without a
// caption y comes back unchanged, so no gap is left.
float Sheet::addButton(float y, const std::string& caption, bool accepts)
{
    if (caption.empty()) return y;
    MySprite* button =
        kvo_CreateMySprite(accepts ? "host/accept.png" : "host/cancel.png", [this, accepts] { answer(accepts); });
    const std::string name = mContent.name + (accepts ? "Accept" : "Cancel");
    place(*mPanel, button, {.at = {middle, y + button->getHeight() / 2}, .name = name});
    place(*button, textLabel(caption, 34), {.at = centre(*button) + Vec2{0, 3}, .maxWidth = button->getWidth() - 60});
    return y + button->getHeight() + gap;
}

float Sheet::addBar(float y)
{
    if (mContent.seconds <= 0) return y;
    auto* bar = place(*mPanel, kvoUIProgressBar::create("host/bar.png", "host/bar_well.png"), {.at = {middle, y + 26}});
    bar->animFromValToVal(mContent.seconds, 0, 100, [this] { answer(true); });
    return y + 60;
}

float Sheet::addTexts(float y)
{
    constexpr float width = panelWidth - 2 * margin;
    const Node* text = place(*mPanel, textLabel(mContent.text, 28, {width, 0}),
                             {.at = {middle, y + 12}, .anchor = Anchor::BottomCentre, .colour = paleText});
    // The title hangs on the measured top of the text, which rises with each wrapped line.
    const Node* title =
        place(*mPanel, textLabel(mContent.title, 46),
              {.at = {middle, text->getBoundingBox().top() + gap}, .anchor = Anchor::BottomCentre, .maxWidth = width});
    return title->getBoundingBox().top();
}

void Sheet::answer(bool accepted)
{
    // The first answer takes the sheet out of the scene, so a later one, such as the bar filling
    // after a click, stops here.
    if (!isRunning()) return;
    removeFromParent();
    if (const auto& callback = accepted ? mContent.onAccept : mContent.onCancel) callback();
}

} // namespace kestrune::desktop
