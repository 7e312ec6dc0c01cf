#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/ports/fonts.h"
#include "engine/render/texture.h"

namespace engine {

using TexturePtr = std::shared_ptr<const Texture>;

/// Makes textures of picture files and of text. Nodes share ownership, so emptying the cache spares live sprites.
class TextureCache {
public:
    TextureCache(Gpu& gpu, ImageCodec& images, Fonts& fonts, Assets& assets)
        : gpu_(gpu), images_(images), fonts_(fonts), assets_(assets) {}

    /// Null for an empty name, or a file that is missing or damaged.
    TexturePtr picture(const std::string& name);
    /// The same, but decoded on another thread: for a large picture that will be seen soon, though not in this frame.
    /// Keep the result, or a change of scene may drop it before its time.
    TexturePtr prefetch(const std::string& name);
    /// One line of white text; null if there is nothing to show, or no font to show it in.
    TexturePtr textLine(const Typeface& typeface, const std::string& line);

    /// Forgets every picture, so that a file that has been rewritten is read again.
    void clear() { pictures_.clear(); }
    void dropUnused();

private:
    Gpu& gpu_;
    ImageCodec& images_;
    Fonts& fonts_;
    Assets& assets_;
    std::unordered_map<std::string, TexturePtr> pictures_;
    std::set<std::string> loadedFonts_;
};

}  // namespace engine
