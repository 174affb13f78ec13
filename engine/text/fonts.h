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

/// An empty layout in the style's font. Every text is laid out unhinted at one size and then scaled, since each new
/// size would cost milliseconds of font matching.
TextLayout makeLayout(const TextStyle& style);
/// The points that one of a layout's pixels stands for in this style.
float layoutScale(const TextStyle& style);
/// From a layout's Pango units to the style's points.
float pointsOf(int units, const TextStyle& style);

} // namespace kestrune
