/*
 * Keeps the scene graph sorted by z, and walks it to draw and to gather the work of a step. Each
 * parent counts its visible children and those that need a step, so that both walks can stop
 * early; whatever changes a child's flags or its parent must keep the counts in tune. needStep()
 * marks a branch upwards when work arrives, and gatherWork() follows the marks down and clears
 * those that no longer hold. Removed nodes stay with their old parent until it next gathers work,
 * so a node can be removed from within its own callback.
 */
#include "engine/scene/node.h"

#include "engine/action/actions.h"
#include "engine/render/draw_list.h"

namespace engine {

namespace {

// Signed, because it is compared with distances between iterators.
constexpr auto kAhead = static_cast<std::ptrdiff_t>(kFetchAhead);

}  // namespace

void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    visibleChildren_ += child->visible_;
    // A child may have been given actions before it had a parent; its mark got no further than
    // itself then, and is passed on here.
    if (child->needsStep_) {
        ++childrenNeedingStep_;
        needStep();
    }
    // The upper bound puts the child behind those of equal z: with 0, 0, 1 present, a new 0 goes
    // third.
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z_), std::move(child));
}

// The node must be a child of this one and still have the z it was adopted with, since the search
// goes by z first and its result is used unchecked. The released node's parent_ is left for the
// caller to update.
std::unique_ptr<Node> Node::release(const Node& child) {
    const auto peers = std::ranges::equal_range(children_, child.z_, {}, &Node::z_);
    const auto place = std::ranges::find(peers, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> released = std::move(*place);
    children_.erase(place);
    visibleChildren_ -= released->visible_;
    childrenNeedingStep_ -= released->needsStep_;
    return released;
}

void Node::removeFromParent() {
    if (!parent_) return;
    silence();
    if (!parent_->removedChildren_) parent_->removedChildren_ = std::make_unique<Children>();
    parent_->removedChildren_->push_back(parent_->release(*this));
    // Makes sure that the parent is visited in the next step, even if it has no other work, and
    // lets the removed node go.
    parent_->needStep();
    parent_ = nullptr;
}

void Node::silence() {
    actions_.stopAll();
    schedules_.stopAll();
    touchListener_.reset();
    keyListener_.reset();
    for (const auto& child : children_) child->silence();
}

void Node::setZ(int z) {
    // z_ must keep its old value until release() has found the node; adopt() then sets the new
    // one.
    if (parent_ && z != z_) parent_->adopt(parent_->release(*this), z);
    z_ = z;
}

void Node::visitInDrawOrder(const std::function<void(const Node&)>& visit) const {
    auto child = children_.begin();
    // Children are sorted, so those with a negative z come first, and one iterator serves both
    // loops.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visitInDrawOrder(visit);
    visit(*this);
    for (; child != children_.end(); ++child) (*child)->visitInDrawOrder(visit);
}

void Node::updateTransform() const {
    const float sine = rotation_ == 0 ? 0 : std::sin(radians(rotation_));
    const float cosine = rotation_ == 0 ? 1 : std::cos(radians(rotation_));
    // Clockwise turning: at 90 degrees the sine is 1 and the cosine 0, so the node's x axis points
    // down.
    transform_.xAxis = Vec2{cosine, -sine} * scale_.x;
    transform_.yAxis = Vec2{sine, cosine} * scale_.y;
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Puts the pivot where the node stands. Content of 100 by 50, anchored at its middle, at scale
    // 2 and position (200, 100), has its pivot at (50, 25), scaled to (100, 50), so the origin is
    // (100, 50). The axes must be set before this.
    transform_.origin = (standsOnCorner_ ? position_ + pivot : position_) - transform_.applyToOffset(pivot);
    transformIsStale_ = false;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

// Made of the same parts as an action, but kept in schedules_, which stopAllActions() leaves
// alone.
void Node::schedule(std::string_view name, float interval, std::function<void()> callBack) {
    unschedule(name);
    schedules_.start(*this, repeatForever(sequence(delay(interval), call(std::move(callBack)))), name);
    needStep();
}

void Node::scheduleEveryFrame(std::string_view name, std::function<void()> callBack) {
    schedule(name, kStepSeconds, std::move(callBack));
}

void Node::scheduleOnce(std::string_view name, float seconds, std::function<void()> callBack) {
    unschedule(name);
    schedules_.start(*this, sequence(delay(seconds), call(std::move(callBack))), name);
    needStep();
}

void Node::setVisible(bool visible) {
    // The difference of the two flags is 1, 0 or -1, so setting the same value twice does not
    // upset the count. It needs the old visible_, and so comes first.
    if (parent_) parent_->visibleChildren_ += visible - visible_;
    visible_ = visible;
}

void Node::setNeedsStep(bool needs) {
    if (needs == needsStep_) return;
    if (parent_) parent_->childrenNeedingStep_ += needs ? 1 : -1;
    needsStep_ = needs;
}

void Node::needStep() {
    // Can stop at the first marked node, because the ancestors of a marked node are marked too.
    for (Node* node = this; node && !node->needsStep_; node = node->parent_) node->setNeedsStep(true);
}

void Node::gatherWork(StepWork& work) {
    // Nodes removed since the last gathering are destroyed here, before this node adds pointers to
    // its actions.
    if (removedChildren_) removedChildren_->clear();
    actions_.gather(work.actions);
    schedules_.gather(work.schedules);
    if (childrenNeedingStep_ > 0) gatherChildrensWork(work);
    // Comes last, since the children's own calls may have lowered the count.
    setNeedsStep(!actions_.isEmpty() || !schedules_.isEmpty() || childrenNeedingStep_ > 0);
}

void Node::gatherChildrensWork(StepWork& work) {
    // A child that goes idle leaves the count, and one that stays busy is counted as met: what is left is the
    // marked children still ahead.
    int met = 0;
    const auto end = children_.end();
    // With three marked children, if the first goes idle the count falls to 2 with none met; when
    // the next two stay busy, met reaches 2 and the walk ends.
    for (auto child = children_.begin(); child != end && childrenNeedingStep_ > met; ++child) {
        if (end - child > 2 * kAhead) child[2 * kAhead]->prefetchStepState();
        if (!(*child)->needsStep_) continue;
        (*child)->gatherWork(work);
        met += (*child)->needsStep_;
    }
}

void Node::draw(DrawList& list, const Transform& parentToList) const {
    if (!visible_) return;
    const Transform toList = parentToList * transform();
    if (children_.empty()) return drawContent(list, toList);

    // A copy, because setClip() changes the value that clip() refers to.
    const std::optional<Rect> outerClip = list.clip();
    if (clipsChildren_) {
        const Rect box = toList.apply(Rect::of(contentSize_));
        // Leaves before the clip is changed, so there is nothing to restore.
        if (!list.shows(box)) return;
        list.setClip(outerClip ? intersection(*outerClip, box) : box);
    }
    // Hidden children draw nothing, so the walk ends with the last visible one.
    int left = visibleChildren_;
    const auto drawChild = [&](Children::const_iterator child) {
        if (children_.end() - child > kAhead) child[kAhead]->prefetchLook();
        if (!(*child)->visible_) return;
        --left;
        (*child)->draw(list, toList);
    };
    auto child = children_.begin();
    // If the last visible child is behind the parent, both loops end early, but the node's own
    // content is still drawn between them.
    for (; child != children_.end() && (*child)->z_ < 0 && left > 0; ++child) drawChild(child);
    drawContent(list, toList);
    for (; child != children_.end() && left > 0; ++child) drawChild(child);
    // Siblings drawn after this node must find the clip as it was.
    if (clipsChildren_) list.setClip(outerClip);
}

}  // namespace engine
