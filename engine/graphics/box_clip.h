#pragma once

#include "engine/core/node.h"

namespace kestrune {

/// Shows its children only inside its own box, by the device's clip rather than a stencil: a clipping node's plain
/// rectangle without the cost of raising and lowering one. Its box must stay upright in the window, turned by quarter
/// turns at most; under any other turn the upright box round it clips.
class BoxClip : public Node {
public:
    explicit BoxClip(Size size) { Node::setContentSize(size); }

protected:
    void drawBranch(Renderer& renderer, const Affine& toWorld) override;
};

} // namespace kestrune
