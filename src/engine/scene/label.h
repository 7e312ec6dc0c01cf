#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"

namespace engine {

struct LabelStyle {
    struct Outline {
        Colour colour;
        int width = 0;
    };

    /// A font file, or the name of a system font: "arial" stands for "arial.ttf".
    const char* font = "";
    int size = 0;
    bool bold = false;
    /// Where a black shadow falls.
    std::optional<Vec2> shadow = {};
    std::optional<Outline> outline = {};
};

/// Text in the node's colour. Lines are parted by '\n' and centred.
class Label : public Node {
public:
    Label(const LabelStyle& style, const std::string& text);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

private:
    struct Line {
        TexturePtr letters;
        TexturePtr outline;
    };

    void drawContent(DrawList& list, const Transform& toList) const override;
    void drawLines(DrawList& list, const Transform& toList, TexturePtr Line::*part, Vec2 offset, Colour colour) const;

    LabelStyle style_;
    std::string text_;
    std::vector<Line> lines_;
};

}  // namespace engine
