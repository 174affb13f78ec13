#pragma once

#include "engine/core/node.h"

namespace kestrune {

/// A layer filled with one colour.
class ColourLayer : public Layer {
public:
    /// As large as the window.
    explicit ColourLayer(Colour colour, int opacity = 255);
    ColourLayer(Colour colour, int opacity, Size size);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
};

} // namespace kestrune
