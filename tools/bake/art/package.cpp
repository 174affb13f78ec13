/*
 * Writes a UI package as one JSON text, without a picture. packageOf takes each child as a
 * component, and componentJson passes each child of that through checkReferences and then
 * childJson. Problems are collected while the work goes on, so one run can report several. The
 * inner functions return pieces of JSON that make sense only within the braces their caller adds.
 */
#include "tools/bake/art/layout.h"
#include "tools/bake/art/products.h"
#include "tools/bake/core/text.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrune::bake {
namespace {

using Pages = std::map<std::string, std::vector<std::string>>;

/// The attributes of each kind of child, beside `name` and `when`.
const Attributes childAttributes = {{"fill", "colour"},
                                    {"image", "x y picture"},
                                    {"text", "x y size text fontSize colour align"},
                                    {"component", "x y component"}};

/// From "c1: ask done; state: on off".
Pages pagesOf(const std::string& text)
{
    Pages pages;
    // The colon just becomes a space, so the first word is the controller and the others are its
    // pages. An entry without words is skipped, and a controller that is named twice keeps the
    // later pages.
    for (const std::string& entry : split(text, ';')) {
        const auto words = wordsOf(replaced(entry, ":", " "));
        if (!words.empty()) pages[words.front()].assign(words.begin() + 1, words.end());
    }
    return pages;
}

std::string pagesJson(const Pages& pages)
{
    std::vector<std::string> entries;
    // The pair is a copy, since transform quotes the names in place.
    for (auto [controller, names] : pages) {
        std::ranges::transform(names, names.begin(), quotedJson);
        entries.push_back(fmt::format("{}: [{}]", quotedJson(controller), fmt::join(names, ", ")));
    }
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

void checkReferences(const Element& child, const Element& component, const Element& package, Problems& problems)
{
    // Not const, because operator[] adds an empty list for a controller that the component lacks;
    // each page asked of it is then reported.
    Pages controllers = pagesOf(component.get("controllers"));
    for (const auto& [controller, pages] : pagesOf(child.get("when"))) {
        for (const std::string& page : pages) {
            if (std::ranges::count(controllers[controller], page) == 0)
                problems.add(child.place, "this component has no controller " + controller + " with a page " + page);
        }
    }
    // The search covers the whole package, so a child may name a component that stands further
    // down.
    const auto isMeant = [&](const Element& other) { return other.get("name") == child.get("component"); };
    if (child.tag == "component" && std::ranges::none_of(package.children, isMeant))
        problems.add(child.place, "the package has no component \"" + child.get("component") + '"');
}

std::string childJson(const Element& child, Extent parent, Problems& problems)
{
    const auto known = childAttributes.find(child.tag);
    if (known == childAttributes.end()) {
        problems.add(child.place, "expected <fill>, <image>, <text> or <component>");
        return {};
    }
    child.takesOnly("name when " + known->second, problems);
    const Element box = boxFor(child, parent, problems);
    const Extent size{box.number("width"), box.number("height")};
    // The position is the middle of the box, with y counted up from the parent's bottom edge. In a
    // parent 1280 high, a box at left 20 and top 40 that is 100 wide and 60 high gets [70, 1210].
    std::string json =
        fmt::format(R"({{"type": "{}", "at": [{}, {}])", child.tag, numberText(box.number("left") + size.width / 2),
                    numberText(parent.height - box.number("top") - size.height / 2));
    for (const char* name : {"name", "picture", "component", "text", "align"}) {
        if (child.has(name)) json += fmt::format(R"(, "{}": {})", name, quotedJson(child.get(name)));
    }
    if (child.has("size")) json += fmt::format(R"(, "size": [{}, {}])", size.width, size.height);
    if (child.has("fontSize")) json += fmt::format(R"(, "fontSize": {})", child.number("fontSize"));
    // A paint without colours still has a front here, as coloursJson then returns one transparent
    // entry. Of a gradient only the first colour is written.
    if (child.has("colour")) json += R"(, "colour": )" + coloursJson(child.get("colour")).front();
    if (child.has("when")) json += R"(, "when": )" + pagesJson(pagesOf(child.get("when")));
    return json + '}';
}

std::string componentJson(const Element& component, const Element& package, Problems& problems)
{
    if (component.tag != "component") problems.add(component.place, "expected <component>");
    component.takesOnly("name size button controllers", problems);
    const Extent size = sizeOf(component, {720, 1280}, problems);
    std::vector<std::string> children;
    for (const Element& child : component.children) {
        checkReferences(child, component, package, problems);
        children.push_back(childJson(child, size, problems));
    }
    return fmt::format(R"({}: {{"size": [{}, {}], "button": {}, "controllers": {}, "children": [{}]}})",
                       quotedJson(component.get("name")), size.width, size.height, isSet(component, "button", problems),
                       pagesJson(pagesOf(component.get("controllers"))), fmt::join(children, ", "));
}

} // namespace

Product packageOf(const Element& element, Problems& problems)
{
    element.takesOnly("file to", problems);
    std::vector<std::string> components;
    for (const Element& component : element.children)
        components.push_back(componentJson(component, element, problems));
    const std::string json = fmt::format(R"({{"components": {{{}}}}})", fmt::join(components, ", "));
    // The ending is taken off and put back, so a file with another ending is reported and still
    // gets a path that ends in .json.
    return {.descriptions = {{stemOf(element, ".json", problems) + ".json", json}}};
}

} // namespace kestrune::bake
