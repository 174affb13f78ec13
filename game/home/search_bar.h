#pragma once

#include "engine/widgets/edit_box.h"
#include "game/ui/layout.h"

namespace kestrune {

/// A search field with its frame, its cancel button and, below, the label that says that nothing was found. Its
/// position is the middle of the frame's left edge.
class SearchBar : public Node, private EditBoxDelegate {
public:
    struct Events {
        std::function<void(const std::string& query)> search;
        /// The field is empty and the player has left it.
        std::function<void()> leave;
        std::function<void()> beginEmpty;
        /// The player has finished typing a query, or has cancelled it.
        std::function<void(const std::string& query)> finish;
    };

    SearchBar(float width, Events events);

    void showNoResults(bool shown) { mNoResults->setVisible(shown); }
    void updateText();

private:
    void editBoxEditingDidBegin(EditBox*) override;
    void editBoxEditingDidEnd(EditBox*) override;
    void editBoxTextChanged(EditBox*) override;
    void editBoxReturn(EditBox*) override;
    void cancelButton();
    void leave();
    void showCancel(bool shown);
    void resizeFrame(float scale, std::function<void()> then);

    float mWidth;
    Events mEvents;
    Node* mFrame;
    Node* mCancelLabel;
    Node* mCancelButton;
    Node* mNoResults;
    EditBox* mField;
};

} // namespace kestrune
