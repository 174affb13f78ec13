#pragma once

#include "engine/text/text_style.h"

#include <pango/pango.h>

#include <memory>

namespace kestrune {

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};
using TextLayout = std::unique_ptr<PangoLayout, GObjectRelease>;

/// The file that a style's text is set in: its own, or the system font's.
const std::string& fontFileOf(const TextStyle& style);

/// An empty layout in the style's font and size. It is not hinted, so it can be drawn at any scale.
TextLayout makeLayout(const TextStyle& style);

} // namespace kestrune
