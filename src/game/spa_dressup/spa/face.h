#pragma once

#include <optional>

#include "engine/scene/render_texture.h"
#include "game/spa_dressup/spa/checkpoints.h"
#include "game/spa_dressup/spa/spa_client.h"
#include "game/spa_dressup/spa/spa_tools.h"

namespace game::spa {

/// The client's face, with its dirt and its masks. Cream is painted on by rubbing away a snapshot of the bare face
/// that lies over the whole mask.
class Face {
public:
    Face(Node& parent, const Client& client);

    /// Loses any mask and any drops, and uncovers the eyes. Dirt that is gone stays gone.
    void reset();

    // Masks count from 1.

    /// Hides the mask under a fresh snapshot, unless it is being painted already.
    void startMask(int mask);
    /// Rubs the snapshot away along a line, one stamp a unit and all in one draw call.
    void drawTexture(Vec2 from, Vec2 to);
    /// Round the last stamp.
    Rect brushBox() const { return eraserBrush.boundingBox(); }
    void showWholeMask() { faceSnapshot->clear(); }
    Sprite& mask(int number) const { return *faceMasks[number - 1]; }
    void hideMasks();

    /// None for `Dirt::none`.
    Sprite* dirt(Dirt kind) const;

    /// Lays a cucumber on the free eye at `point`, if there is one, and says where it goes.
    std::optional<Vec2> coverEyeAt(Vec2 point);
    bool areBothEyesCovered() const;
    void clearEyeShadows();
    void uncoverEyes();

    Checkpoints checkpoints;

private:
    void createCharacter(Node& parent, const Client& client);
    void reSetDraw();
    void startEyeBlink();
    void stopEyeBlink();

    /// What the snapshot copies, in draw order.
    std::vector<const Sprite*> bareFace;
    Sprite* openEyes = nullptr;
    Sprite* closedEyes = nullptr;
    Sprite* dustLayer = nullptr;
    Sprite* blackDotLayer = nullptr;
    /// Each one's tag says whether a cucumber lies on it.
    std::vector<Sprite*> eyeDarkParts;
    std::vector<Sprite*> faceMasks;
    RenderTexture* faceSnapshot = nullptr;
    /// Drawn into the snapshot only.
    Sprite eraserBrush{"brush.png"};
};

}  // namespace game::spa
