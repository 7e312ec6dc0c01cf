#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/action.h"

namespace engine {

class ActionList;

struct RunningAction {
    Node& node;
    ActionList& list;
    Action action;
    /// Schedules are known by name; plain actions have none.
    std::string name;
    bool over = false;

    void step();
    void end();
};

/// The actions, or the schedules, of one node. Stopping only marks them, so a call-back may stop the very action
/// that it is part of; they are let go when the next step gathers the rest.
class ActionList {
public:
    void start(Node& node, Action action, std::string_view name = {});
    void stop(std::string_view name);
    void stopAll();

    int runningCount() const { return static_cast<int>(actions_.size()) - ended_; }
    /// Holds none, running or stopped.
    bool isEmpty() const { return actions_.empty(); }
    bool isRunning(std::string_view name) const;

    /// Adds what is still running to the work of the coming step.
    void gather(std::vector<RunningAction*>& due) {
        if (!actions_.empty()) gatherRunning(due);
    }
    /// Asks the memory for the list, so that a gathering that comes to it soon need not wait.
    void prefetch() const {
        if (!actions_.empty()) __builtin_prefetch(actions_.data());
    }

private:
    friend struct RunningAction;

    void gatherRunning(std::vector<RunningAction*>& due);

    std::vector<std::unique_ptr<RunningAction>> actions_;
    /// How many of them are over. Kept so that a gathering need not read them all while all run on, as most do.
    int ended_ = 0;
};

}  // namespace engine
