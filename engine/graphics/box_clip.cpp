/*
 * Brackets the drawing of a branch with a clip to the node's box, carried into world space.
 */
#include "engine/graphics/box_clip.h"

#include "engine/graphics/renderer.h"

namespace kestrune {

void BoxClip::drawBranch(Renderer& renderer, const Affine& toWorld)
{
    renderer.pushClip(toWorld.apply(Rect{{}, getContentSize()}));
    Node::drawBranch(renderer, toWorld);
    renderer.popClip();
}

} // namespace kestrune
