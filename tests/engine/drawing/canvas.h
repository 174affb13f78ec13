#pragma once

#include "engine/core/director.h"
#include "engine/graphics/renderer.h"
#include "engine/io/temp_folder.h"

#include <gmock/gmock.h>

struct SDL_Window;

namespace kestrune {

/// A running scene of 100 x 100 points, a folder of its own for files, and real pixels off screen.
class Canvas : public testing::Test {
protected:
    static constexpr int side = 100;

    void SetUp() override;
    void TearDown() override;

    template <typename T, typename... Args>
    T* add(Vec2 position, Args&&... args)
    {
        T* node = make<T>(std::forward<Args>(args)...);
        node->setPosition(position);
        runningScene()->addChild(node);
        return node;
    }

    void writeFile(const std::string& name, std::string_view bytes) const;
    /// One letter for each square of `zoom` pixels: R, G, B, W, or a blank for a clear one.
    void writePicture(const std::string& name, const std::vector<std::string>& rows, int zoom = 10) const;

    /// At most 400 pixels a side.
    Image shoot(Size frame = {side, side});
    /// The same scene drawn whole by a fresh renderer, which keeps no frame of its own: what a frame drawn where it
    /// changed must equal.
    static Image drawnWhole(Size frame);
    /// Draws, and names the colour at each point: R, G, B, Y, W, "." for black and "?" for any other.
    std::string coloursAt(std::initializer_list<Vec2> points);
    /// The box, y up, around the pixels that have that letter.
    static Rect boxOf(char letter, const Image& image);
    static char letterOf(Pixel pixel);

    std::unique_ptr<Renderer> mRenderer = std::make_unique<Renderer>();
    std::string mLog;

private:
    void openContext();

    TempFolder mFolder;
    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
};

} // namespace kestrune
