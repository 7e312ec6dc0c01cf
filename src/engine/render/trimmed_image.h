#pragma once

#include "engine/geometry.h"
#include "engine/ports/images.h"

namespace engine {

/// What is worth keeping of a picture.
struct TrimmedImage {
    /// All but the transparent margins, in the picture's own space (y up).
    Rect inked;
    /// To be stretched over `inked`: a picture of one colour keeps a single pixel.
    Image pixels;
    bool opaque = false;
};

TrimmedImage trimmed(Image image);

}  // namespace engine
