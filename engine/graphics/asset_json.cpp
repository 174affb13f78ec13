/*
 * Gives the asset readers tolerant access to JSON: absent or oversized values turn into usable
 * ones, and a missing file gives a missing value.
 */
#include "engine/graphics/asset_json.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

#include <algorithm>

namespace kestrune::asset {

Json read(std::string_view path, std::string_view kind, std::string_view member)
{
    const auto text = files::read(path);
    if (!text) return {};
    Json json = Json::parse(*text);
    // The member must be an object; an array there counts as damage too.
    if (json[member].isObject()) return json;
    logWarning("The {} {} is damaged", kind, path);
    return {};
}

std::string beside(std::string_view path, std::string_view name)
{
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the name stands alone.
    // "ui/a.json" and "b.png" give "ui/b.png".
    return std::string(path.substr(0, path.rfind('/') + 1)).append(name);
}

float number(const Json& json, float fallback)
{
    constexpr double limit = 1e5;
    return static_cast<float>(std::clamp(json.asDouble(fallback), -limit, limit));
}

Vec2 pair(const Json& json, Vec2 fallback)
{
    return {number(json[0], fallback.x), number(json[1], fallback.y)};
}

Size size(const Json& json)
{
    return {number(json[0]), number(json[1])};
}

Rect rect(const Json& json)
{
    return {pair(json), {number(json[2]), number(json[3])}};
}

Paint paint(const Json& json)
{
    const auto channel = [&](int index) {
        // Clamped before the cast, so 300 becomes 255.
        return static_cast<std::uint8_t>(std::clamp(number(json[index], 255), 0.f, 255.f));
    };
    return {{channel(0), channel(1), channel(2)}, channel(3)};
}

} // namespace kestrune::asset
