#pragma once

#include "engine/graphics/damage.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"

#include <span>

namespace kestrune {

/// The only code that speaks OpenGL ES. It lives within the life of one context.
///
/// Where the context can copy between framebuffers (OpenGL ES 3) and the window has one sample a pixel, the frame is
/// drawn into a framebuffer of its own, which keeps it from one frame to the next, and then copied to the window:
/// only what changed needs drawing again. Elsewhere each frame is drawn whole in the window.
class GlDevice {
public:
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    /// Before the first frame in a window of `frame` pixels: makes the framebuffer that keeps the frames, draws once
    /// in each way that the screens draw, clears it and copies it to the window once. A software rasteriser builds
    /// the code of each way the first time it is used, about a millisecond apiece where it has kept it from an earlier
    /// run and tens where it compiles it, which the frames that first draw that way would otherwise wait for. What
    /// shows is black until the buffers are swapped and a frame is drawn.
    void prepare(Size frame);
    /// Gives the device the pixels of the list's textures that it lacks, or that changed since.
    void upload(const DrawList& list);
    void upload(Texture& texture);
    /// Of a picture that the device has never had, the rows that it lacks, which it may be given a band at a time
    /// ahead of the frame that shows it (`uploadRows`); 0 for one that it has, or whose pixels changed since.
    static int rowsLacking(const Texture& texture);
    /// Whether the device has made room for the picture's pixels, which a band given first makes.
    static bool hasStorage(const Texture& texture);
    /// Gives the device the next `rows` of the rows that it lacks, at most, having made room for them all first where
    /// it had none: none makes only the room. The picture counts as given, and its version as raised, once the last
    /// row is. A frame that shows it before then gives it the rest.
    void uploadRows(Texture& texture, int rows);
    /// Before a frame is drawn: whether it draws a stencil. The kept frame has one only then: without, a software
    /// rasteriser takes a faster way for the rest, which rounds a few pixels a shade apart, so the kept frame counts
    /// only for frames drawn the same way.
    void beginFrame(bool withStencil) { mWithStencil = withStencil; }
    /// Whether it holds the frame last drawn, at the viewport's size and drawn as this one is, so that drawing again
    /// only where it changed makes the new one.
    bool keepsFrame(const Viewport& viewport) const;
    /// Clears each box and draws there the parts of batches given for it, then shows the frame in the window. When
    /// it does not keep the frame, the one box must be the whole frame.
    ///
    /// `ground` holds the list's batches marked ground, whole, as they stood before covers cut them. While it stands
    /// as it was drawn, the device keeps it drawn apart and copies it into each box in place of the clear and the
    /// marked parts, which a software rasteriser does for a fraction of the cost of drawing a picture stretched. It is
    /// drawn apart again once it stood still for a frame; meanwhile, and without it, the marked parts are drawn as the
    /// rest.
    void draw(const DrawList& list, const Viewport& viewport, std::span<const Redraw> redraws, const DrawList* ground);
    /// Whether the window shows parts of its back buffer copied to it and never swaps it, so that the back buffer
    /// keeps the frame last shown: then only what changed is copied into it.
    void showInParts(bool inParts) { mShowsInParts = inParts; }
    /// The box of the window's back buffer that the last `draw` changed; empty when it changed nothing.
    const Box& shown() const { return mShown; }
    /// What the last `draw` asked of the device: a software rasteriser charges the thread that draws for each change
    /// of state before a draw call.
    struct Changes {
        int draws = 0;
        int scissors = 0;
        int vertexPointers = 0; ///< where the vertices lie, told the device
        int grounds = 0;        ///< drawn apart
    };
    const Changes& changes() const { return mChanges; }
    /// The frame last drawn, which is also in the window until the buffers are swapped.
    Image readPixels(Size frame) const;
    /// What the window shows now, before the buffers are swapped.
    static Image readWindow(Size frame);

private:
    struct Program {
        unsigned id = 0;
        int designSize = -1;
        int alphaThreshold = -1;
    };

    /// Where the frame is kept.
    struct Framebuffer {
        unsigned id = 0;
        unsigned colour = 0;    ///< a renderbuffer, where it cannot be a texture stored blue first
        unsigned blueFirst = 0; ///< a texture
        unsigned stencil = 0;
        bool stencilAttached = false;
        Size size;
        bool drawn = false;
    };

    static Program link(const char* fragmentSource);
    /// Draws a quad in each way into a corner pixel of the frame, as a redrawn part of a frame is drawn; a pictured
    /// way once from a picture of each kind of sides.
    void drawEachWay(Size frame);
    void useProgramFor(const Batch& batch, Size design) const;
    void setScissor(const Box& scissor);
    /// Gives the device the list's vertices to draw from.
    void fillVertices(const DrawList& list);
    void pointAtVertices(std::size_t first);
    /// Of the batch whose vertices begin at `firstVertex`. Where the context can add a vertex to each index, the
    /// vertices are pointed at once for the list in place of once for each batch.
    void drawQuads(std::size_t firstVertex, int first, int quads);
    /// Draws the part with each of its quads that reaches past the viewport in a call of its own.
    void drawApart(const DrawList& list, const Batch& batch, const BatchPart& part, Size design);
    /// Sharp takes each pixel's nearest texel, which is only the same where texels meet pixels one to one.
    void bind(Texture& texture, bool sharp);
    void deleteUnusedTextures();
    /// Binds the framebuffer that keeps the frame, made at its size. False, with the window bound, when there can be
    /// none.
    bool bindFramebuffer(Size frame);
    /// Stored as the window is, and bound. Its id is 0 when the driver cannot draw into it.
    Framebuffer makeFramebuffer(Size frame) const;
    /// Of the framebuffer bound: makes its stencil, or lets it go.
    static void attachStencil(Framebuffer& framebuffer, bool attached);
    static void deleteFramebuffer(Framebuffer& framebuffer);
    /// Copies the kept frame to the window's back buffer: whole, or where it is kept there, the boxes drawn again.
    void showFramebuffer(std::span<const Redraw> redraws);
    /// Whether the ground lies drawn apart, as the frame would draw it, to be copied from.
    bool readyGround(const DrawList& ground, const Viewport& viewport);
    /// From the ground drawn apart to the box of the frame kept.
    void copyGround(const Box& box) const;
    /// Draws in the box the parts of batches given for it, but those marked ground when it is copied in.
    void drawParts(const DrawList& list, const Viewport& viewport, const Redraw& redraw, bool skipsGround);

    Program mPlain;
    Program mTextured;
    Program mCutOut;
    unsigned mVertexBuffer = 0;
    unsigned mIndexBuffer = 0;
    /// Each is shared with its `Texture`, which may thus go at any time, with or without a context.
    std::vector<std::shared_ptr<GpuTexture>> mTextures;
    bool mKeepsFrames = false; ///< the context and the window allow it
    bool mWithStencil = true;  ///< of the frame being drawn
    bool mShowsInParts = false;
    bool mAddsToIndices = false; ///< draws may add a vertex to each index, so the vertices are pointed at once a frame
    bool mBackBufferHolds = false; ///< the frame last shown, whole, since the window shows in parts
    Box mShown;
    Box mScissor; ///< set last; empty when unknown
    Changes mChanges;
    /// A driver that stores the window's rows top first may draw a few pixels of a framebuffer otherwise, a shade
    /// apart; where it can, the framebuffer is stored as the window is, so that the frame comes out the same.
    bool mRowsTopFirst = false;
    Framebuffer mFramebuffer;
    struct Ground {
        Framebuffer framebuffer;
        FrameRecord drawn; ///< what it holds
        FrameRecord seen;  ///< the last frame's
    } mGround;
};

} // namespace kestrune
