#pragma once

#include "engine/widgets/scroll_view.h"

#include <map>

namespace kestrune {

class TableViewCell : public Node {
public:
    int getIndex() const { return mIndex; }

private:
    friend class TableView;

    int mIndex = -1;
};

/// A list that runs from the top or from the left. Only its visible cells exist; those scrolled away are reused.
class TableView : public ScrollView {
public:
    struct Source {
        std::function<int()> count;
        std::function<Size(int index)> size;
        /// Fills the spare cell if there is one, else makes a new one.
        std::function<TableViewCell*(int index, TableViewCell* spare)> fill;
        std::function<void(TableViewCell&)> tapped;
    };

    TableView(Size viewSize, Direction direction, Source source);

    /// Asks for everything again, at once, and returns to the start.
    void reloadData();
    /// In ascending order of index.
    std::vector<TableViewCell*> getVisibleCells() const;

protected:
    void onScrolled() override;
    void onTapped(Vec2 world) override;

private:
    int count() const { return static_cast<int>(mEdges.size()) - 1; }
    void showCell(int index);
    void retireCellsOutside(int first, int end);

    Source mSource;
    std::vector<float> mEdges{0}; ///< where each cell starts, from the start of the list; the last is its length
    std::map<int, Ref<TableViewCell>> mVisible;
    std::vector<Ref<TableViewCell>> mSpare;
};

} // namespace kestrune
