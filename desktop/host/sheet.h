#pragma once

#include "engine/core/node.h"

namespace kestrune::desktop {

/// A modal card of the host. It lies in front of the game, outlives scene changes, and answers exactly once.
/// Its buttons are named after it: "hostPurchase" has "hostPurchaseAccept" and "hostPurchaseCancel".
class Sheet : public Layer {
public:
    struct Content {
        std::string name;
        std::string picture;
        std::string title;
        std::string text;
        std::string accept; ///< a button's caption; empty for no such button
        std::string cancel; ///< the same; the back key cancels in any case
        float seconds = 0;  ///< when above 0, a bar fills in this time and then accepts
        std::function<void()> onAccept;
        std::function<void()> onCancel;
    };

    static Sheet* open(Content content);
    static bool isOpen(const Sheet* sheet) { return sheet && sheet->isRunning(); }

    explicit Sheet(Content content) : mContent(std::move(content)) {}
    bool init() override;

private:
    // Each stacks its piece above `y` on the panel, and answers the height reached.
    float addButton(float y, const std::string& caption, bool accepts);
    float addBar(float y);
    float addTexts(float y);
    void answer(bool accepted);

    Content mContent;
    Node* mPanel = nullptr;
};

} // namespace kestrune::desktop
