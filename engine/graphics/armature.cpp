/*
 * Reads keyframed movements from JSON into data that armatures share, and draws one movement at a
 * moment in time. Adding a file loads its sheet, builds a track for each animated value of a layer
 * and stores the result by name. An Armature looks that name up in its constructor, so the file
 * must have been added by then. Playing picks a movement and starts the updates, which move mTime
 * on; drawing evaluates the tracks at mTime.
 */
#include "engine/graphics/armature.h"

#include "engine/core/log.h"
#include "engine/graphics/asset_json.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/graphics/turn.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kestrune {
namespace {

Easing easingNamed(std::string_view name)
{
    if (name == "in") return [](float t) { return t * t; };
    if (name == "out") return ease::quadraticOut;
    if (name == "inOut") return [](float t) { return t * t * (3 - 2 * t); };
    // Stays at the earlier key's value until the next key's time is reached.
    if (name == "step") return [](float) { return 0.f; };
    if (name == "back")
        return [](float t) {
            constexpr float overshoot = 1.7f;
            // Runs past the target and comes back: 0 at t = 0, about 1.09 at t = 0.5 and 1 at t =
            // 1.
            return 1 + (t - 1) * (t - 1) * ((overshoot + 1) * (t - 1) + overshoot);
        };
    // Any other name, or none, is linear.
    return [](float t) { return t; };
}

} // namespace

/// One value of a layer over time.
class KeyTrack {
public:
    KeyTrack(const Json& keys, float atRest)
    {
        for (const Json& key : keys.items())
            mKeys.push_back({asset::number(key[0]), asset::number(key[1], atRest), easingNamed(key[2].asString())});
        // The search in at() needs the keys in order of time. Being stable, the sort keeps keys of
        // equal time in file order, so two of them make a jump to the later one's value.
        std::ranges::stable_sort(mKeys, {}, &Keyframe::time);
        // At least one key must exist for at() to read. This one needs no easing, since a lone key
        // is never blended.
        if (mKeys.empty()) mKeys.push_back({0, atRest, nullptr});
    }

    float at(float time) const
    {
        // The first key later than the given time. Before the first key its value holds, and after
        // the last key that one's does.
        const auto next = std::ranges::upper_bound(mKeys, time, {}, &Keyframe::time);
        if (next == mKeys.begin()) return next->value;
        const Keyframe& last = next[-1];
        if (next == mKeys.end()) return last.value;
        // The divisor is above zero, because last.time <= time < next->time. Linear keys of 10 at
        // 0 s and 20 at 2 s give 12.5 at 0.5 s.
        return std::lerp(last.value, next->value, last.easing((time - last.time) / (next->time - last.time)));
    }

private:
    struct Keyframe {
        float time;
        float value;
        Easing easing; ///< of the way to the next one
    };

    std::vector<Keyframe> mKeys;
};

struct MovementLayer {
    SpriteFrame frame;
    Blend blend;
    KeyTrack x, y, scaleX, scaleY, rotation, opacity;
};

struct Movement {
    std::string name;
    float duration;
    bool loops;
    std::vector<MovementLayer> layers;
};

struct ArmatureData {
    std::vector<Movement> movements;
};

namespace {

std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> known;
struct AddedFile {
    std::string armature;
    std::string sheet;
};
// Remembers what each file brought in, so that removeFile can undo it without reading the file
// again.
std::map<std::string, AddedFile, std::less<>> filesAdded;

Movement readMovement(std::string name, const Json& json)
{
    // A negative duration becomes 0, which update treats as a movement that stands still.
    Movement movement{std::move(name), std::max(0.f, asset::number(json["duration"])), json["loop"].asBool()};
    for (const Json& layer : json["layers"].items())
        movement.layers.push_back({.frame = frames::load(layer["frame"].asString()),
                                   .blend = layer["additive"].asBool() ? Blend::Additive : Blend::Normal,
                                   .x = {layer["x"], 0},
                                   .y = {layer["y"], 0},
                                   .scaleX = {layer["scaleX"], 1},
                                   .scaleY = {layer["scaleY"], 1},
                                   .rotation = {layer["rotation"], 0},
                                   .opacity = {layer["opacity"], 1}});
    return movement;
}

} // namespace

bool armatures::addFile(std::string_view file)
{
    if (filesAdded.contains(file)) return true;
    const Json json = asset::read(file, "armature", "movements");
    if (!json) return false;
    std::string sheet = asset::beside(file, json["sheet"].asString());
    // The sheet goes in before the movements are read, as their layers load frames by name. A
    // failure up to here leaves the file unrecorded, so a later call tries again.
    if (!frames::addSheet(sheet)) return false;
    const auto data = std::make_shared<ArmatureData>();
    for (const auto& [name, movement] : json["movements"].members())
        data->movements.push_back(readMovement(name, movement));
    std::string armature = json["name"].asString();
    known[armature] = data;
    filesAdded.emplace(file, AddedFile{std::move(armature), std::move(sheet)});
    return true;
}

void armatures::removeFile(std::string_view file)
{
    const auto added = filesAdded.find(file);
    if (added == filesAdded.end()) return;
    known.erase(added->second.armature);
    frames::removeSheet(added->second.sheet);
    // Comes last, because the two calls above still use the strings of this entry.
    filesAdded.erase(added);
}

Armature::Armature(std::string_view name)
{
    become(name);
}

Armature::Armature(std::string_view file, std::string_view name)
{
    armatures::addFile(file);
    become(name);
}

void Armature::become(std::string_view name)
{
    setCascadesOpacity(true);
    const auto found = known.find(name);
    if (found == known.end()) return logWarning("There is no armature {}", name);
    mData = found->second;
    // Points into the data that mData keeps alive. The first movement shows its opening moment
    // until play is called.
    if (!mData->movements.empty()) mMovement = &mData->movements.front();
}

const Movement* Armature::find(std::string_view movement) const
{
    if (!mData) return nullptr;
    const auto found = std::ranges::find(mData->movements, movement, &Movement::name);
    return found == mData->movements.end() ? nullptr : &*found;
}

bool Armature::play(std::string_view movement)
{
    const Movement* found = find(movement);
    if (!found) return false;
    mMovement = found;
    mTime = 0;
    // Does nothing if updates already run, so play can be called again to restart or switch.
    scheduleUpdate();
    return true;
}

void Armature::update(float seconds)
{
    const float duration = mMovement->duration;
    // With a duration of 2, going on by 0.5 from 1.75 gives 0.25 in a loop and 2 otherwise.
    mTime =
        mMovement->loops && duration > 0 ? std::fmod(mTime + seconds, duration) : std::min(mTime + seconds, duration);
}

void Armature::draw(Renderer& renderer, const Affine& toWorld)
{
    if (!mMovement) return;
    const auto ownOpacity = static_cast<float>(getDisplayedOpacity());
    for (const MovementLayer& layer : mMovement->layers) {
        // Applied from right to left: scale, then turn, then move, so that the layer turns and
        // scales about its own centre.
        const Affine place = Affine{.tx = layer.x.at(mTime), .ty = layer.y.at(mTime)} *
                             turnedBy(layer.rotation.at(mTime)) *
                             Affine{.a = layer.scaleX.at(mTime), .d = layer.scaleY.at(mTime)};
        // The clamp matters because an easing can run past its keys' values. An own opacity of 200
        // at a track value of 0.5 gives 100.
        const auto opacity = static_cast<int>(ownOpacity * std::clamp(layer.opacity.at(mTime), 0.f, 1.f));
        const Size size = layer.frame.size();
        renderer.drawPicture(layer.frame, toWorld * place, {-size.centre(), size}, {getColour(), opacity, layer.blend});
    }
}

} // namespace kestrune
