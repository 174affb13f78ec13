/*
 * Looks things up in the scene for scripts and for the input methods. The searches walk the nodes
 * in drawing order, back to front; findAll turns that round so that the front-most comes first,
 * while texts keeps it. The nodes returned are not owned, so look them up again after running
 * frames.
 */
#include "desktop/scene_search.h"
#include "engine/core/director.h"
#include "engine/graphics/sprite.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/label.h"
#include "tools/drive/driver.h"

#include <algorithm>

namespace kestrune {

std::string textOf(const Node& node)
{
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getText();
    const auto* glyphs = dynamic_cast<const BitmapLabel*>(&node);
    return glyphs ? glyphs->getText() : "";
}

std::string pictureOf(const Node& node)
{
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite ? sprite->getPicture() : "";
}

Node* Driver::find(std::string_view target) const
{
    const std::vector<Node*> matches = findAll(target);
    // A hidden match is still returned when no shown one exists, so finding a node does not prove
    // that it can be seen.
    const auto shown = std::ranges::find_if(matches, &Node::isShown);
    if (shown != matches.end()) return *shown;
    return matches.empty() ? nullptr : matches.front();
}

std::vector<Node*> Driver::findAll(std::string_view target) const
{
    std::vector<Node*> matches;
    for (const auto& [node, level] : desktop::nodesInDrawingOrder())
        if (target.empty() || node->getName() == target || desktop::classNameOf(*node) == target)
            matches.push_back(node);
    std::ranges::reverse(matches);
    return matches;
}

std::vector<std::string> Driver::texts() const
{
    std::vector<std::string> shown;
    for (const auto& [node, level] : desktop::nodesInDrawingOrder())
        if (std::string text = textOf(*node); !text.empty() && node->isShown()) shown.push_back(std::move(text));
    return shown;
}

bool Driver::shows(std::string_view text) const
{
    // Each label is searched alone: "Game Over" is not found when two labels hold a word each.
    // Part of a label is enough here, whereas tapText wants the whole text.
    return std::ranges::any_of(texts(), [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::string Driver::scene() const
{
    return runningScene() ? desktop::classNameOf(*runningScene()) : "";
}

} // namespace kestrune
