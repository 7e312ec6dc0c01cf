/*
 * Renders lines of text with SDL_ttf into premultiplied white images. Font files stay in memory
 * under their names, and renderLine opens a font for each typeface on first use and keeps it.
 */
#include "platform/sdl/ttf_fonts.h"

namespace platform {

using namespace engine;

TtfFonts::~TtfFonts() {
    // Fonts must be closed before the library shuts down; left to the member's own destructor,
    // they would be closed after it.
    fonts_.clear();
    TTF_Quit();
}

bool TtfFonts::load(const std::string& file, std::string bytes) {
    constexpr int kTrialSize = 12;
    files_.try_emplace(file, std::move(bytes));
    // Opening once at a trial size shows whether the bytes are a font. If the name was already
    // loaded, the earlier bytes stay and are the ones tried.
    return open({.file = file, .size = kTrialSize}) != nullptr;
}

TtfFonts::Font TtfFonts::open(const Typeface& typeface) const {
    // The open font goes on reading from these bytes, so they must stay in place as long as it
    // lives.
    const std::string& bytes = files_.at(typeface.file);
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Font font(TTF_OpenFontRW(stream, /*freesrc=*/1, typeface.size), TTF_CloseFont);
    if (font) {
        TTF_SetFontStyle(font.get(), typeface.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontOutline(font.get(), typeface.outline);
    }
    return font;
}

std::optional<Image> TtfFonts::renderLine(const Typeface& typeface, const std::string& line) {
    // A font that failed to open is kept as null, so it is not tried again for each line.
    if (!fonts_.contains(typeface)) fonts_.emplace(typeface, open(typeface));
    TTF_Font* const font = fonts_.at(typeface).get();
    if (!font) return std::nullopt;

    // White on black, one byte a pixel: the byte is how much of the pixel the letters cover.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> coverage(
        TTF_RenderUTF8_Shaded(font, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!coverage) return std::nullopt;

    Image image(coverage->w, coverage->h);
    for (int row = 0; row < image.height; ++row) {
        // Rows are pitch bytes apart, which can be more than the width.
        const auto* const bytes = static_cast<const std::uint8_t*>(coverage->pixels) + row * coverage->pitch;
        for (int column = 0; column < image.width; ++column)
            image.at(column, row) = premultiplied(kWhite, bytes[column]);
    }
    return image;
}

}  // namespace platform
