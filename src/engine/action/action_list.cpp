#include "engine/action/action_list.h"

#include <algorithm>

namespace engine {

void RunningAction::step() {
    if (over) return;
    Action::Turn turn{node, kTicksPerStep, over};
    if (action.advance(turn)) over = true;
}

void ActionList::start(Node& node, Action action, std::string_view name) {
    action.start(node);
    actions_.push_back(std::make_unique<RunningAction>(RunningAction{node, std::move(action), std::string(name)}));
}

void ActionList::stop(std::string_view name) {
    for (const auto& running : actions_) {
        if (running->name == name) running->over = true;
    }
}

void ActionList::stopAll() {
    for (const auto& running : actions_) running->over = true;
}

int ActionList::runningCount() const {
    return static_cast<int>(std::ranges::count_if(actions_, [](const auto& running) { return !running->over; }));
}

bool ActionList::isRunning(std::string_view name) const {
    return std::ranges::any_of(actions_,
                               [name](const auto& running) { return !running->over && running->name == name; });
}

void ActionList::gatherRunning(std::vector<RunningAction*>& due) {
    std::erase_if(actions_, [](const auto& running) { return running->over; });
    for (const auto& running : actions_) due.push_back(running.get());
}

}  // namespace engine
