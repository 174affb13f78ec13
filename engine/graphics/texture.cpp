#include "engine/graphics/texture.h"

#include <map>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <utility>

namespace kestrune {

Texture::Texture(Image image, Source source)
    : mSize(image.width, image.height), mSource(std::move(source)), mImage(std::move(image)), mOpaque(mImage.opaque),
      mAreas(findPictureAreas(mImage))
{}

Image Texture::takePixels()
{
    return mImage.pixels.empty() ? mSource() : std::exchange(mImage, {});
}

namespace textures {
namespace {

auto& cache()
{
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> byPath;
    return byPath;
}

} // namespace

std::shared_ptr<Texture> load(std::string_view path)
{
    if (const auto found = cache().find(path); found != cache().end()) return found->second;
    auto image = loadImage(path);
    if (!image) return nullptr;
    const auto reload = [path = std::string(path)] { return loadImage(path).value_or(Image{}); };
    return cache().emplace(path, std::make_shared<Texture>(std::move(*image), reload)).first->second;
}

bool isLoaded(std::string_view path)
{
    return cache().contains(path);
}

void forget(std::string_view path)
{
    cache().erase(std::string(path));
}

void forgetUnused()
{
    if (std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; }) == 0) return;
#ifdef __GLIBC__
    malloc_trim(0); // pictures are large: hand their pages back rather than let the heap keep them in pieces
#endif
}

} // namespace textures
} // namespace kestrune
