#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A window on a taller list that the finger drags up and down, with inertia. It stands on its bottom-left
/// corner, clips the list, and lets touches through to the listeners below.
class ScrollView : public Node {
public:
    ScrollView(Size viewSize, Size listSize);

    /// The parent of the list's items.
    Node& content() const { return *content_; }
    void setListSize(Size size);

    /// Where the list's bottom-left corner lies in the view: y is 0 at its far end and `topOffset().y` at its top.
    Vec2 contentOffset() const { return content_->position(); }
    Vec2 topOffset() const { return {0, contentSize().height - content_->contentSize().height}; }
    void setContentOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float seconds);

    /// Switching it off lets go of a drag under way.
    void setTouchEnabled(bool enabled);

private:
    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void glide();
    void halt();
    void shift(float dy);

    Node* content_;
    bool held_ = false;
    /// In units a step.
    float speed_ = 0;
    float draggedThisStep_ = 0;
};

}  // namespace engine
