/*
 * Handles typing in a search field and reports it to its owner through four callbacks. Starting to
 * edit shortens the frame and brings up the cancel button; leaving an empty field or cancelling
 * restores the full width. The search and leave callbacks are called unchecked and have to be set,
 * while beginEmpty and finish may be empty.
 */
#include "game/home/search_bar.h"

#include "game/ui/multi_language_manager.h"

namespace kestrune {
namespace {

constexpr float height = 60;
constexpr float fieldLeft = 64;
constexpr float cancelWidth = 132;
constexpr int longestQuery = 15; // characters

// A bar 600 wide gives a field of 516, or 384 beside the cancel button. The bar has to be wider
// than 216, or nothing is left of the shortened field.
Size fieldSize(float frameWidth)
{
    return {frameWidth - fieldLeft - 20, height};
}

} // namespace

SearchBar::SearchBar(float width, Events events) : mWidth(width), mEvents(std::move(events))
{
    mFrame = place(*this, make<NineSlice>("customPanel/search_2.png"),
                   {.anchor = Anchor::MiddleLeft, .depth = -1, .size = {width, height}});
    place(*this, kvo_CreateSprite("customPanel/sousuo.png"), {.at = {32, 0}, .depth = 19});

    const bool indonesian = MultiLanguageManager::getInstance()->getCurLanguageType() == language::Indonesian;
    mCancelLabel = place(
        *this, keyLabel("cancel_button", indonesian ? 28 : 30),
        {.at = {width, 0}, .anchor = Anchor::MiddleRight, .colour = {138, 171, 205}, .maxWidth = cancelWidth - 12});
    mCancelButton = place(*this, kvo_CreateMySprite("customPanel/dikuang.png", [this] { cancelButton(); }),
                          {.at = {width - 50, 0}, .depth = 8080});
    // Needs the label and the button, so it cannot move above them.
    showCancel(false);
    mNoResults =
        place(*this, keyLabel("search_noresults", 34),
              {.at = {width / 2, -150}, .depth = 100, .colour = {91, 130, 170}, .hidden = true, .maxWidth = width});

    mField = place(*this, make<EditBox>(fieldSize(width)),
                   {.at = {fieldLeft, 0}, .anchor = Anchor::MiddleLeft, .depth = 20});
    mField->setMaxLength(longestQuery);
    mField->setFontColour({180, 203, 238});
    mField->setDelegate(this);
    updateText();
}

void SearchBar::updateText()
{
    mField->setPlaceholder(getLocalString("search"));
}

void SearchBar::editBoxEditingDidBegin(EditBox*)
{
    if (mField->getText().empty() && mEvents.beginEmpty) mEvents.beginEmpty();
    // For a width of 600 the scale is 0.78, which leaves a frame of 468. The field shrinks at
    // once, but the cancel button waits until the frame has made room.
    resizeFrame(1 - cancelWidth / mWidth, [this] { showCancel(true); });
    mField->setContentSize(fieldSize(mWidth - cancelWidth));
}

void SearchBar::editBoxTextChanged(EditBox*)
{
    // Passes on an empty text too, unlike the return key, so search has to cope with an empty
    // query.
    mEvents.search(mField->getText());
}

void SearchBar::editBoxReturn(EditBox*)
{
    if (!mField->getText().empty()) mEvents.search(mField->getText());
}

// A query left in the field keeps the short frame and the cancel button; only an empty field
// closes the search.
void SearchBar::editBoxEditingDidEnd(EditBox*)
{
    if (mField->getText().empty())
        leave();
    else if (mEvents.finish)
        mEvents.finish(mField->getText());
}

void SearchBar::cancelButton()
{
    // Has to run before the text is cleared, because finish receives the cancelled query.
    if (!mField->getText().empty() && mEvents.finish) mEvents.finish(mField->getText());
    mField->setText("");
    leave();
}

void SearchBar::leave()
{
    showNoResults(false);
    mEvents.leave();
    // The field widens only after the frame has grown back, so it does not stick out meanwhile.
    resizeFrame(1, [this] { mField->setContentSize(fieldSize(mWidth)); });
    showCancel(false);
}

void SearchBar::showCancel(bool shown)
{
    mCancelLabel->setVisible(shown);
    mCancelButton->setVisible(shown);
}

void SearchBar::resizeFrame(float scale, std::function<void()> then)
{
    // Also drops the callback of a resize still running. Without this, leaving within 0.4 seconds
    // of starting would let the earlier callback show the cancel button again.
    mFrame->stopAllActions();
    mFrame->runAction(act::sequence({act::scaleTo(0.4f, Vec2{scale, 1}), act::call(std::move(then))}));
}

} // namespace kestrune
