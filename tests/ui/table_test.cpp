/*
 * Checks that a table with cells of unequal height ignores a request to scroll to an index it has
 * no cell for.
 */
#include "game/ui/layout.h"
#include "game/ui/table.h"
#include "tests/support/journey.h"

#include <vector>

namespace kestrune {
namespace {

TEST(Table, ScrollingToACellOutsideTheListChangesNothing)
{
    Driver game{{.emptyScene = true}};
    // Cells of different heights, asked for by their index: an index outside the list is not one of them.
    const std::vector<Size> sizes{{200, 50}, {200, 90}, {200, 60}, {200, 70}, {200, 40}, {200, 80}, {200, 55}};
    kvoUITableView* list = kvoUITableView::create({200, 120}, {200, 50});
    // at() throws for an index outside the vector, so the test also fails if the table asks for
    // the size of a cell that isn't there.
    list->setTabelViewNonFixCellSizeCallback([&sizes](int index) { return sizes.at(static_cast<std::size_t>(index)); });
    list->setCellProcessCallback([list] {
        if (!list->reusedContent<Node>()) place(*list->addCell(), make<Node>(), {.name = kvoUITableView::content});
    });
    list->cellCount = static_cast<int>(sizes.size());
    addToScene(list, 0);
    list->reloadData();
    const Vec2 atStart = list->getTableView()->getContentOffset();
    list->scrollToCell(3);
    const Vec2 shown = list->getTableView()->getContentOffset();
    // Index 3 is in the list, so this scroll has to move the view; otherwise a scrollToCell that
    // did nothing would pass the loop below.
    EXPECT_NE(shown, atStart);
    for (const int outside : {-1, list->cellCount, 1000}) {
        list->scrollToCell(outside);
        EXPECT_EQ(list->getTableView()->getContentOffset(), shown) << outside;
    }
}

} // namespace
} // namespace kestrune
