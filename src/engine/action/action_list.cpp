#include "engine/action/action_list.h"

#include <algorithm>

namespace engine {

void RunningAction::step() {
    if (over) return;
    Action::Turn turn{node, kTicksPerStep, over};
    if (action.advance(turn)) end();
}

void RunningAction::end() {
    if (over) return;
    over = true;
    ++list.ended_;
}

void ActionList::start(Node& node, Action action, std::string_view name) {
    action.start(node);
    actions_.push_back(
        std::make_unique<RunningAction>(RunningAction{node, *this, std::move(action), std::string(name)}));
}

void ActionList::stop(std::string_view name) {
    for (const auto& running : actions_) {
        if (running->name == name) running->end();
    }
}

void ActionList::stopAll() {
    for (const auto& running : actions_) running->end();
}

bool ActionList::isRunning(std::string_view name) const {
    return std::ranges::any_of(actions_,
                               [name](const auto& running) { return !running->over && running->name == name; });
}

void ActionList::gatherRunning(std::vector<RunningAction*>& due) {
    if (ended_ > 0) {
        std::erase_if(actions_, [](const auto& running) { return running->over; });
        ended_ = 0;
    }
    for (const auto& running : actions_) due.push_back(running.get());
}

}  // namespace engine
