#pragma once

#include "game/home/rows/song_select_item.h"
#include "tools/drive/driver.h"

#include <string_view>

// What a player does with the rows of the home list.
namespace kestrune {

/// A descendant of the node by name.
inline Node* part(Node& node, std::string_view name)
{
    for (const Ref<Node>& child : node.getChildren()) {
        if (child->getName() == name) return child.get();
        if (Node* found = part(*child, name)) return found;
    }
    return nullptr;
}

inline bool tapPart(Driver& game, Node& node, std::string_view name)
{
    Node* found = part(node, name);
    return found && game.tap(found);
}

/// The song's row, when all of it is in view.
inline SongSelectItem* rowInView(const Driver& game, int id)
{
    for (SongSelectItem* row : game.findAll<SongSelectItem>()) {
        if (!row->getRecord() || row->getRecord()->getID() != id) continue;
        const Rect box = row->getWorldBox();
        const float x = box.centre().x;
        if (row->isShownAt({x, box.bottom() + 2}) && row->isShownAt({x, box.top() - 2})) return row;
    }
    return nullptr;
}

/// Drags the list to its top, and then up until the song's row is in view.
inline SongSelectItem* scrollTo(Driver& game, int id)
{
    for (int drag = 0; drag < 60; ++drag) {
        if (SongSelectItem* row = rowInView(game, id)) return row;
        const bool towardsTop = drag < 15;
        game.drag({360, towardsTop ? 900.f : 500.f}, {360, towardsTop ? 300.f : 800.f}, 0.2);
        game.wait(0.6);
    }
    return nullptr;
}

} // namespace kestrune
