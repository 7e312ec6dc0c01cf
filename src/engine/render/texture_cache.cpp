/*
 * Hands out shared textures, and keeps those of picture files by name so that a repeated request
 * finds the same one. picture() decodes before it returns; prefetch() just measures the bytes and
 * leaves decoding and trimming to a task, whose result the texture collects later. Lines of text
 * are rendered anew at every call, but a font that has loaded is not loaded again.
 */
#include "engine/render/texture_cache.h"

#include <utility>

namespace engine {

TexturePtr TextureCache::picture(const std::string& name) {
    if (name.empty()) return nullptr;
    if (const auto found = pictures_.find(name); found != pictures_.end()) {
        // Uploads a prefetched picture whose decoding has finished; one still in work is handed
        // out as it is.
        found->second->catchUp();
        return found->second;
    }

    std::optional<Image> image;
    if (!assets_.load(name, [&](const std::string& bytes) { return (image = images_.decode(bytes)).has_value(); })) {
        return nullptr;
    }
    return pictures_[name] = std::make_shared<Texture>(gpu_, std::move(*image));
}

TexturePtr TextureCache::prefetch(const std::string& name) {
    if (name.empty()) return nullptr;
    if (const auto found = pictures_.find(name); found != pictures_.end()) return found->second;

    const auto startDecoding = [&](std::string bytes) {
        const std::optional<Size> size = images_.measure(bytes);
        if (!size) return false;
        // The task owns the bytes and refers to the codec alone, not to the cache's map. The codec
        // must outlive it.
        auto decode = [&images = images_, png = std::move(bytes)] {
            std::optional<Image> image = images.decode(png);
            return image ? std::optional(trimmed(std::move(*image))) : std::nullopt;
        };
        // The damage callback holds this cache, so a pending texture must not be asked for its
        // pixels once the cache is gone.
        Texture::Pending pending{std::async(std::move(decode)), [this, name] { assets_.reportDamaged(name); }};
        pictures_[name] = std::make_shared<Texture>(gpu_, *size, std::move(pending));
        return true;
    };
    return assets_.load(name, startDecoding) ? pictures_[name] : nullptr;
}

TexturePtr TextureCache::textLine(const Typeface& typeface, const std::string& line) {
    if (!loadedFonts_.contains(typeface.file)) {
        const auto keep = [&](std::string bytes) { return fonts_.load(typeface.file, std::move(bytes)); };
        // A font that fails to load is not noted in loadedFonts_, so the next line of text tries
        // again.
        if (!assets_.load(typeface.file, keep)) return nullptr;
        loadedFonts_.insert(typeface.file);
    }
    const std::optional<Image> image = line.empty() ? std::nullopt : fonts_.renderLine(typeface, line);
    return image ? std::make_shared<Texture>(gpu_, *image) : nullptr;
}

void TextureCache::dropUnused() {
    // A count of one means that the map is the last owner.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
