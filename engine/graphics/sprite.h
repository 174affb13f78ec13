#pragma once

#include "engine/core/node.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_frame.h"

namespace kestrune {

/// A picture, anchored at its centre and stretched over its content size.
class Sprite : public Node {
public:
    Sprite();
    /// A loaded frame or a file of that name. A missing picture leaves the sprite empty.
    explicit Sprite(std::string_view picture);
    explicit Sprite(SpriteFrame frame);

    /// Both reset the content size to the picture's.
    void setPicture(std::string_view picture) { setFrame(frames::load(picture)); }
    void setFrame(SpriteFrame frame);
    const SpriteFrame& getFrame() const { return mFrame; }
    const std::string& getPicture() const { return mFrame.name; }
    bool hasPicture() const { return static_cast<bool>(mFrame); }

    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { mFlippedX = flipped; }
    void setFlippedY(bool flipped) { mFlippedY = flipped; }
    void setBlend(Blend blend) { mBlend = blend; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    /// Draws the picture over the content size; `toWorld` has the flips in it.
    virtual void drawFrame(Renderer& renderer, const Affine& toWorld, Paint paint);

private:
    SpriteFrame mFrame;
    Blend mBlend = Blend::Normal;
    bool mFlippedX = false;
    bool mFlippedY = false;
};

} // namespace kestrune
