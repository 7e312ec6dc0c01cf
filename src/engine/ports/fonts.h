#pragma once

#include <optional>
#include <string>

#include "engine/ports/images.h"

namespace engine {

struct Typeface {
    std::string file;
    int size = 0;
    bool bold = false;
    /// Above 0 the letters are grown by this many pixels all round, to lie behind the plain ones.
    int outline = 0;

    friend auto operator<=>(const Typeface&, const Typeface&) = default;
};

class Fonts {
public:
    virtual ~Fonts() = default;

    /// Keeps a font file's bytes under its name; false if they are not a font.
    virtual bool load(const std::string& file, std::string bytes) = 0;
    /// One line of white text in a loaded font.
    virtual std::optional<Image> renderLine(const Typeface& typeface, const std::string& line) = 0;
};

}  // namespace engine
