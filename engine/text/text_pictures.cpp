/*
 * Keeps painted texts in a list ordered by use, with a map from each key to its place in the list.
 * Both change together, and `mPixels` stays the sum over the list's entries.
 */
#include "engine/text/text_pictures.h"

#include "engine/graphics/texture.h"

namespace kestrune {

TextPictures& TextPictures::shared()
{
    // Allocated and never freed, so no destructor releases its textures while the program exits.
    static TextPictures& pictures = *new TextPictures(mostPixelsShared);
    return pictures;
}

std::shared_ptr<const TextPicture> TextPictures::find(const std::string& key)
{
    const auto found = mByKey.find(key);
    if (found == mByKey.end()) return nullptr;
    // Splicing moves the entry without invalidating its iterator, so the map needs no change.
    mEntries.splice(mEntries.begin(), mEntries, found->second);
    return found->second->picture;
}

void TextPictures::keep(const std::string& key, std::shared_ptr<const TextPicture> picture)
{
    if (const auto found = mByKey.find(key); found != mByKey.end()) drop(found->second);
    const Size size = picture ? picture->frame.texture->getSize() : Size{};
    const double pixels = static_cast<double>(size.width) * size.height;
    if (!picture || pixels > mMostPixels) return;
    mEntries.push_front({key, std::move(picture), pixels});
    mByKey.emplace(key, mEntries.begin());
    mPixels += pixels;
    // The new entry fits the bound by itself, so the loop stops before it reaches that one.
    while (mPixels > mMostPixels)
        drop(std::prev(mEntries.end()));
}

void TextPictures::drop(std::list<Entry>::iterator entry)
{
    mPixels -= entry->pixels;
    mByKey.erase(entry->key);
    mEntries.erase(entry);
}

} // namespace kestrune
