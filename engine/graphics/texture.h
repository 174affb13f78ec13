#pragma once

#include "engine/core/geometry.h"
#include "engine/graphics/image.h"
#include "engine/graphics/picture_areas.h"

#include <functional>
#include <memory>

namespace kestrune {

struct GpuTexture;

/// A picture that can be drawn. It needs no graphics context: its pixels go to the device when it is first shown.
class Texture {
public:
    /// Makes the pixels, whenever a device needs them and they are not in memory.
    using Source = std::function<Image()>;

    Texture(Size size, Source source) : mSize(size), mSource(std::move(source)), mAreas{{{}, size}, {}, {}} {}
    Texture(Image image, Source source);

    /// In pixels.
    Size getSize() const { return mSize; }
    bool isOpaque() const { return mOpaque; }
    /// Of pixels that are drawn later, whole and unknown.
    const PictureAreas& getAreas() const { return mAreas; }

private:
    friend class GlDevice;

    Image takePixels();

    Size mSize;
    Source mSource;
    Image mImage;
    bool mOpaque = false;
    PictureAreas mAreas;
    std::shared_ptr<GpuTexture> mUploaded;
};

/// The pictures read from files, by the path they were asked for.
namespace textures {

/// Null for a missing or damaged file, which is tried again next time: it may be downloaded meanwhile.
std::shared_ptr<Texture> load(std::string_view path);
bool isLoaded(std::string_view path);
/// Makes the next `load` read the file again. Sprites keep the picture they have.
void forget(std::string_view path);
/// Lets go of the pictures that nothing shows or holds any more, as a scene ends.
void forgetUnused();

} // namespace textures
} // namespace kestrune
