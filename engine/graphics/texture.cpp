#include "engine/graphics/texture.h"
#include "engine/graphics/kept_pictures.h"

#include "engine/core/log.h"
#include "engine/graphics/decoding.h"
#include "engine/io/files.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <utility>

namespace kestrune {

Texture::Texture(Image image, Source source)
    : mSize(image.width, image.height), mSource(std::move(source)), mImage(std::move(image)), mOpaque(mImage.opaque),
      mAreas(mImage.areas ? *mImage.areas : findPictureAreas(mImage))
{}

bool Texture::isOpaque() const
{
    if (!mOpaque) takeFirstPixels();
    return mOpaque;
}

const PictureAreas& Texture::getAreas() const
{
    takeFirstPixels();
    return mAreas;
}

void Texture::takeFirstPixels() const
{
    if (!mFirst) return;
    mImage = std::exchange(mFirst, {})();
    mReady = {};
    mOpaque = mOpaque || mImage.opaque;
    if (!mImage.pixels.empty()) mAreas = mImage.areas ? *mImage.areas : findPictureAreas(mImage);
}

void Texture::change(Source source)
{
    mSource = std::move(source);
    mFirst = {};
    mReady = {};
    mImage = {};
    // Unknown until the pixels are made, so nothing is taken to hide what lies behind it.
    mOpaque = false;
    mAreas = {{{}, mSize}, {}, {}};
    mChanged = true;
}

std::uint64_t Texture::newIdentity()
{
    static std::atomic<std::uint64_t> last = 0; // pictures are made on worker threads too
    return ++last;
}

Image Texture::takePixels()
{
    takeFirstPixels();
    return mImage.pixels.empty() ? mSource() : std::exchange(mImage, {});
}

namespace textures {
namespace {

/// Counts the sweeps of `keepUnusedWithin`: the time by which the cache tells which pictures were used last.
std::uint64_t sweeps = 0;

struct Cached {
    std::shared_ptr<Texture> texture;
    std::uint64_t lastUsed = sweeps; ///< the last sweep that found it shown or held
};

auto& cache()
{
    static std::map<std::string, Cached, std::less<>> byPath;
    return byPath;
}

const std::shared_ptr<Texture>& cacheAs(std::string_view path, std::shared_ptr<Texture> texture)
{
    return cache().emplace(path, Cached{std::move(texture)}).first->second.texture;
}

double pixelsOf(const Texture& texture)
{
    return static_cast<double>(texture.getSize().width) * texture.getSize().height;
}

/// What `prepare` set about and nobody has shown yet, until it is decoded, with each object that asked for it.
struct Preparing {
    std::weak_ptr<Texture> texture;
    std::vector<Weak<Object>> owners;
    std::function<void()> hurry; ///< its decoding, wanted soon once a screen takes it over
};

auto& preparing()
{
    static std::map<std::string, Preparing, std::less<>> byPath;
    return byPath;
}

/// Prepared pictures that have been decoded, kept while the object that asked for them lasts.
auto& heldForOwners()
{
    static std::vector<std::pair<Weak<Object>, std::shared_ptr<Texture>>> held;
    return held;
}

void hold(Object& owner, const std::shared_ptr<Texture>& texture)
{
    auto& held = heldForOwners();
    if (std::ranges::none_of(held, [&](const auto& one) { return one.first.get() == &owner && one.second == texture; }))
        held.emplace_back(Weak<Object>(&owner), texture);
}

/// Prepared pictures that have been decoded, for a device to take ahead of the screens that show them.
auto& decodedAhead()
{
    static std::deque<std::weak_ptr<Texture>> waiting;
    return waiting;
}

/// Where nothing takes them, such as without a window, only the latest few wait.
void addDecodedAhead(const std::shared_ptr<Texture>& texture)
{
    constexpr std::size_t mostWaiting = 64;
    auto& waiting = decodedAhead();
    std::erase_if(waiting, [](const std::weak_ptr<Texture>& one) { return one.expired(); });
    if (waiting.size() >= mostWaiting) waiting.pop_front();
    waiting.push_back(texture);
}

/// The prepared texture, while it is being decoded, held from now on for each object that asked for it and lasts.
std::shared_ptr<Texture> takePrepared(std::string_view path)
{
    const auto found = preparing().find(path);
    if (found == preparing().end()) return nullptr;
    std::shared_ptr<Texture> texture = found->second.texture.lock();
    found->second.hurry();
    const std::vector<Weak<Object>> owners = std::move(found->second.owners);
    preparing().erase(found);
    if (texture)
        for (const Weak<Object>& owner : owners)
            if (owner) hold(*owner, texture);
    return texture;
}

struct Decoding {
    std::shared_ptr<Texture> texture;
    std::function<void()> hurry; ///< makes one wanted later wanted soon
};

/// The texture of a file's bytes, decoded on a worker thread until it is first needed.
Decoding decodedLater(std::string bytes, std::string_view path, Need need = Need::Soon,
                      std::function<void(const std::shared_ptr<Texture>&)> whenReady = {})
{
    const std::optional<ImageHeader> header = readImageHeader(bytes);
    if (!header) {
        logWarning("The picture {} is damaged", path);
        return {};
    }
    auto pending = std::make_shared<std::optional<PendingImage>>();
    const Size size(header->width, header->height);
    auto texture = std::make_shared<Texture>(
        size, header->opaque,
        [pending, path = std::string(path)] {
            Image image = (**pending).take();
            if (image.pixels.empty()) forget(path); // damaged after its header: read again next time
            return image;
        },
        [path = std::string(path)] { return loadImage(path).value_or(Image{}); },
        [pending] { return (**pending).isReady(); });
    std::function<void()> ready;
    if (whenReady) ready = [texture, whenReady = std::move(whenReady)] { whenReady(texture); };
    pending->emplace(std::move(bytes), std::string(path), std::move(ready), need);
    return {texture, [decoding = std::weak_ptr(pending)] {
                if (const auto pending = decoding.lock()) (**pending).hurry();
            }};
}

} // namespace

std::shared_ptr<Texture> load(std::string_view path)
{
    if (const auto found = cache().find(path); found != cache().end()) {
        found->second.lastUsed = sweeps;
        return found->second.texture;
    }
    if (auto prepared = takePrepared(path)) return cacheAs(path, std::move(prepared));
    auto bytes = files::read(path);
    if (!bytes) return nullptr;
    auto texture = decodedLater(std::move(*bytes), path).texture;
    if (!texture) return nullptr;
    return cacheAs(path, std::move(texture));
}

int prepare(const std::vector<std::string>& paths, Object& owner)
{
    int started = 0;
    for (const std::string& path : paths) {
        // One loaded already stays for this owner too, as the screen that had it goes.
        if (const auto found = cache().find(path); found != cache().end()) {
            hold(owner, found->second.texture);
            continue;
        }
        // Under way already: it is kept for this owner too.
        if (const auto found = preparing().find(path); found != preparing().end()) {
            auto& owners = found->second.owners;
            if (std::ranges::none_of(owners, [&](const Weak<Object>& one) { return one.get() == &owner; }))
                owners.emplace_back(&owner);
            continue;
        }
        // A picture that is not there is no fault here: the screen may never ask for it.
        if (!files::exists(path)) continue;
        auto bytes = files::read(path);
        if (!bytes) continue;
        // Held by its decoding alone until it is ready: once all that asked for it have gone, it leaves nothing
        // behind.
        const auto arrived = [path](const std::shared_ptr<Texture>& texture) {
            // Not if a screen took it over meanwhile, and the path is being prepared again since.
            const auto found = preparing().find(path);
            if (found == preparing().end() || found->second.texture.lock() != texture) return;
            if (std::ranges::none_of(found->second.owners, [](const Weak<Object>& owner) { return bool(owner); })) {
                preparing().erase(found);
                return;
            }
            takePrepared(path);
            if (!isLoaded(path)) cacheAs(path, texture);
            addDecodedAhead(texture);
        };
        Decoding decoding = decodedLater(std::move(*bytes), path, Need::Later, arrived);
        if (!decoding.texture) continue;
        preparing().emplace(path, Preparing{decoding.texture, {Weak<Object>(&owner)}, std::move(decoding.hurry)});
        ++started;
    }
    return started;
}

std::shared_ptr<Texture> nextDecodedAhead()
{
    while (!decodedAhead().empty()) {
        std::shared_ptr<Texture> texture = decodedAhead().front().lock();
        decodedAhead().pop_front();
        if (texture) return texture;
    }
    return nullptr;
}

bool isLoaded(std::string_view path)
{
    return cache().contains(path);
}

bool isPreparing(std::string_view path)
{
    return preparing().contains(path);
}

void forget(std::string_view path)
{
    cache().erase(std::string(path));
}

void forgetUnused()
{
    std::erase_if(heldForOwners(), [](const auto& held) { return !held.first; });
    std::erase_if(cache(), [](const auto& entry) { return entry.second.texture.use_count() == 1; });
}

void keepUnusedWithin(double mostPixels)
{
    ++sweeps;
    std::erase_if(heldForOwners(), [](const auto& held) { return !held.first; });
    double unused = 0;
    for (auto& [path, cached] : cache()) {
        if (cached.texture.use_count() > 1)
            cached.lastUsed = sweeps;
        else
            unused += pixelsOf(*cached.texture);
    }
    if (unused <= mostPixels) return;
    std::vector<decltype(cache().begin())> oldestFirst;
    for (auto entry = cache().begin(); entry != cache().end(); ++entry)
        if (entry->second.texture.use_count() == 1) oldestFirst.push_back(entry);
    std::ranges::stable_sort(oldestFirst, {}, [](const auto& entry) { return entry->second.lastUsed; });
    for (const auto& entry : oldestFirst) {
        if (unused <= mostPixels) return;
        unused -= pixelsOf(*entry->second.texture);
        cache().erase(entry);
    }
}

void keepLoaded(Object& owner)
{
    for (const auto& [path, cached] : cache())
        hold(owner, cached.texture);
    for (auto& [path, prepared] : preparing())
        if (std::ranges::none_of(prepared.owners, [&](const Weak<Object>& one) { return one.get() == &owner; }))
            prepared.owners.emplace_back(&owner);
}

} // namespace textures
} // namespace kestrune
