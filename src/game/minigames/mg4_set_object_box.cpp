/*
 * Runs a sorting game in which update moves the belt and its objects down each frame and spawns
 * new ones at the top. A touch hides the grabbed object and lets the drag proxy follow the finger
 * in its place. The release compares the proxy's tag with that of the box it overlaps, and then
 * pays coins, takes a heart or puts the object back.
 */
#include "game/minigames/mg4_set_object_box.h"

#include <array>
#include <numeric>
#include <utility>

namespace game {
namespace {

constexpr int kPictures = 21;
constexpr Vec2 kBoxPlaces[] = {{108.54f, 810.29f}, {107.52f, 508.05f}, {111.62f, 199.08f},
                               {651.26f, 809.34f}, {652.29f, 509.01f}, {651.26f, 200.04f}};

constexpr float kBeltX = 384;
constexpr float kPieceLength = 1024;
// The belt jumps up by one piece length when it gets here, for example from -512 to 512; as the
// pieces repeat at that distance, the jump doesn't show.
constexpr float kPieceWrapsAt = -510;
constexpr int kTopSpeed = 10;
constexpr int kRailsZ = 5;
constexpr int kCoins = 10;

std::string objectImage(int id) {
    return formatted("MG4_SetObj_%d.png", id);
}

/// Letting go here puts the object back, without penalty.
bool isOverBelt(Vec2 point) {
    return point.x > 250 && point.x < 510 && point.y > 130;
}

}  // namespace

ScenePtr MG4_SetObjectBox::createScene() {
    return makeScene<MG4_SetObjectBox>("MG4_SetObjectBox");
}

MG4_SetObjectBox::MG4_SetObjectBox() : MiniGameFrame({.background = "MG4_SetObj_BG.png"}) {}

void MG4_SetObjectBox::startPlay() {
    startTimer();
    createTargets();
    createBelt();
    createSpriteBG(*this, "MG4_SetObj_ScrollFront.png", screenCentre(), kRailsZ);
    // Picture 8 is a filler: touchPlay sets the held object's picture before the proxy leaves its
    // parking place.
    dragProxy = createSprite(*this, objectImage(8), kParkingPosition, kControlsZ);
    // The boxes must exist by now, since the object takes the first one's picture, and the object
    // must exist before update runs, since update looks at the last entry of beltObjects.
    spawn(targetBoxes.front()->tag(), 300);

    scheduleEveryFrame("update", [this] { update(); });
    schedule("SpeedUpdate", 3, [this] { SpeedUpdate(); });
}

void MG4_SetObjectBox::SpeedUpdate() {
    // Up from 2 by one a call, so top speed comes after eight calls.
    beltSpeed = std::min(beltSpeed + 1, kTopSpeed);
}

void MG4_SetObjectBox::createBelt() {
    belt = createSprite(*this, "MG4_SetObj_Scroll.png", screenCentre());
    // Two pieces would do for a tablet; a tall phone also sees one more at each end.
    for (const float pieces : {-1.0f, 1.0f, 2.0f}) {
        createSprite(*belt, belt->image(), centreOf(*belt) + Vec2{0, pieces * kPieceLength});
    }
}

void MG4_SetObjectBox::createTargets() {
    std::array<int, kPictures> objectIds{};
    std::iota(objectIds.begin(), objectIds.end(), 0);
    shuffleSomeTimes([&] { dice().shuffle(objectIds); });

    for (const Vec2 place : kBoxPlaces) {
        // The boxes take the first six numbers of the shuffled list, so no two of them want the
        // same picture.
        const int id = objectIds[targetBoxes.size()];
        createSprite(*this, "MG4_SetObj_Box.png", place)->setFlippedX(place.x > kBeltX);
        Sprite* box = targetBoxes.emplace_back(createSprite(*this, objectImage(id), place));
        box->setTag(id);
        box->run(tintTo(0.5f, kYellow));
    }
}

void MG4_SetObjectBox::spawn(int id, int leftmostX) {
    const Vec2 start{dice().wholeAsFloat(leftmostX, 450), 1100};
    beltObjects.emplace_back(createSprite(*this, objectImage(id), start))->setTag(id);
}

void MG4_SetObjectBox::update() {
    const auto carry = [this](Node& node) { node.setY(node.position().y - static_cast<float>(beltSpeed)); };
    carry(*belt);
    if (belt->position().y <= kPieceWrapsAt) belt->setY(belt->position().y + kPieceLength);

    // Only the newest object's height counts, so the spacing stays nearly the same at any speed. A
    // spawn can move the vector's storage, so it must stay outside the loop below.
    if (beltObjects.back()->position().y < oriented(718, 974)) {
        spawn(targetBoxes[dice().below(std::ssize(kBoxPlaces))]->tag(), 320);
    }
    for (Sprite* object : beltObjects) carry(*object);
}

void MG4_SetObjectBox::endPlay(Ending ending) {
    unschedule("update");
    unschedule("SpeedUpdate");
    for (Sprite* object : grabbableObjects()) {
        lock(*object);
        if (ending == Ending::noHearts) object->run(fadeOut(0.5f));
    }
}

void MG4_SetObjectBox::touchPlay() {
    for (std::size_t i = 0; i < grabbableObjects().size(); ++i) {
        Sprite* object = beltObjects[i];
        if (!isTouched(*object) || !object->isVisible() || !isUnlocked(*object)) continue;
        TapItem();
        // The span is the front of beltObjects, so the index fits both; it stays valid during the
        // drag because objects are only appended.
        heldIndex = i;
        isDragging = true;
        object->setVisible(false);
        dragProxy->setImage(object->image());
        dragProxy->setTag(object->tag());
        dragProxy->setPosition(touchPoint);
        return;
    }
}

void MG4_SetObjectBox::onTouchesMoved(const Touch&) {
    if (isDragging) dragProxy->setPosition(touchPoint);
}

// A drag that outlasts the game is still judged.
void MG4_SetObjectBox::onTouchesEnded(const Touch&) {
    if (!std::exchange(isDragging, false)) return;

    const auto box = std::ranges::find_if(targetBoxes, [this](const Sprite* target) {
        return target->boundingBox().intersects(dragProxy->boundingBox());
    });
    // A box goes before the belt: touching a wrong one costs a heart even with the finger over the
    // belt.
    if (box == targetBoxes.end() && isOverBelt(touchPoint)) {
        beltObjects[heldIndex]->setVisible(true);
    } else if (box != targetBoxes.end() && (*box)->tag() == dragProxy->tag()) {
        deliver(**box);
    } else {
        HeartDecrease();
    }
    // Comes last, because deliver and HeartDecrease still read the proxy's picture or position.
    dragProxy->setPosition(kParkingPosition);
}

void MG4_SetObjectBox::deliver(const Node& box) {
    const Vec2 place = box.position() + Vec2{dice().real(-20, 20), dice().real(-20, 20)};
    createSprite(*this, dragProxy->image(), place)->setRotation(dice().wholeAsFloat(0, 90));
    setParticle(*this, place, kSmallBurst);
    winCoins(kCoins);
}

void MG4_SetObjectBox::HeartDecrease() {
    showHeartMark(dragProxy->position(), kControlsZ);
    showScore(-kCoins, dragProxy->position());
    loseCoins(kCoins);
    loseHeart();
}

}  // namespace game
