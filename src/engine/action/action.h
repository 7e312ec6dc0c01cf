#pragma once

#include <memory>
#include <utility>

#include "engine/clock.h"

namespace engine {

class Node;

/// Something that a node does over time. Actions are values: each copy runs by itself.
/// Build them with the functions of actions.h and hand them to `Node::run`.
class Action {
public:
    /// One step's worth of time, as it passes through an action.
    struct Turn {
        Node& node;
        /// What is left of the step; an action takes what it needs and leaves the rest to its successor.
        Ticks budget;
        /// Turns true when a call-back stops the whole action.
        const bool& stopped;
    };

    /// `behaviour` has `void start(Node&)`, which takes its start values and may be called again to run anew,
    /// and `bool advance(Turn&)`, which says whether it has ended.
    template <class Behaviour>
    static Action of(Behaviour behaviour) {
        return Action(std::make_unique<Model<Behaviour>>(std::move(behaviour)));
    }

    Action(const Action& other) : self_(other.self_->copy()) {}
    Action(Action&&) noexcept = default;
    Action& operator=(const Action& other) { return *this = Action(other); }
    Action& operator=(Action&&) noexcept = default;
    ~Action() = default;

    void start(Node& node) { self_->start(node); }
    bool advance(Turn& turn) { return self_->advance(turn); }

private:
    struct Concept {
        virtual ~Concept() = default;
        virtual std::unique_ptr<Concept> copy() const = 0;
        virtual void start(Node& node) = 0;
        virtual bool advance(Turn& turn) = 0;
    };

    template <class Behaviour>
    struct Model final : Concept {
        explicit Model(Behaviour from) : behaviour(std::move(from)) {}
        std::unique_ptr<Concept> copy() const override { return std::make_unique<Model>(behaviour); }
        void start(Node& node) override { behaviour.start(node); }
        bool advance(Turn& turn) override { return behaviour.advance(turn); }

        Behaviour behaviour;
    };

    explicit Action(std::unique_ptr<Concept> self) : self_(std::move(self)) {}

    std::unique_ptr<Concept> self_;
};

}  // namespace engine
