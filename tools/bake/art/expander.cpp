/*
 * Expands a tree of elements in one recursive walk, in document order, so a template or palette
 * has to be defined before it is used. Expansion::expand picks the handling by tag, and a Scope
 * passed down the walk carries the variables, colours and box that apply at that point.
 * Definitions go to a shared table instead: the kit's files fill mKit, and each sheet works on its
 * own copy. Finished elements are appended to the `out` list of whichever element encloses them.
 */
#include "tools/bake/art/expander.h"

#include "tools/bake/art/formula.h"
#include "tools/bake/art/layout.h"
#include "tools/bake/art/paint.h"
#include "tools/bake/art/repeat.h"
#include "tools/bake/core/files.h"
#include "tools/bake/core/text.h"

#include <algorithm>
#include <utility>

namespace kestrune::bake {
namespace {

using Elements = std::vector<Element>;

const auto svgTags = wordsOf("g defs use symbol path rect circle ellipse line polyline polygon clipPath mask pattern "
                             "linearGradient radialGradient stop filter feGaussianBlur feOffset feFlood feComposite "
                             "feBlend feColorMatrix feMerge feMergeNode feTurbulence feMorphology");
const auto paintAttributes = wordsOf("fill stroke stop-color flood-color halo tint colour colours endColour outline");
/// Products and their pieces that have a size and hold a drawing.
const auto canvasTags = wordsOf("picture layer digits font");
// What each import takes besides boxAttributes. The keys also decide which tags draw() turns into
// an <import>.
const Attributes importAttributes = {
    {"object", "name"}, {"glyph", "name weight fill"}, {"flag", "name"}, {"label", "font weight fill outline align"}};

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::ranges::find(names, name) != names.end();
}

// What an element inherits from its surroundings. A scope is copied before it is changed, so
// siblings do not see each other's variables. Its pointers refer to definitions or to objects in
// the calling functions, so a scope must not outlive the call that it was made for.
struct Scope {
    Attributes variables;
    const Attributes* colours = nullptr;
    // False among the products of a sheet and true from a canvas downwards. It decides whether a
    // template gets a box and whether a tag has to be drawable.
    bool isDrawing = false;
    Extent box;
    /// The use of a template being expanded, and the scope that it stands in: what <children/> refers to.
    const Element* use = nullptr;
    const Scope* caller = nullptr;
    // The number of template uses around this point, which stops endless recursion.
    int depth = 0;

    // The scope for the contents of a box of this size. Formulas there see the size as `w` and
    // `h`, which replace those of the parent.
    Scope inside(Extent size) const
    {
        Scope inner = *this;
        inner.isDrawing = true;
        inner.box = size;
        inner.variables["w"] = numberText(size.width);
        inner.variables["h"] = numberText(size.height);
        return inner;
    }
};

class Expansion {
public:
    Expansion(Expander::Definitions& definitions, const std::string& contentDir, Problems& problems)
        : mDefinitions(definitions), mContentDir(contentDir), mProblems(problems)
    {}

    Elements run(const std::string& path)
    {
        Elements products;
        // Points at the live colours, so a palette without a name affects the elements that follow
        // it in the same run.
        expandChildren(readElements(path, mProblems), {.colours = &mDefinitions.colours}, products);
        return products;
    }

private:
    void expandChildren(const Element& source, const Scope& scope, Elements& out)
    {
        for (const Element& child : source.children)
            expand(child, scope, out);
    }

    void expand(const Element& source, const Scope& scope, Elements& out)
    {
        const std::string& tag = source.tag;
        // Comes before evaluated(), because the formulas in a template refer to parameters that
        // have values only when it is used.
        if (tag == "template") return defineTemplate(source);
        if (tag == "children") return expandCallersChildren(scope, out);
        Element element = evaluated(source, scope);
        if (tag == "palette") return definePalette(element);
        if (tag == "for") return repeat(source, element, scope, out);
        if (tag == "if") return holds(element, mProblems) ? expandChildren(source, scope, out) : void();
        // Looked up after the built-in tags but before the drawable ones, so a template may
        // replace <rect> but not <for> or <if>.
        if (const auto found = mDefinitions.templates.find(tag); found != mDefinitions.templates.end())
            return useTemplate(found->second, source, std::move(element), scope, out);
        if (scope.isDrawing) return draw(source, std::move(element), scope, out);

        resolvePaints(element, scope);
        if (contains(canvasTags, tag))
            fillCanvas(source, element, scope);
        else
            expandChildren(source, scope, element.children);
        out.push_back(std::move(element));
    }

    /// The element without its children, and with its formulas worked out. Inside a template its place is that of the
    /// outermost use, where a wrong value most likely came from.
    Element evaluated(const Element& source, const Scope& scope)
    {
        Element element{.tag = source.tag, .place = source.place};
        for (const Scope* level = &scope; level->use; level = level->caller) {
            if (level->use->place.file != element.place.file) element.place = level->use->place;
        }
        for (const auto& [name, value] : source.attributes)
            element.attributes[name] = filledIn(value, scope.variables, element.place, mProblems);
        element.text = filledIn(source.text, scope.variables, element.place, mProblems);
        return element;
    }

    void resolvePaints(Element& element, const Scope& scope)
    {
        for (auto& [name, value] : element.attributes) {
            // A "url(" value refers to something like a gradient in the drawing and is not a
            // colour to look up, so it stays as written.
            if (contains(paintAttributes, name) && !value.starts_with("url("))
                value = readPaint(value, *scope.colours, element.place, mProblems).text();
        }
    }

    void defineTemplate(const Element& source)
    {
        // Leaves an existing entry untouched, so that its old place can still be compared and
        // reported before the new definition replaces it.
        const auto [known, isNew] = mDefinitions.templates.try_emplace(source.get("name"), source);
        // A sheet's own template may hide one of the kit, so that the kit can grow without breaking sheets.
        if (!isNew && known->second.place.file == source.place.file)
            mProblems.add(source.place, "a template of this name is at " + known->second.place.text());
        known->second = source;
        // What remains are the parameters with their defaults, and useTemplate would otherwise
        // accept `name` as one of them.
        known->second.attributes.erase("name");
    }

    void definePalette(Element palette)
    {
        if (palette.has("name")) {
            // Kept as written until a <for> round picks the palette by name. Its `name` is stored
            // too and so becomes a variable with the other entries.
            mDefinitions.palettes[palette.get("name")] = palette.attributes;
            return;
        }
        for (const auto& [name, value] : palette.attributes)
            mDefinitions.colours[name] = readPaint(value, mDefinitions.colours, palette.place, mProblems).text();
    }

    void repeat(const Element& source, const Element& loop, const Scope& scope, Elements& out)
    {
        // Shared by the rounds, so a variable stays set until a later round sets it again.
        Scope inner = scope;
        Attributes colours;
        for (const Attributes& round : roundsOf(loop, mContentDir, mProblems)) {
            for (const auto& [name, value] : round)
                inner.variables[name] = value;
            if (round.contains("palette")) {
                // Starts again from the surrounding colours, so that one round's palette does not
                // leak into the next. `colours` is declared outside the loop because `inner` keeps
                // a pointer to it.
                colours = *scope.colours;
                inner.colours = &colours;
                applyPalette(round.at("palette"), loop.place, inner.variables, colours);
            }
            expandChildren(source, inner, out);
        }
    }

    /// Every entry becomes a variable, and those that read as colours also replace the colours of their names.
    void applyPalette(const std::string& name, const Place& place, Attributes& variables, Attributes& colours)
    {
        const auto palette = mDefinitions.palettes.find(name);
        if (palette == mDefinitions.palettes.end()) {
            mProblems.add(place, "no palette is named " + name + suggestions(name, namesIn(mDefinitions.palettes)));
            return;
        }
        // Entries are read against the colours from before the palette, so the result does not
        // depend on the order of the entries.
        const Attributes before = colours;
        for (const auto& [entry, value] : palette->second) {
            variables[entry] = value;
            // Collects the complaints about entries that are not colours and drops them, since
            // such entries are meant to serve as variables only.
            Problems notAColour;
            const Paint paint = readPaint(value, before, place, notAColour);
            if (notAColour.empty()) colours[entry] = paint.text();
        }
    }

    // Replaces a use by the template's children. Within a drawing they go into a box placed by the
    // use's attributes; elsewhere they go straight to `out`.
    void useTemplate(const Element& definition, const Element& source, Element use, const Scope& scope, Elements& out)
    {
        constexpr int deepestNesting = 24;
        // A template that keeps using itself would recurse without end. Uses at depths 0 to 24
        // pass, and one at depth 25 is refused.
        if (scope.depth > deepestNesting) return void(mProblems.add(use.place, "<" + use.tag + "> uses itself"));
        std::string known = scope.isDrawing ? boxAttributes : "";
        for (const auto& parameter : definition.attributes)
            known += ' ' + parameter.first;
        if (!use.takesOnly(known, mProblems)) return;

        // Defaults for the box may refer to the parent's size; other defaults refer to the box's own.
        const auto boxNames = wordsOf(boxAttributes);
        // Has to run before placed(), which reads the box from `use`. In a parent 200 wide, a
        // default size of "{w/2}" gives 100, and then a default of "{w/2}" for an ordinary
        // parameter gives 50.
        for (const auto& [name, value] : definition.attributes) {
            if (!use.has(name) && contains(boxNames, name))
                use.attributes[name] = filledIn(value, scope.variables, use.place, mProblems);
        }
        Element box = scope.isDrawing ? placed(use, scope) : Element{};
        Scope inner = scope.isDrawing ? scope.inside({box.number("width"), box.number("height")}) : scope;
        // Defaults are worked out from this copy, so they cannot refer to the template's other
        // parameters and their order does not matter.
        const Attributes outerVariables = inner.variables;
        for (const auto& [name, value] : definition.attributes)
            inner.variables[name] =
                use.has(name) ? use.get(name) : filledIn(value, outerVariables, use.place, mProblems);
        // The unevaluated source is kept because its children are expanded later, in the caller's
        // scope, wherever the template has <children/>.
        inner.use = &source;
        inner.caller = &scope;
        ++inner.depth;
        expandChildren(definition, inner, scope.isDrawing ? box.children : out);
        if (scope.isDrawing) out.push_back(std::move(box));
    }

    void expandCallersChildren(const Scope& scope, Elements& out)
    {
        if (!scope.use) return;
        // The children see the caller's variables and not the template's, except that `w` and `h`
        // are those of the box in which <children/> stands. Using the caller's scope also lets a
        // <children/> among them refer to the next template out.
        expandChildren(*scope.use, scope.isDrawing ? scope.caller->inside(scope.box) : *scope.caller, out);
    }

    Element placed(const Element& element, const Scope& scope)
    {
        Element box = boxFor(element, scope.box, mProblems);
        resolvePaints(box, scope);
        return box;
    }

    void draw(const Element& source, Element element, const Scope& scope, Elements& out)
    {
        const auto import = importAttributes.find(element.tag);
        if (import != importAttributes.end() || element.tag == "box") {
            const bool isImport = element.tag != "box";
            // The result is ignored: an unknown attribute is reported, but the element is still
            // drawn.
            element.takesOnly(boxAttributes + ' ' + (isImport ? import->second : ""), mProblems);
            Element box = placed(element, scope);
            // Goes in before the element's own children, so that they are painted over it.
            if (isImport) box.children.push_back(importFor(std::move(element), box, scope));
            expandChildren(source, scope.inside({box.number("width"), box.number("height")}), box.children);
            out.push_back(std::move(box));
        } else if (contains(svgTags, element.tag)) {
            resolvePaints(element, scope);
            // Plain SVG makes no box, so `w` and `h` remain those of the enclosing one.
            expandChildren(source, scope, element.children);
            out.push_back(std::move(element));
        } else {
            mProblems.add(element.place, "there is no <" + element.tag + "> to draw" +
                                             suggestions(element.tag, namesIn(mDefinitions.templates)));
        }
    }

    Element importFor(Element element, const Element& box, const Scope& scope)
    {
        resolvePaints(element, scope);
        // Moves the tag into `kind`: <glyph> becomes <import kind="glyph">.
        element.attributes["kind"] = std::exchange(element.tag, "import");
        element.attributes["width"] = box.get("width");
        element.attributes["height"] = box.get("height");
        return element;
    }

    void fillCanvas(const Element& source, Element& canvas, const Scope& scope)
    {
        constexpr double longestSide = 4096;
        // There is no parent to take a share of, so a percentage comes to 0 and is refused below.
        // So does a missing size, which defaults to 100%.
        const Extent size = sizeOf(canvas, {}, mProblems);
        if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > longestSide)
            return void(mProblems.add(canvas.place, "<" + canvas.tag + "> needs a size from 1x1 to 4096x4096"));
        // Set before the cells are made, since each cell copies the canvas's attributes.
        canvas.attributes["width"] = numberText(size.width);
        canvas.attributes["height"] = numberText(size.height);
        Scope inner = scope.inside(size);
        if (canvas.tag != "digits" && canvas.tag != "font") return expandChildren(source, inner, canvas.children);

        // The same source children are expanded once per character and differ only through the
        // variable `character`. Without `characters` this makes ten cells, "0" to "9".
        for (const char character : canvas.get("characters", "0123456789")) {
            Element cell{.tag = "cell", .attributes = canvas.attributes, .text = {character}, .place = canvas.place};
            inner.variables["character"] = cell.text;
            expandChildren(source, inner, cell.children);
            canvas.children.push_back(std::move(cell));
        }
    }

    // A reference, so what a run defines remains with its owner. This is how the kit is gathered
    // from several files.
    Expander::Definitions& mDefinitions;
    const std::string& mContentDir;
    Problems& mProblems;
};

constexpr std::string_view sheetSuffix = ".svg";

} // namespace

Expander::Expander(std::string contentDir, Problems& problems) : mContentDir(std::move(contentDir)), mProblems(problems)
{
    const std::string folder = mContentDir + "/art/kit/";
    for (const std::string& file : filesBelow(folder, sheetSuffix)) {
        // The files share mKit, so a later one can use what an earlier one defined. Anything that
        // run() returns is a product, which the kit may not hold.
        for (const Element& stray : Expansion(mKit, mContentDir, mProblems).run(folder + file))
            mProblems.add(stray.place, "the kit holds only templates and palettes");
    }
}

std::vector<std::string> Expander::sheets() const
{
    std::vector<std::string> names;
    for (const std::string& file : filesBelow(mContentDir + "/art", sheetSuffix)) {
        // Names keep their folders: "ui/buttons.svg" becomes "ui/buttons".
        if (!file.starts_with("kit/")) names.push_back(file.substr(0, file.size() - sheetSuffix.size()));
    }
    return names;
}

std::vector<Element> Expander::expand(const std::string& sheet) const
{
    // Works on a copy, so a sheet's templates and colours reach neither the kit nor other sheets.
    Definitions definitions = mKit;
    return Expansion(definitions, mContentDir, mProblems).run(mContentDir + "/art/" + sheet + std::string(sheetSuffix));
}

} // namespace kestrune::bake
