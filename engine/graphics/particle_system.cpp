/*
 * Reads a particle file into an emitter that its systems share, then runs each system from what
 * was settled at its particles' births. `update` moves the clock on, drops what has outlived its
 * life and adds the births now due; `draw` works out place, size and paint afresh from each age,
 * so no motion is stored between frames. The constructor makes any burst or warm start before it
 * schedules updates, and without an emitter stops short of both.
 */
#include "engine/graphics/particle_system.h"

#include "engine/graphics/asset_json.h"
#include "engine/graphics/turn.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kestrune {

/// The fields of a particle file; docs/file-formats.md explains them. Most pairs are a value and its spread.
struct Emitter {
    SpriteFrame frame;
    std::size_t count;
    // A `duration` below 0 gives births without end, 0 a single burst, and more than 0 births
    // until that time. The fades are shares of a life, not seconds.
    float duration, rate, drag, fadeIn, fadeOut;
    // `area` and `gravity` are plain x and y; the others here hold a value and its spread.
    Vec2 life, area, angle, speed, gravity, size, rotation, spin;
    std::optional<Vec2> endSize;
    std::vector<Paint> colours;
    std::optional<Paint> endColour;
    Blend blend;
    bool warm;
};

namespace {

constexpr int mostParticles = 5000;
constexpr float shortestLife = 0.01f;

Emitter readEmitter(const Json& json, SpriteFrame frame)
{
    using asset::number, asset::pair;
    Emitter emitter{.frame = std::move(frame),
                    .count = static_cast<std::size_t>(std::clamp(json["count"].asInt(30), 0, mostParticles)),
                    .duration = number(json["duration"], -1),
                    .drag = std::max(0.f, number(json["drag"])),
                    .fadeIn = number(json["fadeIn"]),
                    .fadeOut = number(json["fadeOut"], 0.5f),
                    .life = pair(json["life"], {1, 0}),
                    .area = pair(json["area"]),
                    .angle = pair(json["angle"], {90, 0}),
                    .speed = pair(json["speed"]),
                    .gravity = pair(json["gravity"]),
                    .size = pair(json["size"], {32, 0}),
                    .rotation = pair(json["rotation"]),
                    .spin = pair(json["spin"]),
                    .blend = json["additive"].asBool() ? Blend::Additive : Blend::Normal,
                    .warm = json["warm"].asBool()};
    // Raised before the rate is worked out, which divides by it: 30 particles that live 2 s give
    // 15 births a second, enough to keep about 30 alive.
    emitter.life.x = std::max(emitter.life.x, shortestLife);
    emitter.rate = number(json["rate"], static_cast<float>(emitter.count) / emitter.life.x);
    if (json.has("endSize")) emitter.endSize = pair(json["endSize"]);
    if (json.has("endColour")) emitter.endColour = asset::paint(json["endColour"]);
    for (const Json& colour : json["colours"].items())
        emitter.colours.push_back(asset::paint(colour));
    // `emit` takes a remainder by the number of colours, so there must be one at least.
    if (emitter.colours.empty()) emitter.colours.emplace_back();
    return emitter;
}

/// Each file is read once: tiles make systems in the middle of a song.
std::shared_ptr<const Emitter> loadEmitter(std::string_view file)
{
    static std::map<std::string, std::shared_ptr<const Emitter>, std::less<>> byFile;
    if (const auto found = byFile.find(file); found != byFile.end()) return found->second;
    const Json json = asset::read(file, "particle file", "emitter");
    // A failure is not kept, so the next system with this file tries to read it again.
    if (!json) return nullptr;
    SpriteFrame frame = frames::load(asset::beside(file, json["texture"].asString()));
    return byFile[std::string(file)] = std::make_shared<Emitter>(readEmitter(json["emitter"], std::move(frame)));
}

/// How far a particle has come after `age` seconds.
Vec2 flight(const Emitter& emitter, Vec2 velocity, float age)
{
    constexpr float slightestDrag = 1e-3f;
    if (emitter.drag < slightestDrag) return velocity * age + emitter.gravity * (age * age / 2);
    const Vec2 terminal = emitter.gravity / emitter.drag;
    // Speed closes on `terminal`, where drag balances gravity. From rest, with drag 2 and gravity
    // -100, one second brings -50 + 50 * 0.432, about -28.4, against -50 without drag.
    return terminal * age + (velocity - terminal) * (-std::expm1(-emitter.drag * age) / emitter.drag);
}

Paint paintAt(const Emitter& emitter, Paint start, float lived, int systemOpacity)
{
    const Paint end = emitter.endColour.value_or(start);
    const auto mix = [&](float from, float to) { return static_cast<std::uint8_t>(std::lerp(from, to, lived)); };
    // A fade of 0 fails its comparison, so nothing is divided by 0. With `fadeOut` at 0.5, a
    // particle at 0.75 of its life keeps 0.25 / 0.5, half its opacity.
    const float rise = lived < emitter.fadeIn ? lived / emitter.fadeIn : 1;
    const float fall = 1 - lived < emitter.fadeOut ? (1 - lived) / emitter.fadeOut : 1;
    const int opacity = mix(static_cast<float>(start.opacity), static_cast<float>(end.opacity)) * systemOpacity / 255;
    return {{mix(start.colour.r, end.colour.r), mix(start.colour.g, end.colour.g), mix(start.colour.b, end.colour.b)},
            static_cast<int>(static_cast<float>(opacity) * rise * fall),
            emitter.blend};
}

unsigned nextSeed()
{
    static std::mt19937 seeds;
    return static_cast<unsigned>(seeds());
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view file) : mEmitter(loadEmitter(file)), mRandom(nextSeed())
{
    if (!mEmitter) return;
    mFrame = mEmitter->frame;
    if (mEmitter->duration == 0)
        while (mParticles.size() < mEmitter->count)
            emit(0);
    ParticleSystem::update(mEmitter->warm ? mEmitter->life.x : 0);
    scheduleUpdate();
}

void ParticleSystem::update(float seconds)
{
    const Emitter& emitter = *mEmitter;
    mTime += seconds;
    // Done before the births, so that the places of the dead are free again in the same update.
    std::erase_if(mParticles, [&](const Particle& particle) { return mTime - particle.born >= particle.life; });
    if (emitter.rate <= 0) return;

    // Births keep their own times within the frame, so a slow frame makes no clump.
    const double until = emitter.duration < 0 ? mTime : std::min<double>(mTime, emitter.duration);
    // Births due more than one life ago are skipped: with a life of 1 s, a next birth of 4 at time
    // 10 becomes 9.
    mNextBirth = std::max(mNextBirth, mTime - emitter.life.x);
    for (; mNextBirth < until && mParticles.size() < emitter.count; mNextBirth += 1.0 / emitter.rate)
        emit(mNextBirth);
    // Births missed while the system was full are given up, not made in a rush later. A next birth
    // already past `until` stands, so the rate holds across frames.
    mNextBirth = std::max(mNextBirth, until);
}

float ParticleSystem::vary(Vec2 valueAndSpread)
{
    return valueAndSpread.x + valueAndSpread.y * std::uniform_real_distribution<float>(-1, 1)(mRandom);
}

void ParticleSystem::emit(double born)
{
    const Emitter& emitter = *mEmitter;
    const float size = vary(emitter.size);
    const Affine heading = turnedBy(-vary(emitter.angle));
    // The braces settle the fields in order, so moving a draw changes what a seed gives. The life
    // is floored again because its spread can take it to 0 or below, and `draw` divides by it.
    mParticles.push_back({.born = born,
                          .life = std::max(vary(emitter.life), shortestLife),
                          .start = {vary({0, emitter.area.x}), vary({0, emitter.area.y})},
                          .velocity = heading.apply(Vec2{vary(emitter.speed), 0}),
                          .size = size,
                          .endSize = emitter.endSize ? vary(*emitter.endSize) : size,
                          .rotation = vary(emitter.rotation),
                          .spin = vary(emitter.spin),
                          .colour = mRandom() % emitter.colours.size()});
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld)
{
    if (!mFrame) return;
    const float tallness = mFrame.size().height / mFrame.size().width;
    const int opacity = getDisplayedOpacity();
    for (const Particle& particle : mParticles) {
        const auto age = static_cast<float>(mTime - particle.born);
        // A birth made late by `update` can already be older than its own life, and stays until
        // the next update.
        const float lived = std::min(age / particle.life, 1.f);
        // Spreads can take a size below 0, which would turn the picture over.
        const float width = std::max(0.f, std::lerp(particle.size, particle.endSize, lived));
        const Vec2 at = particle.start + flight(*mEmitter, particle.velocity, age);
        const Affine place = Affine{.tx = at.x, .ty = at.y} * turnedBy(particle.rotation + particle.spin * age);
        const Size size{width, width * tallness};
        renderer.drawPicture(mFrame, toWorld * place, {-size.centre(), size},
                             paintAt(*mEmitter, mEmitter->colours[particle.colour], lived, opacity));
    }
}

} // namespace kestrune
