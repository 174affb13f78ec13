/*
 * Turns a laid-out text into an image in two steps. `trace` walks the Pango layout and copies the
 * glyph outlines into cairo paths that are already in image pixels, with a second path for the
 * shadow if one shows. The call operator of `TracedText` then fills those paths into a bitmap, the
 * shadow first, the outline over it and the fill on top. The second step reads no layout, just the
 * paths and the values stored beside them.
 */
#include "engine/text/text_painter.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace kestrune {
namespace {

void setColour(cairo_t* canvas, Colour colour, double alpha = 1)
{
    cairo_set_source_rgba(canvas, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
}

/// Makes the glyphs the current path, moved by `offset` points. Filled outlines keep their exact places at every
/// scale, where cached glyph pictures would snap to pixels and space the letters unevenly.
void traceGlyphs(cairo_t* canvas, const TextPainter& text, Vec2 offset)
{
    const float zoom = text.scale * layoutScale(text.style);
    PangoLayoutIter* line = pango_layout_get_iter(text.layout.get());
    // A Pango layout has at least one line, even for empty text, so the body may run before the
    // first step to a next line.
    do {
        PangoRectangle place;
        pango_layout_iter_get_line_extents(line, nullptr, &place);
        const float baseline = text.origin.y + pointsOf(pango_layout_iter_get_baseline(line), text.style) * text.scale;
        cairo_save(canvas);
        // The baseline is rounded to a whole pixel but the offset is not, so a shadow keeps its
        // exact distance: at scale 1 a baseline of 20.6 with an offset of -2 lands at 21 + 2 = 23.
        // The offset's y is subtracted because it grows upwards, while cairo's grows downwards.
        cairo_translate(canvas, text.origin.x + (pointsOf(place.x, text.style) + offset.x) * text.scale,
                        std::round(baseline) - offset.y * text.scale);
        // The third value shifts x by y. Heights above the baseline are negative in cairo, so the
        // minus sign leans the tops to the right: a point 10 units up moves 2 units at a slant of
        // 0.2.
        const cairo_matrix_t shape{zoom, 0, text.style.italic ? -TextPainter::slant * zoom : 0, zoom};
        cairo_transform(canvas, &shape);
        cairo_move_to(canvas, 0, 0);
        pango_cairo_layout_line_path(canvas, pango_layout_iter_get_line_readonly(line));
        // The path is not part of the state that cairo restores, so each line's outline stays and
        // the lines add up to one path.
        cairo_restore(canvas);
    } while (pango_layout_iter_next_line(line));
    pango_layout_iter_free(line);
}

/// Fills the current path, grown by `spread` pixels on every side.
void fillGrown(cairo_t* canvas, float spread)
{
    // A stroke is centred on the path, so a pen of twice the spread reaches `spread` outwards, and
    // the fill covers its inner half. Both calls preserve the path, which lets the caller fill it
    // again at another width.
    cairo_set_line_width(canvas, 2 * spread);
    if (spread > 0) cairo_stroke_preserve(canvas);
    cairo_fill_preserve(canvas);
}

/// The glyphs, moved by `offset` points, as a path of their own.
std::shared_ptr<cairo_path_t> pathOf(const TextPainter& text, Vec2 offset)
{
    // Unbounded, so that no glyph is passed over as out of sight.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* canvas = cairo_create(surface);
    traceGlyphs(canvas, text, offset);
    // The copy is independent of the context, so it outlives the canvas and surface destroyed
    // below.
    std::shared_ptr<cairo_path_t> path(cairo_copy_path(canvas), cairo_path_destroy);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    return path;
}

/// The shadow's edge fades through a few ever smaller, faint copies.
void paintShadow(cairo_t* canvas, const TracedText& text, float spread)
{
    const TextShadow& shadow = text.style.shadow;
    const int copies = shadow.blur > 0 ? 3 : 1;
    cairo_append_path(canvas, text.shadow.get());
    // The copies are gathered in a group and the opacity is applied once to the result; applied to
    // each copy, it would build up where they overlap.
    cairo_push_group(canvas);
    // The widest copy goes first and the solid one last. With a blur of 4 at scale 1 they grow by
    // 2, 1 and 0 pixels beyond `spread`.
    for (int copy = copies - 1; copy >= 0; --copy) {
        setColour(canvas, shadow.colour, copy == 0 ? 1 : 0.2);
        fillGrown(canvas, spread + shadow.blur * text.scale * static_cast<float>(copy) / 4);
    }
    cairo_pop_group_to_source(canvas);
    cairo_paint_with_alpha(canvas, shadow.opacity / 255.0);
    // The shadow's path is still current after the fills; left there, it would be joined to the
    // glyphs appended next.
    cairo_new_path(canvas);
}

void paint(cairo_t* canvas, const TracedText& text)
{
    const TextStyle& style = text.style;
    // In pixels: bold text of size 50 at scale 2 grows by 0.018 * 50 * 2 = 1.8. The outline's
    // width is added to this, so it shows in full around bold glyphs too.
    const float weight = style.bold ? TextPainter::boldSpread * style.size * text.scale : 0;
    const float outlined = weight + style.outline.width * text.scale;
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    if (text.shadow) paintShadow(canvas, text, outlined);
    cairo_append_path(canvas, text.glyphs.get());
    if (style.outline.width > 0) {
        setColour(canvas, style.outline.colour);
        fillGrown(canvas, outlined);
    }
    setColour(canvas, text.fill);
    fillGrown(canvas, weight);
}

} // namespace

TracedText TextPainter::trace() const
{
    return {pathOf(*this, {}),
            style.shadow.isShown() ? pathOf(*this, style.shadow.offset) : nullptr,
            style,
            fill,
            pixels,
            scale};
}

Image TracedText::operator()() const
{
    Image image{static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    std::vector<std::uint32_t> words(static_cast<std::size_t>(image.width) * image.height);
    // The surface draws straight into `words`, which start at zero and so fully transparent. It
    // does not own them, and they must stay in place until it is destroyed.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * 4);
    cairo_t* canvas = cairo_create(surface);
    paint(canvas, *this);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);

    image.pixels.reserve(words.size());
    for (const std::uint32_t argb : words) {
        // Cairo packs a pixel into one native word with alpha in the top byte, so shifts work in
        // either byte order: 0x80402010 becomes red 0x40, green 0x20, blue 0x10 and alpha 0x80.
        // The colours stay multiplied by alpha.
        const auto byte = [&](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
        image.pixels.push_back({byte(16), byte(8), byte(0), byte(24)});
    }
    return image;
}

} // namespace kestrune
