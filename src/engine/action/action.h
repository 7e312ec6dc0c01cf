#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/clock.h"

namespace engine {

class Node;

/// Something that a node does over time. Actions are values: each copy runs by itself.
/// Build them with the functions of actions.h and hand them to `Node::run`.
///
/// A whole action, however deeply its sequences and repeats nest, lives in one block of memory: each part is
/// followed by the parts that it holds. A step over thousands of running actions then reads a few neighbouring
/// cache lines for each, where a tree of separate allocations would make it wait on memory at every level.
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

    class Part;
    /// The parts that a composite part holds, in order. Each is followed by the parts that it holds in turn.
    class Parts {
    public:
        Part* first() const { return at(0); }
        /// Null past the last.
        Part* after(const Part& part) const;
        /// Parts are found again by their offset, which stays the same in every copy of the action.
        std::uint32_t offsetOf(const Part& part) const {
            return static_cast<std::uint32_t>(reinterpret_cast<const std::byte*>(&part) - begin_);
        }
        Part* at(std::uint32_t offset) const {
            return offset < size_ ? std::launder(reinterpret_cast<Part*>(begin_ + offset)) : nullptr;
        }

    private:
        friend class Part;
        Parts(std::byte* begin, std::uint32_t size) : begin_(begin), size_(size) {}

        std::byte* begin_;
        std::uint32_t size_;
    };

    class Part {
    public:
        virtual ~Part() = default;
        Part(const Part&) = default;
        Part& operator=(const Part&) = delete;

        virtual void start(Node& node) = 0;
        virtual bool advance(Turn& turn) = 0;

    protected:
        Part() = default;
        Parts held() {
            return {reinterpret_cast<std::byte*>(this) + ownSize_, extent_ - ownSize_};
        }

    private:
        friend class Action;
        virtual void copyTo(std::byte* place) const = 0;
        virtual void moveTo(std::byte* place) = 0;

        /// The bytes of this part alone, and of it with all that it holds.
        std::uint32_t ownSize_ = 0;
        std::uint32_t extent_ = 0;

    public:
        /// Left to the part that holds this one: one that runs beside others marks here that it has ended.
        bool ended = false;
    };

    /// `behaviour` has `void start(Node&)`, which takes its start values and may be called again to run anew,
    /// and `bool advance(Turn&)`, which says whether it has ended.
    template <class Behaviour>
    static Action of(Behaviour behaviour) {
        return holding<Leaf<Behaviour>>(std::move(behaviour), {});
    }

    /// Like `of`, for a behaviour that runs other actions: its `start` and `advance` are also given their parts.
    template <class Behaviour>
    static Action around(Behaviour behaviour, std::vector<Action> parts) {
        return holding<Composite<Behaviour>>(std::move(behaviour), std::move(parts));
    }

    Action(const Action& other);
    Action(Action&& other) noexcept : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0)) {}
    Action& operator=(const Action& other) { return *this = Action(other); }
    Action& operator=(Action&& other) noexcept;
    ~Action() { destroy(); }

    void start(Node& node) { root()->start(node); }
    bool advance(Turn& turn) { return root()->advance(turn); }

    /// The parts of an action, moved into memory that their holder provides: a running action keeps them in its
    /// own block, so that a step finds them without a further look-up.
    class Placed {
    public:
        /// `place` has room for `bytesOf(action)` on the parts' boundary, and outlives this.
        Placed(Action action, std::byte* place);
        ~Placed();
        Placed(const Placed&) = delete;
        Placed& operator=(const Placed&) = delete;

        bool advance(Turn& turn) { return root()->advance(turn); }

    private:
        Part* root() const { return std::launder(reinterpret_cast<Part*>(place_)); }

        std::byte* place_;
        std::uint32_t size_;
    };
    static std::size_t bytesOf(const Action& action) { return action.size_; }
    /// What the parts' places are aligned to.
    static constexpr std::size_t kAlignment = alignof(std::max_align_t);

private:
    // Every part starts on a boundary of `kAlignment`, so that any member is aligned.
    using Block = std::max_align_t;

    static constexpr std::uint32_t rounded(std::size_t size) {
        return static_cast<std::uint32_t>((size + kAlignment - 1) / kAlignment * kAlignment);
    }

    template <class Behaviour>
    struct Leaf final : Part {
        explicit Leaf(Behaviour from) : behaviour(std::move(from)) {}
        void start(Node& node) override { behaviour.start(node); }
        bool advance(Turn& turn) override { return behaviour.advance(turn); }
        void copyTo(std::byte* place) const override { new (place) Leaf(*this); }
        void moveTo(std::byte* place) override { new (place) Leaf(std::move(*this)); }

        Behaviour behaviour;
    };

    template <class Behaviour>
    struct Composite final : Part {
        explicit Composite(Behaviour from) : behaviour(std::move(from)) {}
        void start(Node& node) override { behaviour.start(node, held()); }
        bool advance(Turn& turn) override { return behaviour.advance(turn, held()); }
        void copyTo(std::byte* place) const override { new (place) Composite(*this); }
        void moveTo(std::byte* place) override { new (place) Composite(std::move(*this)); }

        Behaviour behaviour;
    };

    template <class Model, class Behaviour>
    static Action holding(Behaviour behaviour, std::vector<Action> parts) {
        // Parts are moved from block to block with no way back halfway, so a move must not throw.
        static_assert(std::is_nothrow_move_constructible_v<Behaviour>);
        constexpr std::uint32_t ownSize = rounded(sizeof(Model));
        std::uint32_t size = ownSize;
        for (const Action& part : parts) size += part.size_;
        Action action(size);
        Part* root = new (action.bytes()) Model(std::move(behaviour));
        root->ownSize_ = ownSize;
        root->extent_ = size;
        std::uint32_t offset = ownSize;
        for (Action& part : parts) {
            const std::uint32_t partSize = part.size_;
            part.moveInto(action.bytes() + offset);
            offset += partSize;
        }
        return action;
    }

    explicit Action(std::uint32_t size)
        : blocks_(std::make_unique_for_overwrite<Block[]>(size / kAlignment)), size_(size) {}

    std::byte* bytes() const { return reinterpret_cast<std::byte*>(blocks_.get()); }
    Part* root() const { return std::launder(reinterpret_cast<Part*>(bytes())); }
    /// Calls `visit` with each part of the `size` bytes at `bytes` and its offset, holders before what they hold.
    template <class Visit>
    static void forEachPart(std::byte* bytes, std::uint32_t size, Visit visit);
    template <class Visit>
    void forEachPart(Visit visit) const {
        forEachPart(bytes(), size_, visit);
    }
    /// Moves every part to the same offsets from `place`, and leaves this action empty.
    void moveInto(std::byte* place);
    static void destroyParts(std::byte* bytes, std::uint32_t size);
    void destroy();

    std::unique_ptr<Block[]> blocks_;
    std::uint32_t size_ = 0;
};

inline Action::Part* Action::Parts::after(const Part& part) const {
    return at(offsetOf(part) + part.extent_);
}

}  // namespace engine
