#pragma once

#include "engine/core/node.h"

namespace kestrune::desktop {

struct PlacedNode {
    Node* node;
    int level; ///< 0 for a root
};

/// The running scene and the host's overlay, in drawing order: the front-most node comes last.
std::vector<PlacedNode> nodesInDrawingOrder();
/// The name of the node's own class, without namespaces.
const std::string& classNameOf(const Node& node);

} // namespace kestrune::desktop
