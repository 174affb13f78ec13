#pragma once

#include "engine/core/node.h"
#include "engine/graphics/sprite_frame.h"

#include <random>

namespace kestrune {

struct Emitter;

/// Emits the particles that a file describes, around its own position, from the moment it enters the scene.
/// It stays when they have all gone. A missing or damaged file gives a system that shows nothing.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

    /// Draws the particles with another picture than the file's.
    void setPicture(std::string_view picture) { mFrame = frames::load(picture); }
    std::size_t getParticleCount() const { return mParticles.size(); }

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// What is settled at its birth; the rest follows from its age.
    struct Particle {
        double born;
        float life;
        Vec2 start, velocity;
        float size, endSize;
        float rotation, spin;
        std::size_t colour;
    };

    void emit(double born);
    float vary(Vec2 valueAndSpread);

    std::shared_ptr<const Emitter> mEmitter;
    SpriteFrame mFrame;
    std::vector<Particle> mParticles;
    double mTime = 0;
    double mNextBirth = 0;
    std::minstd_rand mRandom; ///< its own, so that effects never change what the game's draws give
};

} // namespace kestrune
