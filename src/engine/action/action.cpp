/*
 * Copies, moves and destroys the chain of parts that an action keeps in one block of memory. All
 * of this goes through one flat walk by each part's own size, so nested parts are visited too and
 * keep their offsets in the new place. An action of size 0 has no parts to end, so destroying it
 * again does nothing.
 */
#include "engine/action/action.h"

namespace engine {

template <class Visit>
void Action::forEachPart(std::byte* bytes, std::uint32_t size, Visit visit) {
    for (std::uint32_t offset = 0; offset < size;) {
        Part* part = std::launder(reinterpret_cast<Part*>(bytes + offset));
        // Read first, since the visit may end the part.
        const std::uint32_t ownSize = part->ownSize_;
        visit(*part, offset);
        offset += ownSize;
    }
}

Action::Action(const Action& other) : Action(other.size_) {
    std::uint32_t copied = 0;
    try {
        other.forEachPart([&](const Part& part, std::uint32_t offset) {
            part.copyTo(bytes() + offset);
            copied = offset + part.ownSize_;
        });
    } catch (...) {
        // The delegated constructor has finished, so the destructor also runs after the throw;
        // `size_` must cover only the parts that were built.
        size_ = copied;
        destroy();
        throw;
    }
}

Action& Action::operator=(Action&& other) noexcept {
    if (this != &other) {
        destroy();
        blocks_ = std::move(other.blocks_);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void Action::moveInto(std::byte* place) {
    forEachPart([&](Part& part, std::uint32_t offset) {
        part.moveTo(place + offset);
        part.~Part();
    });
    blocks_.reset();
    size_ = 0;
}

void Action::destroyParts(std::byte* bytes, std::uint32_t size) {
    forEachPart(bytes, size, [](Part& part, std::uint32_t) { part.~Part(); });
}

void Action::destroy() {
    destroyParts(bytes(), size_);
    blocks_.reset();
    size_ = 0;
}

// `size_` is read before `moveInto` sets the action's own to 0.
Action::Placed::Placed(Action action, std::byte* place) : place_(place), size_(action.size_) {
    action.moveInto(place);
}

Action::Placed::~Placed() {
    destroyParts(place_, size_);
}

}  // namespace engine
