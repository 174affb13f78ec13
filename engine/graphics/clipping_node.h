#pragma once

#include "engine/core/node.h"

namespace kestrune {

/// Shows its children only where its stencil would draw. The stencil is placed like a child, but is not one:
/// it is never seen and runs no actions. For a plain rectangle, use a `ColourLayer` as the stencil.
class ClippingNode : public Node {
public:
    /// Pixels of the stencil count when their alpha (0 to 1) is above the threshold.
    explicit ClippingNode(Node* stencil, float alphaThreshold = 0.05f);

    Node* getStencil() const { return mStencil; }
    /// Shows the children everywhere but on the stencil.
    void setInverted(bool inverted) { mInverted = inverted; }

protected:
    void drawBranch(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<Node> mStencil;
    float mAlphaThreshold;
    bool mInverted = false;
};

} // namespace kestrune
