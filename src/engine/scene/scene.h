#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/layer.h"

namespace engine {

class Scene;
using ScenePtr = std::unique_ptr<Scene>;
/// Builds a scene when its turn has come. If it gives none, the stack stays as it is.
using SceneMaker = std::function<ScenePtr()>;

/// The root of one screen's nodes.
class Scene : public Layer {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // A scene moves the stack by asking. Requests are carried out between frames, in order, and only while the
    // asking scene is on top. It leaves once: after `replaceWith` or `pop`, whatever else it asks is ignored.

    void push(SceneMaker next, float fadeSeconds = 0) { ask({Move::push, std::move(next), fadeSeconds}); }
    void replaceWith(SceneMaker next, float fadeSeconds = 0) { ask({Move::replace, std::move(next), fadeSeconds}); }
    void pop() { ask({Move::pop, nullptr, 0}); }

    /// Switches every touch and key listener. The switch is the scene's own, so none can leave the game deaf.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    bool isInputEnabled() const { return inputEnabled_; }

    /// Moves every action and schedule on by one step. What they start or add first moves in the next one.
    void step();

private:
    friend class Director;

    enum class Move { push, replace, pop };
    struct Request {
        Move move;
        SceneMaker next;
        float fadeSeconds;
    };

    void ask(Request request);

    std::string name_;
    std::deque<Request> requests_;
    bool leaving_ = false;
    bool inputEnabled_ = true;
    StepWork work_;
};

}  // namespace engine
