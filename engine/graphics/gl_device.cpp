#include "engine/graphics/gl_device.h"

#include "engine/core/log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrune {

struct GpuTexture {
    GLuint id = 0; ///< 0 once its device has gone
    bool sharp = false;
};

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

void applyState(const DrawState& state, const Viewport& viewport)
{
    const Rect box = viewport.designToPixels().apply(state.clip);
    glScissor(whole(box.left()), whole(box.bottom()), whole(box.right()) - whole(box.left()),
              whole(box.top()) - whole(box.bottom()));

    using enum DrawState::Target;
    const bool paints = state.target == Colour;
    glColorMask(paints, paints, paints, paints);
    enable(GL_BLEND, paints && state.blends);
    enable(GL_STENCIL_TEST, !paints || state.stencilLevel > 0);
    glStencilFunc(GL_EQUAL, state.stencilLevel, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.target == RaiseStencil ? GL_INCR : GL_DECR);
}

void pointAtVertices(std::size_t first)
{
    const auto field = [&](std::size_t offset) { return reinterpret_cast<void*>(first * sizeof(Vertex) + offset); };
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, position)));
    glVertexAttribPointer(Texel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, texel)));
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), field(offsetof(Vertex, colour)));
}

GLuint upload(Image image)
{
    if (image.pixels.empty()) image = {1, 1, {Pixel{}}};
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return id;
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
}

GlDevice::~GlDevice()
{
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

void GlDevice::draw(const DrawList& list, const Viewport& viewport)
{
    deleteUnusedTextures();
    clearWindow();
    const Rect& area = viewport.area;
    glViewport(whole(area.left()), whole(area.bottom()), whole(area.size.width), whole(area.size.height));
    glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices).size_bytes(), list.vertices.data(), GL_STREAM_DRAW);
    for (const Batch& batch : list.batches) {
        applyState(batch.state, viewport);
        useProgramFor(batch, viewport.design);
        if (batch.texture) bind(*batch.texture, batch.state.sharp);
        pointAtVertices(batch.firstVertex);
        glDrawElements(GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_SHORT, nullptr);
    }
}

Image GlDevice::readPixels(Size frame)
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

void GlDevice::bind(Texture& texture, bool sharp)
{
    if (!texture.mUploaded || texture.mUploaded->id == 0)
        texture.mUploaded = mTextures.emplace_back(new GpuTexture{upload(texture.takePixels())});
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

} // namespace kestrune
