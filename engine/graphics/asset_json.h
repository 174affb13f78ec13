#pragma once

#include "engine/graphics/renderer.h"
#include "engine/io/json.h"

/// What the readers of sheets, particles, armatures, bitmap fonts and UI packages have in common.
namespace kestrune::asset {

/// The file's JSON object, if it has the member that makes it a `kind`; else a log line and a missing value.
Json read(std::string_view path, std::string_view kind, std::string_view member);
/// The path of a file that the one at `path` names.
std::string beside(std::string_view path, std::string_view name);

/// Finite, and small enough to do sums with.
float number(const Json& json, float fallback = 0);
Vec2 pair(const Json& json, Vec2 fallback = {});
Size size(const Json& json);
/// From the first four numbers of an array.
Rect rect(const Json& json);
/// From [r, g, b] or [r, g, b, a]; opaque white when missing.
Paint paint(const Json& json);

} // namespace kestrune::asset
