#pragma once

#include <array>
#include <vector>

#include "game/minigames/mini_game_frame.h"

namespace game {

/// Eight pairs of cards under boxes. There are no hearts, and only a cleared board brings the win popup.
class MG_MemoryMatch : public MiniGameFrame {
public:
    static ScenePtr createScene();

    MG_MemoryMatch();

private:
    struct Card {
        /// Its tag is its picture's number, and it can be picked while it is fully opaque.
        Sprite* picture;
        Sprite* box;
    };

    void startPlay() override;
    void deal();
    void reveal();
    void cover();

    void touchPlay() override;
    void pick(const Card& card);
    void match(const Card& second);
    void mismatch(const Card& first, const Card& second);

    void endPlay(Ending) override {}
    bool endsWithPopup() const override { return false; }

    std::vector<Card> cards;
    std::array<ParticleSystem*, 3> matchParticles{};
    /// The one of them that follows this turn's cards.
    ParticleSystem* turnParticles = nullptr;
    /// The card that waits for a second.
    const Card* firstPick = nullptr;
    int pairsFound = 0;
};

}  // namespace game
