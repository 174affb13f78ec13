#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"

namespace kestrune {

/// The only code that speaks OpenGL ES. It lives within the life of one context.
class GlDevice {
public:
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    void draw(const DrawList& list, const Viewport& viewport);
    static Image readPixels(Size frame);

private:
    struct Program {
        unsigned id = 0;
        int designSize = -1;
        int alphaThreshold = -1;
    };

    static Program link(const char* fragmentSource);
    void useProgramFor(const Batch& batch, Size design) const;
    /// Sharp takes each pixel's nearest texel, which is only the same where texels meet pixels one to one.
    void bind(Texture& texture, bool sharp);
    void deleteUnusedTextures();

    Program mPlain;
    Program mTextured;
    Program mCutOut;
    unsigned mVertexBuffer = 0;
    unsigned mIndexBuffer = 0;
    /// Each is shared with its `Texture`, which may thus go at any time, with or without a context.
    std::vector<std::shared_ptr<GpuTexture>> mTextures;
};

} // namespace kestrune
