#pragma once

#include "engine/core/node.h"

#include <map>

namespace kestrune {

class Json;

/// A component of a UI package (ui/NAME.json): named pictures, texts and further components, anchored at its centre,
/// with controllers that show one page of them at a time. Its opacity applies to all of them. Asking for something
/// that the package lacks is logged and changes nothing, so a damaged package gives an empty view.
class UiComponent : public Node {
public:
    /// An empty one, to derive a view from.
    UiComponent();
    UiComponent(std::string_view package, std::string_view component);

    /// Centres it in the window; its parent must stand at the window's corner.
    void makeFullScreen();

    /// The child component of that name; a stand-in that lives to the end of the frame when there is none.
    UiComponent& part(std::string_view name);
    /// Of the child text of that name.
    void setText(std::string_view name, std::string_view text);
    /// Of the text named "title", as buttons have.
    void setTitle(std::string_view text) { setText("title", text); }

    void setPage(std::string_view controller, std::string_view page);
    std::string getPage(std::string_view controller) const;

    /// Only buttons are clicked.
    void setOnClick(std::function<void()> onClick) { mOnClick = std::move(onClick); }
    void setTouchable(bool touchable) { mTouchable = touchable; }

private:
    struct Controller {
        std::vector<std::string> pages;
        std::string page;
    };
    /// A child that is shown only on some pages: those listed for each controller named.
    struct PagedChild {
        Ref<Node> node;
        std::map<std::string, std::vector<std::string>> pages;
    };

    void build(const Json& components, std::string_view name, int nesting);
    static Node* makeChild(const Json& components, const Json& child, int nesting);
    void showPages();
    void listenForClicks();

    std::map<std::string, Controller, std::less<>> mControllers;
    std::vector<PagedChild> mPagedChildren;
    std::function<void()> mOnClick;
    bool mTouchable = true;
};

} // namespace kestrune
