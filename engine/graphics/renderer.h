#pragma once

#include "engine/core/geometry.h"
#include "engine/graphics/image.h"
#include "engine/graphics/occlusion.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace kestrune {

class GlDevice;
class Texture;
struct Box;
struct DrawList;
struct DrawState;
struct SpriteFrame;

/// Where the design area lies in the window: centred, and as large as fits.
struct Viewport {
    Viewport() = default;
    Viewport(Size framePixels, Size designPoints);

    /// From a pixel of the window (y down) to a design point.
    Vec2 toDesign(Vec2 pixel) const;
    /// To pixels from the window's bottom-left corner.
    Affine designToPixels() const;
    bool operator==(const Viewport&) const = default;

    Size frame;
    Size design;
    Rect area;       ///< in whole pixels, from the window's bottom-left corner
    float scale = 1; ///< pixels for each design point
};

enum class Blend { Normal, Additive };

/// What a picture is multiplied by, and how it meets what is behind it.
struct Paint {
    Colour colour;
    int opacity = 255;
    Blend blend = Blend::Normal;
};

/// Collects a frame's shapes into batches, then has OpenGL ES draw them. Only `prepare`, `uploadAhead`,
/// `uploadAheadBy`, `present` and `readPixels` need a current context, which must have a stencil buffer.
///
/// Where the device keeps the last frame, a frame is drawn again only where its list differs from the last one's
/// (docs/drawing.md): elsewhere the same quads meet each pixel in the same order, so the pixels are already right.
/// KESTRUNE_WHOLE_FRAMES=1 in the environment draws every frame whole, to compare.
///
///     renderer.begin({director().getFrameSize(), windowSize()});
///     director().draw(renderer);
///     renderer.present();
class Renderer {
public:
    enum class Frames { WhereChanged, Whole };
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// `Whole` draws every frame whole, whatever the environment says: to compare with.
    explicit Renderer(Frames frames = framesAsked());
    /// If it has presented, its context must still be current.
    ~Renderer();
    /// What KESTRUNE_WHOLE_FRAMES asks for.
    static Frames framesAsked();

    /// Before the first frame, in a window of `framePixels`: makes the device and readies it to draw, which its
    /// context must allow. Else the first frame does it.
    void prepare(Size framePixels);
    void begin(const Viewport& viewport);
    /// After a frame is shown: gives the device, one at a time, the prepared pictures that have been decoded, and those
    /// that frames drew but left out as hidden once their pixels are made, so that the frame that first shows one need
    /// not. Each goes only if it is expected to have gone before the frame due at `due` has had its share
    /// of time for them, by `now`; the others wait for a later frame.
    void uploadAhead(std::chrono::steady_clock::time_point due, const Clock& now = std::chrono::steady_clock::now);
    /// The same, while a frame drawn waits to be shown: each only if it is expected to have gone by `until`.
    void uploadAheadBy(std::chrono::steady_clock::time_point until, const Clock& now = std::chrono::steady_clock::now);
    /// The pictures that wait to be given to the device ahead.
    std::size_t picturesWaitingAhead() const { return mAhead.size(); }
    /// Finds where the frame differs from the last one, leaves out what cannot be seen, and draws it there. Then tells
    /// the workers that a frame was drawn (`tellWorkersFrameDrawn`).
    void present();
    /// Where the window shows parts of its back buffer copied to it (`shownPart`) and never swaps it, the back buffer
    /// keeps the frame last shown, and `present` copies into it only what changed. Else it copies the whole frame
    /// there, for a swap.
    void showInParts(bool inParts);
    /// After `present`: the box of the window's back buffer that it changed, in pixels from its bottom-left corner;
    /// empty when nothing changed.
    Box shownPart() const;
    /// The whole frame as last presented.
    Image readPixels() const;
    /// Of the frame collected since `begin`. Once it is presented, only where it was drawn has had what cannot be seen
    /// left out.
    int getDrawCalls() const;
    /// The window's pixels that the last frame's draw calls filled, stencils included, counted once for each call:
    /// only where it changed, unless it was drawn whole.
    double getFilledPixels() const;
    /// The same in windows: 1 for a frame that fills every pixel once.
    double getFilledScreens() const;
    /// What the draw calls would have filled, had the last frame been drawn whole (with what cannot be seen left out
    /// only where it was drawn).
    double getFilledPixelsWhole() const;
    double getFilledScreensWhole() const;
    const Viewport& getViewport() const { return mViewport; }

    /// Stretches the frame over `box`. A negative width or height flips it.
    void drawPicture(const SpriteFrame& frame, const Affine& toWorld, const Rect& box, Paint paint);
    /// Likewise for a region in pixels from the texture's top-left corner.
    void drawRegion(const std::shared_ptr<Texture>& texture, const Rect& region, const Affine& toWorld, const Rect& box,
                    Paint paint);
    /// A fan of triangles out of a frame that covers `size`; its points are fractions of that size.
    void drawFan(const SpriteFrame& frame, const Affine& toWorld, Size size, std::span<const Vec2> fan, Paint paint);
    void fillRect(const Affine& toWorld, const Rect& box, Paint paint);

    /// Until the matching `popClip`, nothing is drawn outside the box.
    void pushClip(const Rect& worldBox);
    void popClip();
    /// Whether anything inside the box could be seen.
    bool canShow(const Rect& worldBox) const;

    /// What is drawn between these two is not seen: its pixels with an alpha above the threshold (0 to 1) become
    /// a stencil. Until `popStencil`, drawing shows only there, or only elsewhere when inverted.
    void beginStencil(float alphaThreshold, bool inverted);
    void endStencil();
    void popStencil();

private:
    struct Stencil {
        float alphaThreshold;
        bool inverted;
        bool beingDrawn;
        std::size_t firstVertex;
        std::size_t firstBatch;   ///< that the stencil draws, the raising of an inverted one's ground included
        std::size_t shapeEnd = 0; ///< the batches and the vertices of its shape end here
        std::size_t childrenVertex = 0;
    };
    using Corners = std::array<Vec2, 4>;

    void addQuad(const std::shared_ptr<Texture>& texture, const Corners& corners, const Corners& texels, Paint paint);
    DrawState currentState() const;
    void changeStencilIn(const Rect& box, bool raise);
    /// Where the children of a stencil that ends drew: boxes that do not overlap, at least one.
    std::vector<Rect> boxesDrawnIn(const Stencil& stencil, bool apart) const;
    void copyStencilShape(const Stencil& stencil, std::span<const Rect> boxes);
    /// Whether the quad hides the whole window, so that nothing drawn before it can be seen.
    bool hidesTheWindow(const Corners& corners, const std::shared_ptr<Texture>& texture, Pixel colour) const;

    /// Takes out of the list what cannot be seen, once a frame, looking only at what reaches the boxes to be drawn.
    void leaveOutHidden(std::span<const Box> damage) const;
    void leaveOutHidden() const; ///< in the whole frame
    double inWindows(double pixels) const;

    Viewport mViewport;
    std::vector<Rect> mClips;
    std::vector<Stencil> mStencils;
    std::vector<StencilRun> mStencilRuns; ///< the outermost, as they ended
    std::unique_ptr<DrawList> mList;
    std::unique_ptr<GlDevice> mDevice;
    Frames mFrames;
    bool mShowsInParts = false;
    /// The last frame as the device holds it, and where it was drawn.
    struct LastFrame;
    std::unique_ptr<LastFrame> mLast;
    /// Prepared pictures that no frame has had room for yet, and those that frames drew but left out as hidden, oldest
    /// first.
    std::vector<std::weak_ptr<Texture>> mAhead;
    /// The pictures that the frame being collected drew while the device lacked them.
    std::vector<std::shared_ptr<Texture>> mLacking;
    /// What giving the device a picture cost, as last timed.
    double mSecondsPerPixel;
};

} // namespace kestrune
