/*
 * Turns game events, scene nodes and frame figures into JSON, one object to a line. The public
 * functions gather the fields, mostly through the describe overloads, and pass them to one helper
 * that puts the time in front and writes the text. The ordered JSON type keeps the fields in the
 * order in which they were added. Nothing is kept between calls.
 */
#include "tools/drive/json_lines.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/scene/label.h"
#include "engine/scene/progress_timer.h"

namespace tools {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

// Keeps four decimals: 1.23456 becomes 1.2346.
double rounded(double value) {
    return std::round(value * 1e4) / 1e4;
}

/// 381.6f as 381.6, not as the double that it really is.
double asWritten(float value) {
    std::array<char, 32> digits{};
    // Writes the shortest digits that read back as the same float. Read as a double, they print
    // the same way again, while a plain conversion would print 381.6000061035156.
    const char* const end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double written = 0;
    std::from_chars(digits.begin(), end, written);
    return written;
}

// The time goes in first and so leads the line. A field that was also called "t" would overwrite
// it.
std::string line(double time, const Json& fields) {
    Json whole{{"t", rounded(time)}};
    whole.update(fields);
    // An indent of -1 keeps the object on one line, which readers of the output rely on. Text that
    // is not valid UTF-8 gets replacement characters, where the default would throw.
    return whole.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// x and y are the node's own position, while the box is where it shows on screen, so the two need
// not agree.
Json describe(const Node& node) {
    const Rect box = boxOnScreen(node);
    Json fields{{"x", asWritten(node.position().x)},
                {"y", asWritten(node.position().y)},
                {"box", {asWritten(box.x), asWritten(box.y), asWritten(box.width), asWritten(box.height)}},
                {"scaleX", asWritten(node.scaleX())},
                {"scaleY", asWritten(node.scaleY())},
                {"rotation", asWritten(node.rotation())},
                {"opacity", node.opacity()},
                {"visible", node.isShown()},
                {"colour", {node.colour().r, node.colour().g, node.colour().b}},
                {"tag", node.tag()}};
    // The image, text and percent fields appear only on nodes that have them, so a reader must
    // allow for their absence. The three checks are independent, and one node may pass several.
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && !sprite->image().empty()) fields["image"] = sprite->image();
    if (const auto* label = dynamic_cast<const Label*>(&node)) fields["text"] = label->text();
    if (const auto* timer = dynamic_cast<const ProgressTimer*>(&node)) fields["percent"] = asWritten(timer->percent());
    return fields;
}

Json describe(const Samples& samples) {
    return {
        {"mean", rounded(samples.mean())}, {"p99", rounded(samples.percentile(99))}, {"max", rounded(samples.max())}};
}

Json describe(const Event& event) {
    // The first key tells a reader which kind of event it is, as there is no separate field for
    // that. With no default case, compilers can warn when a new kind is not handled here.
    switch (event.kind) {
        case Event::Kind::scene:
            return {{"scene", event.name}};
        case Event::Kind::sound:
            return {{"sound", event.name}, {"loop", event.loop}};
        case Event::Kind::music:
            return {{"music", event.name}};
        case Event::Kind::host:
            return {{"host", event.name}};
        case Event::Kind::saved:
            // The visitor keeps the type of the stored value, so a bool is written as true or
            // false and a number as a number.
            return {{"saved", event.name}, {"value", std::visit([](auto value) { return Json(value); }, event.value)}};
        case Event::Kind::message:
            return {{"message", event.name}, {"title", event.detail}};
        case Event::Kind::missing:
            return {{"missing", event.name}};
    }
    return {};
}

}  // namespace

std::string eventLine(const Event& event) {
    return line(event.time, describe(event));
}

std::string nodesLine(double time, const std::vector<const Node*>& nodes) {
    // Made an array explicitly, so that a scene without nodes gives [] and not null. The pointers
    // in the list must not be null.
    Json list = Json::array();
    for (const Node* node : nodes) list.push_back(describe(*node));
    return line(time, {{"nodes", list}});
}

std::string statsLine(double time, const FrameStats& stats) {
    // The frame count is the number of logic samples, and the times are in milliseconds.
    return line(time, {{"stats",
                        {{"frames", stats.logic.count()},
                         {"logic_ms", describe(stats.logic)},
                         {"frame_ms", describe(stats.frame)},
                         {"draw_calls", stats.drawCalls}}}});
}

}  // namespace tools
