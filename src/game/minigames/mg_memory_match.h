#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/minigames/mini_game_frame.h"

namespace game {

/// Eight pairs of cards under boxes. There are no hearts, and only a cleared board brings the win popup.
class MG_MemoryMatch : public MiniGameFrame {
public:
    static ScenePtr createScene();

    MG_MemoryMatch();

private:
    void startPlay() override;
    void deal();
    void reveal();
    void cover();

    void touchPlay() override;
    void pick(int card);
    void match(int second);
    void mismatch(int first, int second);

    void endPlay(Ending) override {}
    bool endsWithPopup() const override { return false; }

    /// A card's tag is its picture's number, and it can be picked while it is fully opaque.
    std::vector<Sprite*> matchCards;
    /// Each covers the card of the same index.
    std::vector<Sprite*> matchBoxes;
    std::array<ParticleSystem*, 3> matchParticles{};
    /// The one of them, from 1, that follows this turn's cards.
    int particleSlot = 0;
    /// The card that waits for a second.
    std::optional<int> firstPick;
    int pairsFound = 0;
};

}  // namespace game
