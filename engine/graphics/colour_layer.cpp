/*
 * Fills a rectangle with the colour, opacity and size kept in the node, read afresh at each draw.
 */
#include "engine/graphics/colour_layer.h"

#include "engine/graphics/renderer.h"

namespace kestrune {

ColourLayer::ColourLayer(Colour colour, int opacity)
{
    Node::setColour(colour);
    Node::setOpacity(opacity);
}

ColourLayer::ColourLayer(Colour colour, int opacity, Size size) : ColourLayer(colour, opacity)
{
    // Comes after the delegated constructor, so this size replaces the window's.
    Node::setContentSize(size);
}

void ColourLayer::draw(Renderer& renderer, const Affine& toWorld)
{
    renderer.fillRect(toWorld, {{}, getContentSize()}, {getColour(), getDisplayedOpacity()});
}

} // namespace kestrune
