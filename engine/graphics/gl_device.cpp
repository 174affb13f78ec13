#include "engine/graphics/gl_device.h"

#include "engine/core/log.h"

#include <GLES3/gl32.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

namespace kestrune {

namespace {

enum Attribute : GLuint { Position, Texel, Tint };

constexpr const char* vertexShader = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 tint;
uniform vec2 designSize;
varying vec2 vTexel;
varying vec4 vTint;
void main() {
    gl_Position = vec4(position / designSize * 2.0 - 1.0, 0.0, 1.0);
    vTexel = texel;
    vTint = tint;
})";

constexpr const char* fragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float alphaThreshold;
varying vec2 vTexel;
varying vec4 vTint;
)";

// Three small shaders in place of one: a software rasteriser pays for every sample and every possible discard.
constexpr const char* plainShader = "void main() { gl_FragColor = vTint; }";
constexpr const char* texturedShader = "void main() { gl_FragColor = texture2D(picture, vTexel) * vTint; }";
constexpr const char* cutOutShader = R"(
void main() {
    if (texture2D(picture, vTexel).a * vTint.a <= alphaThreshold) discard;
    gl_FragColor = vTint;
})";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

std::vector<GLushort> quadIndices()
{
    std::vector<GLushort> indices;
    for (int quad = 0; quad < Batch::mostQuads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    return indices;
}

GLint whole(float pixels)
{
    return static_cast<GLint>(std::lround(pixels));
}

void enable(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

void clearWindow()
{
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

std::span<const Vertex> verticesOf(const DrawList& list, const Batch& batch, int first, int quads)
{
    return std::span(list.vertices)
        .subspan(batch.firstVertex + 4 * static_cast<std::size_t>(first), 4 * static_cast<std::size_t>(quads));
}

/// Whether the points lie past the viewport, which shows the design's points.
bool reachesPast(const Box& points, Size design)
{
    return points.left < 0 || points.bottom < 0 || points.right > design.width || points.top > design.height;
}

/// The scissor for a part of a batch in the box: the box, cut to the clip only where the part reaches past the clip,
/// since a software rasteriser charges the thread that draws for each change of scissor, and most parts of a box lie
/// within their clips. Empty when nothing of the clip lies in the box.
Box scissorFor(const DrawState& state, const PixelGrid& pixels, const Box& box, const Box& reach)
{
    const Box clip = pixels.scissor(state.clip);
    if ((clip & box).empty()) return {};
    return clip.holds(reach) ? box : clip & box;
}

/// Sets what the batch needs but its scissor.
void applyState(const DrawState& state)
{
    using enum DrawState::Target;
    const bool paints = state.target == Colour;
    glColorMask(paints, paints, paints, paints);
    enable(GL_BLEND, paints && state.blends);
    enable(GL_STENCIL_TEST, !paints || state.stencilLevel > 0);
    glStencilFunc(GL_EQUAL, state.stencilLevel, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.target == RaiseStencil ? GL_INCR : GL_DECR);
}

/// As a whole frame begins: black, and no stencil; or only no stencil, where the ground is copied in. A clear of all
/// of it costs less than one of a part, which a software rasteriser fills like a picture.
void clearBox(const Box& box, Size frame, GLbitfield buffers = GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT)
{
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    const bool all = box.left <= 0 && box.bottom <= 0 && box.right >= frame.width && box.top >= frame.height;
    enable(GL_SCISSOR_TEST, !all);
    glScissor(whole(box.left), whole(box.bottom), whole(box.right) - whole(box.left),
              whole(box.top) - whole(box.bottom));
    glClear(buffers);
    glEnable(GL_SCISSOR_TEST);
}

bool hasExtension(std::string_view name)
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

/// The context's version of OpenGL ES, as major * 10 + minor; 0 for none.
int contextVersion()
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    if (!version || std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) != 2) return 0;
    return major * 10 + minor;
}

/// Copies between framebuffers need OpenGL ES 3, and a window of one sample a pixel.
bool canKeepFrames()
{
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    return contextVersion() >= 30 && samples == 0;
}

bool canStoreRowsTopFirst()
{
    return contextVersion() >= 31 && hasExtension("GL_MESA_framebuffer_flip_y");
}

/// Of the framebuffer bound, where `canStoreRowsTopFirst`.
void storeRowsTopFirst()
{
    constexpr GLenum flipY = 0x8BBB; // of GL_MESA_framebuffer_flip_y
    glFramebufferParameteri(GL_FRAMEBUFFER, flipY, GL_TRUE);
}

/// The window's pixels lie blue first on the desktops that the game runs on. A kept frame stored the same way is
/// copied to the window as it stands, where one stored red first has a software rasteriser convert every pixel:
/// a copy of 720x1280 took 6 ms on one thread in place of 0.6 ms. A texture, since OpenGL ES stores no renderbuffer
/// that way.
GLuint newBlueFirstTexture(GLsizei width, GLsizei height)
{
    constexpr GLenum blueFirst = 0x80E1; // GL_BGRA_EXT of GL_EXT_texture_format_BGRA8888
    if (!hasExtension("GL_EXT_texture_format_BGRA8888")) return 0;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, blueFirst, width, height, 0, blueFirst, GL_UNSIGNED_BYTE, nullptr);
    return id;
}

GLuint newTexture()
{
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

/// Into the texture bound.
void fill(Image image)
{
    if (image.pixels.empty()) image = {1, 1, {Pixel{}}};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

} // namespace

GlDevice::GlDevice() : mPlain(link(plainShader)), mTextured(link(texturedShader)), mCutOut(link(cutOutShader))
{
    glGenBuffers(1, &mVertexBuffer);
    glGenBuffers(1, &mIndexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    const auto indices = quadIndices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    for (const Attribute attribute : {Position, Texel, Tint})
        glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    mKeepsFrames = canKeepFrames();
    mRowsTopFirst = canStoreRowsTopFirst();
    mAddsToIndices = contextVersion() >= 32;
}

GlDevice::~GlDevice()
{
    deleteFramebuffer(mFramebuffer);
    deleteFramebuffer(mGround.framebuffer);
    for (const auto& texture : mTextures) {
        glDeleteTextures(1, &texture->id);
        texture->id = 0;
    }
    glDeleteBuffers(1, &mVertexBuffer);
    glDeleteBuffers(1, &mIndexBuffer);
    for (const Program& program : {mPlain, mTextured, mCutOut})
        glDeleteProgram(program.id);
}

GlDevice::Program GlDevice::link(const char* fragmentSource)
{
    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, {vertexShader});
    attachShader(id, GL_FRAGMENT_SHADER, {fragmentPreamble, fragmentSource});
    glBindAttribLocation(id, Position, "position");
    glBindAttribLocation(id, Texel, "texel");
    glBindAttribLocation(id, Tint, "tint");
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        logWarning("The graphics driver refused a shader: {}", reason.data());
    }
    return {id, glGetUniformLocation(id, "designSize"), glGetUniformLocation(id, "alphaThreshold")};
}

void GlDevice::upload(const DrawList& list)
{
    for (const Batch& batch : list.batches)
        if (batch.texture) upload(*batch.texture);
}

void GlDevice::prepare(Size frame)
{
    const Viewport viewport{frame, frame};
    drawEachWay(frame);
    if (bindFramebuffer(frame)) {
        clearBox(frameBox(viewport), frame);
        mFramebuffer.drawn = false;
        // Its first copy to the window makes the software rasteriser build its ways of copying: 50 ms and more.
        showFramebuffer({});
    } else {
        clearBox(frameBox(viewport), frame);
    }
    // The black shown meanwhile is swapped in, after which the back buffer holds nothing known.
    mBackBufferHolds = false;
    glFinish();
}

void GlDevice::drawEachWay(Size frame)
{
    if (frame.width < 1 || frame.height < 1) return;
    // A software rasteriser builds its sampling apart for a side that is a power of two and one that is not, so
    // each pictured way is drawn from a picture of each kind: neither side a power of two, both, and one of each
    // either way round.
    std::vector<std::shared_ptr<Texture>> whites;
    for (const auto& [width, height] : {std::pair{3, 3}, std::pair{4, 4}, std::pair{3, 4}, std::pair{4, 3}}) {
        std::vector<Pixel> pixels(static_cast<std::size_t>(width * height), Pixel{255, 255, 255, 255});
        whites.push_back(std::make_shared<Texture>(Image{.width = width, .height = height, .pixels = std::move(pixels)},
                                                   Texture::Source{}));
    }
    using enum DrawState::Target;
    const Rect all{{}, frame};
    // Plain and pictured, opaque and blended, sharp and smooth, at no stencil and within one; stencils raised
    // with a cut-out picture and with a plain shape, and lowered again. A cleared part comes first.
    const std::vector<std::pair<bool, DrawState>> ways = {
        {true, {.clip = all, .blends = false, .sharp = true}},
        {true, {.clip = all, .blends = false}},
        {true, {.clip = all, .sharp = true}},
        {true, {.clip = all}},
        {false, {.clip = all, .blends = false}},
        {false, {.clip = all}},
        {true, {.clip = all, .target = RaiseStencil, .alphaThreshold = 0.5f}},
        {false, {.clip = all, .target = RaiseStencil}},
        {true, {.clip = all, .stencilLevel = 1}},
        {true, {.clip = all, .stencilLevel = 1, .sharp = true}},
        {false, {.clip = all, .stencilLevel = 1}},
        {false, {.clip = all, .stencilLevel = 1, .target = LowerStencil}},
    };
    // Those without a stencil once more, as a frame that draws none: its framebuffer then has no stencil.
    constexpr std::size_t withoutStencil = 6;
    for (const std::size_t count : {withoutStencil, ways.size()}) {
        DrawList list;
        Redraw corner{.box = {0, 0, 1, 1}};
        const auto add = [&](const std::shared_ptr<Texture>& texture, const DrawState& state) {
            Vertex* quad = list.addQuad(texture, state);
            const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int i = 0; i < 4; ++i)
                quad[i] = {.position = corners[i], .texel = corners[i], .colour = {255, 255, 255, 255}};
            corner.parts.push_back({.batch = list.batches.size() - 1, .first = 0, .quads = 1});
        };
        for (const auto& [pictured, state] : std::span(ways).first(count)) {
            if (!pictured) {
                add(nullptr, state);
                continue;
            }
            for (const auto& white : whites)
                add(white, state);
        }
        upload(list);
        beginFrame(list.drawsStencil());
        draw(list, {frame, frame}, std::span(&corner, 1), nullptr);
    }
}

bool GlDevice::keepsFrame(const Viewport& viewport) const
{
    return mFramebuffer.drawn && mFramebuffer.size == viewport.frame && mFramebuffer.stencilAttached == mWithStencil;
}

void GlDevice::draw(const DrawList& list, const Viewport& viewport, std::span<const Redraw> redraws,
                    const DrawList* ground)
{
    mChanges = {};
    mScissor = {};
    deleteUnusedTextures();
    // Bound again for each frame: another device in the same context may have bound its own since.
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    const bool offscreen = bindFramebuffer(viewport.frame);
    const bool copies = offscreen && ground && !redraws.empty() && readyGround(*ground, viewport);
    if (offscreen) attachStencil(mFramebuffer, mWithStencil);
    if (!offscreen) clearWindow();
    const Rect& area = viewport.area;
    glViewport(whole(area.left()), whole(area.bottom()), whole(area.size.width), whole(area.size.height));
    // A frame that changed nothing is only copied to the window, where it is not kept there.
    if (!redraws.empty()) fillVertices(list);
    // All copies before any drawing, which the boxes, being apart, allow: a software rasteriser finishes what it was
    // given to draw before each copy.
    if (copies)
        for (const Redraw& redraw : redraws)
            copyGround(redraw.box);
    for (const Redraw& redraw : redraws) {
        if (offscreen) {
            clearBox(redraw.box, viewport.frame,
                     copies ? GL_STENCIL_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            mScissor = {};
        }
        drawParts(list, viewport, redraw, copies);
    }
    if (!offscreen) {
        mShown = frameBox(viewport);
        mBackBufferHolds = mShowsInParts;
        return;
    }
    mFramebuffer.drawn = true;
    showFramebuffer(redraws);
}

void GlDevice::drawParts(const DrawList& list, const Viewport& viewport, const Redraw& redraw, bool skipsGround)
{
    const PixelGrid pixels(viewport);
    for (const BatchPart& part : redraw.parts) {
        const Batch& batch = list.batches[part.batch];
        if (skipsGround && batch.state.ground) continue;
        const Box points = boundsOf(verticesOf(list, batch, part.first, part.quads));
        // A pixel wider each way against rounding.
        const Box scissor = scissorFor(batch.state, pixels, redraw.box, pixels.around(points).grown(1));
        if (scissor.empty()) continue;
        setScissor(scissor);
        applyState(batch.state);
        useProgramFor(batch, viewport.design);
        if (batch.texture) bind(*batch.texture, batch.state.sharp);
        if (reachesPast(points, viewport.design))
            drawApart(list, batch, part, viewport.design);
        else
            drawQuads(batch.firstVertex, part.first, part.quads);
    }
}

// A software rasteriser draws every quad of a draw call of more than 20 that holds one reaching past the viewport
// another way, which rounds some pixels a shade apart; and a box drawn again draws only the part of a batch that
// reaches it. Each quad drawn in a call with none such, or on its own, comes out the same whatever else the call holds.
void GlDevice::drawApart(const DrawList& list, const Batch& batch, const BatchPart& part, Size design)
{
    int first = part.first;
    const int end = part.first + part.quads;
    for (int quad = part.first; quad < end; ++quad) {
        if (!reachesPast(boundsOf(verticesOf(list, batch, quad, 1)), design)) continue;
        if (quad > first) drawQuads(batch.firstVertex, first, quad - first);
        drawQuads(batch.firstVertex, quad, 1);
        first = quad + 1;
    }
    if (end > first) drawQuads(batch.firstVertex, first, end - first);
}

void GlDevice::setScissor(const Box& scissor)
{
    // Copies and clears of the whole framebuffer turn the scissor off: it is on again for each batch.
    glEnable(GL_SCISSOR_TEST);
    if (std::exchange(mScissor, scissor) == scissor) return;
    glScissor(whole(scissor.left), whole(scissor.bottom), whole(scissor.right) - whole(scissor.left),
              whole(scissor.top) - whole(scissor.bottom));
    ++mChanges.scissors;
}

void GlDevice::fillVertices(const DrawList& list)
{
    glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices).size_bytes(), list.vertices.data(), GL_STREAM_DRAW);
    if (mAddsToIndices) pointAtVertices(0);
}

void GlDevice::pointAtVertices(std::size_t first)
{
    const auto field = [&](std::size_t offset) { return reinterpret_cast<void*>(first * sizeof(Vertex) + offset); };
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, position)));
    glVertexAttribPointer(Texel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, texel)));
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), field(offsetof(Vertex, colour)));
    ++mChanges.vertexPointers;
}

void GlDevice::drawQuads(std::size_t firstVertex, int first, int quads)
{
    ++mChanges.draws;
    const auto firstIndex = reinterpret_cast<void*>(static_cast<std::size_t>(first) * 6 * sizeof(GLushort));
    if (!mAddsToIndices) {
        pointAtVertices(firstVertex);
        glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, firstIndex);
        return;
    }
    glDrawRangeElementsBaseVertex(GL_TRIANGLES, static_cast<GLuint>(first) * 4,
                                  static_cast<GLuint>(first + quads) * 4 - 1, quads * 6, GL_UNSIGNED_SHORT, firstIndex,
                                  static_cast<GLint>(firstVertex));
}

// Drawn with a stencil or not as the frame is, so that the copy comes out as the frame would draw it. The ground is
// the same where one comparison, the frame's, finds nothing between the two: it answers the whole frame for another
// viewport, and a quad of either that the other lacks is damage wherever it can change a pixel.
bool GlDevice::readyGround(const DrawList& ground, const Viewport& viewport)
{
    if (ground.batches.empty()) {
        // No memory held for screens without one.
        deleteFramebuffer(mGround.framebuffer);
        mGround.drawn = mGround.seen = {};
        return false;
    }
    upload(ground);
    FrameRecord now = recordFrame(ground, viewport);
    const auto same = [](const FrameRecord& a, const FrameRecord& b) { return findDamage(a, b).empty(); };
    Framebuffer& framebuffer = mGround.framebuffer;
    const bool kept = framebuffer.id != 0 && framebuffer.stencilAttached == mWithStencil && same(mGround.drawn, now);
    const bool stood = same(mGround.seen, now);
    mGround.seen = now;
    if (kept) return true;
    // A ground that changes from frame to frame, such as one sliding, is drawn with the rest where it changed; a new
    // one too, in its first frame, which then need not wait for it to be drawn apart before drawing the rest.
    if (!stood) return false;
    if (framebuffer.id == 0 || framebuffer.size != viewport.frame) {
        deleteFramebuffer(framebuffer);
        framebuffer = makeFramebuffer(viewport.frame);
    }
    if (framebuffer.id == 0) {
        bindFramebuffer(viewport.frame);
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id);
    attachStencil(framebuffer, mWithStencil);
    const Rect& area = viewport.area;
    glViewport(whole(area.left()), whole(area.bottom()), whole(area.size.width), whole(area.size.height));
    const Box frame = frameBox(viewport);
    clearBox(frame, viewport.frame);
    mScissor = {};
    fillVertices(ground);
    for (const Redraw& redraw : planRedraws(ground, viewport, std::span(&frame, 1)))
        drawParts(ground, viewport, redraw, false);
    mGround.drawn = std::move(now);
    ++mChanges.grounds;
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer.id);
    return true;
}

// A copy between framebuffers stored alike, neither scaled nor masked nor cut, is a copy of memory to a software
// rasteriser.
void GlDevice::copyGround(const Box& box) const
{
    const GLint left = whole(box.left), bottom = whole(box.bottom), right = whole(box.right), top = whole(box.top);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mGround.framebuffer.id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mFramebuffer.id);
    glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer.id);
    glEnable(GL_SCISSOR_TEST);
}

Image GlDevice::readPixels(Size frame) const
{
    if (!mFramebuffer.drawn || mFramebuffer.size != frame) return readWindow(frame);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer.id);
    Image image = readWindow(frame);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}

Image GlDevice::readWindow(Size frame)
{
    Image image{.width = whole(frame.width), .height = whole(frame.height), .opaque = true};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](std::ptrdiff_t y) { return image.pixels.begin() + y * image.width; };
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

void GlDevice::useProgramFor(const Batch& batch, Size design) const
{
    const bool paints = batch.state.target == DrawState::Target::Colour;
    const Program& program = !batch.texture ? mPlain : paints ? mTextured : mCutOut;
    glUseProgram(program.id);
    glUniform2f(program.designSize, design.width, design.height);
    glUniform1f(program.alphaThreshold, batch.state.alphaThreshold);
}

void GlDevice::upload(Texture& texture)
{
    const bool fresh = !hasStorage(texture);
    if (!fresh && !texture.mChanged) {
        if (texture.mUploaded->rowsLacking > 0) uploadRows(texture, texture.mUploaded->rowsLacking);
        return;
    }
    if (fresh)
        texture.mUploaded = mTextures.emplace_back(new GpuTexture{newTexture()});
    else
        glBindTexture(GL_TEXTURE_2D, texture.mUploaded->id);
    texture.mUploaded->rowsLacking = 0;
    fill(texture.takePixels());
    texture.mChanged = false;
    ++texture.mVersion;
}

int GlDevice::rowsLacking(const Texture& texture)
{
    if (!hasStorage(texture)) return texture.getSize().height;
    return texture.mChanged ? 0 : texture.mUploaded->rowsLacking;
}

bool GlDevice::hasStorage(const Texture& texture)
{
    return texture.mUploaded && texture.mUploaded->id != 0;
}

void GlDevice::uploadRows(Texture& texture, int rows)
{
    const bool fresh = !hasStorage(texture);
    if (!fresh && rowsLacking(texture) == 0) return;
    if (fresh) {
        // The pixels stay with the picture, read from there a band at a time, until the last band is given.
        texture.mImage = texture.takePixels();
        if (texture.mImage.pixels.empty() || rows >= texture.mImage.height) {
            upload(texture);
            return;
        }
        texture.mUploaded = mTextures.emplace_back(new GpuTexture{newTexture()});
        texture.mUploaded->rowsLacking = texture.mImage.height;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.mImage.width, texture.mImage.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    } else if (rows > 0) {
        glBindTexture(GL_TEXTURE_2D, texture.mUploaded->id);
    }
    if (rows <= 0) return;
    const Image& image = texture.mImage;
    int& lacking = texture.mUploaded->rowsLacking;
    const int first = image.height - lacking;
    const int given = std::min(rows, lacking);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, given, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data() + static_cast<std::size_t>(first) * image.width);
    lacking -= given;
    if (lacking > 0) return;
    texture.mImage = {};
    ++texture.mVersion;
}

void GlDevice::bind(Texture& texture, bool sharp)
{
    upload(texture);
    glBindTexture(GL_TEXTURE_2D, texture.mUploaded->id);
    if (std::exchange(texture.mUploaded->sharp, sharp) == sharp) return;
    const GLint filter = sharp ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void GlDevice::deleteUnusedTextures()
{
    std::erase_if(mTextures, [](const auto& texture) {
        const bool unused = texture.use_count() == 1;
        if (unused) glDeleteTextures(1, &texture->id);
        return unused;
    });
}

bool GlDevice::bindFramebuffer(Size frame)
{
    // A window of no pixels, such as one minimised, has no frame to keep, and is no reason to stop keeping them.
    if (!mKeepsFrames || frame.width < 1 || frame.height < 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    if (mFramebuffer.id != 0 && mFramebuffer.size == frame) {
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer.id);
        return true;
    }
    deleteFramebuffer(mFramebuffer);
    mFramebuffer = makeFramebuffer(frame);
    if (mFramebuffer.id != 0) return true;
    logWarning("The graphics driver cannot keep a frame of {}x{}: each is drawn whole", whole(frame.width),
               whole(frame.height));
    mKeepsFrames = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
}

GlDevice::Framebuffer GlDevice::makeFramebuffer(Size frame) const
{
    const GLsizei width = whole(frame.width), height = whole(frame.height);
    Framebuffer made{.size = frame};
    glGenFramebuffers(1, &made.id);
    glBindFramebuffer(GL_FRAMEBUFFER, made.id);
    glGenRenderbuffers(1, &made.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, made.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, made.stencil);
    made.stencilAttached = true;
    if (mRowsTopFirst) storeRowsTopFirst();
    made.blueFirst = newBlueFirstTexture(width, height);
    if (made.blueFirst) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.blueFirst, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return made;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glDeleteTextures(1, &made.blueFirst);
        made.blueFirst = 0;
    }
    glGenRenderbuffers(1, &made.colour);
    glBindRenderbuffer(GL_RENDERBUFFER, made.colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, made.colour);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return made;
    deleteFramebuffer(made);
    return made;
}

// Held only while frames draw one: a frame that begins or stops drawing a stencil is drawn whole anyway, and the
// ground drawn apart again, each clearing it. That leaves 0.9 MB apiece to the kept frame and the ground at 720x1280
// on the screens that draw none, such as the home at rest and the play.
void GlDevice::attachStencil(Framebuffer& framebuffer, bool attached)
{
    if (framebuffer.id == 0 || framebuffer.stencilAttached == attached) return;
    if (attached) {
        glGenRenderbuffers(1, &framebuffer.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, framebuffer.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, whole(framebuffer.size.width),
                              whole(framebuffer.size.height));
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              attached ? framebuffer.stencil : 0);
    if (!attached) {
        glDeleteRenderbuffers(1, &framebuffer.stencil);
        framebuffer.stencil = 0;
    }
    framebuffer.stencilAttached = attached;
}

void GlDevice::deleteFramebuffer(Framebuffer& framebuffer)
{
    glDeleteFramebuffers(1, &framebuffer.id);
    glDeleteRenderbuffers(1, &framebuffer.colour);
    glDeleteTextures(1, &framebuffer.blueFirst);
    glDeleteRenderbuffers(1, &framebuffer.stencil);
    framebuffer = {};
}

// The copy is a scissored write like any other, and masked colours would be left out. Where the window shows parts of
// its back buffer and never swaps it, the back buffer still holds the frame last shown: only the boxes drawn again are
// copied into it.
void GlDevice::showFramebuffer(std::span<const Redraw> redraws)
{
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer.id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    mShown = {};
    const auto copy = [&](const Box& box) {
        const GLint left = whole(box.left), bottom = whole(box.bottom), right = whole(box.right), top = whole(box.top);
        glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        mShown = mShown | box;
    };
    if (!mShowsInParts || !mBackBufferHolds)
        copy({0, 0, mFramebuffer.size.width, mFramebuffer.size.height});
    else
        for (const Redraw& redraw : redraws)
            copy(redraw.box);
    mBackBufferHolds = mShowsInParts;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace kestrune
