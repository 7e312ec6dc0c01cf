/*
 * Emits, moves and draws particles. restart() schedules step(), which moves the live particles,
 * drops the dead ones and then has emit() add new ones; once emission has ended it runs on until
 * the last particle is gone and unschedules itself. newParticle() fixes the random values at
 * birth, so drawContent() only blends between a particle's start and end by its age.
 */
#include "engine/scene/particle_system.h"

#include "engine/engine.h"

namespace engine {
namespace {

using Tint = ParticleSettings::Tint;

constexpr std::string_view kStep = "particles";

float varied(float value, float variance) {
    return value + variance * dice().jitter();
}

Tint varied(Tint tint, const Tint& variance) {
    for (std::size_t i = 0; i < tint.size(); ++i) tint[i] = std::clamp(varied(tint[i], variance[i]), 0.0f, 1.0f);
    return tint;
}

float mix(float from, float to, float t) {
    return from + (to - from) * t;
}

Rgba colourBetween(const Tint& from, const Tint& to, float t) {
    const auto channel = [&](std::size_t i) { return static_cast<std::uint8_t>(255 * mix(from[i], to[i], t)); };
    return premultiplied({channel(0), channel(1), channel(2)}, channel(3));
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file)
    : ParticleSystem(Engine::current().particleFiles().settings(file)) {}

// The texture's name is read from settings_, since the parameter has been moved from by then;
// settings_ must therefore be declared before texture_.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings_(std::move(settings)), texture_(textures().picture(settings_.texture)) {
    restart();
}

void ParticleSystem::restart() {
    particles_.clear();
    emittedFor_ = 0;
    owed_ = 0;
    emitting_ = texture_ && settings_.life > 0;
    // step() unschedules itself when it runs dry, so a restart may find it gone or still running.
    if (!isScheduled(kStep)) scheduleEveryFrame(kStep, [this] { step(); });
}

void ParticleSystem::step() {
    for (Particle& particle : particles_) {
        particle.age += kStepSeconds;
        particle.velocity += settings_.gravity * kStepSeconds;
        particle.offset += particle.velocity * kStepSeconds;
    }
    // Leaves only ages below life, so the t in drawContent() stays under 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting_) {
        emit();
    } else if (particles_.empty()) {
        particles_.shrink_to_fit();
        unschedule(kStep);
    }
}

void ParticleSystem::emit() {
    const auto total = static_cast<float>(settings_.totalParticles);
    // Whole particles are paid out and the fraction is carried over. With 100 particles, a life of
    // 2 and a step of 1/60 s, each step owes 0.83: the first emits none, the second reaches 1.67,
    // emits one and keeps 0.67.
    owed_ += (settings_.emissionRate > 0 ? settings_.emissionRate : total / settings_.life) * kStepSeconds;
    for (; owed_ >= 1 && particleCount() < settings_.totalParticles; --owed_) particles_.push_back(newParticle());
    // While the system is full the debt would grow without end and burst out as soon as particles
    // die; at most one is carried over.
    owed_ = std::min(owed_, 1.0f);

    emittedFor_ += kTicksPerStep;
    // Tested after emitting, so a duration of 0 still gets one step of emission. A negative one,
    // such as kEndless, runs until stop().
    if (settings_.duration >= 0 && emittedFor_ >= ticksOf(settings_.duration)) stop();
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    const ParticleSettings& s = settings_;
    const float angle = radians(varied(s.angle, s.angleVariance));
    const float startSize = std::max(0.0f, varied(s.startSize, s.startSizeVariance));
    // A life of at least one step keeps drawContent() from dividing by 0. With kSameAsStart the
    // end takes the start size as already varied, so the particle keeps its size.
    return {
        .birthplace = position(),
        .offset = {varied(0, s.positionVariance.x), varied(0, s.positionVariance.y)},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * varied(s.speed, s.speedVariance),
        .life = std::max(kStepSeconds, varied(s.life, s.lifeVariance)),
        .startSize = startSize,
        .endSize = s.endSize == ParticleSettings::kSameAsStart ? startSize
                                                               : std::max(0.0f, varied(s.endSize, s.endSizeVariance)),
        .startSpin = varied(s.startSpin, s.startSpinVariance),
        .endSpin = varied(s.endSpin, s.endSpinVariance),
        .startColour = varied(s.startColour, s.startColourVariance),
        .endColour = varied(s.endColour, s.endColourVariance),
    };
}

void ParticleSystem::drawContent(DrawList& list, const Transform& toList) const {
    if (particles_.empty()) return;
    // Birthplaces are in the parent's space. Taking them back through the emitter's present
    // transform cancels its movement, while the offset, added afterwards, still gets its rotation
    // and scale.
    const Transform fromParent = transform().inverse();
    const Size picture = texture_->size();
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // The size is that of the picture's longer side: a 64 by 32 picture at size 16 is scaled
        // by 0.25 to 16 by 8.
        const float scale = mix(particle.startSize, particle.endSize, t) / std::max(picture.width, picture.height);
        const float spin = radians(mix(particle.startSpin, particle.endSpin, t));
        // The minus sign makes a positive spin turn clockwise, unlike the angle of flight.
        const Vec2 across = Vec2{std::cos(spin), -std::sin(spin)} * scale;

        Transform place{across, {-across.y, across.x}, {}};
        // Needs the axes of `place` set already: the scaled and turned centre is subtracted so
        // that the picture's middle lands on the particle.
        place.origin = fromParent.apply(particle.birthplace) + particle.offset - place.applyToOffset(picture.centre());
        texture_->draw(list, toList * place, colourBetween(particle.startColour, particle.endColour, t),
                       settings_.additive ? Blend::additive : Blend::normal);
    }
}

}  // namespace engine
