/*
 * Makes the home scene's background: picture paths by skin number, a picture that covers the
 * window, and particles drifting over it.
 */
#include "game/home/backdrop.h"

#include "engine/graphics/particle_system.h"
#include "game/state/device_manager.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

// A particle file that is not there is left out without an error, so a backdrop may have one kind
// of particle, both or none.
void addParticles(Node& backdrop, std::string_view file, std::string_view name)
{
    if (gameData().isHaveFileDataStr(file))
        place(backdrop, make<ParticleSystem>(file), {.at = centre(backdrop), .depth = 1, .name = name});
}

} // namespace

std::string homeSkinPicture(int skin, std::string_view file)
{
    return "homeScene/scene_" + std::to_string(skin) + "/" + std::string(file);
}

Sprite* addBackdrop(Node& parent, std::string_view picture)
{
    constexpr float overhang = 10;
    const Size window = windowSize();
    Sprite* backdrop = place(parent, kvo_CreateSprite(picture), {.at = window.centre(), .depth = -1, .size = window});
    // Adds 10 units to each dimension: a window 750 wide gets a backdrop of 760, which reaches 5
    // past either side because it is centred.
    backdrop->setScale(1 + overhang / window.width, 1 + overhang / window.height);
    return backdrop;
}

void addDrift(Node& backdrop, std::string_view file, std::string_view name)
{
    if (DeviceManager::getInstance()->isLowMemoryDevice()) return;
    addParticles(backdrop, "plist/point.plist", "mBgtx1");
    addParticles(backdrop, file, name);
}

} // namespace kestrune
