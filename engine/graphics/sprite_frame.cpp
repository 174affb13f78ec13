/*
 * Keeps the frames of sprite sheets in one map by name, each with the sheet it came from. Adding a
 * sheet fills the map, removing one drops the entries still recorded under it, and load looks here
 * before trying a picture file.
 */
#include "engine/graphics/sprite_frame.h"

#include "engine/core/log.h"
#include "engine/graphics/asset_json.h"
#include "engine/graphics/texture.h"

#include <map>

namespace kestrune::frames {
namespace {

struct SheetFrame {
    SpriteFrame frame;
    std::string sheet;
};

auto& cache()
{
    static std::map<std::string, SheetFrame, std::less<>> byName;
    return byName;
}

bool liesWithin(const Rect& region, const Texture& texture)
{
    const Rect whole{{}, texture.getSize()};
    // With a positive size, two opposite corners inside prove that the whole region is; a negative
    // size could pass the corner test too.
    return region.size.width > 0 && region.size.height > 0 && whole.contains(region.origin) &&
           whole.contains({region.right(), region.top()});
}

} // namespace

bool addSheet(std::string_view sheet, std::string_view picture)
{
    const Json json = asset::read(sheet, "sprite sheet", "frames");
    if (!json) return false;
    const auto texture =
        textures::load(picture.empty() ? asset::beside(sheet, json["texture"].asString()) : std::string(picture));
    if (!texture) return false;

    // Gathered first, so that one bad region rejects the sheet before the map is touched.
    std::vector<SpriteFrame> found;
    for (const auto& [name, region] : json["frames"].members()) {
        found.push_back({texture, asset::rect(region), name});
        if (liesWithin(found.back().region, *texture)) continue;
        logWarning("The frame {} of {} is not within its picture", name, sheet);
        return false;
    }
    // A name already present is taken over, so removing the earlier sheet then leaves it.
    for (const SpriteFrame& frame : found)
        cache()[frame.name] = {frame, std::string(sheet)};
    return true;
}

void removeSheet(std::string_view sheet)
{
    std::erase_if(cache(), [&](const auto& entry) { return entry.second.sheet == sheet; });
}

bool has(std::string_view name)
{
    return cache().contains(name);
}

SpriteFrame load(std::string_view name)
{
    if (const auto found = cache().find(name); found != cache().end()) return found->second.frame;
    const auto texture = name.empty() ? nullptr : textures::load(name);
    if (!texture) return {};
    return {texture, {{}, texture->getSize()}, std::string(name)};
}

} // namespace kestrune::frames
