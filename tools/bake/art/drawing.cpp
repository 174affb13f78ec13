/*
 * Translates a canvas element into SVG text and a list of the imports that the text refers to by
 * number. The writer walks the tree depth first: boxes become groups with clipping, filters and a
 * transform, imports become references, and other elements are copied with their colours resolved.
 * Gradients, clip paths and filters met on the way are collected and put in front of the body. The
 * digest of the result tells whether two drawings look the same.
 */
#include "tools/bake/art/drawing.h"

#include "tools/bake/art/paint.h"
#include "tools/bake/core/fingerprint.h"
#include "tools/bake/core/text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace kestrune::bake {
namespace {

/// The expander has checked the paint and spelt it out.
Paint paintOf(const std::string& text)
{
    // Problems found here are dropped, because they would have been reported when the sheet was
    // expanded.
    Problems none;
    return readPaint(text, {}, {}, none);
}

// For places that take one plain colour. A gradient gives its first colour, and a paint without
// colours gives a default Rgba.
std::string firstColourOf(const std::string& text)
{
    const Paint paint = paintOf(text);
    return hexOf(paint.colours.empty() ? Rgba{} : paint.colours.front());
}

class SvgWriter {
public:
    explicit SvgWriter(Drawing& drawing) : mDrawing(drawing) {}

    void writeAll(const Element& canvas)
    {
        // The body has to be written first, since that is what fills mDefinitions.
        const std::string body = childrenOf(canvas);
        mDrawing.svg = "<defs>" + mDefinitions + "</defs>" + body;
    }

private:
    std::string childrenOf(const Element& parent)
    {
        std::string svg;
        for (const Element& child : parent.children)
            svg += child.tag == "box" ? box(child) : child.tag == "import" ? import(child) : plain(child);
        return svg;
    }

    /// Adds a definition unless an equal one is there, and returns the reference to it.
    std::string define(const std::string& tag, const std::string& attributes, const std::string& content)
    {
        // The id is derived from the content, so equal gradients or filters get the same id and
        // are defined once.
        const std::string id = "kit" + fingerprint({tag, attributes, content});
        if (mDefinitions.find(id) == mDefinitions.npos)
            mDefinitions += fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", tag, id, attributes, content);
        return "url(#" + id + ")";
    }

    std::string paint(const std::string& text)
    {
        const Paint paint = paintOf(text);
        // A reference, or a paint without colours such as "none", is passed on as it is.
        if (text.starts_with("url(") || paint.colours.empty()) return text;
        if (paint.colours.size() == 1) return hexOf(paint.colours.front());
        std::string stops;
        for (size_t index = 0; index < paint.colours.size(); ++index) {
            // Spreads the colours evenly: three get the offsets 0, 0.5 and 1. At least two are
            // left here, so the divisor isn't zero.
            stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                                 numberText(index / (paint.colours.size() - 1.0)), hexOf(paint.colours[index]));
        }
        if (paint.direction == "radial") return define("radialGradient", "", stops);
        // The booleans print as 0 or 1. No direction gives x2=0, y2=1, from top to bottom; "right"
        // gives 1, 0; any other direction gives 1, 1, a diagonal.
        return define("linearGradient",
                      fmt::format(R"(x2="{:d}" y2="{:d}")", !paint.direction.empty(), paint.direction != "right"),
                      stops);
    }

    std::string plain(const Element& element)
    {
        std::string svg = '<' + element.tag;
        for (auto [name, value] : element.attributes) {
            if (name == "fill" || name == "stroke") value = paint(value);
            // Attributes such as flood-color and stop-color can't hold a gradient, so they get a
            // single colour.
            if (name.ends_with("-color")) value = firstColourOf(value);
            svg += fmt::format(R"( {}="{}")", name, escapedXml(value));
        }
        return svg + '>' + childrenOf(element) + "</" + element.tag + '>';
    }

    std::string import(Element element)
    {
        const std::string fill = paint(element.get("fill", "#ffffff"));
        const std::string outline = paint(element.get("outline", "none"));
        const std::string svg =
            fmt::format(R"(<use href="#import{}" width="{}" height="{}" fill="{}" stroke="{}"/>)",
                        mDrawing.imports.size(), element.get("width"), element.get("height"), fill, outline);
        mDrawing.imports.push_back(std::move(element));
        return svg;
    }

    std::string box(const Element& box)
    {
        const double width = box.number("width");
        const double height = box.number("height");
        std::string svg = childrenOf(box);
        if (box.has("clip")) {
            // A radius of more than half the shorter side is cut down: clip 50 on a 60 x 40 box
            // gives 20. A clip of 0 still clips, with square corners.
            const double radius = std::min({box.number("clip"), width / 2, height / 2});
            const auto shape = fmt::format(R"(<rect width="{}" height="{}" rx="{}"/>)", width, height, radius);
            svg = fmt::format(R"(<g clip-path="{}">{}</g>)", define("clipPath", "", shape), svg);
        }
        for (const std::string& effect : effectsOf(box)) {
            // Room for the widest blur, also around a thin line.
            const double margin = 24 + std::min(width, height) * 0.4 + 3 * (box.number("blur") + box.number("shadow"));
            const auto region = fmt::format(
                R"(filterUnits="userSpaceOnUse" x="{0}" y="{0}" width="{1}" height="{2}" color-interpolation-filters="sRGB")",
                -margin, width + 2 * margin, height + 2 * margin);
            // Each pass wraps the result of the one before, so the first effect is the innermost.
            svg = fmt::format(R"(<g filter="{}">{}</g>)", define("filter", region, effect), svg);
        }
        const std::string flip = box.get("flip");
        // Transforms act from right to left: the box's centre moves to the origin, is flipped and
        // turned there, and then goes to its place. With left 10, width 40 and flip "x", the left
        // edge goes from 0 to -20, to 20 and to 50, the box's right side.
        return fmt::format(
            R"svg(<g opacity="{}" transform="translate({} {}) rotate({}) scale({} {}) translate({} {})">{}</g>)svg",
            box.number("opacity", 1), box.number("left") + width / 2, box.number("top") + height / 2,
            box.number("rotate"), flip.starts_with('x') ? -1 : 1, flip.ends_with('y') ? -1 : 1, -width / 2, -height / 2,
            svg);
    }

    /// The contents of the box's filters, innermost first.
    static std::vector<std::string> effectsOf(const Element& box)
    {
        // The fields are the drop, the blur and the colour. The blurred outline is moved down,
        // filled with the colour and laid under the picture.
        constexpr std::string_view dropShadow =
            R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{1}"/><feOffset dy="{0}" result="shape"/>)"
            R"(<feFlood flood-color="{2}"/><feComposite in2="shape" operator="in"/><feComposite in="SourceGraphic"/>)";
        std::vector<std::string> effects;
        // The order matters: tint comes after grey so that it keeps its colour, and the shadow and
        // halo come last so that they are neither greyed, tinted nor blurred. Grey 0.3 leaves a
        // saturation of 0.7, and anything above 1 counts as 1.
        if (const double grey = box.number("grey"); grey > 0)
            effects.push_back(fmt::format(R"(<feColorMatrix type="saturate" values="{}"/>)", 1 - std::min(grey, 1.0)));
        if (box.get("tint", "none") != "none") {
            effects.push_back(
                fmt::format(R"(<feFlood flood-color="{}"/><feComposite in2="SourceGraphic" operator="atop"/>)",
                            firstColourOf(box.get("tint"))));
        }
        if (const double blur = box.number("blur"); blur > 0)
            effects.push_back(fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", blur));
        if (const double drop = box.number("shadow"); drop > 0)
            effects.push_back(fmt::format(dropShadow, drop, drop, "#05051e80"));
        if (box.get("halo", "none") != "none") {
            // A shadow without a drop, as wide as 6% of the shorter side within 3 to 12: 6 for a
            // side of 100, 12 from 200 on.
            const double reach = std::clamp(std::min(box.number("width"), box.number("height")) * 0.06, 3.0, 12.0);
            effects.push_back(fmt::format(dropShadow, 0, reach, firstColourOf(box.get("halo"))));
        }
        return effects;
    }

    Drawing& mDrawing;
    std::string mDefinitions;
};

} // namespace

std::string Drawing::digest() const
{
    // Takes in everything that affects the look, so a new field that does so belongs here too. The
    // place is left out on purpose of sharing: equal canvases from different places must give the
    // same digest, as the armature's frames rely on it.
    std::string wanted = fmt::format("{}x{}", width, height);
    for (const Element& import : imports) {
        wanted += '\n' + import.text;
        for (const auto& [name, value] : import.attributes)
            wanted += '\t' + name + '=' + value;
    }
    return fingerprint({svg, wanted});
}

Drawing drawingOf(const Element& canvas)
{
    // Rounded up so that a fraction of a pixel isn't cut off: 10.2 becomes 11. A missing size
    // counts as 1.
    Drawing drawing{.width = static_cast<int>(std::ceil(canvas.number("width", 1))),
                    .height = static_cast<int>(std::ceil(canvas.number("height", 1))),
                    .place = canvas.place};
    SvgWriter(drawing).writeAll(canvas);
    return drawing;
}

} // namespace kestrune::bake
