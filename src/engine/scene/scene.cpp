#include "engine/scene/scene.h"

namespace engine {

void Scene::ask(Request request) {
    if (leaving_) return;
    leaving_ = request.move != Move::push;
    requests_.push_back(std::move(request));
}

void Scene::step() {
    work_.actions.clear();
    work_.schedules.clear();
    if (needsStep()) gatherWork(work_);
    for (RunningAction* action : work_.actions) action->step();
    for (RunningAction* schedule : work_.schedules) schedule->step();
}

}  // namespace engine
