/*
 * Drives edit boxes and packaged views with simulated touches, keys and typing. The helpers send
 * an event and then run a step in which no time passes, and the fixture, as the boxes' delegate,
 * writes what it hears into one string. Comparing that string checks which events came, in what
 * order, and that no others did. Views are built from JSON packages written by the test, and are
 * judged by pixels, clicks and the log.
 */
#include "engine/core/input.h"
#include "engine/text/label.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/ui_component.h"
#include "tests/engine/drawing/canvas.h"

namespace kestrune {
namespace {

class Widgets : public Canvas, public EditBoxDelegate {
protected:
    static Input& input() { return director().getInput(); }

    static void tap(Vec2 point)
    {
        input().touchDown(0, point);
        input().touchUp(0);
        director().step(0);
    }

    static void press(Key key)
    {
        input().keyDown(key);
        input().keyUp(key);
        director().step(0);
    }

    static void type(const char* text)
    {
        input().type(text);
        director().step(0);
    }

    EditBox* addBox(Vec2 position)
    {
        auto* box = add<EditBox>(position, Size{60, 30});
        box->setDelegate(this);
        return box;
    }

    void editBoxEditingDidBegin(EditBox*) override { mEvents += "begin "; }
    void editBoxEditingDidEnd(EditBox*) override { mEvents += "end "; }
    // The text follows as a word of its own, so the record shows what the box held at each change.
    void editBoxTextChanged(EditBox* box) override { mEvents += box->getText() + ' '; }
    void editBoxReturn(EditBox*) override { mEvents += "return "; }

    std::string mEvents;
};

TEST_F(Widgets, AnEditBoxTakesWholeCharactersUpToItsLimit)
{
    auto* box = addBox({50, 50});
    box->setMaxLength(3);
    box->setText("a");
    type("unheard");
    tap({50, 50});
    EXPECT_TRUE(input().isTakingText());
    // The line break is dropped and the limit of 3 counts characters, so "a" is joined by two
    // letters and x is refused. The whole input makes one change event, and y makes none.
    type("é\n中x");
    type("y");
    // Takes away the whole last character, which is three bytes long in UTF-8.
    press(Key::Backspace);
    press(Key::Enter);
    EXPECT_EQ(mEvents, "begin aé中 aé end return ");
    EXPECT_FALSE(input().isTakingText());
}

TEST_F(Widgets, EditingEndsOnBackOnATouchElsewhereAndWithTheBox)
{
    runningScene()->setKeyListener({.released = [this](Key) { mEvents += "scene "; }});
    auto* box = addBox({50, 80});
    auto* other = addBox({50, 20});
    box->openKeyboard();
    // The box being edited uses up the key: the scene's own listener must add nothing here.
    press(Key::Back);
    EXPECT_EQ(std::exchange(mEvents, ""), "begin end ");

    box->openKeyboard();
    tap({50, 20});
    EXPECT_TRUE(other->isEditing());
    // Removing a box during editing stops the text input but reports no end, so the record below
    // goes from "begin" straight to "scene".
    other->removeFromParent();
    type("unheard");
    box->setVisible(false);
    tap({50, 80});
    press(Key::Back);
    EXPECT_EQ(mEvents, "begin end begin scene ");
    EXPECT_FALSE(input().isTakingText());
}

TEST_F(Widgets, LongTextStaysInsideItsEditBox)
{
    addBox({50, 50})->setText("WWWWWWWWWWWW");
    // The box is 60 wide about x = 50, so its right edge is at 80.
    const Rect ink = boxOf('W', shoot());
    EXPECT_GT(ink.size.width, 30) << "the box, less about a letter for the ellipsis";
    EXPECT_LE(ink.right(), 80);
}

TEST_F(Widgets, LongTextEndsInAnEllipsisWhileItIsNotEdited)
{
    auto* box = addBox({50, 50});
    // Reads the label inside the box, whose text may be shortened while getText keeps the whole.
    const auto shown = [box] { return dynamic_cast<const Label&>(*box->getChildren().front()).getText(); };
    box->setText("WWWWWWWWWWWW");
    EXPECT_THAT(shown(), testing::MatchesRegex("W+…"));
    EXPECT_EQ(box->getText(), "WWWWWWWWWWWW");
    box->openKeyboard();
    EXPECT_EQ(shown(), "WWWWWWWWWWWW");
    box->setText("Wi");
    box->closeKeyboard();
    EXPECT_EQ(shown(), "Wi");
}

TEST_F(Widgets, AComponentShowsOnePageAndOnlyItsShownButtonsClick)
{
    writePicture("red.png", {"R"}, 20);
    writeFile("ui/test.json", R"({"components": {
        "main": {"size": [60, 60], "controllers": {"c1": ["ask", "done"]}, "children": [
            {"type": "fill", "colour": [0, 0, 255]},
            {"type": "text", "name": "hint", "at": [30, 30], "size": [60, 30], "when": {"c1": ["done"]}},
            {"type": "component", "name": "ok", "component": "button", "at": [10, 10], "when": {"c1": ["ask"]}}]},
        "button": {"size": [20, 20], "button": true, "children": [{"type": "image", "picture": "red.png", "at": [10, 10]}]}}})");
    // Placed behind the view to catch touches that get through. The full screen view must stop
    // them, even where its button does not react.
    add<Node>({})->setTouchListener({.ended = [this](const Touch&) { mEvents += "behind "; }});
    auto* view = add<UiComponent>({}, "test", "main");
    view->makeFullScreen();
    view->part("ok").setOnClick([this] { mEvents += "click "; });
    EXPECT_EQ(coloursAt({{2, 2}, {30, 30}}), "BR");

    tap({30, 30});
    view->part("ok").setTouchable(false);
    tap({30, 30});
    // Made touchable again before the page changes, so the third tap can only fail because the
    // button is not on the page "done".
    view->part("ok").setTouchable(true);
    view->setPage("c1", "done");
    tap({30, 30});
    EXPECT_EQ(mEvents, "click ");
    EXPECT_EQ(coloursAt({{30, 30}}), "B");

    view->setText("hint", "far too long for it");
    EXPECT_LE(view->getChildByName("hint")->getHeight(), 30);
    EXPECT_EQ(mLog, "");
}

TEST_F(Widgets, ADamagedPackageGivesAnEmptyView)
{
    writeFile("ui/cut.json", R"({"components": {"main": )");
    // The component contains itself, so building it without a check would not end.
    writeFile("ui/loop.json",
              R"({"components": {"main": {"children": [{"type": "component", "component": "main"}]}}})");
    for (const char* package : {"cut", "loop"}) {
        mLog.clear();
        auto* view = add<UiComponent>({}, package, "main");
        EXPECT_NE(mLog, "");
        // Parts that do not exist can still be asked for, chained and changed without effect, so
        // callers need no check after a failed load.
        view->part("page").part("button").setTitle("unseen");
        view->setPage("c1", "none");
    }
}

} // namespace
} // namespace kestrune
