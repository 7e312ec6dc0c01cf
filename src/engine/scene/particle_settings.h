#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/geometry.h"

namespace engine {

/// What an emitter throws. A particle file is an XML plist whose keys are these names.
/// A variance v means that each particle gets the value plus or minus up to v.
struct ParticleSettings {
    /// r, g, b and a, from 0 to 1, not premultiplied.
    using Tint = std::array<float, 4>;
    static constexpr float kEndless = -1;
    static constexpr float kSameAsStart = -1;

    std::string texture;
    bool additive = false;
    /// The most that are alive at once.
    int totalParticles = 0;
    /// Seconds of emission.
    float duration = 0;
    /// A second; 0 stands for `totalParticles / life`.
    float emissionRate = 0;
    float life = 0;
    float lifeVariance = 0;

    /// Degrees, counter-clockwise from the x axis.
    float angle = 0;
    float angleVariance = 0;
    float speed = 0;
    float speedVariance = 0;
    Vec2 gravity = {};
    Vec2 positionVariance = {};

    float startSize = 0;
    float startSizeVariance = 0;
    float endSize = kSameAsStart;
    float endSizeVariance = 0;
    float startSpin = 0;
    float startSpinVariance = 0;
    float endSpin = 0;
    float endSpinVariance = 0;

    Tint startColour{1, 1, 1, 1};
    Tint startColourVariance{};
    Tint endColour{1, 1, 1, 1};
    Tint endColourVariance{};
};

std::optional<ParticleSettings> parseParticleSettings(std::string_view plist);

/// Reads each particle file once.
class ParticleFiles {
public:
    explicit ParticleFiles(Assets& assets) : assets_(assets) {}

    /// A missing or damaged file gives settings that emit nothing.
    const ParticleSettings& settings(const std::string& file);

private:
    Assets& assets_;
    std::map<std::string, ParticleSettings> known_;
};

}  // namespace engine
