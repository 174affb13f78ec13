/*
 * Turns a top-level element into one product: a picture, JSON texts, or both. productOf picks a
 * maker by the element's tag, and the makers share the helpers at the end. Those for sheets and
 * fonts draw the children, pack them into a texture and write where each frame lies, matching
 * children to frames by index. A bad attribute is reported and the maker goes on, so later
 * problems are found in the same run.
 */
#include "tools/bake/art/products.h"

#include "tools/bake/art/paint.h"
#include "tools/bake/core/text.h"

#include <fmt/format.h>

namespace kestrune::bake {
namespace {

std::vector<Drawing> drawingsIn(const Element& element)
{
    std::vector<Drawing> drawings;
    for (const Element& child : element.children)
        drawings.push_back(drawingOf(child));
    return drawings;
}

// Serves two tags: digits makes a strip of its children, while picture is itself the one drawing.
Product pictureOf(const Element& element, Problems& problems)
{
    element.takesOnly("file size width height clear to", problems);
    const std::string file = element.get("file");
    if (!file.ends_with(".png") && !file.ends_with(".jpg"))
        problems.add(element.place, "file must end in .png or .jpg");
    // The engine knows a picture by its bytes, so a PNG can stand under a JPEG's name.
    return {.pictureFile = file,
            .texture = stripOf(element.tag == "digits" ? drawingsIn(element) : std::vector{drawingOf(element)}),
            .isJpeg = file.ends_with(".jpg") && !isSet(element, "clear", problems)};
}

Product sheetOf(const Element& element, Problems& problems)
{
    element.takesOnly("file to", problems);
    const std::string stem = stemOf(element, ".plist", problems);
    std::vector<std::string> names;
    for (const Element& frame : element.children) {
        if (frame.tag != "picture" || !frame.has("file")) problems.add(frame.place, "expected <picture file=...>");
        names.push_back(frame.get("file"));
    }
    // packed has to keep the order of the drawings, since sheetJson gives each name the frame with
    // the same index.
    const Texture texture = packed(drawingsIn(element));
    return {stem + ".png", texture, {{stem + ".plist", sheetJson(stem, texture, names)}}};
}

Product fontOf(const Element& element, Problems& problems)
{
    element.takesOnly("file size width height characters advance to", problems);
    const std::string stem = stemOf(element, ".fnt", problems);
    const Texture texture = packed(drawingsIn(element));
    std::vector<std::string> glyphs;
    for (size_t index = 0; index < texture.frames.size(); ++index) {
        // The child with the same index supplies the key. A glyph at 10, 0 that is 24 wide and 32
        // high gives [10, 0, 24, 32, 24]; an advance of 20 on the font replaces the last number
        // for all glyphs.
        const auto& [drawing, x, y] = texture.frames[index];
        glyphs.push_back(fmt::format("{}: [{}, {}, {}, {}, {}]", quotedJson(element.children[index].text), x, y,
                                     drawing.width, drawing.height, element.number("advance", drawing.width)));
    }
    const auto json =
        fmt::format(R"({{"texture": {}, "lineHeight": {}, "glyphs": {{{}}}}})", quotedJson(lastNameOf(stem) + ".png"),
                    element.number("height"), fmt::join(glyphs, ", "));
    return {stem + ".png", texture, {{stem + ".fnt", json}}};
}

} // namespace

Product productOf(const Element& element, Problems& problems)
{
    // The message below lists the tags of this table, so a new kind needs only its entry here to
    // appear there.
    static const std::map<std::string, Product (*)(const Element&, Problems&)> makers = {
        {"picture", pictureOf},     {"digits", pictureOf},    {"sheet", sheetOf},    {"font", fontOf},
        {"particles", particlesOf}, {"armature", armatureOf}, {"package", packageOf}};
    const auto maker = makers.find(element.tag);
    if (maker != makers.end()) return maker->second(element, problems);
    problems.add(element.place,
                 fmt::format("<{}> makes no file; expected {}", element.tag, fmt::join(namesIn(makers), ", ")));
    return {};
}

std::string stemOf(const Element& element, const std::string& suffix, Problems& problems)
{
    const std::string file = element.get("file");
    if (file.ends_with(suffix)) return file.substr(0, file.size() - suffix.size());
    // The whole name is returned after the problem, so a.txt becomes a.txt.png where a caller adds
    // .png.
    problems.add(element.place, "file must end in " + suffix);
    return file;
}

std::string lastNameOf(const std::string& path)
{
    // Relies on split returning at least one piece, also for a path without a slash.
    return split(path, '/').back();
}

bool isSet(const Element& element, const std::string& name, Problems& problems)
{
    // A missing attribute counts as false, and so does a wrong value once it is reported.
    const std::string value = element.get(name, "false");
    if (value != "true" && value != "false") problems.add(element.place, name + " is either true or false");
    return value == "true";
}

std::string sheetJson(const std::string& stem, const Texture& texture, const std::vector<std::string>& names,
                      const std::string& more)
{
    std::vector<std::string> frames;
    // The texture needs at least as many frames as there are names.
    for (size_t index = 0; index < names.size(); ++index) {
        const auto& [drawing, x, y] = texture.frames[index];
        frames.push_back(
            fmt::format("{}: [{}, {}, {}, {}]", quotedJson(names[index]), x, y, drawing.width, drawing.height));
    }
    // Only the last part of the path is written: ui/common.plist names common.png, which lies
    // beside it. more follows a closing brace, so it has to bring its own comma.
    return fmt::format(R"({{"texture": {}, "frames": {{{}}}{}}})", quotedJson(lastNameOf(stem) + ".png"),
                       fmt::join(frames, ", "), more);
}

std::vector<std::string> coloursJson(const std::string& paint)
{
    Problems none; // the expander has checked it
    std::vector<std::string> colours;
    // No palette is passed, so the paint has to be spelt out in hex colours by now.
    for (const Rgba& colour : readPaint(paint, {}, {}, none).colours)
        colours.push_back(fmt::format("[{}]", fmt::join(colour, ", ")));
    // Callers take the front of this list, so it must not be empty.
    if (colours.empty()) colours.push_back("[0, 0, 0, 0]");
    return colours;
}

} // namespace kestrune::bake
