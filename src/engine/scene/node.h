#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/action/action_list.h"
#include "engine/cache_line.h"
#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/input/listeners.h"

namespace engine {

class DrawList;

/// An element of the scene graph. A parent owns its children, and anyone may keep a plain pointer to one.
/// Children inherit their parent's transform and visibility, but not its opacity or tint.
class alignas(kCacheLine) Node {
public:
    using Children = std::vector<std::unique_ptr<Node>>;
    static constexpr int kNoTag = -1;

    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree. A negative z draws behind the parent; equal z draws in order of arrival.

    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0) {
        T* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    /// Ends the actions, schedules and listeners of the node and all below it. They live until the next step.
    void removeFromParent();
    Node* parent() const { return parent_; }
    /// In draw order.
    const Children& children() const { return children_; }
    int z() const { return z_; }
    /// A change of z counts as a new arrival.
    void setZ(int z);
    void visitInDrawOrder(const std::function<void(const Node&)>& visit) const;

    // Place and shape. Every float reads back exactly as it was set.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { change(position_, position); }
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { change(scale_, {x, y}); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { change(rotation_, degrees); }
    /// The point that the node stands on, turns and scales about, in fractions of its content size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { change(anchor_, anchor); }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { change(contentSize_, size); }

    /// From the node's own space, whose origin is the bottom-left corner of its content, into its parent's.
    const Transform& transform() const {
        if (transformIsStale_) updateTransform();
        return transform_;
    }
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// Round the content, in the parent's space, whatever the visibility, opacity and children.
    Rect boundingBox() const { return transform().apply(Rect::of(contentSize_)); }

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// Visible, and so are all its ancestors.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque)); }
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { colour_ = colour; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Actions. One takes its start values and counts as running at once, and first moves in the next step.

    void run(Action action) {
        actions_.start(*this, std::move(action));
        needStep();
    }
    void stopAllActions() { actions_.stopAll(); }
    int runningActionCount() const { return actions_.runningCount(); }

    // Schedules. They are not actions; a name that is in use is scheduled anew.

    /// First fires after one interval.
    void schedule(std::string_view name, float interval, std::function<void()> callBack);
    void scheduleEveryFrame(std::string_view name, std::function<void()> callBack);
    void scheduleOnce(std::string_view name, float seconds, std::function<void()> callBack);
    void unschedule(std::string_view name) { schedules_.stop(name); }
    bool isScheduled(std::string_view name) const { return schedules_.isRunning(name); }

    // Input. A node that is drawn later hears first.

    const std::shared_ptr<TouchListener>& touchListener() const { return touchListener_; }
    const std::shared_ptr<KeyListener>& keyListener() const { return keyListener_; }
    void listen(std::shared_ptr<TouchListener> listener) { touchListener_ = std::move(listener); }
    void listen(std::shared_ptr<KeyListener> listener) { keyListener_ = std::move(listener); }

    // Ask the memory for a part of the node, so that a walk that comes to it soon need not wait.

    /// What gathering the work of a step reads.
    void prefetchStepState() const { __builtin_prefetch(&actions_); }
    /// Its look (place, shape, colour and, for most nodes, a picture), which a draw reads and most actions change.
    void prefetchLook() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&position_);
        // Most nodes are sprites, whose own members start in the node's last line.
        __builtin_prefetch(reinterpret_cast<const char*>(this) + sizeof(Node) - kCacheLine);
    }

    /// Draws the node and all below it. Without a transform, the list's space is the parent's.
    void draw(DrawList& list, const Transform& parentToList = {}) const;

protected:
    virtual void drawContent(DrawList& /*list*/, const Transform& /*toList*/) const {}
    Rgba vertexColour() const { return premultiplied(colour_, opacity_); }
    /// Makes `position` name the content's bottom-left corner; scaling and turning stay about the anchor.
    void standOnCorner() { change(standsOnCorner_, true); }
    void clipChildrenToContent() { clipsChildren_ = true; }

    /// What one step has to do: all actions, then all schedules, parents before children.
    struct StepWork {
        std::vector<RunningAction*> actions;
        std::vector<RunningAction*> schedules;
    };
    /// Passes over every branch that has nothing to do, such as sprites parked in a pool.
    void gatherWork(StepWork& work);
    bool needsStep() const { return needsStep_; }

private:
    template <class T>
    void change(T& member, T value) {
        member = value;
        transformIsStale_ = true;
    }
    void updateTransform() const;
    void gatherChildrensWork(StepWork& work);
    void adopt(std::unique_ptr<Node> child, int z);
    std::unique_ptr<Node> release(const Node& child);
    void silence();
    /// Marks the node, and the branch up to the root, as one that the next step must visit.
    void needStep();
    void setNeedsStep(bool needs);

    // A walk over thousands of sprites is slowed most by the memory that it touches, so the members are grouped by
    // the walks that read them, each group in a cache line of its own (the node is aligned to one): first what a
    // draw reads of every node, hidden or not; then what a changed transform is made from, with the rest of what a
    // draw reads of a visible one; then what a step reads. The first group fills its line: a member added there
    // would spill into the next.

    Children children_;
    mutable Transform transform_;
    bool visible_ = true;
    std::uint8_t opacity_ = kOpaque;
    mutable bool transformIsStale_ = true;
    bool clipsChildren_ = false;
    Colour colour_;

    alignas(kCacheLine) Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Vec2 anchor_{0.5f, 0.5f};
    Size contentSize_;
    bool standsOnCorner_ = false;
    int z_ = 0;
    /// How many children are visible: a draw can stop once it has met them all, and so pass over the hidden ones
    /// at the end, such as a pool's parked sprites.
    int visibleChildren_ = 0;
    int tag_ = kNoTag;
    Node* parent_ = nullptr;

    alignas(kCacheLine) ActionList actions_;
    ActionList schedules_;
    /// Made at the first removal.
    std::unique_ptr<Children> removedChildren_;
    /// How many children are marked: a step can stop once it has met them all, and so pass over the idle ones at the
    /// end.
    int childrenNeedingStep_ = 0;
    /// Set while the node or one below it has actions, schedules or removed children to let go; then so is its
    /// parent's.
    bool needsStep_ = false;

    alignas(kCacheLine) std::shared_ptr<TouchListener> touchListener_;
    std::shared_ptr<KeyListener> keyListener_;
};

}  // namespace engine
