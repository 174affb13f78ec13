#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/graphics/image.h"
#include "engine/graphics/picture_areas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

/// A texture's pixels on a device.
struct GpuTexture {
    unsigned id = 0; ///< 0 once its device has gone
    bool sharp = false;
    /// Rows of the picture that the device still lacks, given ahead a band at a time: it shows none of its pixels
    /// until it has them all.
    int rowsLacking = 0;
};

/// A picture that can be drawn. It needs no graphics context: its pixels go to the device when it is first shown.
class Texture {
public:
    /// Makes the pixels, whenever a device needs them and they are not in memory.
    using Source = std::function<Image()>;
    /// Whether the pixels that the texture would take next are made already, such as painted on a worker thread.
    using Ready = std::function<bool()>;

    Texture(Size size, Source source, Ready ready = {})
        : mSize(size), mSource(std::move(source)), mReady(std::move(ready)), mAreas{{{}, size}, {}, {}}
    {}
    /// `first` gives the pixels the first time they are needed, such as a picture being decoded meanwhile, and `ready`
    /// tells whether it would wait for them; `opaque` is what is known before them, which they may add to.
    Texture(Size size, bool opaque, Source first, Source source, Ready ready = {})
        : mSize(size), mSource(std::move(source)), mFirst(std::move(first)), mReady(std::move(ready)),
          mOpaque(opaque), mAreas{{{}, size}, opaque ? Rect{{}, size} : Rect{}, {}}
    {}
    Texture(Image image, Source source);

    /// In pixels.
    Size getSize() const { return mSize; }
    /// Known to have no transparent pixel. It may wait for the first pixels, when only they can tell.
    bool isOpaque() const;
    /// In pixels from the top-left corner. It waits for the first pixels.
    const PictureAreas& getAreas() const;
    /// No other texture of this process has it.
    std::uint64_t getIdentity() const { return mIdentity; }
    /// Counts the times that its pixels reached a device: drawn at one version, it shows the same pixels.
    std::uint64_t getVersion() const { return mVersion; }
    /// The version that drawing it now shows: the next one where its pixels must reach the device first.
    std::uint64_t getVersionShown() const
    {
        return mVersion + (mChanged || !mUploaded || mUploaded->id == 0 || mUploaded->rowsLacking > 0 ? 1 : 0);
    }

    /// Its pixels are in memory or made already, so that a device given them now would neither wait for them nor
    /// make them.
    bool hasPixels() const { return !mImage.pixels.empty() || (mReady && mReady()); }

    /// From now on its pixels are what `source` makes, at the same size. What shows it changes with the next frame.
    void change(Source source);

private:
    friend class GlDevice;

    Image takePixels();
    void takeFirstPixels() const;
    static std::uint64_t newIdentity();

    Size mSize;
    Source mSource;
    mutable Source mFirst;
    mutable Ready mReady;
    mutable Image mImage;
    mutable bool mOpaque = false;
    mutable PictureAreas mAreas;
    std::shared_ptr<GpuTexture> mUploaded;
    std::uint64_t mIdentity = newIdentity();
    std::uint64_t mVersion = 0;
    bool mChanged = false; ///< since its pixels last reached the device
};

/// The pictures read from files, by the path they were asked for.
namespace textures {

/// Null for a missing or damaged file, which is tried again next time: it may be downloaded meanwhile. The file is
/// decoded on a worker thread meanwhile, so that the pictures that a new screen asks for in one frame are decoded side
/// by side; the device waits for one only if it is shown before it is ready.
std::shared_ptr<Texture> load(std::string_view path);
/// Reads and decodes the pictures on worker threads ahead of a screen that shows them, as work wanted later
/// (`WorkQueue`). Each joins the cache on the main thread when it is ready, and stays there while `owner` lasts, unless
/// `owner` has been freed by then; a `load` meanwhile takes it over, however far its decoding has come, and wants it
/// soon from then on. One in the cache already stays there while `owner`
/// lasts too. Missing files are passed over without a word. Answers how many it set about.
int prepare(const std::vector<std::string>& paths, Object& owner);
/// The prepared pictures that have been decoded meanwhile, oldest first, for a device to take ahead of the screen
/// that shows them: each is given once. Null when none is waiting.
std::shared_ptr<Texture> nextDecodedAhead();
bool isLoaded(std::string_view path);
/// Set about by `prepare`, and neither decoded nor loaded yet.
bool isPreparing(std::string_view path);
/// Makes the next `load` read the file again. Sprites keep the picture they have.
void forget(std::string_view path);
/// Lets go of the pictures that nothing shows or holds any more, as a scene ends.
void forgetUnused();
/// Of the pictures that nothing shows or holds any more, what the cache keeps at most between two scenes, in pixels:
/// about 4 MB at four bytes a pixel, so that a pop-up opened again or a sprite made again need not decode its pictures.
/// A scene that goes on, such as the play replayed song after song, would otherwise keep every picture it ever showed.
constexpr double mostUnusedPixels = 1'000'000;
/// Once a frame: lets go of the pictures that nothing shows or holds beyond `mostPixels`, those least lately shown or
/// held first.
void keepUnusedWithin(double mostPixels = mostUnusedPixels);

} // namespace textures
} // namespace kestrune
