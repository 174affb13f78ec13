#pragma once

#include "game/ui/layout.h"

namespace kestrune {

/// One card of the search page's column, with a titled header. It is anchored at the middle of its bottom edge.
class SearchBlock : public Node {
public:
    static constexpr float width = 680;
    /// What the header leaves of a block of the usual height.
    static constexpr Size listSize{width, 296};

    SearchBlock(std::string_view titleKey, std::string_view header,
                std::string_view background = "searchDialog/ss_di2.png", float height = 371);

    MySprite* addMoreButton(ClickCallback callback);

private:
    Node* mHeader;
};

} // namespace kestrune
