/*
 * Turns an armature element into one JSON description of its movements, plus a sheet with the
 * pictures of their layers. Writing goes from armature to movement to layer to track, and each
 * level returns its piece of JSON as text. On the way down, the writer gathers what the levels
 * above need: the distinct drawings and their names, the largest layer size and the time of the
 * last key. So the movements have to be written before the size is printed and the drawings are
 * packed.
 */
#include "tools/bake/art/products.h"
#include "tools/bake/core/text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace kestrune::bake {
namespace {

const auto easings = wordsOf("linear in out inOut back step");

/// Each track of the baked file, and the attribute that gives it when it has none of its own name.
const std::pair<std::string, std::string> tracks[] = {{"x", ""},           {"y", ""},        {"scaleX", "scale"},
                                                      {"scaleY", "scale"}, {"rotation", ""}, {"opacity", ""}};

// Good for one armature: write() moves the collected drawings out, and names and sizes add up over
// all its movements.
class ArmatureWriter {
public:
    ArmatureWriter(std::string stem, Problems& problems) : mStem(std::move(stem)), mProblems(problems) {}

    Product write(const Element& armature)
    {
        // The first child decides the form. If it is no movement, the armature itself is the
        // single movement "Animation1", and its children are the layers.
        const bool hasMovements = !armature.children.empty() && armature.children.front().tag == "movement";
        std::vector<std::string> movements;
        if (!hasMovements) movements.push_back(movement("Animation1", armature));
        for (const Element& child : hasMovements ? armature.children : std::vector<Element>()) {
            child.takesOnly("name duration loop", mProblems);
            movements.push_back(movement(child.get("name"), child));
        }
        const std::string sheet = mStem + '0';
        const auto json =
            fmt::format(R"({{"name": {}, "sheet": {}, "size": [{}, {}], "movements": {{{}}}}})",
                        quotedJson(armature.get("name", lastNameOf(mStem))), quotedJson(lastNameOf(sheet) + ".plist"),
                        mWidth, mHeight, fmt::join(movements, ", "));
        const Texture texture = packed(std::move(mDrawings));
        return {sheet + ".png",
                texture,
                {{armature.get("file"), json}, {sheet + ".plist", sheetJson(sheet, texture, mNames)}}};
    }

private:
    std::string movement(const std::string& name, const Element& element)
    {
        // Starts afresh for each movement. The layers must be written before the duration is read,
        // because the duration defaults to their latest key: with last keys at 0.4 and 1.2, it is
        // 1.2.
        mLastKey = 0;
        std::vector<std::string> layers;
        for (const Element& child : element.children)
            layers.push_back(layer(child));
        return fmt::format(R"({}: {{"duration": {}, "loop": {}, "layers": [{}]}})", quotedJson(name),
                           element.number("duration", mLastKey), isSet(element, "loop", mProblems),
                           fmt::join(layers, ", "));
    }

    std::string layer(const Element& element)
    {
        if (element.tag != "layer") mProblems.add(element.place, "expected <layer>");
        element.takesOnly("size width height additive x y scale scaleX scaleY rotation opacity", mProblems);
        std::string json = fmt::format(R"({{"frame": {}, "additive": {})", quotedJson(frameFor(drawingOf(element))),
                                       isSet(element, "additive", mProblems));
        // A track's own attribute wins over the shared one, so scale="2" with scaleX="1" gives
        // scaleX 1 and scaleY 2. A track with neither is left out of the JSON.
        for (const auto& [name, shared] : tracks) {
            const std::string keys = element.get(name, element.get(shared));
            if (!keys.empty()) json += fmt::format(R"(, "{}": {})", name, track(keys, element.place));
        }
        return json + '}';
    }

    /// Layers that look alike share a frame.
    std::string frameFor(Drawing drawing)
    {
        mWidth = std::max(mWidth, drawing.width);
        mHeight = std::max(mHeight, drawing.height);
        // The digest leaves out the place in the source, so equal layers from different movements
        // match. An index equal to the size means that none was found; the drawing and its name
        // are then added together, which keeps mNames[i] the name of mDrawings[i].
        const auto index = std::ranges::find(mDrawings, drawing.digest(), &Drawing::digest) - mDrawings.begin();
        if (index == std::ssize(mDrawings)) {
            mDrawings.push_back(std::move(drawing));
            mNames.push_back(fmt::format("{}/{}", mStem, index));
        }
        return mNames[index];
    }

    /// From "0:0.2 out, 0.4:1.5", or from a single value.
    std::string track(const std::string& text, const Place& place)
    {
        // A single value becomes one key at time 0 and doesn't lengthen the movement.
        if (const auto constant = numberFrom(text)) return fmt::format("[[0, {}]]", *constant);
        std::vector<std::string> keys;
        double previous = 0;
        for (const std::string& key : split(text, ',')) {
            auto words = wordsOf(replaced(key, ":", " "));
            // "0:0.2 out, 0.4:1.5" gives the keys 0, 0.2, out and 0.4, 1.5, linear.
            if (words.size() == 2) words.push_back("linear");
            // Checked before words are picked by index, since a malformed key may have fewer than
            // three.
            const bool isWhole = words.size() == 3 && std::ranges::count(easings, words[2]) > 0;
            const auto time = isWhole ? numberFrom(words[0]) : std::nullopt;
            const auto value = isWhole ? numberFrom(words[1]) : std::nullopt;
            // Equal times are allowed, but a negative first time is not, as previous starts at 0.
            // The first bad key ends the track, so each track reports at most one problem.
            if (!time || !value || *time < previous) {
                mProblems.add(place,
                              fmt::format(R"("{}" is not a key: TIME:VALUE, in order of time, then perhaps one of {})",
                                          trimmed(key), fmt::join(easings, " ")));
                break;
            }
            previous = *time;
            keys.push_back(fmt::format(R"([{}, {}, "{}"])", *time, *value, words[2]));
        }
        mLastKey = std::max(mLastKey, previous);
        return fmt::format("[{}]", fmt::join(keys, ", "));
    }

    std::string mStem;
    Problems& mProblems;
    std::vector<Drawing> mDrawings;
    std::vector<std::string> mNames;
    int mWidth = 0;
    int mHeight = 0;
    double mLastKey = 0;
};

} // namespace

Product armatureOf(const Element& element, Problems& problems)
{
    element.takesOnly("file name duration loop to", problems);
    return ArmatureWriter(stemOf(element, ".ExportJson", problems), problems).write(element);
}

} // namespace kestrune::bake
