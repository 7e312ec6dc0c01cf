#pragma once

#include <functional>

#include "game/shell/routes.h"
#include "game/shell/touch_layer.h"

namespace game {

constexpr float kFadeSeconds = 1.0f;
constexpr bool kWithAd = true;
constexpr bool kNoAd = false;

/// What every screen is built on: one layer, squeezed on phones, that is the only child of its scene.
class SceneFrame : public TouchLayer {
protected:
    /// The two kinds of scene differ in what their touch switches act on.
    enum class Variant {
        /// The layer's own listeners, the touch one and the key one apart.
        registerTouch,
        /// Every listener in the scene, touch and key.
        setTouchRegister,
    };

    explicit SceneFrame(Variant variant = Variant::registerTouch) : variant(variant) {}

    /// The body of each class's `createScene()`. `name` is the class's name.
    template <class Screen, class... Arguments>
    static ScenePtr makeScene(const char* name, Arguments... arguments) {
        auto scene = std::make_unique<Scene>(name);
        SceneFrame* layer = scene->addChild(std::make_unique<Screen>(arguments...));
        layer->squeezeForPhone();
        layer->init();
        return scene;
    }

    /// Builds the content. The layer is in its scene by now.
    virtual void init() = 0;
    Scene& scene() const { return static_cast<Scene&>(*parent()); }

    /// Most scenes are deaf while their entry plays.
    void registerTouchAfter(float seconds = 2.0f);

    // Of two holds the later one decides when input returns.
    void DisableTouch() { switchTouch(false); }
    void EnableTouch() { switchTouch(true); }
    void HoldTouchOFF(float seconds);
    void DisableBackKey() { keyListener->enabled = false; }
    void EnableBackKey() { keyListener->enabled = true; }
    void HoldKeyBackOFF(float seconds);

    /// The usual button press: its sound, the scene locked through `marker`, a bounce, and then `then`.
    static void press(Node& button, Node& marker, std::function<void()> then);
    static void press(Node& button, std::function<void()> then) { press(button, button, std::move(then)); }
    /// Visits the photo shoot, and lifts the lock for the return.
    void pressPhotoButton(Node& button, Node& marker);

    // The ways out, all through the loading screen. Only the first way out that a scene takes counts.

    void leaveFor(Destination destination, bool withAd);
    void leaveForNextStep(bool withAd);
    /// The scene waits underneath, and goes on when the visited one pops back.
    void visit(Destination destination, float fadeSeconds = 0);

    /// Runs `capture` with the phone squeeze lifted, so that a picture taken there is in shape.
    void withoutSqueeze(const std::function<void()>& capture);

private:
    void squeezeForPhone();
    void switchTouch(bool on);

    const Variant variant;
};

}  // namespace game
