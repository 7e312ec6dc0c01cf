#pragma once

#include <optional>

#include "game/salon/character.h"
#include "game/salon/tool_panel.h"
#include "game/salon/trails.h"
#include "game/shell/scene_frame.h"

namespace game::salon {

/// The hair salon: the picked tool acts on the strands under the finger, once in every frame of a stroke.
class SalonFrame : public SceneFrame {
protected:
    explicit SalonFrame(const Client& client) : client(client) {}

private:
    void init() final;
    void onTouchesBegan(const Touch& touch) final;
    void onTouchesMoved(const Touch& touch) final;
    void onTouchesEnded(const Touch& touch) final;
    void startStroke(const Tool& tool);
    void update();
    void apply(Pass pass);

    const Client& client;
    Character* characterLayer = nullptr;
    std::optional<HairLayer> frontHair;
    std::optional<HairLayer> backHair;
    std::optional<ToolPanel> panel;
    std::optional<Trails> trails;
    /// Its opacity is the lock of the whole scene.
    Sprite* backBtn = nullptr;
    SoundThrottle* soundThrottleNode = nullptr;

    /// From touch-down on the hair to touch-up.
    const Tool* toolInUse = nullptr;
    EffectId loopSoundId = 0;
};

}  // namespace game::salon
