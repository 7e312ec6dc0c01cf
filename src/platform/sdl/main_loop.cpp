/*
 * Runs the game on one thread: EventPump feeds SDL's events to the engine, catchUp makes the steps
 * that are due, and then a frame is built, drawn and presented. The loop sleeps until the pacer's
 * next step, or naps while the director is paused. Moves are held back in EventPump until the
 * queue is empty or a touch begins or ends.
 */
#include "platform/sdl/main_loop.h"

#include <thread>
#include <utility>

#include "platform/sdl/devices.h"

namespace platform {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// The mouse passes for one more finger, so it shares the touch calls and the map of moves.
constexpr FingerId kMouse = -1;
/// In the background the loop sleeps, but still looks now and then whether another thread has ended the game.
constexpr int kBackgroundNapMs = 200;

/// Turns SDL's events into touches, the back key and the lifecycle calls.
class EventPump {
public:
    EventPump(Engine& engine, const Window& window) : engine_(engine), window_(window) {}

    // The queue is emptied first, so that a finger's later moves replace its earlier ones before
    // any are delivered.
    void pump() {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        deliverMoves();
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                return engine_.director().end();
            case SDL_WINDOWEVENT:
                return handleWindow(event.window.event);
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                return engine_.setInBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
            case SDL_KEYUP:
                if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) return;
                return engine_.input().releaseKey(Key::back);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return touch(kMouse, window_.fractionOf(event.button.x, event.button.y),
                             event.type == SDL_MOUSEBUTTONDOWN);
            case SDL_MOUSEMOTION:
                moves_[kMouse] = window_.fractionOf(event.motion.x, event.motion.y);
                return;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
                return touch(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, event.type == SDL_FINGERDOWN);
            case SDL_FINGERMOTION:
                moves_[event.tfinger.fingerId] = {event.tfinger.x, event.tfinger.y};
                return;
        }
    }

    void handleWindow(int change) {
        if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) engine_.setInBackground(true);
        if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN) engine_.setInBackground(false);
        // A dialog that takes the focus also takes the lifting of the button.
        if (change == SDL_WINDOWEVENT_FOCUS_LOST) engine_.input().cancelTouch();
    }

    void touch(FingerId finger, Vec2 fraction, bool down) {
        // Pending moves happened before this press or release, so they must reach the engine
        // first; otherwise a finger would move after it had been lifted.
        deliverMoves();
        down ? engine_.input().touchDown(finger, toDesign(fraction))
             : engine_.input().touchUp(finger, toDesign(fraction));
    }

    /// Only the last move of a frame counts, as on a phone: some tools count moves, and a mouse sends many more.
    void deliverMoves() {
        // The map is emptied before the calls, so no move is delivered twice.
        for (const auto& [finger, fraction] : std::exchange(moves_, {})) {
            engine_.input().touchMove(finger, toDesign(fraction));
        }
    }

    // Fractions count down from the top, design coordinates up from the bottom: (0.25, 0.25) in a
    // 600 by 800 design is (150, 600).
    Vec2 toDesign(Vec2 fraction) const {
        const Size design = engine_.director().designSize();
        return {fraction.x * design.width, (1 - fraction.y) * design.height};
    }

    Engine& engine_;
    const Window& window_;
    std::map<FingerId, Vec2> moves_;
};

// Runs the steps that are due, but stops at the first one that changes the scene. The rest are
// dropped and the pacer restarts from now, so a slow change is not followed by a burst of steps.
void catchUp(Director& director, StepPacer& pacer) {
    const int sceneChanges = director.sceneChanges();
    for (int due = pacer.stepsDue(Clock::now()); due > 0; --due) {
        director.step();
        if (director.sceneChanges() != sceneChanges) return pacer.restart(Clock::now());
    }
}

}  // namespace

void play(Application& application, Host& host, const PlaySettings& settings) {
    // The engine is built on references to the devices and the observer, so these are declared
    // first and destroyed after it.
    Devices devices(application.surfaceAttributes(), settings.windowSize);
    Observer nobody;
    Engine engine({devices.gpu, devices.images, devices.fonts, devices.audio, devices.files, host, nobody},
                  {devices.window.size(), settings.assetFolder, settings.dataFolder}, application);
    EventPump events(engine, devices.window);

    // Pumping stands in the loop's last clause so that the continue below reaches it too; without
    // that, a paused game would never hear that it is back in the foreground.
    for (StepPacer pacer(Clock::now()); !engine.director().hasEnded(); events.pump()) {
        if (engine.director().isPaused()) {
            // With no place to put it, SDL leaves the event in the queue, where the pump finds it.
            SDL_WaitEventTimeout(nullptr, kBackgroundNapMs);
            // Time spent paused must not come back as steps to catch up on.
            pacer.restart(Clock::now());
            continue;
        }
        catchUp(engine.director(), pacer);
        engine.buildFrame();
        engine.drawFrame();
        devices.window.present();
        std::this_thread::sleep_until(pacer.nextStep());
    }
}

}  // namespace platform
