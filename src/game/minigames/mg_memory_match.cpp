/*
 * Deals sixteen cards, shows them briefly and covers them with boxes. A touch goes from touchPlay
 * to pick, which opens the box and either remembers the card in firstPick or compares its tag with
 * the remembered one. A match stays open and pays coins, while a mismatch is closed again after a
 * short look. Card and box share an index throughout.
 */
#include "game/minigames/mg_memory_match.h"

#include <numeric>
#include <utility>

namespace game {
namespace {

constexpr int kPictures = 11;
constexpr int kPairs = 8;
constexpr int kCards = 2 * kPairs;
constexpr int kColumns = 4;
constexpr int kPairCoins = 15;

Vec2 cellPosition(int cell) {
    // Cell 5 is column 1 of row 1, so it lies at 136 + 165 = 301 and 782 - 179 = 603.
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
          .topPanel = {.hasHearts = false, .timerX = 672.77f, .clockOffset = {-50, 0}, .secondsOffset = {20, 0}},
          .menuAlwaysAnswers = true,
      }) {}

void MG_MemoryMatch::startPlay() {
    deal();
    // The cards are fully turned up at 2 seconds, just as the clock starts, and are covered again
    // between 3 and 4.
    bgSprite->run(sequence(delay(1), call([this] { reveal(); }), delay(2), call([this] { cover(); }), delay(1)));
    run(sequence(delay(2), call([this] { startTimer(); })));
    int number = 0;
    for (ParticleSystem*& particles : matchParticles) {
        particles = createStoppedParticles(*this, formatted("MG_MatchParticle_%d.plist", ++number), kEffectsZ);
    }
}

void MG_MemoryMatch::deal() {
    std::array<int, kPictures> pictureIds{};
    std::array<int, kCards> cellOrder{};
    std::iota(pictureIds.begin(), pictureIds.end(), 0);
    std::iota(cellOrder.begin(), cellOrder.end(), 0);
    shuffleSomeTimes([&] {
        dice().shuffle(pictureIds);
        dice().shuffle(cellOrder);
    });

    for (const int cell : cellOrder) {
        // Cards 2 and 10 both take pictureIds[2], which makes them a pair; the shuffled cells
        // decide where each lies.
        const int id = pictureIds[matchCards.size() % kPairs];
        matchBoxes.push_back(createSprite(*this, "MG_Match_Box.png", cellPosition(cell), 1));
        matchCards.push_back(createSprite(*this, formatted("MG_Match_Object_%d.png", id), cellPosition(cell), 0, 0, 1));
        matchCards.back()->setTag(id);
    }
}

void MG_MemoryMatch::reveal() {
    for (int card = 0; card < kCards; ++card) {
        const auto showCard = [this, card] { matchCards[card]->run(turnFaceOn(0.5f)); };
        matchBoxes[card]->run(sequence(backIn(turnEdgeOn(0.5f)), call(showCard)));
    }
}

void MG_MemoryMatch::cover() {
    for (int card = 0; card < kCards; ++card) {
        const auto showBox = [this, card] { matchBoxes[card]->run(turnFaceOn(0.5f)); };
        // Hidden first and then widened unseen, so that pick has only to make the card visible.
        matchCards[card]->run(sequence(backIn(turnEdgeOn(0.5f)), hide(), scaleTo(0, 1), call(showBox)));
    }
}

void MG_MemoryMatch::touchPlay() {
    for (int card = 0; card < kCards; ++card) {
        if (isTouched(*matchCards[card]) && isUnlocked(*matchCards[card])) return pick(card);
    }
}

void MG_MemoryMatch::pick(int card) {
    const auto showPicture = [this, card] {
        matchCards[card]->setVisible(true);
        matchParticles[particleSlot - 1]->restart();
        playSparkle();
    };
    TapButton();
    // Keeps the same card from being picked as its own partner.
    lock(*matchCards[card]);
    matchBoxes[card]->run(sequence(turnEdgeOn(0.3f), call(showPicture)));

    // The second pick leaves firstPick empty whatever the result, so the next card starts a new
    // turn.
    if (const std::optional<int> first = std::exchange(firstPick, std::nullopt)) {
        matchCards[*first]->tag() == matchCards[card]->tag() ? match(card) : mismatch(*first, card);
    } else {
        firstPick = card;
        particleSlot = dice().between(1, 3);
    }
    matchParticles[particleSlot - 1]->setPosition(matchCards[card]->position());
}

void MG_MemoryMatch::match(int second) {
    showScore(kPairCoins, matchCards[second]->position(), kControlsZ, 0.5f);
    winCoins(kPairCoins);
    // Matched cards stay face up and locked. The eighth pair ends the game, with 8 * 15 = 120
    // coins won in all.
    if (++pairsFound < kPairs) return;

    stopTimer();
    showWinPopupSoon();
    bgSprite->run(sequence(delay(0.5f), call([this] { setParticle(*this, screenCentre(), kBigShower); })));
}

void MG_MemoryMatch::mismatch(int first, int second) {
    const auto closeBoth = [this, first, second] {
        for (const int card : {second, first}) {
            matchBoxes[card]->run(turnFaceOn(0.3f));
            // The fade-in comes after the hiding so that the picture doesn't flash back; full
            // opacity is what lets the card be picked again.
            matchCards[card]->run(sequence(fadeOut(0.3f), hide(), fadeIn(0)));
        }
    };
    // The second box takes 0.3 seconds to open, which leaves 0.3 seconds to see its picture.
    bgSprite->run(sequence(delay(0.6f), call(closeBoth), delay(0.5f)));
}

}  // namespace game
