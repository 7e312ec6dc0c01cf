#include "engine/action/actions.h"

#include <algorithm>
#include <optional>

#include "engine/scene/sprite.h"

namespace engine {
namespace {

using Turn = Action::Turn;

struct Delay {
    Ticks duration;
    Ticks left = 0;

    void start(Node&) { left = duration; }
    bool advance(Turn& turn) {
        const Ticks taken = std::min(turn.budget, left);
        turn.budget -= taken;
        left -= taken;
        return left == 0;
    }
};

struct Instant {
    std::function<void(Node&)> act;

    void start(Node&) {}
    bool advance(Turn& turn) {
        act(turn.node);
        return true;
    }
};

struct Sequence {
    std::vector<Action> steps;
    std::size_t current = 0;

    void start(Node& node) {
        current = 0;
        if (!steps.empty()) steps.front().start(node);
    }
    bool advance(Turn& turn) {
        while (current < steps.size()) {
            if (!steps[current].advance(turn) || turn.stopped) return false;
            if (++current < steps.size()) steps[current].start(turn.node);
        }
        return true;
    }
};

struct Together {
    std::vector<Action> parts;
    std::vector<bool> ended = {};

    void start(Node& node) {
        ended.assign(parts.size(), false);
        for (Action& part : parts) part.start(node);
    }
    bool advance(Turn& turn) {
        const Ticks budget = turn.budget;
        bool allEnded = true;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (ended[i]) continue;
            Turn own{turn.node, budget, turn.stopped};
            ended[i] = parts[i].advance(own);
            if (turn.stopped) return false;
            turn.budget = std::min(turn.budget, own.budget);
            allEnded = allEnded && ended[i];
        }
        return allEnded;
    }
};

struct Repeat {
    Action body;
    std::optional<int> times;
    int done = 0;

    void start(Node& node) {
        done = 0;
        body.start(node);
    }
    bool advance(Turn& turn) {
        while (!times || done < *times) {
            const Ticks before = turn.budget;
            if (!body.advance(turn) || turn.stopped) return false;
            if (times) ++done;
            body.start(turn.node);
            // An endless round that takes no time gets one turn a step.
            if (!times && turn.budget == before) return false;
        }
        return true;
    }
};

}  // namespace

Action delay(float seconds) {
    return Action::of(Delay{ticksOf(seconds)});
}

Action call(std::function<void()> callBack) {
    return Action::of(Instant{[callBack = std::move(callBack)](Node&) { callBack(); }});
}

Action show() {
    return Action::of(Instant{[](Node& node) { node.setVisible(true); }});
}

Action hide() {
    return Action::of(Instant{[](Node& node) { node.setVisible(false); }});
}

Action removeSelf() {
    return Action::of(Instant{[](Node& node) { node.removeFromParent(); }});
}

Action animate(const std::vector<std::string>& images, float secondsPerFrame) {
    std::vector<Action> steps;
    for (const std::string& image : images) {
        steps.push_back(Action::of(Instant{[image](Node& node) { dynamic_cast<Sprite&>(node).setImage(image); }}));
        steps.push_back(delay(secondsPerFrame));
    }
    return sequence(std::move(steps));
}

Action sequence(std::vector<Action> steps) {
    return Action::of(Sequence{std::move(steps)});
}
Action together(std::vector<Action> parts) {
    return Action::of(Together{std::move(parts)});
}
Action repeat(Action action, int times) {
    return Action::of(Repeat{std::move(action), times});
}
Action repeatForever(Action action) {
    return Action::of(Repeat{std::move(action), std::nullopt});
}

}  // namespace engine
