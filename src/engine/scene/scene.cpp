#include "engine/scene/scene.h"

namespace engine {
namespace {

void stepAll(const std::vector<RunningAction*>& due) {
    // The running actions and their nodes lie all over the memory, so each is asked for a little ahead of its turn:
    // first the running action's block, then, once that has come, the look of its node, which most actions change.
    for (std::size_t i = 0; i < due.size(); ++i) {
        if (i + kFetchAhead < due.size()) due[i + kFetchAhead]->prefetch();
        if (i + kFetchAhead / 2 < due.size()) due[i + kFetchAhead / 2]->node().prefetchLook();
        due[i]->step();
    }
}

}  // namespace

void Scene::ask(Request request) {
    if (leaving_) return;
    leaving_ = request.move != Move::push;
    requests_.push_back(std::move(request));
}

void Scene::step() {
    work_.actions.clear();
    work_.schedules.clear();
    if (needsStep()) gatherWork(work_);
    stepAll(work_.actions);
    stepAll(work_.schedules);
}

}  // namespace engine
