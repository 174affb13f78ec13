#pragma once

#include "engine/core/node.h"

namespace kestrune {

class Label;
class EditBox;

class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*) {}
    /// The return key; it follows `editBoxEditingDidEnd`.
    virtual void editBoxReturn(EditBox*) {}

protected:
    ~EditBoxDelegate() = default;
};

/// One line of text that the player types, anchored at its centre, with no background of its own. A tap gives it
/// the keyboard; the return key, the back key or a touch elsewhere takes it away.
/// Text too long for it ends in an ellipsis until it is edited again.
class EditBox : public Node {
public:
    explicit EditBox(Size size);

    const std::string& getText() const { return mText; }
    /// Fires no event.
    void setText(std::string_view text);
    void setPlaceholder(std::string_view text);
    void setFontColour(Colour colour);
    void setPlaceholderColour(Colour colour);
    /// In characters; it limits typing only.
    void setMaxLength(int characters) { mMaxLength = characters; }
    /// The delegate must outlive the box, as its parent does.
    void setDelegate(EditBoxDelegate* delegate) { mDelegate = delegate; }

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const;

    void setContentSize(Size size) override;

protected:
    void onExit() override;
    void drawBranch(Renderer& renderer, const Affine& toWorld) override;

private:
    void listenForTaps();
    void takeKey(Key key);
    void takeTyping(std::string_view typed);
    void edit(std::string text);
    void releaseKeyboard();
    void layOut();

    std::string mText;
    int mMaxLength = -1;
    EditBoxDelegate* mDelegate = nullptr;
    Label* mLabel;
    Label* mPlaceholder;
    Node* mCaret;
    Ref<Node> mCatcher; ///< in front of the scene while editing, to hear keys and touches first
};

} // namespace kestrune
