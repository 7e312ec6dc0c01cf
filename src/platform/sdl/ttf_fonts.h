/*
 * Turns lines of text into images with SDL_ttf, from font files handed over as bytes.
 */
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>

#include "engine/ports/fonts.h"

namespace platform {

class TtfFonts : public engine::Fonts {
public:
    TtfFonts() { TTF_Init(); }
    ~TtfFonts() override;

    bool load(const std::string& file, std::string bytes) override;
    std::optional<engine::Image> renderLine(const engine::Typeface& typeface, const std::string& line) override;

private:
    using Font = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

    Font open(const engine::Typeface& typeface) const;

    /// An open font goes on reading its file's bytes.
    std::map<std::string, std::string> files_;
    // Declared after `files_`, so these are destroyed first and no font outlives the bytes it
    // reads.
    std::map<engine::Typeface, Font> fonts_;
};

}  // namespace platform
