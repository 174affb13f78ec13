/*
 * Lists the nodes on screen from back to front and names their classes. The scene is walked before
 * the overlay, which therefore ends up in front.
 */
#include "desktop/scene_search.h"

#include "engine/core/director.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace kestrune::desktop {
namespace {

// Relies on children being sorted by depth: with depths -1, 0 and 2, the first comes before its
// parent and the others after it.
void collect(Node& node, int level, std::vector<PlacedNode>& found)
{
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getDepth() < 0; ++child)
        collect(**child, level + 1, found);
    found.push_back({&node, level});
    for (; child != children.end(); ++child)
        collect(**child, level + 1, found);
}

std::string plainName(const std::type_info& type)
{
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // Template arguments go first, as they may hold colons too: "a::Box<b::Item>" becomes
    // "a::Box", then "Box".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

} // namespace

std::vector<PlacedNode> nodesInDrawingOrder()
{
    std::vector<PlacedNode> found;
    if (runningScene()) collect(*runningScene(), 0, found);
    if (Node& overlay = director().getOverlay(); !overlay.getChildren().empty()) collect(overlay, 0, found);
    return found;
}

const std::string& classNameOf(const Node& node)
{
    // Each name is worked out once per type. The returned reference stays valid, since the map
    // never erases an entry.
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) name = plainName(typeid(node));
    return name;
}

} // namespace kestrune::desktop
