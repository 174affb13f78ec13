/*
 * Makes a particle effect from one picture and the settings of its emitter. particlesOf puts the
 * picture alone in a texture and describes it with sheetJson, to which emitterJson adds a field.
 * The three lists of names serve both the check of allowed attributes and the output, so a name
 * added to one of them is accepted and written.
 */
#include "tools/bake/art/products.h"
#include "tools/bake/core/text.h"

#include <fmt/format.h>

namespace kestrune::bake {
namespace {

const std::string singles = "count duration rate drag fadeIn fadeOut";
const std::string pairs = "life area angle speed gravity size endSize rotation spin";
const std::string switches = "additive warm";

/// The attribute's numbers, filled up to `count` with zeros.
std::vector<double> numbersOf(const Element& element, const std::string& name, size_t count, Problems& problems)
{
    const auto words = wordsOf(element.get(name));
    std::vector<double> numbers;
    for (const std::string& word : words) {
        if (const auto number = numberFrom(word)) numbers.push_back(*number);
    }
    // Words that are no numbers were left out above, which the sizes reveal. The result has count
    // numbers even after a problem, so callers may use front. For a pair, "2" gives [2, 0].
    if (numbers.empty() || numbers.size() != words.size() || numbers.size() > count)
        problems.add(element.place, name + (count == 1 ? " takes one number" : " takes one or two numbers"));
    numbers.resize(count);
    return numbers;
}

std::string emitterJson(const Element& element, Problems& problems)
{
    std::vector<std::string> fields;
    // json is generic because the lambdas return numbers, texts and truth values. An attribute
    // that is not given gets no field.
    const auto add = [&](const std::string& names, auto json) {
        for (const std::string& name : wordsOf(names)) {
            if (element.has(name)) fields.push_back(fmt::format("{}: {}", quotedJson(name), json(name)));
        }
    };
    add(singles, [&](const auto& name) { return numbersOf(element, name, 1, problems).front(); });
    add(pairs,
        [&](const auto& name) { return fmt::format("[{}]", fmt::join(numbersOf(element, name, 2, problems), ", ")); });
    add(switches, [&](const auto& name) { return isSet(element, name, problems); });
    add("colours",
        [&](const auto& name) { return fmt::format("[{}]", fmt::join(coloursJson(element.get(name)), ", ")); });
    add("endColour", [&](const auto& name) { return coloursJson(element.get(name)).front(); });
    // Starts with a comma because sheetJson puts it right behind the frames.
    return fmt::format(R"(, "emitter": {{{}}})", fmt::join(fields, ", "));
}

} // namespace

Product particlesOf(const Element& element, Problems& problems)
{
    element.takesOnly(fmt::format("file to colours endColour {} {} {}", singles, pairs, switches), problems);
    const std::string stem = stemOf(element, ".plist", problems);
    // The count is tested first, since front needs a child.
    if (element.children.size() != 1 || element.children.front().tag != "picture") {
        problems.add(element.place, "<particles> holds one <picture>");
        return {};
    }
    const Texture texture = stripOf({drawingOf(element.children.front())});
    const std::string json = sheetJson(stem, texture, {stem + ".png"}, emitterJson(element, problems));
    return {stem + ".png", texture, {{stem + ".plist", json}}};
}

} // namespace kestrune::bake
