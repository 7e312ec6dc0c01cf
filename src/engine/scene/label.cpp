/*
 * Renders each line of text to textures when the text changes, and places them when the label is
 * drawn. With an outline, a line has a second texture, made from the same typeface with an outline
 * width. Shadow, outline and letters are separate passes of drawLines() over the same lines, from
 * back to front, so the letters end up on top.
 */
#include "engine/scene/label.h"

#include <sstream>

#include "engine/engine.h"

namespace engine {

Label::Label(const LabelStyle& style, const std::string& text) : style_(style) {
    setText(text);
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;

    Typeface plain{.file = style_.font, .size = style_.size, .bold = style_.bold};
    if (!plain.file.ends_with(".ttf")) plain.file += ".ttf";
    Typeface grown = plain;
    if (style_.outline) grown.outline = style_.outline->width;

    lines_.clear();
    Size largest;
    std::istringstream rest(text);
    for (std::string line; std::getline(rest, line);) {
        // For a line of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the
        // whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);  // a space before the break would push the line off centre
        // A blank line is kept with null textures, so that it still takes up its height.
        lines_.push_back(
            {textures().textLine(plain, line), style_.outline ? textures().textLine(grown, line) : nullptr});
        if (const TexturePtr& letters = lines_.back().letters) {
            largest = {std::max(largest.width, letters->size().width),
                       std::max(largest.height, letters->size().height)};
        }
    }
    // All lines get the height of the tallest: heights of 20 and 24 make a label 48 high.
    setContentSize({largest.width, largest.height * static_cast<float>(lines_.size())});
}

void Label::drawContent(DrawList& list, const Transform& toList) const {
    if (style_.shadow) drawLines(list, toList, &Line::letters, *style_.shadow, kBlack);
    if (style_.outline) drawLines(list, toList, &Line::outline, {}, style_.outline->colour);
    drawLines(list, toList, &Line::letters, {}, colour());
}

void Label::drawLines(DrawList& list, const Transform& toList, TexturePtr Line::*part, Vec2 offset,
                      Colour colour) const {
    const Size size = contentSize();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const TexturePtr& texture = lines_[i].*part;
        if (!texture) continue;
        // Measures to the middle of the line, as a fraction from the top. In a label 40 high with
        // two lines, the fractions 0.25 and 0.75 put the centres at y = 30 and y = 10.
        const float down = (static_cast<float>(i) + 0.5f) / static_cast<float>(lines_.size());
        const Vec2 centre{size.width / 2, size.height * (1 - down)};
        // Placing by the centre keeps letters and outline aligned, even if their textures differ
        // in size.
        const Transform place{.origin = centre + offset - texture->size().centre()};
        texture->draw(list, toList * place, premultiplied(colour, opacity()));
    }
}

}  // namespace engine
