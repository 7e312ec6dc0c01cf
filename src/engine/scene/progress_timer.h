#pragma once

#include <optional>

#include "engine/scene/sprite.h"

namespace engine {

/// A picture that shows only a share of itself, from 0 to 100 percent.
class ProgressTimer : public Sprite {
public:
    struct Bar {
        /// Where it grows from, in fractions of the picture.
        Vec2 midpoint;
        /// 1 on the axis along which it grows, 0 on the one that is always whole.
        Vec2 changeRate;
    };
    static constexpr Bar kLeftToRight{.midpoint = {0, 0}, .changeRate = {1, 0}};
    static constexpr Bar kTopToBottom{.midpoint = {0, 1}, .changeRate = {0, 1}};
    /// Sweeps clockwise about the centre, from twelve o'clock.
    struct Radial {};

    ProgressTimer(const std::string& image, Bar bar) : Sprite(image), bar_(bar) {}
    ProgressTimer(const std::string& image, Radial) : Sprite(image) {}

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

private:
    void drawContent(DrawList& list, const Transform& toList) const override;
    Rect barPart() const;
    void drawSweep(DrawList& list, const Transform& toList) const;

    std::optional<Bar> bar_;
    float percent_ = 0;
};

}  // namespace engine
