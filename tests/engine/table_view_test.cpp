/*
 * Drives a vertical table of 100-high rows in a 500-high view through the stage's input and
 * frames. The table asks its source for the count, sizes and cells. `fill` hands back a spare cell
 * when it gets one, so `cellsMade` counts real creations, while taps collect in `seen`. Each test
 * calls `reloadData` before its first input.
 */
#include "engine/widgets/table_view.h"
#include "tests/engine/stage.h"

namespace kestrune {
namespace {

class Table : public Stage {
protected:
    TableViewCell* fill(TableViewCell* spare)
    {
        if (spare) return spare;
        ++cellsMade;
        auto* cell = make<TableViewCell>();
        // It never ends by itself, so a cell without it has lost it in reuse.
        cell->runAction(act::forever(act::rotateBy(1, 0)));
        return cell;
    }
    int firstShown() const { return table->getVisibleCells().front()->getIndex(); }

    int rows = 100;
    int cellsMade = 0;
    TableView* table =
        add<TableView>(0, Size{300, 500}, ScrollView::Direction::Vertical,
                       TableView::Source{
                           .count = [this] { return rows; },
                           .size =
                               [](int) {
                                   return Size{300, 100};
                               },
                           .fill = [this](int, TableViewCell* spare) { return fill(spare); },
                           .tapped = [this](TableViewCell& cell) { seen.push_back(std::to_string(cell.getIndex())); },
                       });
};

TEST_F(Table, ReusesItsFewCellsWithTheirActionsAndReloadsToTheTop)
{
    table->reloadData();
    for (int notch = 0; notch < 200; ++notch)
        input.wheel({10, 10}, -1);
    frames(1);
    // 500 / 100 = 5 rows fit, so the end shows 95 to 99. The sixth cell serves positions that cut
    // a row at both edges.
    EXPECT_EQ(firstShown(), 95);
    EXPECT_EQ(cellsMade, 6);
    EXPECT_TRUE(table->getVisibleCells().back()->hasRunningActions());

    rows = 2;
    table->reloadData();
    // Two rows fill 200 of 500, so an offset of 300 puts them at the top.
    EXPECT_EQ(table->getContentOffset().y, 300);
    EXPECT_EQ(table->getVisibleCells().front()->toWorld({}).y, 400);
}

TEST_F(Table, AFlickCoastsAPullSpringsBackAndOnlyATapChoosesACell)
{
    table->reloadData();
    const auto drag = [&](float from, float step) {
        input.touchDown(0, {10, from});
        for (int i = 1; i <= 5; ++i) {
            input.touchMove(0, {10, from + step * i});
            frames(1);
        }
        input.touchUp(0);
        frames(240);
    };
    drag(400, -40);
    EXPECT_EQ(table->getContentOffset().y, 500 - 10000);
    // Five units of travel still count as a tap, and y 250 lies in row 2, which spans 200 to 300.
    drag(250, 1);
    drag(100, 40);
    // The finger covers 200, two rows; the rest is coasting.
    EXPECT_GT(firstShown(), 3);
    EXPECT_THAT(seen, testing::ElementsAre("2"));
}

TEST_F(Table, AMaskInFrontStopsTheWheel)
{
    table->reloadData();
    add(1)->setTouchListener({});
    input.wheel({10, 10}, -5);
    frames(1);
    EXPECT_EQ(firstShown(), 0);
}

} // namespace
} // namespace kestrune
