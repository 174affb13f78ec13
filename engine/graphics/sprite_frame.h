#pragma once

#include "engine/core/geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestrune {

class Texture;

/// A picture: a whole texture or a region of one. An empty frame draws nothing.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect region; ///< in pixels, from the texture's top-left corner
    std::string name;

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return region.size; }
    /// `part` is in pixels from this frame's top-left corner.
    SpriteFrame cropped(const Rect& part) const { return {texture, {region.origin + part.origin, part.size}, name}; }
};

/// The frames of the loaded sprite sheets, by name.
namespace frames {

/// Adds a sheet's frames, cut from `picture` or else from the picture that the sheet names. A bad sheet is logged.
bool addSheet(std::string_view sheet, std::string_view picture = {});
void removeSheet(std::string_view sheet);
bool has(std::string_view name);
/// The loaded frame of that name, else the picture file of that name, else an empty frame.
SpriteFrame load(std::string_view name);

} // namespace frames
} // namespace kestrune
