/*
 * Plays the whole game by touch in one long run and then starts it again to see what was saved.
 * Two further tests look at the assets: one loads each baked file, the other gathers the file
 * names in the game's sources and checks that they exist. The long run depends on its order, since
 * coins from the mini games pay for the dress that is worn at the wedding and looked for after the
 * restart.
 */
#include <fstream>
#include <regex>
#include <set>

#include "engine/scene/particle_system.h"
#include "platform/sdl/devices.h"
#include "tests/game/minigames/bots.h"
#include "tests/game/salon/hairdressing.h"
#include "tests/game/spa_dressup/dressing.h"
#include "tests/game/spa_dressup/pampering.h"
#include "tests/game/wedding/rituals.h"

namespace test {
namespace {

namespace fs = std::filesystem;

class WholeGame : public GameTest {
protected:
    /// Taps a button, and waits until the scene that it leads to is listening.
    void go(const std::string& button, const std::string& scene) {
        tapOn(button);
        waitForScene(scene);
        wait(2.5);
    }
    void goOn(const std::string& scene) { go("setting_Back.png", scene); }

    // Tapping each category once is enough to fill the bar. Leaves the scene open, ready for goOn.
    void decorate(const std::string& prefix, int categories) {
        for (int category = 1; category <= categories; ++category) {
            tapOn(prefix + formatted("_MainThumb_%d.png", category));
            wait(0.8);
        }
        EXPECT_EQ(progress(), 100) << prefix;
    }

    void pamper(const std::string& spaButton, const std::string& spa, const std::string& salonButton,
                const std::string& salon) {
        // Both the spa and the salon lead back to the dress-up scene that they were entered from,
        // so its name is kept for the two ways back.
        const std::string dressup = sceneName();
        go(spaButton, spa);
        giveWholeTreatment(*this);
        EXPECT_EQ(progress(), 100);
        go("BackBtn.png", dressup);

        go(salonButton, salon);
        for (int page = 0; page < 8; ++page) {
            pickSalonTool(*this, 170);
            workOver(*this, kScalp, 4);
            // Ends the touch before the page is turned.
            game().up();
            turnSalonPages(*this, 1);
        }
        go("BackBtn.png", dressup);
    }

    void earnCoins() {
        for (const auto which : {game::kMemoryMatch, game::kEmojiGame, game::kBasketGame, game::kBeltGame}) {
            const int before = savedInt("TotalCoin");
            bots::open(*this, which);
            bots::playToWin(*this, which);
            go("MG_PopupCloseBtn.png", "MG_LevelScreen");
            // Four games at 100 coins or more each bring at least 400, which covers the dress at
            // 350.
            EXPECT_GE(savedInt("TotalCoin"), before + 100);
        }
    }
};

TEST_F(WholeGame, CanBePlayedByTouchFromTheFirstLaunchToARestart) {
    launch();
    wait(5);
    go("MS_playbtn.png", "SubLevelScreen");
    go("SubLevel_Thumb_1.png", "InviteCardView");
    decorate("CardView", 6);
    goOn("GajaraView");
    decorate("GajaraV", 3);
    goOn("DolliDecoView");
    decorate("DolliV", 3);
    goOn("CarDecoView");
    decorate("CarView", 4);

    goOn("GirlMakeupDressupView");
    pamper("SpaButtonThumb.png", "SpaView", "HairButtonThumb.png", "hairSalon");
    openList(*this, "DressupButtonThumb.png");
    // Not affordable yet: picking it brings up an offer, and the tap on that leads to the mini
    // games.
    pickItem(*this, "GD_SubThumb_11_2.png");
    tap({384, 366});
    waitForScene("MG_LevelScreen");
    wait(2.5);
    earnCoins();
    go("BackBtn.png", "GirlMakeupDressupView");
    const int earned = savedInt("TotalCoin");
    EXPECT_THAT(texts(), Contains(std::to_string(earned)));
    // The first pick pays for the dress, the second puts it on.
    for (int buyThenWear = 0; buyThenWear < 2; ++buyThenWear) pickItem(*this, "GD_SubThumb_11_2.png");

    goOn("BoyMakeupDressupView");
    pamper("BoySpaBtn.png", "BoySpaView", "BoyHairSalonBtn.png", "BoyHairSalon");
    openList(*this, "BD_DressButton.png");
    pickItem(*this, "BD_SubThumb_11_5.png");

    goOn("WeddingView");
    for (int step = 0; step < 7; ++step) performRitual(*this, step);
    wait(6);
    EXPECT_EQ(progress(), 100);
    EXPECT_TRUE(isInSight("GD_UseItems_11_2.png") && isInSight("BD_UseItems_11_5.png"));

    go("setting_Menu.png", "SubLevelScreen");
    go("LS_PhotoShootBtn.png", "PhotoShootView");
    EXPECT_TRUE(isInSight("GD_UseItems_11_2.png") && isInSight("IndianWedd_UseItems_4.png"));
    tap({412, 205});
    // Read straight after the tap, so the file has to be complete by then.
    EXPECT_EQ(readPng(dataFolder() / "PhotoShoot.png").height, 1024);
    wait(2);
    go("BackBtn.png", "SubLevelScreen");
    // After all the ways there and back, no scene may be left waiting below the current one.
    EXPECT_EQ(director().stackDepth(), 1);

    // Starts on the same data folder, so coins and purchases must come from the save file.
    launch();
    wait(5);
    go("MS_playbtn.png", "SubLevelScreen");
    go("SubLevel_Thumb_11.png", "GirlMakeupDressupView");
    EXPECT_THAT(texts(), ElementsAre(std::to_string(earned - 350)));
    openList(*this, "DressupButtonThumb.png");
    EXPECT_EQ(priceOf(*this, "GD_SubThumb_11_2.png"), "Own");
}

// A file that the engine reports fails any test, so these two only have to ask for each.

TEST_F(WholeGame, EveryBakedFileLoads) {
    launch();
    int loaded = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(platform::assetsBesideExecutable())) {
        const std::string name = file.path().filename();
        if (name.ends_with(".png")) loaded += !Sprite(name).boundingBox().empty();
        if (name.ends_with(".mp3")) loaded += audio().playEffect(name) != 0;
        if (name.ends_with(".plist")) loaded += ParticleSystem(name).isEmitting();
        if (name.ends_with(".ttf")) loaded += !Label({.font = name.c_str(), .size = 20}, "Aa").boundingBox().empty();
        // The sprite of this round is gone by now, so its texture can be released; otherwise the
        // pictures of the whole game would pile up in memory.
        textures().dropUnused();
    }
    // A lower bound, so that an empty or wrong folder cannot pass.
    EXPECT_GE(loaded, 765);
}

TEST_F(WholeGame, EveryFileThatASceneCanNameExists) {
    // The lists and decorations are walked to their ends by their own tests; these families are drawn from by chance.
    struct Family {
        const char* pattern;
        int first;
        int last;
    };
    const Family families[] = {
        {"Sparkle_%d.mp3", 1, 6},     {"PhotoShoot_Lips_Exp_%d.png", 1, 9}, {"WV_Havan_Fire_%d.png", 1, 13},
        {"MG1_Imoji_%d.png", 1, 5},   {"MG2_Object_%d.png", 1, 10},         {"MG_Match_Object_%d.png", 0, 10},
        {"MG4_SetObj_%d.png", 0, 20}, {"HV_Curl_Hair_%d.png", 1, 2},        {"HV_Soft_Curl_Hair_%d.png", 1, 2}};
    std::set<std::string> names;
    for (const Family& family : families) {
        // Both ends belong to the range: 0 to 10 gives eleven names.
        for (int number = family.first; number <= family.last; ++number)
            names.insert(formatted(family.pattern, number));
    }
    // Matches a complete quoted file name of letters, digits, underscores and spaces. A pattern
    // with %d in it does not match, which is why the families above are spelled out.
    const std::regex literal(R"re("([\w ]+\.(png|mp3|plist|ttf))")re");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(VIRELANTA_GAME_SOURCES)) {
        std::ifstream source(entry.path());
        // The walk also yields directories, and no lines are read from those.
        for (std::string line; entry.is_regular_file() && std::getline(source, line);) {
            // Carries on behind each match, since one line may hold several names.
            for (std::smatch found; std::regex_search(line, found, literal); line = found.suffix())
                names.insert(found[1]);
        }
    }
    // Without this, a wrong source folder would leave next to nothing to check and the test would
    // pass.
    ASSERT_GT(names.size(), 200u);

    // Written to the data folder while the game runs, so it is no asset.
    names.erase("PhotoShoot.png");
    names.erase("imageNameToSave.png");
    const fs::path assets = platform::assetsBesideExecutable();
    for (const std::string& name : names) {
        // Some names stand in the sources without their prefix. For "dust.png" both SV_dust.png
        // and BS_dust.png have to exist; one of them alone is not enough.
        const bool forBothSpas = fs::exists(assets / ("SV_" + name)) && fs::exists(assets / ("BS_" + name));
        EXPECT_TRUE(forBothSpas || fs::exists(assets / name)) << name;
    }
}

}  // namespace
}  // namespace test
