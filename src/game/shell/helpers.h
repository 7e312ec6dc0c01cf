#pragma once

#include <string>

#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/text.h"
#include "game/shell/layout.h"

/// What every scene uses to place pictures, play sounds and throw stars.
namespace game {

/// The z of the top row's controls, and of star effects and popups.
constexpr int kControlsZ = 100;
constexpr int kEffectsZ = 1000;

// Nodes.

Sprite* createSprite(Node& parent, const std::string& imageName, Vec2 position, int z = 0, float scaleX = 1,
                     float scaleY = 1);
/// A background, with a mirrored copy beyond each end of the long axis to fill what the phone squeeze uncovers.
Sprite* createSpriteBG(Node& parent, const std::string& imageName, Vec2 position, int z = 0, float scaleX = 1,
                       float scaleY = 1);
/// Changes the picture of a background and of its mirrored copies.
void setImageBG(Sprite& background, const std::string& imageName);
/// Hangs an upside-down copy below a shelf, to fill the bottom of a tall screen.
void addPanelMirror(Sprite& panel);

Label* createLabel(Node& parent, const LabelStyle& style, const std::string& text, Vec2 position, int z = 0);
/// White figures on a dark plaque.
constexpr LabelStyle kPlaqueStyle{.font = "arial.ttf", .size = 35, .bold = true, .shadow = Vec2{2, -2}};

/// A black layer, clear at first, large enough to darken a phone's whole screen.
Node* createDimLayer(Node& parent, int z, float scale = 2);
/// An emitter that waits for its `restart`.
ParticleSystem* createStoppedParticles(Node& parent, const std::string& file, int z);

// Sound.

/// Sets both volumes: to their usual levels, or to next to nothing.
void setAudible(bool audible);
void TapItem();
void TapButton();
void playSound(const std::string& name);
/// Stops the exclusive effect, and makes `name` the new one; an empty name leaves silence.
void playSFX(const std::string& name);
/// One of the first `variants` chimes, at random.
void playSparkle(int variants = 2);
constexpr int kAllSparkles = 6;

// Stars.

constexpr bool kSmallBurst = false;
constexpr bool kBigShower = true;
/// A small burst of stars at `position`, or a shower over the whole screen; each with its sound.
void setParticle(Node& parent, Vec2 position, bool big);

// Locks.

/// The opacity lock: a control, or a whole scene through one marker, takes taps only while it is fully opaque.
constexpr int kLockedOpacity = 254;
inline void lock(Node& control) {
    control.setOpacity(kLockedOpacity);
}
inline void unlock(Node& control) {
    control.setOpacity(kOpaque);
}
inline bool isUnlocked(const Node& control) {
    return control.opacity() == kOpaque;
}

/// The background lock: a scene ignores taps while its background runs an action, such as a plain delay.
inline bool isBusy(const Node& node) {
    return node.runningActionCount() > 0;
}

/// Keeps a rubbing tool's sound from starting again before its period is over.
class SoundThrottle : public Node {
public:
    void play(const std::string& name, float period);
    /// Lets the next sound play at once.
    void reset() { stopAllActions(); }
};

// Animations.

/// A pressed button: down to 0.9 and back, each way in `seconds`.
Action pressBounce(float seconds = 0.2f);
/// A button that invites a tap.
Action pulseForever();
/// Tall, then wide, then back in shape, in 0.45 s.
Action squash(float narrow = 0.98f, float wide = 1.05f);

}  // namespace game
