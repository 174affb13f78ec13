/*
 * Hangs a PassEnterNode named passNode on the middle of the sender's top edge.
 */
#include "game/events/pass_enter_node.h"
#include "game/home/rows/song_select_item.h"

namespace kestrune {

void SongSelectItem::createPassNode(Node& sender)
{
    place(sender, make<PassEnterNode>(), {.at = perVec(sender, 0.5f, 1), .depth = 99, .name = "passNode"});
}

} // namespace kestrune
