#include "game/minigames/mg_memory_match.h"

#include <numeric>
#include <utility>

namespace game {
namespace {

constexpr int kPictures = 11;
constexpr int kPairs = 8;
constexpr int kColumns = 4;
constexpr int kPairCoins = 15;

Vec2 cellPosition(int cell) {
    return {static_cast<float>(136 + 165 * (cell % kColumns)), static_cast<float>(782 - 179 * (cell / kColumns))};
}

Tween turnEdgeOn(float seconds) {
    return scaleTo(seconds, 0, 1);
}
Action turnFaceOn(float seconds) {
    return backOut(scaleTo(seconds, 1));
}

}  // namespace

ScenePtr MG_MemoryMatch::createScene() {
    return makeScene<MG_MemoryMatch>("MG_MemoryMatch");
}

MG_MemoryMatch::MG_MemoryMatch()
    : MiniGameFrame({
          .background = "MG_Match_BG.png",
          .topBar = {.hasHearts = false, .timerX = 672.77f, .clockOffset = {-50, 0}, .secondsOffset = {20, 0}},
          .menuAlwaysAnswers = true,
      }) {}

void MG_MemoryMatch::startPlay() {
    deal();
    bgSprite->run(sequence(delay(1), call([this] { reveal(); }), delay(2), call([this] { cover(); }), delay(1)));
    run(sequence(delay(2), call([this] { startTimer(); })));
    int number = 0;
    for (ParticleSystem*& particles : matchParticles) {
        particles = createStoppedParticles(*this, formatted("MG_MatchParticle_%d.plist", ++number), kEffectsZ);
    }
}

void MG_MemoryMatch::deal() {
    std::array<int, kPictures> pictureIds{};
    std::array<int, 2 * kPairs> cellOrder{};
    std::iota(pictureIds.begin(), pictureIds.end(), 0);
    std::iota(cellOrder.begin(), cellOrder.end(), 0);
    shuffleSomeTimes([&] {
        dice().shuffle(pictureIds);
        dice().shuffle(cellOrder);
    });

    for (const int cell : cellOrder) {
        const int id = pictureIds[cards.size() % kPairs];
        Sprite* picture = createSprite(*this, formatted("MG_Match_Object_%d.png", id), cellPosition(cell), 0, 0, 1);
        picture->setTag(id);
        cards.push_back({picture, createSprite(*this, "MG_Match_Box.png", cellPosition(cell), 1)});
    }
}

void MG_MemoryMatch::reveal() {
    for (const Card& card : cards) {
        card.box->run(sequence(backIn(turnEdgeOn(0.5f)), call([&card] { card.picture->run(turnFaceOn(0.5f)); })));
    }
}

void MG_MemoryMatch::cover() {
    for (const Card& card : cards) {
        card.picture->run(sequence(backIn(turnEdgeOn(0.5f)), hide(), scaleTo(0, 1),
                                   call([&card] { card.box->run(turnFaceOn(0.5f)); })));
    }
}

void MG_MemoryMatch::touchPlay() {
    for (const Card& card : cards) {
        if (isTouched(*card.picture) && isUnlocked(*card.picture)) return pick(card);
    }
}

void MG_MemoryMatch::pick(const Card& card) {
    const auto showPicture = [this, &card] {
        card.picture->setVisible(true);
        turnParticles->restart();
        playSparkle();
    };
    TapButton();
    lock(*card.picture);
    card.box->run(sequence(turnEdgeOn(0.3f), call(showPicture)));

    if (const Card* first = std::exchange(firstPick, nullptr)) {
        first->picture->tag() == card.picture->tag() ? match(card) : mismatch(*first, card);
    } else {
        firstPick = &card;
        turnParticles = matchParticles[dice().between(1, 3) - 1];
    }
    turnParticles->setPosition(card.picture->position());
}

void MG_MemoryMatch::match(const Card& second) {
    showScore(kPairCoins, second.picture->position(), kControlsZ, 0.5f);
    winCoins(kPairCoins);
    if (++pairsFound < kPairs) return;

    stopTimer();
    showWinPopupSoon();
    bgSprite->run(sequence(delay(0.5f), call([this] { setParticle(*this, screenCentre(), kBigShower); })));
}

void MG_MemoryMatch::mismatch(const Card& first, const Card& second) {
    const auto closeBoth = [first, second] {
        for (const Card& card : {second, first}) {
            card.box->run(turnFaceOn(0.3f));
            card.picture->run(sequence(fadeOut(0.3f), hide(), fadeIn(0)));
        }
    };
    bgSprite->run(sequence(delay(0.6f), call(closeBoth), delay(0.5f)));
}

}  // namespace game
