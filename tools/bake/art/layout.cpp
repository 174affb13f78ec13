/*
 * Works out where an element lies within its parent. boxFor reads the element's size, inset and
 * position as lengths and returns a box with plain numbers, ready for its caller to fill with
 * children. An unreadable length adds a problem and counts as 0, so a box always results.
 */
#include "tools/bake/art/layout.h"

#include "tools/bake/core/text.h"

namespace kestrune::bake {
namespace {

double lengthOf(const std::string& text, double whole, const Place& place, Problems& problems)
{
    const bool isShare = text.ends_with('%');
    // `isShare` counts as 1 here and so cuts off the percent sign. With a whole of 200, "25%"
    // gives 50 and "25" gives 25.
    const auto number = numberFrom(text.substr(0, text.size() - isShare));
    if (!number) problems.add(place, '"' + text + "\" is not a length");
    return number.value_or(0) * (isShare ? whole / 100 : 1);
}

Extent pairOf(const std::string& text, Extent parent, const Place& place, Problems& problems)
{
    const auto sides = split(text, 'x');
    if (sides.size() > 2) problems.add(place, '"' + text + "\" is not a size");
    // A single length is both front and back, but each side takes its share of its own parent
    // side: in a parent of 200x100, "50%" gives 100x50.
    return {lengthOf(sides.front(), parent.width, place, problems),
            lengthOf(sides.back(), parent.height, place, problems)};
}

} // namespace

Extent sizeOf(const Element& element, Extent parent, Problems& problems)
{
    return pairOf(element.get("size", "100%"), parent, element.place, problems);
}

Element boxFor(const Element& element, Extent parent, Problems& problems)
{
    const auto length = [&](const char* name, const char* fallback, double whole) {
        return lengthOf(element.get(name, fallback), whole, element.place, problems);
    };
    const Extent outer = sizeOf(element, parent, problems);
    const Extent inset = pairOf(element.get("inset", "0"), outer, element.place, problems);
    // The inset is taken from both sides, and its percentages refer to the outer size. In a parent
    // of 200x100, size "50%" with inset "10" leaves 80x30; centred, its left is 60 and its top 35.
    const Extent size{outer.width - 2 * inset.width, outer.height - 2 * inset.height};
    const double x = length("x", "50%", parent.width) + length("dx", "0", parent.width);
    const double y = length("y", "50%", parent.height) + length("dy", "0", parent.height);

    Element box{.tag = "box", .place = element.place};
    box.attributes = {{"left", numberText(x - size.width / 2)},
                      {"top", numberText(y - size.height / 2)},
                      {"width", numberText(std::max(size.width, 0.0))},
                      {"height", numberText(std::max(size.height, 0.0))}};
    for (const char* name : {"rotate", "opacity", "clip", "shadow", "blur", "grey"}) {
        // Percentages are shares of 1, so an opacity of "50%" becomes 0.5. Only the effects that
        // the element names are copied.
        if (element.has(name)) box.attributes[name] = numberText(length(name, "0", 1));
    }
    // These are not lengths, so their text is passed on unchanged.
    for (const char* name : {"flip", "halo", "tint"}) {
        if (element.has(name)) box.attributes[name] = element.get(name);
    }
    return box;
}

} // namespace kestrune::bake
