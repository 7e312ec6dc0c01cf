#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/action.h"
#include "engine/cache_line.h"

namespace engine {

class ActionList;

/// An action that a node runs. Its parts, and its name, lie in the same block of memory, so that a step over
/// thousands of them waits on one fetch for each.
class RunningAction {
public:
    struct Free {
        void operator()(RunningAction* running) const;
    };
    using Owned = std::unique_ptr<RunningAction, Free>;

    /// Takes the action as it is, started or not.
    static Owned make(Node& node, ActionList& list, Action action, std::string_view name);
    RunningAction(const RunningAction&) = delete;
    RunningAction& operator=(const RunningAction&) = delete;

    Node& node() const { return node_; }
    /// Schedules are known by name; plain actions have none.
    std::string_view name() const { return name_; }
    bool isOver() const { return over_; }

    void step();
    void end();
    /// Asks the memory for the first lines of the block, so that a step that comes to it soon need not wait.
    void prefetch() const;

private:
    RunningAction(Node& node, ActionList& list, Action action, std::string_view name, std::byte* place);
    ~RunningAction() = default;

    // What a step reads comes first, and then the parts.
    Node& node_;
    ActionList& list_;
    Action::Placed action_;
    bool over_ = false;
    std::string_view name_;
};

/// The actions, or the schedules, of one node. Stopping only marks them, so a call-back may stop the very action
/// that it is part of; they are let go when the next step gathers the rest.
class ActionList {
public:
    void start(Node& node, Action action, std::string_view name = {});
    void stop(std::string_view name);
    void stopAll();

    int runningCount() const {
        return (first_ ? 1 : 0) + (others_ ? static_cast<int>(others_->size()) : 0) - ended_;
    }
    /// Holds none, running or stopped.
    bool isEmpty() const { return !first_; }
    bool isRunning(std::string_view name) const;

    /// Adds what is still running to the work of the coming step.
    void gather(std::vector<RunningAction*>& due) {
        if (first_) gatherRunning(due);
    }

private:
    friend class RunningAction;

    using Owned = RunningAction::Owned;

    template <class Visit>
    void forEach(Visit visit);
    void gatherRunning(std::vector<RunningAction*>& due);

    // Most nodes run one action at a time, so the first is held here and only the others in a vector of their
    // own: a gathering over thousands of nodes then reads no memory beyond the node itself. The first is empty only
    // when all are.
    Owned first_;
    std::unique_ptr<std::vector<Owned>> others_;
    /// How many of them are over. Kept so that a gathering need not read them all while all run on, as most do.
    int ended_ = 0;
};

}  // namespace engine
