#pragma once

#include <string>
#include <vector>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_settings.h"

namespace engine {

/// An emitter, running from the moment it is made. Its rotation and scale act on all that it throws, but particles
/// stay where they were born when it moves. Once its last particle has died it costs nothing.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);
    explicit ParticleSystem(ParticleSettings settings);

    /// Changes hold for the particles to come; the texture is fixed.
    ParticleSettings& settings() { return settings_; }

    /// Drops the live particles and emits anew.
    void restart();
    /// Ends the emission; live particles finish their lives.
    void stop() { emitting_ = false; }

    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        /// The emitter's position at the birth, in its parent's space.
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float startSpin = 0;
        float endSpin = 0;
        ParticleSettings::Tint startColour{};
        ParticleSettings::Tint endColour{};
    };

    void step();
    void emit();
    Particle newParticle() const;
    void drawContent(DrawList& list, const Transform& toList) const override;

    ParticleSettings settings_;
    TexturePtr texture_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    Ticks emittedFor_ = 0;
    /// The fraction of a particle that is owed from earlier steps.
    float owed_ = 0;
};

}  // namespace engine
