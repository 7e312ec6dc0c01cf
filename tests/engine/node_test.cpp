/*
 * Places nodes in small trees and checks their drawing order, their conversions between local and
 * world points, their bounding boxes and the pictures that sprites hold. The expected numbers
 * follow from size, anchor, scale and rotation, with y up and positive turns clockwise.
 */
#include "tests/support/engine_test.h"

namespace test {
namespace {

using Nodes = EngineTest;

// A child with a z below zero comes before its own parent. Setting the z a node already has keeps
// its place, while the change to 2 puts it behind the node that was there first.
TEST_F(Nodes, DrawByZThenArrivalAndAChangeOfZIsANewArrival) {
    const auto tagged = [&](Node& parent, int tag, int z) -> Node& {
        Node& node = add(parent, z);
        node.setTag(tag);
        return node;
    };
    const auto order = [&] {
        std::vector<int> tags;
        for (const Node* node : game().nodes()) tags.push_back(node->tag());
        return tags;
    };
    Node& parent = tagged(top(), 0, 0);
    Node& first = tagged(parent, 1, 0);
    tagged(parent, 2, 2);
    tagged(parent, 3, -1);
    tagged(parent, 4, 0);
    EXPECT_THAT(order(), ElementsAre(3, 0, 1, 4, 2));
    first.setZ(0);
    EXPECT_THAT(order(), ElementsAre(3, 0, 1, 4, 2));
    first.setZ(2);
    EXPECT_THAT(order(), ElementsAre(3, 0, 4, 2, 1));
}

// Halved about its centre at y 512, the layer covers 256 to 768. The strand stands on that centre
// and points right, so its length is not squeezed. A world point 5 above the centre is 10 up in
// the layer, which is the strand's left edge.
TEST_F(Nodes, TurnClockwiseAboutTheirAnchorInsideALayerThatScalesAboutItsCentre) {
    Layer& layer = add<Layer>(top());
    layer.setScale(1, 0.5f);
    EXPECT_EQ(layer.boundingBox(), (Rect{0, 256, 768, 512}));

    Node& strand = add(layer);
    strand.setContentSize({20, 100});
    strand.setAnchor({0.5f, 0});
    strand.setPosition({100, 512});
    strand.setRotation(90);
    EXPECT_THAT(strand.toWorld({10, 100}), IsNear(Vec2{200, 512}));
    EXPECT_THAT(strand.toLocal({150, 517}), IsNear(Vec2{0, 50}));
    strand.setRotation(381.6f);
    EXPECT_EQ(strand.rotation(), 381.6f);
}

// Twice the width of 40 gives 60 to 140 across, and neither the mirroring, the hiding nor the
// large child alters that. The circle is about 5.7 from the nearest corner, so a radius of 5
// misses it.
TEST_F(Nodes, ABoundingBoxHoldsItsEdgesSurvivesMirroringAndShrinksToAPoint) {
    Node& node = add(top());
    node.setContentSize({40, 20});
    node.setPosition({100, 100});
    node.setVisible(false);
    add(node).setContentSize({500, 500});
    node.setScale(-2, 1);
    EXPECT_EQ(node.boundingBox(), (Rect{60, 90, 80, 20}));
    EXPECT_TRUE(node.boundingBox().contains({140, 110}));
    EXPECT_FALSE(node.boundingBox().intersectsCircle({144, 114}, 5));

    // The box is now the point (100, 100). It contains nothing, not even itself, but touching
    // counts: the circle's centre is exactly 5 away.
    node.setScale(0);
    EXPECT_FALSE(node.boundingBox().contains({100, 100}));
    EXPECT_TRUE(node.boundingBox().intersects({90, 90, 10, 10}));
    EXPECT_TRUE(node.boundingBox().intersectsCircle({103, 104}, 5));
    const Vec2 through = node.toLocal({100, 100});
    EXPECT_TRUE(std::isfinite(through.x) && std::isfinite(through.y));
}

// The file changes and the cache is emptied, yet the old sprite keeps the green picture it holds,
// while a new one loads the blue.
TEST_F(Nodes, ASpriteTakesItsPicturesSizeAndOutlivesTheCache) {
    givenPicture("a.png", 10, 20, Rgba{255, 0, 0, 255});
    givenPicture("b.png", 30, 40, Rgba{0, 255, 0, 255});
    Sprite& old = addSprite("a.png", {100, 100});
    old.setImage("b.png");
    EXPECT_EQ(old.contentSize(), (Size{30, 40}));

    givenPicture("b.png", 30, 40, Rgba{0, 0, 255, 255});
    textures().clear();
    addSprite("b.png", {200, 100});
    const Image frame = game().frame();
    EXPECT_EQ(pixelAt(frame, {100, 100}), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(frame, {200, 100}), (Rgba{0, 0, 255, 255}));
}

}  // namespace
}  // namespace test
