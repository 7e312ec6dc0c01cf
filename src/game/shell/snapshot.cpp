/*
 * Draws the director's top scene into an off-screen texture of the design size and writes that
 * texture out as a PNG.
 */
#include "game/shell/snapshot.h"

#include "engine/scene/render_texture.h"
#include "game/shell/game_state.h"

namespace game {

bool saveRunningScene(const std::string& fileName) {
    RenderTexture picture(director().designSize());
    picture.paint([](DrawList& list) { director().topScene()->draw(list); });
    return picture.savePng(writablePath(fileName));
}

}  // namespace game
