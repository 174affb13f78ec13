#pragma once

#include "tools/bake/art/texture.h"

namespace kestrune::bake {

/// What one top-level element of a sheet makes. Paths are as the game asks for them.
struct Product {
    std::string pictureFile; ///< empty for a UI package
    Texture texture;
    Attributes descriptions; ///< JSON texts by path; see docs/file-formats.md
    bool isJpeg = false;
};

Product productOf(const Element& element, Problems& problems);

// One for each kind of product that needs more than a few lines.
Product particlesOf(const Element& element, Problems& problems);
Product armatureOf(const Element& element, Problems& problems);
Product packageOf(const Element& element, Problems& problems);

// Shared by them.

/// The element's `file` without `suffix`, which it must end in.
std::string stemOf(const Element& element, const std::string& suffix, Problems& problems);
std::string lastNameOf(const std::string& path);
/// Whether the attribute is "true"; anything but that and "false" is a problem.
bool isSet(const Element& element, const std::string& name, Problems& problems);
/// The description of `stem`.png, whose frames have these names. `more` is added to its fields.
std::string sheetJson(const std::string& stem, const Texture& texture, const std::vector<std::string>& names,
                      const std::string& more = {});
/// "[r, g, b, a]" for each colour of a paint.
std::vector<std::string> coloursJson(const std::string& paint);

} // namespace kestrune::bake
