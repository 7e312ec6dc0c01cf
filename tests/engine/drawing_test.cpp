/*
 * Draws small scenes and checks single pixels of the finished frame, or the quads and batches that
 * the frame is built from. Points are in the scene's units with y up, while the rows of a picture
 * count from its top. The fixture supplies a plain white picture and one that is red above blue,
 * which shows when something is upside down. Most pictures are 100 units wide and stand on their
 * centre, so their edges are 50 from their position.
 */
#include "engine/scene/particle_system.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scroll_view.h"
#include "tests/support/engine_test.h"

namespace test {
namespace {

constexpr Rgba kRedPixel{255, 0, 0, 255};
constexpr Rgba kBluePixel{0, 0, 255, 255};
constexpr Rgba kWhitePixel{255, 255, 255, 255};
constexpr Rgba kBlackPixel{0, 0, 0, 255};

class Drawing : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        givenPicture("white.png", 100, 100, kWhitePixel);
        givenPicture("red-over-blue.png", 100, 100, [](int, int row) { return row < 50 ? kRedPixel : kBluePixel; });
    }
    // Each call draws the frame anew, so it shows what has changed since the last one.
    Rgba seen(Vec2 point) { return pixelAt(game().frame(), point); }
    // Builds the frame's list and leaves the pixels alone, for tests that count quads and batches.
    const DrawList& drawList() { return Engine::current().buildFrame(); }
};

// The half red is premultiplied, so over blue 200 it adds 128 red and leaves about 100 blue, while
// additive blending leaves all 200. The parent's opacity of 51 is a fifth, which gives 51 green
// and 160 blue. Its child stays plain white, at (500, 300) because the parent's lower left corner
// is at (450, 50).
TEST_F(Drawing, BlendsTintsAndPassesNeitherOpacityNorTintToChildren) {
    givenPicture("half-red.png", 100, 100, Rgba{128, 0, 0, 128});
    add<ColourLayer>(top(), 0, Colour{0, 0, 200}, kOpaque);
    addSprite("half-red.png", {100, 100});
    addSprite("half-red.png", {300, 100}).setBlend(Blend::additive);
    Sprite& parent = addSprite("white.png", {500, 100});
    parent.setColour({0, 255, 0});
    parent.setOpacity(51);
    add<Sprite>(parent, 0, "white.png").setPosition({50, 250});

    EXPECT_THAT(seen({100, 100}), IsNear(Rgba{128, 0, 100, 255}));
    EXPECT_THAT(seen({300, 100}), IsNear(Rgba{128, 0, 200, 255}));
    EXPECT_THAT(seen({500, 100}), IsNear(Rgba{0, 51, 160, 255}));
    EXPECT_EQ(seen({500, 300}), kWhitePixel);
}

// The list covers y 100 to 300 and the white sprite in it 250 to 350, so the cut must fall between
// 298 and 302. The sprite at (600, 600) is drawn after the list and shows that the clipping has
// ended.
TEST_F(Drawing, IsUprightAndStretchedToTheWindowAndClipsAScrollView) {
    launchEmpty(kPhone);
    addSprite("red-over-blue.png", {100, 900});
    addSprite("red-over-blue.png", {300, 900}).setFlippedY(true);
    ScrollView& list = add<ScrollView>(top(), 0, Size{200, 200}, Size{200, 1000});
    list.setPosition({100, 100});
    add<Sprite>(list.content(), 0, "white.png").setPosition({100, 200});
    addSprite("white.png", {600, 600});

    const Image frame = game().frame();
    EXPECT_EQ(frame.height, 1560);
    EXPECT_EQ(pixelAt(frame, {100, 940}), kRedPixel);
    EXPECT_EQ(pixelAt(frame, {300, 940}), kBluePixel);
    EXPECT_EQ(pixelAt(frame, {200, 298}), kWhitePixel);
    EXPECT_EQ(pixelAt(frame, {200, 302}), kBlackPixel);
    EXPECT_EQ(pixelAt(frame, {600, 600}), kWhitePixel);
}

// The canvas covers 0 to 200 across and 0 to 100 up, and the face fills its left half. At a scale
// of 0.2 the brush is 20 wide, so the stamps at 20 and 30 clear from 10 to 40.
TEST_F(Drawing, TheEraserClearsARenderTextureInOneCallAndThePngIsUprightWithAlpha) {
    add<ColourLayer>(top(), 0, Colour{0, 255, 0}, kOpaque);
    RenderTexture& canvas = add<RenderTexture>(top(), 0, Size{200, 100});
    canvas.setPosition({100, 50});
    Sprite face("red-over-blue.png");
    face.setPosition({50, 50});
    canvas.paint([&](DrawList& list) { face.draw(list); });

    Sprite brush("white.png");
    brush.setBlend(Blend::erase);
    brush.setScale(0.2f);
    canvas.paint([&](DrawList& list) {
        for (const float x : {20.0f, 30.0f}) {
            brush.setPosition({x, 80});
            brush.draw(list);
        }
        brush.setPosition({80, 80});
        brush.setOpacity(128);
        brush.draw(list);
        // The third stamp has another opacity and still shares the batch.
        EXPECT_EQ(list.batches().size(), 1u);
    });
    EXPECT_EQ(seen({35, 80}), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(seen({50, 80}), kRedPixel);
    // Half of the red is erased, and the green layer behind shows through by the other half.
    EXPECT_THAT(seen({80, 80}), IsNear(Rgba{127, 128, 0, 255}));

    ASSERT_TRUE(canvas.savePng(dataFolder() / "canvas.png"));
    const Image saved = readPng(dataFolder() / "canvas.png");
    // Rows of the saved picture count from the top, so y 80 on the canvas is row 20 here. The
    // colours are premultiplied, which makes the half erased red 127 in both red and alpha.
    EXPECT_EQ(saved.at(50, 20), kRedPixel);
    EXPECT_EQ(saved.at(50, 80), kBluePixel);
    EXPECT_THAT(saved.at(80, 20), IsNear(Rgba{127, 0, 0, 127}));
    EXPECT_EQ(saved.at(150, 50), Rgba{});

    canvas.clear();
    EXPECT_EQ(seen({50, 80}), (Rgba{0, 255, 0, 255}));
}

// A timer that left out the margins would put a quarter at 20 + 170 / 4 = 62.5 and show x 52,
// which must still be black.
TEST_F(Drawing, ProgressTimersShowTheirShare) {
    // With margins, which a timer must count as part of its picture.
    givenPicture("framed.png", 200, 200, [](int column, int row) {
        return column >= 20 && column < 190 && row >= 30 && row < 180 ? kWhitePixel : Rgba{};
    });
    struct Case {
        std::optional<ProgressTimer::Bar> bar;
        float percent;
        Vec2 shown;
        Vec2 notYet;
    };
    // The picture covers 0 to 200 both ways, so a quarter from the left ends at x 50, and a
    // quarter from the top ends at y 150. The radial ones turn clockwise from the top: 12.5
    // percent is 45 degrees, and the two points lie some three degrees to either side of that
    // edge. At 150 percent the share is held to 100, and x 192 is black because it lies in the
    // margin.
    const Case cases[] = {
        {{{{0, 0}, {1, 0}}}, 25, {48, 160}, {52, 160}},  {{{{0, 1}, {0, 1}}}, 25, {180, 152}, {180, 148}},
        {{{{0, 0}, {1, 0}}}, 150, {188, 30}, {192, 30}}, {std::nullopt, 12.5f, {145, 150}, {150, 145}},
        {std::nullopt, 50, {102, 30}, {98, 30}},         {std::nullopt, 62.5f, {55, 50}, {50, 55}},
        {std::nullopt, 87.5f, {50, 145}, {55, 150}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.percent);
        ProgressTimer& timer = one.bar ? add<ProgressTimer>(top(), 0, "framed.png", *one.bar)
                                       : add<ProgressTimer>(top(), 0, "framed.png", ProgressTimer::Radial{});
        timer.setPosition({100, 100});
        // A change that takes no time, so one step sets the final percentage.
        timer.run(progressFromTo(0, 0, one.percent));
        steps(1);
        EXPECT_EQ(timer.percent(), std::min(one.percent, 100.0f));
        EXPECT_EQ(seen(one.shown), kWhitePixel);
        EXPECT_EQ(seen(one.notYet), kBlackPixel);
        timer.removeFromParent();
    }
}

TEST_F(Drawing, LabelsHaveColourWeightShadowOutlineAndLines) {
    givenGameAsset("arial.ttf");
    add<ColourLayer>(top(), 0, kWhite, kOpaque);
    struct Ink {
        int letters = 0;
        int black = 0;
        int blue = 0;
        Size size;
    };
    // Counts the pixels that have exactly the pure colour, so the blended ones along the edges of
    // letters are left out.
    const auto inkOf = [&](const LabelStyle& style, const std::string& text) {
        Label& label = add<Label>(top(), 0, style, text);
        label.setPosition({384, 512});
        label.setColour(kRed);
        const std::vector<Rgba> pixels = game().frame().pixels;
        label.removeFromParent();
        const auto count = [&](Rgba colour) { return static_cast<int>(std::ranges::count(pixels, colour)); };
        // The removed label lives on to the end of the frame, so its size can still be read.
        return Ink{count(kRedPixel), count(kBlackPixel), count(kBluePixel), label.contentSize()};
    };
    const Ink plain = inkOf({.font = "arial", .size = 60}, "HIT");
    EXPECT_GT(plain.letters, 500);
    EXPECT_EQ(plain.black + plain.blue, 0);
    EXPECT_GT(inkOf({.font = "arial", .size = 60, .bold = true}, "HIT").letters, plain.letters * 1.3);
    EXPECT_GT(inkOf({.font = "arial", .size = 60, .shadow = Vec2{4, -4}}, "HIT").black, 200);
    const Ink outlined = inkOf({.font = "arial", .size = 60, .outline = {{kBlue, 3}}}, "HIT");
    EXPECT_GT(outlined.blue, 500);
    // The outline lies around the letters and takes none of their own pixels.
    EXPECT_EQ(outlined.letters, plain.letters);
    // The space before the line break must not widen the label.
    EXPECT_EQ(inkOf({.font = "arial", .size = 60}, "HIT \nHIT").size, (Size{plain.size.width, 2 * plain.size.height}));
}

// The first four sprites are hidden, transparent, scaled to nothing or far outside the window, and
// none of them may leave a quad.
TEST_F(Drawing, WhatCannotBeSeenCostsNothingAndLikeSpritesShareABatch) {
    givenPicture("speck.png", 600, 600,
                 [](int column, int row) { return column == 9 && row == 9 ? kRedPixel : Rgba{}; });
    addSprite("white.png", {100, 100}).setVisible(false);
    addSprite("white.png", {100, 100}).setOpacity(0);
    addSprite("white.png", {100, 100}).setScale(0);
    addSprite("white.png", {100000, 100000});
    EXPECT_THAT(drawList().quads(), IsEmpty());

    // The cast wraps at 256, so neighbours differ in tint and must still share a batch. With four
    // corners a quad, 20,001 of them have more corners than a 16-bit index can number.
    for (int i = 0; i < 20'000; ++i) addSprite("speck.png", {300, 300}).setColour({static_cast<std::uint8_t>(i), 0, 0});
    addSprite("speck.png", {400, 300});
    ASSERT_EQ(drawList().batches().size(), 1u);
    const Quad& quad = drawList().quads().front();
    // Of the 600 by 600 picture a single pixel can be seen, and the quad is cut down to about
    // that.
    EXPECT_LT(distance(quad[0].position, quad[2].position), 5);
    // The last sprite reaches from x 100 up to y 600, so the middle of column 9 and row 9 is at
    // 100 + 9.5 and 600 - 9.5.
    EXPECT_EQ(seen({109.5f, 590.5f}), kRedPixel);
}

// Showing, reordering and removing are mixed on purpose, since each changes which children are
// drawn or where they stand. At the end `row[0]` and `row[3]` are left.
TEST_F(Drawing, EveryShownChildIsDrawnHoweverOftenItsSiblingsHideShowMoveOrLeave) {
    // Made hidden and added so, the way a pool keeps its sprites.
    Node& holder = add(top());
    std::vector<Sprite*> row;
    for (int i = 0; i < 4; ++i) {
        auto sprite = std::make_unique<Sprite>("white.png");
        sprite->setVisible(false);
        row.push_back(holder.addChild(std::move(sprite)));
    }
    const auto drawn = [&] { return drawList().quads().size(); };
    row[3]->setVisible(true);
    EXPECT_EQ(drawn(), 1u);
    row[1]->setVisible(true);
    row[1]->setZ(-1);
    row[3]->setZ(-1);
    EXPECT_EQ(drawn(), 2u);
    row[0]->setVisible(true);
    row[1]->removeFromParent();
    EXPECT_EQ(drawn(), 2u);
}

// Thirty particles that live a second mean 30 born a second. An angle of 90 is straight up, and
// the turn of 90 clockwise sends them to the right.
TEST_F(Drawing, ParticlesFollowTheirFileStayWhereTheyWereBornAndEndForFree) {
    givenFile("jet.plist", R"(<?xml version="1.0"?><plist><dict>
        <key>texture</key><string>white.png</string>  <key>totalParticles</key><integer>30</integer>
        <key>duration</key><real>-1</real>  <key>life</key><real>1</real>  <key>angle</key><real>90</real>
        <key>speed</key><real>200</real>  <key>startSize</key><real>20</real>
        <key>startColour</key><array><real>1</real><real>0</real><real>0</real><real>1</real></array>
        <key>endColour</key><array><real>1</real><real>0</real><real>0</real><real>1</real></array>
        </dict></plist>)");
    ParticleSystem& jet = add<ParticleSystem>(top(), 0, "jet.plist");
    jet.setPosition({100, 100});
    jet.setRotation(90);
    wait(3);
    EXPECT_NEAR(jet.particleCount(), 30, 1);

    jet.setPosition({100, 600});
    jet.stop();
    // The jet has moved up to y 600, but particles already born go on along y 100. One gets 150
    // units far in 0.75 seconds.
    EXPECT_EQ(seen({250, 100}), kRedPixel);
    wait(1.1);
    EXPECT_THAT(drawList().quads(), IsEmpty());

    jet.settings().duration = 0.5f;
    jet.restart();
    // Half a second at 30 a second bears 15 particles. After 0.6 seconds all are still within
    // their life of one second.
    wait(0.6);
    EXPECT_EQ(jet.particleCount(), 15);
    EXPECT_FALSE(jet.isEmitting());
}

TEST_F(Drawing, APrefetchedPictureHasItsSizeAtOnceAndIsThereWhenFirstDrawn) {
    // A PNG has its size at the front, so the size can still be read from 5000 bytes, but the
    // picture cannot be decoded whole. It draws nothing and is reported as missing.
    givenFile("cut-short.png", givenGameAsset("LS_BG.png").substr(0, 5000));
    for (const char* name : {"red-over-blue.png", "cut-short.png"}) textures().prefetch(name);
    EXPECT_EQ(addSprite("red-over-blue.png", {100, 100}).contentSize(), (Size{100, 100}));
    addSprite("cut-short.png", {384, 512});
    EXPECT_EQ(seen({100, 140}), kRedPixel);
    EXPECT_EQ(seen({384, 1000}), kBlackPixel);
    EXPECT_THAT(takeMissingAssets(), ElementsAre("cut-short.png"));
}

// Seven files fail: three pictures and particle files cut short or absent are joined by a font,
// two sounds and one more absent file. Each is used in both rounds, so 14 uses must give seven
// lines in the log, and the list keeps the order of first use.
TEST_F(Drawing, MissingAndDamagedFilesAreReportedOnceAndTheGameGoesOn) {
    for (const char* name : {"star1.png", "steam.plist", "arial.ttf"})
        givenFile(name, givenGameAsset(name).substr(0, 300));
    givenFile("TapItem.mp3", "not a sound");
    givenFile("music.mp3", "");
    testing::internal::CaptureStderr();
    for (int round = 0; round < 2; ++round) {
        for (const char* name : {"star1.png", "gone.png"}) addSprite(name, {100, 100});
        for (const char* name : {"steam.plist", "gone.plist"}) add<ParticleSystem>(top(), 0, name);
        add<Label>(top(), 0, LabelStyle{.font = "arial.ttf", .size = 20}, "text");
        // Zero stands for a loop that did not start.
        EXPECT_EQ(audio().loopEffect("TapItem.mp3"), 0u);
        audio().loopMusic("music.mp3");
        wait(0.5);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(log, '\n'), 7) << log;
    EXPECT_THAT(takeMissingAssets(), ElementsAre("star1.png", "gone.png", "steam.plist", "gone.plist", "arial.ttf",
                                                 "TapItem.mp3", "music.mp3"));
    EXPECT_EQ(seen({100, 100}), kBlackPixel);
}

}  // namespace
}  // namespace test
