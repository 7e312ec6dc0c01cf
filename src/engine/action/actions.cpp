/*
 * Builds the ready-made actions: waits, instant effects, picture series, and composites that run
 * other actions in order, side by side or repeatedly. Composites are handed their parts at each
 * call and keep at most an offset or a count, which stay valid in a copy. Time flows through the
 * turn's budget: what one part leaves over, the next can use in the same step.
 */
#include "engine/action/actions.h"

#include <algorithm>
#include <limits>
#include <memory>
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
        // With 3 ticks left and a budget of 10, the delay ends and passes on 7. A delay of 0 ends
        // at once and takes nothing.
        const Ticks taken = std::min(turn.budget, left);
        turn.budget -= taken;
        left -= taken;
        return left == 0;
    }
};

/// A frame of `animate`. Its copies share the name, since a flutter or a blink is copied anew each time it plays.
struct ShowImage {
    std::shared_ptr<const std::string> image;

    void start(Node&) {}
    bool advance(Turn& turn) {
        // Throws `std::bad_cast` when the node is not a `Sprite`.
        dynamic_cast<Sprite&>(turn.node).setImage(*image);
        return true;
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

using Part = Action::Part;
using Parts = Action::Parts;

struct Sequence {
    /// The offset of the step that is running; past the last once all have run.
    std::uint32_t current = 0;

    void start(Node& node, Parts steps) {
        current = 0;
        if (Part* first = steps.first()) first->start(node);
    }
    bool advance(Turn& turn, Parts steps) {
        for (Part* step = steps.at(current); step;) {
            // A stop leaves here even if the step itself has ended, so that no further step starts
            // on a node that the call-back may have removed.
            if (!step->advance(turn) || turn.stopped) return false;
            step = steps.after(*step);
            // The largest offset is never below a block's size, so `at` gives null for it and a
            // further `advance` ends at once.
            current = step ? steps.offsetOf(*step) : std::numeric_limits<std::uint32_t>::max();
            if (step) step->start(turn.node);
        }
        return true;
    }
};

struct Together {
    void start(Node& node, Parts parts) {
        for (Part* part = parts.first(); part; part = parts.after(*part)) part->ended = false;
        for (Part* part = parts.first(); part; part = parts.after(*part)) part->start(node);
    }
    bool advance(Turn& turn, Parts parts) {
        const Ticks budget = turn.budget;
        bool allEnded = true;
        for (Part* part = parts.first(); part; part = parts.after(*part)) {
            if (part->ended) continue;
            // Each part gets the whole step, and the smallest remainder is passed on: of 10 ticks,
            // parts that take 4 and 7 leave 6 and 3, so 3 go on.
            Turn own{turn.node, budget, turn.stopped};
            part->ended = part->advance(own);
            if (turn.stopped) return false;
            turn.budget = std::min(turn.budget, own.budget);
            allEnded = allEnded && part->ended;
        }
        return allEnded;
    }
};

struct Repeat {
    std::optional<int> times;
    int done = 0;

    void start(Node& node, Parts body) {
        done = 0;
        body.first()->start(node);
    }
    bool advance(Turn& turn, Parts parts) {
        Part& body = *parts.first();
        // Rounds follow each other within a step: with 10 ticks and a body of 4, two rounds end
        // and the third has used 2. With `times` at 0 or below, the body is started but not
        // advanced.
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
    // The last picture has its delay too, so a repeat shows it for its full time before the first
    // returns.
    for (const std::string& image : images) {
        steps.push_back(Action::of(ShowImage{std::make_shared<const std::string>(image)}));
        steps.push_back(delay(secondsPerFrame));
    }
    return sequence(std::move(steps));
}

Action sequence(std::vector<Action> steps) {
    return Action::around(Sequence{}, std::move(steps));
}
Action together(std::vector<Action> parts) {
    return Action::around(Together{}, std::move(parts));
}
Action repeat(Action action, int times) {
    return Action::around(Repeat{times}, listOfActions(std::move(action)));
}
Action repeatForever(Action action) {
    return Action::around(Repeat{std::nullopt}, listOfActions(std::move(action)));
}

}  // namespace engine
