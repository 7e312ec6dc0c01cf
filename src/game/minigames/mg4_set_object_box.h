#pragma once

#include <span>
#include <vector>

#include "game/minigames/mini_game_frame.h"

namespace game {

/// Objects ride down a belt, and the player drags each to the box that shows its picture.
/// Boxes, objects and the drag proxy all carry their picture's number as their tag.
class MG4_SetObjectBox : public MiniGameFrame {
public:
    static ScenePtr createScene();

    MG4_SetObjectBox();

private:
    void startPlay() override;
    void createBelt();
    void createTargets();
    void spawn(int id, int leftmostX);
    void update();
    void SpeedUpdate();
    void endPlay(Ending ending) override;

    /// All but the newest.
    std::span<Sprite* const> grabbableObjects() const { return std::span(beltObjects).first(beltObjects.size() - 1); }
    void touchPlay() override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void deliver(const Node& box);
    void HeartDecrease();

    std::vector<Sprite*> targetBoxes;
    /// One piece, which carries the others.
    Sprite* belt = nullptr;
    /// Oldest first. One that is taken off stays here, hidden.
    std::vector<Sprite*> beltObjects;
    /// In units a frame.
    int beltSpeed = 2;
    /// Stands in for the held object, which rides on unseen.
    Sprite* dragProxy = nullptr;
    bool isDragging = false;
    /// In `beltObjects`.
    std::size_t heldIndex = 0;
};

}  // namespace game
