/*
 * Draws the stencil node between beginStencil and endStencil, then the branch it masks, and pops
 * the stencil last so that later nodes draw unmasked.
 */
#include "engine/graphics/clipping_node.h"

#include "engine/graphics/renderer.h"

namespace kestrune {

ClippingNode::ClippingNode(Node* stencil, float alphaThreshold) : mStencil(stencil), mAlphaThreshold(alphaThreshold) {}

void ClippingNode::drawBranch(Renderer& renderer, const Affine& toWorld)
{
    renderer.beginStencil(mAlphaThreshold, mInverted);
    if (mStencil) mStencil->visit(renderer, toWorld);
    renderer.endStencil();
    Node::drawBranch(renderer, toWorld);
    renderer.popStencil();
}

} // namespace kestrune
