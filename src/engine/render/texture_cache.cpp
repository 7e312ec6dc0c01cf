#include "engine/render/texture_cache.h"

#include <utility>

namespace engine {

TexturePtr TextureCache::picture(const std::string& name) {
    if (name.empty()) return nullptr;
    if (const auto found = pictures_.find(name); found != pictures_.end()) return found->second;

    std::optional<Image> image;
    if (!assets_.load(name, [&](const std::string& bytes) { return (image = images_.decode(bytes)).has_value(); })) {
        return nullptr;
    }
    return pictures_[name] = std::make_shared<Texture>(gpu_, *image);
}

TexturePtr TextureCache::textLine(const Typeface& typeface, const std::string& line) {
    if (!loadedFonts_.contains(typeface.file)) {
        const auto keep = [&](std::string bytes) { return fonts_.load(typeface.file, std::move(bytes)); };
        if (!assets_.load(typeface.file, keep)) return nullptr;
        loadedFonts_.insert(typeface.file);
    }
    const std::optional<Image> image = line.empty() ? std::nullopt : fonts_.renderLine(typeface, line);
    return image ? std::make_shared<Texture>(gpu_, *image) : nullptr;
}

void TextureCache::dropUnused() {
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
