/*
 * Animates a handful of icons that scatter from a point, drift and fly to a target. iconAtcion
 * starts two actions on each icon: flight moves it and removes it at the end, and flicker changes
 * its opacity alongside. Both count from the same wait, so their durations have to be changed
 * together. burstOnScene wraps this in a scene node that removes itself.
 */
#include "game/result/icon_burst.h"

#include "engine/core/random.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

constexpr Vec2 scatterOffsets[] = {{-140, 100}, {-144, -32}, {-110, -120}, {30, -150}, {144, -86},
                                   {150, 32},   {116, 138},  {30, 156},    {-40, 136}};
constexpr float scatterShare = 0.85f;
constexpr float driftShare = 0.2f;
constexpr int fewestIcons = 6;
// Must not exceed the nine scatterOffsets, since each icon indexes its own.
constexpr int mostIcons = 8;
constexpr float staggerSeconds = 0.07f;
constexpr float legSeconds = 0.3f; ///< each of the scatter, the drift and the flight home
constexpr float restSeconds = 0.03f;
constexpr float vanishSeconds = 0.01f;

// The offset {-140, 100} scatters an icon by {-119, 85} and drifts it by {-28, 20} more. Landing
// comes 0.3 + 0.3 + 0.03 + 0.3 = 0.93 seconds after the wait.
Action flight(const IconBurst& burst, Vec2 offset, float wait, std::function<void()> onLanded)
{
    return act::sequence(
        {act::delay(wait),
         act::together({act::fadeIn(legSeconds), act::moveTo(legSeconds, burst.from + offset * scatterShare)}),
         act::moveBy(legSeconds, offset * driftShare), act::delay(restSeconds),
         act::moveTo(legSeconds, burst.to, burst.homeEasing), act::call(std::move(onLanded)),
         act::fadeOut(vanishSeconds), act::removeSelf()});
}

/// Goes dark as the flight home begins, and is back just before it ends.
Action flicker(float wait)
{
    const float outSeconds = static_cast<float>(randomInt(4, 7)) / 100;
    const float inSeconds = static_cast<float>(randomInt(4, 7)) / 100;
    // Starts 0.62 seconds after the wait and ends inSeconds before the landing at 0.93. The middle
    // delay stays positive: at its shortest it is 0.31 - 0.07 - 0.14 = 0.1.
    return act::sequence({act::delay(wait + 2 * legSeconds + restSeconds - vanishSeconds), act::fadeOut(outSeconds),
                          act::delay(legSeconds + vanishSeconds - outSeconds - 2 * inSeconds), act::fadeIn(inSeconds)});
}

} // namespace

void burstOnScene(Vec2 to, std::function<Node*()> makeIcon)
{
    constexpr float rise = 250;
    constexpr float spread = 0.5f;
    // Outlasts the slowest icon, which waits 7 * 0.07 = 0.49 seconds and lands at 1.42.
    constexpr float lifeSeconds = 2;
    Node& burst = *addToScene(make<Node>(), 101);
    iconAtcion(burst, {.from = windowCentre() + Vec2{0, rise},
                       .to = to,
                       .makeIcon = std::move(makeIcon),
                       .spread = spread,
                       .homeEasing = ease::cubicIn});
    burst.runAction(act::sequence({act::delay(lifeSeconds), act::removeSelf()}));
}

void iconAtcion(Node& parent, const IconBurst& burst)
{
    std::vector<Vec2> offsets(std::begin(scatterOffsets), std::end(scatterOffsets));
    // Shuffling the whole list gives the icons different directions without repeats.
    shuffle(offsets);
    const int count = randomInt(fewestIcons, mostIcons);
    for (int index = 0; index < count; ++index) {
        const float wait = burst.delay + static_cast<float>(index) * staggerSeconds;
        // makeIcon runs once per icon and has to return a new node, as each one removes itself.
        Node* icon = place(parent, burst.makeIcon(), {.at = burst.from, .opacity = 0});
        icon->runAction(
            flight(burst, offsets[index] * burst.spread, wait, index == count - 1 ? burst.onLastLanded : nullptr));
        icon->runAction(flicker(wait));
    }
}

} // namespace kestrune
