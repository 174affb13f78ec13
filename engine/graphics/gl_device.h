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
    /// in each way that the first screens draw, clears it and copies it to the window once. A software rasteriser
    /// builds the code of each way the first time it is used, several milliseconds apiece, which the first frames
    /// would otherwise wait for. What shows is black until the buffers are swapped and a frame is drawn.
    void prepare(Size frame);
    /// Gives the device the pixels of the list's textures that it lacks, or that changed since.
    void upload(const DrawList& list);
    void upload(Texture& texture);
    /// Before a frame is drawn: whether any of it, its backdrop's part included, draws a stencil. Its framebuffers
    /// have one only then: without, a software rasteriser takes a faster way for the rest, which rounds a few pixels
    /// a shade apart, so what each keeps counts only for frames drawn the same way.
    void beginFrame(bool withStencil) { mWithStencil = withStencil; }
    bool drawsWithStencil() const { return mWithStencil; }
    /// Whether it holds the frame last drawn, at the viewport's size and drawn as this one is, so that drawing again
    /// only where it changed makes the new one.
    bool keepsFrame(const Viewport& viewport) const;
    /// Pixels of the ground drawn apart that the last frame drew again.
    double getGroundRedrawn() const { return mGround.redrawn; }
    /// Clears each box and draws there the parts of batches given for it, then shows the frame in the window. When
    /// it does not keep the frame, the one box must be the whole frame.
    ///
    /// `ground` holds the batches marked ground, whole, as they stood before covers cut them: the pictures that
    /// the frame begins with, opaque and drawn without blending. Without it, the marked parts are drawn as the rest,
    /// and what is kept of the ground stays as it was. Where it stays from frame to frame, the device
    /// keeps it drawn apart and copies it into each box in place of the clear and the marked parts, which a software
    /// rasteriser does for a tenth of the cost of drawing a picture stretched. Where the marked parts leave gaps, what
    /// the copy puts there is covered by opaque pictures drawn later.
    void draw(const DrawList& list, const Viewport& viewport, std::span<const Redraw> redraws, const DrawList* ground);
    /// Whether it can keep a backdrop: a frame's first part drawn in a framebuffer of its own, which the rest of the
    /// frame shows as a picture.
    bool canKeepBackdrop() const { return mKeepsFrames && !mBackdropRefused; }
    /// Whether the backdrop last drawn is kept at the viewport's size, drawn as this frame is.
    bool keepsBackdrop(const Viewport& viewport) const;
    /// Whether the backdrop's framebuffer holds what was drawn in it at the viewport's size, with a stencil or not.
    bool holdsBackdrop(const Viewport& viewport) const { return mBackdrop.drawn && mBackdrop.size == viewport.frame; }
    /// Whether the backdrop's rows are stored top first, as a picture's are.
    bool backdropRowsTopFirst() const { return mRowsTopFirst; }
    /// Clears each box of the backdrop and draws the list there, as `draw` does for the frame; `picture`, of the
    /// frame's size, then shows it. Made at the viewport's size.
    /// False, having drawn nothing, when it cannot keep one.
    bool drawBackdrop(const DrawList& list, const Viewport& viewport, std::span<const Redraw> redraws,
                      Texture& picture);
    /// Makes the backdrop, at the viewport's size, a copy of the frame last drawn, drawn as this frame is. False,
    /// having copied nothing, where there is no such frame or no backdrop can be kept.
    bool copyFrameToBackdrop(const Viewport& viewport);
    /// Lets the backdrop's memory go.
    void dropBackdrop();
    /// Waits until all that it was given is drawn, so that the time it took is known.
    static void finish();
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
        std::shared_ptr<GpuTexture> picture; ///< a backdrop's colour, shared with the picture that shows it
    };

    static Program link(const char* fragmentSource);
    /// Draws a quad in each way into a corner pixel of the frame, as a redrawn part of a frame is drawn.
    void drawEachWay(Size frame);
    void useProgramFor(const Batch& batch, Size design) const;
    /// Sharp takes each pixel's nearest texel, which is only the same where texels meet pixels one to one.
    void bind(Texture& texture, bool sharp);
    void deleteUnusedTextures();
    /// Binds the framebuffer that keeps the frame, made at its size. False, with the window bound, when there can be
    /// none.
    bool bindFramebuffer(Size frame);
    /// Stored as the window is, and bound. Its id is 0 when the driver cannot draw into it.
    Framebuffer makeFramebuffer(Size frame, bool withStencil) const;
    /// Of the framebuffer bound, which has a stencil of its own.
    static void attachStencil(Framebuffer& framebuffer, bool attached);
    static void deleteFramebuffer(Framebuffer& framebuffer);
    /// Whether the ground lies drawn apart at the viewport, where the frame's parts of it can be copied from: the
    /// same ground as the last frame's, or a frame drawn whole anyway.
    bool readyGround(const DrawList& ground, const Viewport& viewport, bool drawnWhole);
    /// From the ground drawn apart to the box of the frame kept.
    void copyGround(const Box& box) const;
    void showFramebuffer() const;
    /// Clears each box, when asked, and draws there the parts of batches given for it.
    /// With `copiesGround`, the ground drawn apart is copied into each box first, and the parts marked ground are left.
    void drawRedraws(const DrawList& list, const Viewport& viewport, std::span<const Redraw> redraws, bool clears,
                     bool copiesGround);
    /// Binds the backdrop's framebuffer, made at its size. False when it cannot be made.
    bool bindBackdrop(Size frame);

    Program mPlain;
    Program mTextured;
    Program mCutOut;
    unsigned mVertexBuffer = 0;
    unsigned mIndexBuffer = 0;
    /// Each is shared with its `Texture`, which may thus go at any time, with or without a context.
    std::vector<std::shared_ptr<GpuTexture>> mTextures;
    bool mKeepsFrames = false; ///< the context and the window allow it
    bool mWithStencil = true;  ///< of the frame being drawn
    /// A driver that stores the window's rows top first may draw a few pixels of a framebuffer otherwise, a shade
    /// apart; where it can, each framebuffer is stored as the window is, so that the frame comes out the same.
    bool mRowsTopFirst = false;
    Framebuffer mFramebuffer;
    struct Ground {
        Framebuffer framebuffer;
        FrameRecord drawn; ///< what it holds, if anything
        bool drawnWithStencil = false;
        FrameRecord seen;   ///< the last frame's
        double redrawn = 0; ///< pixels of it drawn again this frame
    } mGround;
    Framebuffer mBackdrop;
    bool mBackdropRefused = false;
};

} // namespace kestrune
