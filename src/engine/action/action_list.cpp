#include "engine/action/action_list.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::align_val_t kBlockAlignment{kCacheLine};

/// Where the parts start in a running action's block, and where its name starts after `partBytes` of them.
constexpr std::size_t kPartsOffset =
    (sizeof(RunningAction) + Action::kAlignment - 1) / Action::kAlignment * Action::kAlignment;
constexpr std::size_t nameOffset(std::size_t partBytes) {
    return kPartsOffset + partBytes;
}

}  // namespace

RunningAction::Owned RunningAction::make(Node& node, ActionList& list, Action action, std::string_view name) {
    const std::size_t partBytes = Action::bytesOf(action);
    auto* block = static_cast<std::byte*>(::operator new(nameOffset(partBytes) + name.size(), kBlockAlignment));
    char* nameCopy = reinterpret_cast<char*>(block + nameOffset(partBytes));
    std::ranges::copy(name, nameCopy);
    // Nothing here throws, since the parts move without throwing.
    return Owned(
        new (block) RunningAction(node, list, std::move(action), {nameCopy, name.size()}, block + kPartsOffset));
}

RunningAction::RunningAction(Node& node, ActionList& list, Action action, std::string_view name, std::byte* place)
    : node_(node), list_(list), action_(std::move(action), place), name_(name) {}

void RunningAction::Free::operator()(RunningAction* running) const {
    running->~RunningAction();
    ::operator delete(running, kBlockAlignment);
}

void RunningAction::step() {
    if (over_) return;
    Action::Turn turn{node_, kTicksPerStep, over_};
    if (action_.advance(turn)) end();
}

void RunningAction::end() {
    if (over_) return;
    over_ = true;
    ++list_.ended_;
}

void RunningAction::prefetch() const {
    const auto* block = reinterpret_cast<const char*>(this);
    // The start of the block, with the outer parts and the first of the inner ones: enough for most steps.
    for (std::size_t offset = 0; offset < 3 * kCacheLine; offset += kCacheLine) __builtin_prefetch(block + offset);
}

template <class Visit>
void ActionList::forEach(Visit visit) {
    if (first_) visit(*first_);
    if (others_) {
        for (const Owned& running : *others_) visit(*running);
    }
}

void ActionList::start(Node& node, Action action, std::string_view name) {
    action.start(node);
    Owned running = RunningAction::make(node, *this, std::move(action), name);
    if (!first_) {
        first_ = std::move(running);
    } else {
        if (!others_) others_ = std::make_unique<std::vector<Owned>>();
        others_->push_back(std::move(running));
    }
}

void ActionList::stop(std::string_view name) {
    forEach([name](RunningAction& running) {
        if (running.name() == name) running.end();
    });
}

void ActionList::stopAll() {
    forEach([](RunningAction& running) { running.end(); });
}

bool ActionList::isRunning(std::string_view name) const {
    const auto runs = [name](const Owned& running) { return !running->isOver() && running->name() == name; };
    return (first_ && runs(first_)) || (others_ && std::ranges::any_of(*others_, runs));
}

void ActionList::gatherRunning(std::vector<RunningAction*>& due) {
    if (ended_ > 0) {
        // Those left keep their order, and the first of them moves up to be held here.
        if (others_) std::erase_if(*others_, [](const Owned& running) { return running->isOver(); });
        if (first_->isOver()) {
            first_.reset();
            if (others_ && !others_->empty()) {
                first_ = std::move(others_->front());
                others_->erase(others_->begin());
            }
        }
        ended_ = 0;
    }
    forEach([&](RunningAction& running) { due.push_back(&running); });
}

}  // namespace engine
