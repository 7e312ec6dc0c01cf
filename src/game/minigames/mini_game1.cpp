/*
 * Holds two games in one scene, chosen by whichMinigame when play starts: tapping faces that jump
 * up, or catching falling things in a basket. After that, a null basket is what tells the methods
 * that the face game is on. Both games keep their sprites in objects, and opacity decides whether
 * one still counts: a sprite that is tapped, caught or missed is locked or made transparent, so it
 * is scored once.
 */
#include "game/minigames/mini_game1.h"

#include "game/minigames/mg_level_screen.h"

namespace game {
namespace {

constexpr int kPlayZ = 10;
constexpr int kFirstTag = 101;

/// A cross face is drawn a little larger, and known by that.
constexpr float badEmojiScale = 1.05f;
constexpr int kEmojiCoins = 10;

/// The basket's tag. It catches only while it is held.
enum { kLetGo, kHeld };
constexpr int kObjectPictures = 10;
constexpr int kCatchCoins = 5;
constexpr int kShortestFall = 2;
constexpr Size kCatchArea{20, 10};

std::string objectImage(int number) {
    return formatted("MG2_Object_%d.png", number);
}

bool isOnFloor(const Node& object) {
    // At the shortest fall, 1600 units take 2 seconds, about 13 a frame at 60 frames a second, so
    // an object doesn't step over this band of 30.
    return object.position().y > 10 && object.position().y < 40;
}

}  // namespace

ScenePtr MiniGame1::createScene() {
    return makeScene<MiniGame1>("MiniGame1");
}

MiniGame1::MiniGame1() : MiniGameFrame({.background = "MG_BG.png", .menuX = 65}, Variant::setTouchRegister) {}

void MiniGame1::startPlay() {
    CountGetCoin = 0;
    audio().stopAllEffects();
    // The basket game starts its clock later, once the basket has made its opening sweep.
    if (whichMinigame == kBasketGame) return bringBasket();
    schedule("createImoji", 0.5f, [this] { createImoji(); });
    startClock();
}

void MiniGame1::startClock() {
    startTimer();
    topPanel->pulseClock();
}

void MiniGame1::touchPlay() {
    if (hasEnded()) return;
    if (!basket) return tapImoji();
    if (!isTouched(*basket) || !isUnlocked(*basket)) return;
    TapItem();
    basket->setTag(kHeld);
    // Things are caught only while this runs; releaseBasket ends it.
    scheduleEveryFrame("update", [this] { update(); });
}

void MiniGame1::endPlay(Ending) {
    // Faces already in flight finish their jump, but touchPlay no longer answers a tap on them.
    if (!basket) return unschedule("createImoji");
    unschedule("createObject");
    unschedule("ObjInterWithFloor");
    releaseBasket();
    lock(*basket);
}

Sprite& MiniGame1::addObject(const std::string& image, float y) {
    Sprite* object = createSprite(*this, image, {dice().wholeAsFloat(50, 700), y}, kPlayZ);
    object->setTag(kFirstTag + static_cast<int>(objects.size()));
    return *objects.emplace_back(object);
}

void MiniGame1::createImoji() {
    const int draw = dice().between(1, 5);
    // Two draws in five give a cross face, picture 4 or 5; the rest give 1 to 3.
    const bool bad = draw == 1 || draw == 3;
    Sprite& emoji = addObject(formatted("MG1_Imoji_%d.png", bad ? dice().between(4, 5) : dice().between(1, 3)), -250);
    if (bad) emoji.setScale(badEmojiScale);

    // A flight lasts from 1 to 3 seconds and drifts up to 150 units to either side; a fraction of
    // 0.5 gives 2 seconds, or no drift.
    const float seconds = 1 + 2 * dice().fraction();
    const float drift = 300 * dice().fraction() - 150;
    // A tall phone sees where the faces land, so they vanish there.
    emoji.run(sequence(jumpBy(seconds, {drift, 0}, dice().wholeAsFloat(750, 1000)), fadeOut(0)));
    emoji.run(rotateBy(seconds, dice().wholeAsFloat(50, 300)));
}

void MiniGame1::tapImoji() {
    const auto hit = std::ranges::find_if(objects, [this](Sprite* one) { return isTouched(*one) && isUnlocked(*one); });
    if (hit == objects.end()) return;
    Sprite& emoji = **hit;
    lock(emoji);

    // The exact comparison holds because createImoji set this same constant, and the jump and the
    // turn leave the scale alone.
    if (emoji.scaleX() == badEmojiScale) {
        showScore(-kEmojiCoins, emoji.position());
        playSound("WrongTap.mp3");
        loseCoins(kEmojiCoins);
        loseHeart();
    } else {
        showScore(kEmojiCoins, emoji.position());
        winCoins(kEmojiCoins);
        playSound("Common_049.mp3");
        playSparkle(kAllSparkles);
    }
}

void MiniGame1::bringBasket() {
    basket = createSprite(*this, "MG2_Basket_1.png", {screenCentre().x, 140}, kPlayZ);
    createSprite(*basket, "MG2_Basket_2.png", centreOf(*basket), kPlayZ);
    // Can't be grabbed during the sweep, which ends where it began; the fadeIn(0) after it unlocks
    // the basket as the first object starts to fall.
    lock(*basket);
    for (int number = 1; number <= kObjectPictures; ++number)
        objectPictures.push_back(textures().picture(objectImage(number)));

    const auto letThingsFall = [this] {
        createObject();
        schedule("createObject", 0.7f, [this] { createObject(); });
        startClock();
        schedule("SpeedUpdate", 5, [this] { SpeedUpdate(); });
    };
    const auto countMisses = [this] { scheduleEveryFrame("ObjInterWithFloor", [this] { ObjInterWithFloor(); }); };
    // The sweep shows a child that the basket slides.
    basket->run(sequence(moveBy(1, {300, 0}), moveBy(1, {-600, 0}), moveBy(1, {300, 0}), call(letThingsFall), fadeIn(0),
                         delay(1), call(countMisses)));
}

void MiniGame1::SpeedUpdate() {
    // Speeds up only the objects made later, since each is given its fall time when it is created.
    fallTime = std::max(fallTime - 1, kShortestFall);
}

void MiniGame1::createObject() {
    Sprite& object = addObject(objectImage(dice().between(1, kObjectPictures)), 1400);
    const auto seconds = static_cast<float>(fallTime);
    object.run(sequence(moveTo(seconds, {object.position().x, -200}), fadeOut(0)));
    object.run(rotateBy(seconds, dice().wholeAsFloat(50, 300)));
}

void MiniGame1::onTouchesMoved(const Touch&) {
    if (basket && basket->tag() == kHeld) basket->setX(touchPoint.x);
}

void MiniGame1::onTouchesEnded(const Touch&) {
    if (basket) releaseBasket();
}

void MiniGame1::releaseBasket() {
    basket->setTag(kLetGo);
    unschedule("update");
}

void MiniGame1::update() {
    const Rect mouth{basket->position().x, basket->position().y, kCatchArea.width, kCatchArea.height};
    for (Sprite* object : objects) {
        if (!isUnlocked(*object) || !object->boundingBox().intersects(mouth)) continue;
        // Marks the object as caught, so that neither this loop nor ObjInterWithFloor counts it
        // again.
        object->setOpacity(0);
        setParticle(*this, object->position(), kSmallBurst);
        showScore(kCatchCoins, object->position());
        // Ends the loop after one catch a frame; another object in the mouth has to wait for the
        // next frame.
        return winCoins(kCatchCoins);
    }
}

void MiniGame1::ObjInterWithFloor() {
    for (Sprite* object : objects) {
        // Asks for the end of the game at each object, since loseHeart may bring it about midway
        // through the loop.
        if (hasEnded() || !isUnlocked(*object) || !isOnFloor(*object)) continue;
        object->stopAllActions();
        object->setOpacity(0);
        showHeartMark(object->position(), 0);
        loseHeart();
    }
}

}  // namespace game
