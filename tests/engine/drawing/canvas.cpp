/*
 * Builds a small world for each drawing test and turns the drawn pixels back into letters that a
 * test can compare. SetUp gives the director an empty scene, the write helpers fill the fixture's
 * folder, and shoot draws the scene into an image that letterOf, coloursAt and boxOf read. The
 * window and its GL context are made at the first shoot, so a test that draws nothing needs
 * neither. Image rows count from the top and points from the bottom, so the readers turn y over.
 */
#include "tests/engine/drawing/canvas.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

#include <SDL.h>

namespace kestrune {
namespace {

constexpr int windowSide = 400;
// W stands before the blank, which has the same red, green and blue: letterOf ignores alpha and
// takes the first match.
constexpr std::pair<char, Pixel> palette[] = {
    {'R', {255, 0, 0, 255}},     {'G', {0, 255, 0, 255}}, {'B', {0, 0, 255, 255}},  {'Y', {255, 255, 0, 255}},
    {'W', {255, 255, 255, 255}}, {'.', {0, 0, 0, 255}},   {' ', {255, 255, 255, 0}}};

} // namespace

void Canvas::SetUp()
{
    files::setSearchPaths({mFolder.path()});
    setLogSink([this](LogLevel, std::string_view line) { mLog.append(line) += '\n'; });
    director().setDesignSize({side, side});
    director().replaceScene(make<Scene>());
    director().step(0);
}

void Canvas::TearDown()
{
    director().shutDown();
    // The sink holds this fixture, so it must go before the fixture does.
    setLogSink({});
    // The renderer goes while the context still lives, since GL objects are deleted through it.
    mRenderer.reset();
    if (!mWindow) return;
    SDL_GL_DeleteContext(mContext);
    SDL_DestroyWindow(mWindow);
}

void Canvas::writeFile(const std::string& name, std::string_view bytes) const
{
    const std::string path = mFolder / name;
    ASSERT_TRUE(files::createDirectory(path.substr(0, path.rfind('/'))) && files::write(path, bytes));
}

void Canvas::writePicture(const std::string& name, const std::vector<std::string>& rows, int zoom) const
{
    // The first row sets the width, so no row may be shorter, and each letter must be in the
    // palette. {"RG"} at zoom 50 gives 100 x 50 pixels, red up to x = 49 and green from x = 50.
    Image image{static_cast<int>(rows[0].size()) * zoom, static_cast<int>(rows.size()) * zoom};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels.push_back(
                std::ranges::find(palette, rows[y / zoom][x / zoom], &std::pair<char, Pixel>::first)->second);
    writeFile(name, encodePng(image));
}

void Canvas::openContext()
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL reads these attributes as it makes the window and the context, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    mWindow = SDL_CreateWindow("", 0, 0, windowSide, windowSide, SDL_WINDOW_OPENGL);
    mContext = SDL_GL_CreateContext(mWindow);
    ASSERT_TRUE(mContext) << SDL_GetError();
}

Image Canvas::shoot(Size frame)
{
    if (!mWindow) openContext();
    mRenderer->begin({frame, windowSize()});
    director().draw(*mRenderer);
    mRenderer->present();
    return mRenderer->readPixels();
}

// Needs a shoot before it, which makes the context that this renderer draws with.
Image Canvas::drawnWhole(Size frame)
{
    Renderer whole(Renderer::Frames::Whole);
    whole.begin({frame, windowSize()});
    director().draw(whole);
    whole.present();
    return whole.readPixels();
}

char Canvas::letterOf(Pixel pixel)
{
    // Green at 250 still reads as G, while an even mix of two colours, near 127, reads as "?".
    const auto near = [](int a, int b) { return std::abs(a - b) <= 24; };
    for (const auto& [letter, known] : palette)
        if (near(pixel.r, known.r) && near(pixel.g, known.g) && near(pixel.b, known.b)) return letter;
    return '?';
}

std::string Canvas::coloursAt(std::initializer_list<Vec2> points)
{
    const Image image = shoot();
    std::string letters;
    // The default frame has one pixel for each point: {50, 83} reads column 50, row 100 - 1 - 83 =
    // 16.
    for (const Vec2 point : points)
        letters += letterOf(image.at(static_cast<int>(point.x), side - 1 - static_cast<int>(point.y)));
    return letters;
}

Rect Canvas::boxOf(char letter, const Image& image)
{
    // The box starts inside out, so the first match sets all its edges. Right and top lie one past
    // the last pixel, so right stays 0 only when nothing matches.
    int left = image.width, right = 0, bottom = image.height, top = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (letterOf(image.at(x, image.height - 1 - y)) != letter) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            bottom = std::min(bottom, y);
            top = std::max(top, y + 1);
        }
    }
    return right == 0 ? Rect{} : Rect{{left, bottom}, {right - left, top - bottom}};
}

} // namespace kestrune
