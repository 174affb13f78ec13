/*
 * Turns a line of text into SVG path data with Pango and Cairo, so that the result no longer
 * depends on a font. The constructor builds a font map from the files of one folder, and outline()
 * lays the text out with it at a large fixed size, then scales the path to the size asked for.
 */
#include "tools/bake/art/lettering.h"

#include "tools/bake/core/files.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace kestrune::bake {
namespace {

/// Words are laid out this large and scaled down, so that no rounding to pixels shows.
constexpr double layoutSize = 1000;
// Taken as the height of a capital letter when centring text vertically.
constexpr double capitalHeight = 0.7 * layoutSize;
/// Its weights other than bold; the bold one has a family name of its own.
constexpr const char* typeface = "Rounded Mplus 1c,Rounded Mplus 1c Bold";

std::string pathData(const cairo_path_t& path, double scale, double middle)
{
    std::string data;
    // A Cairo path is a flat array in which each header is followed by its points. The header's
    // length counts itself too, so adding it leads to the next header.
    for (int index = 0; index < path.num_data; index += path.data[index].header.length) {
        const auto& header = path.data[index].header;
        // Cairo numbers its path commands as move, line, curve and close from 0, which is the
        // order of these letters. A close has no points, so the inner loop is skipped.
        data += "MLCZ"[header.type];
        for (int step = 1; step < header.length; ++step) {
            const auto& point = path.data[index + step].point;
            data += fmt::format("{:.2f} {:.2f} ", point.x * scale, (point.y - middle) * scale);
        }
    }
    return data;
}

} // namespace

Lettering::Lettering(const std::string& fontFolder) : mFonts(pango_cairo_font_map_new())
{
    // A new configuration holds no system fonts, so text looks the same on different machines.
    FcConfig* config = FcConfigCreate();
    for (const std::string& file : filesBelow(fontFolder, ".ttf"))
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>((fontFolder + file).c_str()));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(mFonts), config);
    // Gives up only this function's reference; the font map holds its own.
    FcConfigDestroy(config);
}

Lettering::~Lettering()
{
    g_object_unref(mFonts);
}

std::optional<Lettering::Outline> Lettering::outline(const std::string& text, double size, int weight) const
{
    PangoContext* context = pango_font_map_create_context(mFonts);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string(typeface);
    pango_font_description_set_weight(font, static_cast<PangoWeight>(weight));
    // An absolute size is in device units and so does not depend on a screen resolution. Pango
    // counts in fractions of 1/PANGO_SCALE.
    pango_font_description_set_absolute_size(font, layoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);

    // Unbounded, since glyphs far outside a surface are dropped from its paths.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* pen = cairo_create(surface);
    pango_cairo_layout_path(pen, layout);
    cairo_path_t* path = cairo_copy_path(pen);
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    const double scale = size / layoutSize;
    // Puts y = 0 halfway up the capitals. With the baseline at 1000 the middle is 650, so a
    // capital from 300 to 1000 runs from -8.4 to 8.4 at size 24.
    const double middle = pango_units_to_double(pango_layout_get_baseline(layout)) - capitalHeight / 2;
    std::optional<Outline> outline;
    // If the fonts lack a character there is no outline, rather than one with placeholder boxes.
    // The function does not return here, because the objects below still have to be released.
    if (pango_layout_get_unknown_glyphs_count(layout) == 0) outline = {pathData(*path, scale, middle), width * scale};

    cairo_path_destroy(path);
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
    return outline;
}

} // namespace kestrune::bake
