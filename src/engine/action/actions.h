#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/action/tween.h"

namespace engine {

Action delay(float seconds);

// Instant actions. Like every action they first act in the step after they were run.

/// The call-back may stop its node's actions, remove that node or its parent, or change the scene.
Action call(std::function<void()> callBack);
Action show();
Action hide();
Action removeSelf();

/// For a `Sprite`: shows each picture in turn, and stays on the last.
Action animate(const std::vector<std::string>& images, float secondsPerFrame);

/// One after the other; each takes its start values when it is reached.
Action sequence(std::vector<Action> steps);
/// At the same time, until the longest has ended.
Action together(std::vector<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);

template <std::convertible_to<Action>... Actions>
std::vector<Action> listOfActions(Actions&&... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::forward<Actions>(actions)), ...);
    return list;
}

template <std::convertible_to<Action>... Actions>
Action sequence(Actions&&... steps) {
    return sequence(listOfActions(std::forward<Actions>(steps)...));
}

template <std::convertible_to<Action>... Actions>
Action together(Actions&&... parts) {
    return together(listOfActions(std::forward<Actions>(parts)...));
}

}  // namespace engine
