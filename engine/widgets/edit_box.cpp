/*
 * Runs a text field whose editing state is a single pointer to the box that has the keyboard. A
 * tap leads to `openKeyboard`, which puts a catcher node into the director's overlay; its
 * listeners pass keys and typing to `takeKey` and `takeTyping`. Those change the text through
 * `edit`, which lays it out again and tells the delegate. Closing the keyboard or leaving the
 * scene undoes all this in `releaseKeyboard`.
 */
#include "engine/widgets/edit_box.h"

#include "engine/core/director.h"
#include "engine/core/input.h"
#include "engine/graphics/colour_layer.h"
#include "engine/graphics/renderer.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <limits>

namespace kestrune {
namespace {

constexpr float padding = 5;
constexpr float fontShare = 0.55f; ///< of the box's height
constexpr float caretWidth = 2;
constexpr float blinkSeconds = 0.5f;
constexpr float longestTapMove = 20;

// At most one box edits at a time. `isEditing` compares against this pointer, so no box has a flag
// of its own to keep in step.
EditBox* boxWithKeyboard = nullptr;

bool isControl(char32_t character)
{
    return character < U' ' || character == U'\x7F';
}

} // namespace

EditBox::EditBox(Size size)
    : mLabel(make<Label>()), mPlaceholder(make<Label>()), mCaret(make<ColourLayer>(colours::white))
{
    Node::setAnchorPoint(Anchor::Centre);
    setCascadesOpacity(true);
    for (Label* label : {mLabel, mPlaceholder}) {
        label->setAnchorPoint(Anchor::MiddleLeft);
        addChild(label);
    }
    mPlaceholder->setColour(colours::grey);
    mCaret->setVisible(false);
    addChild(mCaret);
    // Must follow the creation of the labels and the caret, since it sizes them and then lays them
    // out.
    EditBox::setContentSize(size);
    listenForTaps();
}

void EditBox::setText(std::string_view text)
{
    mText = text;
    layOut();
}

void EditBox::setPlaceholder(std::string_view text)
{
    mPlaceholder->setText(text);
}

void EditBox::setFontColour(Colour colour)
{
    mLabel->setColour(colour);
    mCaret->setColour(colour);
}

void EditBox::setPlaceholderColour(Colour colour)
{
    mPlaceholder->setColour(colour);
}

void EditBox::setContentSize(Size size)
{
    Node::setContentSize(size);
    // A box 40 high gets text of size 22 and a caret just as tall.
    mLabel->setFontSize(size.height * fontShare);
    mPlaceholder->setFontSize(size.height * fontShare);
    mCaret->setContentSize({caretWidth, size.height * fontShare});
    layOut();
}

bool EditBox::isEditing() const
{
    return boxWithKeyboard == this;
}

void EditBox::listenForTaps()
{
    // Tested when the finger comes down and again when it lifts, so sliding off the box does not
    // open the keyboard.
    const auto isOver = [this](const Touch& touch) {
        return isShownAt(touch.location) && containsWorldPoint(touch.location);
    };
    setTouchListener({.began = isOver, .ended = [this, isOver](const Touch& touch) {
                          if (isOver(touch) && (touch.location - touch.start).length() <= longestTapMove)
                              openKeyboard();
                      }});
}

void EditBox::openKeyboard()
{
    if (isEditing()) return;
    // The former box closes first, so its delegate hears the end before this one's hears a
    // beginning. That delegate may take this box off the scene, which is why `isRunning` is tested
    // afterwards.
    if (boxWithKeyboard) boxWithKeyboard->closeKeyboard();
    if (!isRunning()) return;
    boxWithKeyboard = this;
    director().getInput().setTakingText(true);

    mCatcher = make<Node>();
    // Returning false leaves the touch to others, so one tap can both end the editing and press a
    // button elsewhere.
    mCatcher->setTouchListener({.swallows = false, .began = [this](const Touch& touch) {
                                    if (!containsWorldPoint(touch.location)) closeKeyboard();
                                    return false;
                                }});
    // The back key acts on its release, as it does in scenes, which would otherwise hear that half of it.
    mCatcher->setKeyListener({.swallows = true,
                              .pressed = [this](Key key) { takeKey(key); },
                              .released =
                                  [this](Key key) {
                                      if (key == Key::Back) closeKeyboard();
                                  },
                              .typed = [this](std::string_view typed) { takeTyping(typed); }});
    director().getOverlay().addChild(mCatcher, std::numeric_limits<int>::min());

    mCaret->runAction(act::loop({act::show(), act::delay(blinkSeconds), act::hide(), act::delay(blinkSeconds)}));
    // Needs `boxWithKeyboard` set already: `layOut` asks `isEditing` whether to show the whole
    // text or the shortened one.
    layOut();
    if (mDelegate) mDelegate->editBoxEditingDidBegin(this);
}

// Does nothing unless this box is editing, so it can be called twice and the delegate still hears
// one end.
void EditBox::closeKeyboard()
{
    if (!isEditing()) return;
    releaseKeyboard();
    if (mDelegate) mDelegate->editBoxEditingDidEnd(this);
}

void EditBox::releaseKeyboard()
{
    if (!isEditing()) return;
    // Cleared before `layOut` below, which then goes back to the shortened text.
    boxWithKeyboard = nullptr;
    director().getInput().setTakingText(false);
    mCatcher->removeFromParent();
    mCatcher = nullptr;
    mCaret->stopAllActions();
    mCaret->setVisible(false);
    layOut();
}

void EditBox::onExit()
{
    // Keeps `boxWithKeyboard` from pointing at a box that has left the scene. The delegate is not
    // told, unlike in `closeKeyboard`.
    releaseKeyboard();
}

void EditBox::takeKey(Key key)
{
    if (key == Key::Enter) {
        closeKeyboard();
        if (mDelegate) mDelegate->editBoxReturn(this);
    } else if (key == Key::Backspace && !mText.empty()) {
        // Decoded so that a whole character goes, not a byte: "né" is three bytes and becomes "n".
        std::u32string characters = utf8::decode(mText);
        characters.pop_back();
        edit(utf8::encode(characters));
    }
}

void EditBox::takeTyping(std::string_view typed)
{
    std::u32string characters = utf8::decode(mText);
    // The limit is tested for each character, so a long insertion is cut rather than refused: with
    // a limit of 5 and 3 characters present, "abcd" adds "ab". A negative limit means none. Text
    // already over the limit stays but takes no more.
    for (const char32_t character : utf8::decode(typed))
        if (!isControl(character) && (mMaxLength < 0 || std::ssize(characters) < mMaxLength)) characters += character;
    edit(utf8::encode(characters));
}

void EditBox::edit(std::string text)
{
    // Typing that adds nothing, such as at the limit, fires no event.
    if (text == mText) return;
    setText(text);
    if (mDelegate) mDelegate->editBoxTextChanged(this);
}

// Text that is too long shows its end while it is being typed, and otherwise its start, cut short by an ellipsis.
void EditBox::layOut()
{
    const float middle = getHeight() / 2;
    mLabel->setText(mText);
    if (!isEditing()) {
        const float room = getWidth() - 2 * padding;
        // Measures again after each character dropped, as widths vary by glyph. It ends at the
        // latest with the ellipsis alone; `mText` itself stays whole.
        for (std::u32string shown = utf8::decode(mText); !shown.empty() && mLabel->getWidth() > room;) {
            shown.pop_back();
            mLabel->setText(utf8::encode(shown) + "…");
        }
    }
    // While editing, long text is pushed left until its end meets the right padding: in a box 200
    // wide, a label of 250 starts at 200 - 5 - 250 = -55 and ends at 195, where the caret stands.
    // A label of 100 starts at 5.
    const float left = isEditing() ? std::min(padding, getWidth() - padding - mLabel->getWidth()) : padding;
    mLabel->setPosition({left, middle});
    mCaret->setPosition({left + mLabel->getWidth(), middle - mCaret->getHeight() / 2});
    mPlaceholder->setPosition({padding, middle});
    mPlaceholder->setVisible(mText.empty());
}

void EditBox::drawBranch(Renderer& renderer, const Affine& toWorld)
{
    // Cuts off the part of a long text that `layOut` moved out past the left edge.
    renderer.pushClip(toWorld.apply(Rect{{}, getContentSize()}));
    Node::drawBranch(renderer, toWorld);
    renderer.popClip();
}

} // namespace kestrune
