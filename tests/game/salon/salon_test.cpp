/*
 * Works through the bride's and the groom's hair salons with a simulated finger and reads the
 * outcome from the strands themselves: their rotation, scale, opacity, colour and picture. Tools
 * are picked by their x on the shelf, so a test must first turn to the right page, and turning a
 * page also puts the current tool down. Tests common to both salons run once for each, while those
 * that need a certain strand find it by the exact position of its root.
 */
#include <utility>

#include "tests/game/salon/hairdressing.h"

namespace test {
namespace {

using Is = std::function<bool(const Sprite&)>;

// Water makes a strand hang straight down, and this is the only sign of wetness the tests use.
bool isWet(const Sprite& strand) {
    return strand.rotation() == 180;
}
// A shaved strand stays in the scene, invisible, so locks() still counts it.
bool isShaved(const Sprite& strand) {
    return strand.opacity() == 0;
}

class Salon : public GameTest {
protected:
    void enter(const std::string& salon, Size window = kTablet) { launchInto(salon, {.size = window}, 0.4); }

    /// Locks of hair, whether rooted or falling.
    std::vector<const Sprite*> locks() {
        std::vector<const Sprite*> found = all<Sprite>();
        std::erase_if(found, [](const Sprite* one) { return one->image().find("_Hair_") == std::string::npos; });
        return found;
    }
    int count(const Is& is) {
        return static_cast<int>(std::ranges::count_if(locks(), [&](const Sprite* one) { return is(*one); }));
    }
    // Compares positions exactly, so the root must be given with the very numbers of the layout.
    // It throws when none fits, as there is no strand to refer to.
    const Sprite& strandAt(Vec2 root) {
        for (const Sprite* one : locks()) {
            if (one->position() == root) return *one;
        }
        throw std::runtime_error("no strand is rooted there");
    }
    /// The live bubbles or drops; those that fly off the shampoo have no tag.
    int onHair(const std::string& image) {
        return static_cast<int>(
            std::ranges::count_if(sprites(image), [](const Sprite* one) { return one->tag() >= 1000; }));
    }
    // The icon must be on the open page, as the same x means different tools: 570 is the shower on
    // the first page and the razor on the third.
    void use(float iconX, const Rect& area = kScalp) {
        pickSalonTool(*this, iconX);
        workOver(*this, area);
        game().up();
    }
    /// Rests the finger on a strand's centre line, at a share of its picture's height.
    void holdOn(const Sprite& strand, float share, double seconds) {
        // The point is given in the strand's own coordinates, so it follows the strand's present
        // rotation and scale. A share of 0.5 is halfway along the picture.
        game().down(strand.toWorld({strand.contentSize().centre().x, share * strand.contentSize().height}));
        wait(seconds);
        game().up();
    }
};

class BothSalons : public Salon, public testing::WithParamInterface<const char*> {
protected:
    // The parameter is a plain C string, and making a std::string of it compares the text instead
    // of the pointers.
    bool isBride() const { return std::string(GetParam()) == "hairSalon"; }
};
INSTANTIATE_TEST_SUITE_P(, BothSalons, testing::Values("hairSalon", "BoyHairSalon"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(BothSalons, OpensFromItsDressUpInFewDrawCallsAndReturnsThere) {
    const char* dressup = isBride() ? "GirlMakeupDressupView" : "BoyMakeupDressupView";
    launchInto(dressup);
    tapOn(isBride() ? "HairButtonThumb.png" : "BoyHairSalonBtn.png");
    waitForScene(GetParam());
    game().takeStats();
    wait(0.5);
    EXPECT_LE(game().takeStats().drawCalls, 40);
    // The groom's 205 include the 77 that start out shaved, which leaves 128 visible, the number
    // that flutters under the blower further down.
    EXPECT_EQ(locks().size(), isBride() ? 148u : 205u);
    EXPECT_EQ(count(isShaved), isBride() ? 0 : 77);
    tapOn("BackBtn.png");
    waitForScene(dressup);
}

TEST_P(BothSalons, EveryToolHasItsSoundWhichEndsWhenTheFingerLifts) {
    struct Tool {
        int page;
        float x;
        const char* sound;
        // How often the sound is started during the two-second slide below.
        int timesInTwoSeconds;
        bool shutsEyes;
    };
    const Tool tools[] = {
        {0, 177, "cream put.mp3", 4, true},   {0, 570, "shower1.mp3", 1, true},
        {0, 354, "towel RUB.mp3", 3, false},  {1, 210, "steam machine.mp3", 1, false},
        {1, 510, "blower.mp3", 1, true},      {2, 180, "scissor cut.mp3", 4, true},
        {2, 384, "Trimmer.mp3", 1, true},     {2, 570, "razer.mp3", 4, true},
        {3, 200, "cream put.mp3", 4, false},  {3, 384, "towel RUB.mp3", 3, false},
        {3, 570, "blower.mp3", 1, true},      {4, 150, "flour pour.mp3", 2, false},
        {4, 384, "flour pour.mp3", 2, false}, {4, 615, "flour pour.mp3", 2, false},
        {5, 142, "ToolDone_2.mp3", 2, false},
    };
    const std::string openEyes = isBride() ? "SV_Character4.png" : "BS_Character4.png";
    enter(GetParam());
    int page = 0;
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.sound);
        // Turns only the difference from the page of the previous tool, which exchange returns
        // while it stores the new one. Going from page 0 to page 1 turns once, and the next tool
        // on page 1 turns nothing.
        turnSalonPages(*this, tool.page - std::exchange(page, tool.page));
        pickSalonTool(*this, tool.x);
        // Comes after the page turn and the pick, so that their own sounds are not counted as the
        // tool's.
        forgetEvents();
        game().down({300, 700});
        game().slide({450, 750}, 2);
        EXPECT_EQ(sounds(), Names(tool.timesInTwoSeconds, tool.sound));
        EXPECT_EQ(isInSight(openEyes), !tool.shutsEyes);
        game().up();
        EXPECT_FALSE(game().audio().isLeftPlaying(tool.sound));
        EXPECT_TRUE(isInSight(openEyes));
    }
}

TEST_P(BothSalons, WashingFoamsRinsesAndDries) {
    enter(GetParam(), kPhone);
    use(177);
    const int foam = onHair("bubbleSpa.png");
    EXPECT_GT(foam, 30);
    use(570);
    // With 40 bubbles before, fewer than 10 may be left after the shower.
    EXPECT_LT(onHair("bubbleSpa.png"), foam / 4);
    const int wet = count(isWet);
    const int drops = onHair("Drop.png");
    EXPECT_GT(wet, 80);
    EXPECT_GE(drops, wet);

    // The towel goes over only the left third of the scalp, 120 of its 360, so the drops and wet
    // strands must become fewer but need not vanish.
    use(354, {200, 620, 120, 260});
    EXPECT_LT(onHair("Drop.png"), drops);
    EXPECT_LT(count(isWet), wet);
    turnSalonPages(*this, 1);
    // None of the three counts can be negative, so a sum of 0 means that turning the page cleared
    // them all.
    EXPECT_EQ(onHair("Drop.png") + onHair("bubbleSpa.png") + count(isWet), 0);

    workOver(*this, kScalp);
    game().up();
    EXPECT_EQ(onHair("Drop.png"), 0) << "a page turn puts the tool down";
    use(210);
    EXPECT_GT(onHair("Drop.png"), 30);
    use(510);
    EXPECT_EQ(onHair("Drop.png"), 0);
}

TEST_P(BothSalons, IronsChangeTheKindOfHairAndEveryBottleDyesIt) {
    enter(GetParam());
    turnSalonPages(*this, 4);
    for (const auto& [x, image] : {std::pair{150.0f, "HV_Curl_Hair_1.png"}, {615, "HV_Soft_Curl_Hair_1.png"}}) {
        use(x);
        EXPECT_GT(sprites(image).size(), 80u);
    }
    // The middle iron undoes the curls that the last one made.
    use(384);
    EXPECT_THAT(sprites("HV_Soft_Curl_Hair_1.png"), IsEmpty());

    const Colour pages[3][6] = {
        {{255, 0, 0}, {255, 127, 0}, {255, 255, 0}, {127, 255, 0}, kWhite, {30, 30, 30}},
        {{0, 255, 0}, {0, 255, 127}, {0, 255, 255}, {0, 127, 255}, kWhite, {30, 30, 30}},
        {{0, 0, 255}, {127, 0, 255}, {255, 0, 255}, {255, 0, 127}, kWhite, {30, 30, 30}},
    };
    const float xs[] = {142, 238, 335, 431, 528, 626};
    // The reference stays on this one strand while its picture and colour change.
    const Sprite& strand = *locks().at(70);
    for (const auto& page : pages) {
        turnSalonPages(*this, 1);
        for (int bottle = 0; bottle < 6; ++bottle) {
            pickSalonTool(*this, xs[bottle]);
            // A hold of no length is enough, since the bottle dyes as soon as the finger touches
            // the strand.
            holdOn(strand, 0.3f, 0);
            EXPECT_EQ(strand.colour(), page[bottle]);
        }
    }
    forgetEvents();
    // Four turns and then three have reached page 7, counted from 0, which is the last.
    turnSalonPages(*this, 1);
    EXPECT_THAT(sounds(), IsEmpty()) << "the last page's arrow is dimmed";
}

TEST_P(BothSalons, AStrandAtAToolsFloorShedsNothingMore) {
    enter(GetParam());
    const std::size_t rooted = locks().size();
    const Sprite& strand = *locks().at(70);
    turnSalonPages(*this, 2);
    // The scissors come first because their floor is the higher one: the trimmer can still take
    // the strand from 0.2 down to 0.05.
    for (const auto& [x, floor] : {std::pair{180.0f, 0.2f}, {384, 0.05f}}) {
        pickSalonTool(*this, x);
        // The finger rests below both floors, so the tool keeps working on a strand that it cannot
        // shorten any further.
        holdOn(strand, 0.03f, 2);
        EXPECT_EQ(strand.scaleY(), floor);
        EXPECT_GT(locks().size(), rooted);
        // Falling pieces count as locks too. Some must have fallen, but a strand that went on
        // shedding for the whole two seconds would push the number up.
        EXPECT_LT(locks().size(), rooted + 100);
        wait(3);
        EXPECT_EQ(locks().size(), rooted);
    }
    EXPECT_FALSE(isShaved(strand));
}

TEST_P(BothSalons, TheBlowerTurnsLongHairAwayFromTheFingerAndFluttersIt) {
    enter(GetParam());
    turnSalonPages(*this, 3);
    const Sprite& strand = *locks().at(70);
    pickSalonTool(*this, 570);
    game().down(strand.position() + Vec2{200, 0});
    wait(0.05);
    // Rotation runs clockwise from straight up, so with the finger to the right of the root, 270
    // points left, away from it.
    EXPECT_EQ(strand.rotation(), 270);
    EXPECT_EQ(sprites("HV_Straight_Hair_2.png").size(), isBride() ? 148u : 128u);
    EXPECT_FALSE(isInSight("SV_Lips_0.png"));
    game().up();
    wait(0.2);
    EXPECT_THAT(sprites("HV_Straight_Hair_2.png"), IsEmpty());
    // These lips belong to the bride alone. They are hidden while the blower runs and return when
    // the finger lifts.
    EXPECT_EQ(isInSight("SV_Lips_0.png"), isBride());
}

TEST_F(Salon, ACutLandsAtTheFingersShareOfTheWholePictureAndTheCurlerStillTakesTheShortest) {
    enter("hairSalon");
    const Sprite& strand = strandAt({196.61f, 647.18f});
    turnSalonPages(*this, 2);
    pickSalonTool(*this, 180);
    holdOn(strand, 0.7f, 0);
    EXPECT_EQ(strand.scaleY(), 0.51f);
    // The strand is already scaled to 0.51. Its new scale is 0.4 itself and not 0.4 of 0.51, about
    // 0.2, because the share is measured on the unscaled picture.
    holdOn(strand, 0.4f, 0);
    EXPECT_NEAR(strand.scaleY(), 0.4, 0.001);
    // The scissors stop at 0.2, so aiming at 0.1 leaves the strand as short as they can make it,
    // and the curler must still take it.
    holdOn(strand, 0.1f, 0);

    turnSalonPages(*this, 2);
    pickSalonTool(*this, 150);
    holdOn(strand, 0.5f, 0);
    EXPECT_EQ(strand.scaleY(), 0.2f);
    EXPECT_EQ(strand.image(), "HV_Curl_Hair_1.png");
}

TEST_F(Salon, TheCombTurnsWhatItGrippedAsFarAsItsWindowReaches) {
    enter("BoyHairSalon");
    const Sprite& strand = strandAt({548.86f, 624.15f});
    // This is 21.6 degrees past a full turn, so the comb's window from 335 to 25 lies across the
    // seam at 360. It leaves 3.4 degrees on one side and 46.6 on the other.
    ASSERT_EQ(strand.rotation(), 381.6f);
    turnSalonPages(*this, 3);
    pickSalonTool(*this, 384);
    const auto combTo = [&](float degrees) {
        // Puts the finger 60 away from the root, in the direction of the given angle, clockwise
        // from straight up.
        game().move(strand.position() + Vec2{std::sin(radians(degrees)), std::cos(radians(degrees))} * 60);
        return strand.rotation();
    };
    game().down(strand.toWorld({28, 100}));
    EXPECT_NEAR(combTo(25), 25, 0.01);
    EXPECT_NEAR(combTo(40), 25, 0.01) << "the window is lopsided at the seam";
    EXPECT_NEAR(combTo(0.5f), 0.5, 0.01);
    EXPECT_NEAR(combTo(335), 335, 0.01);
    // Beyond the window the strand stops at its edge: 315 gives 335, just as 40 gave 25.
    EXPECT_NEAR(combTo(315), 335, 0.01);
}

TEST_F(Salon, TheGroomsBeardGrowsDarkAndShavesOff) {
    enter("BoyHairSalon");
    const Sprite& whisker = strandAt({395.26f, 335.33f});
    turnSalonPages(*this, 3);
    pickSalonTool(*this, 200);
    game().down(whisker.position());
    // The whisker starts at a quarter of its length under the finger and is fully grown a tenth of
    // a second later.
    EXPECT_EQ((Vec2{whisker.scaleX(), whisker.scaleY()}), (Vec2{1, 0.25f}));
    wait(0.1);
    game().up();
    EXPECT_EQ(whisker.scaleY(), 1);
    EXPECT_FALSE(isShaved(whisker));

    turnSalonPages(*this, 2);
    pickSalonTool(*this, 142);
    holdOn(whisker, 0.5f, 0);
    // Red tells the dyed beard from a newly grown one, which must come back dark at the end.
    ASSERT_EQ(whisker.colour(), kRed);
    // Back from page 5 to page 2, where the razor lies. One turn forwards then returns to the tool
    // that grows the beard.
    turnSalonPages(*this, -3);
    use(570, {220, 300, 330, 250});
    EXPECT_TRUE(isShaved(whisker));

    turnSalonPages(*this, 1);
    pickSalonTool(*this, 200);
    tap(whisker.position());
    EXPECT_EQ(whisker.colour(), (Colour{30, 30, 30}));
}

}  // namespace
}  // namespace test
