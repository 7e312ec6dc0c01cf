#pragma once

#include <bitset>
#include <map>

#include "game/shell/progress_bar.h"
#include "game/shell/scene_frame.h"
#include "game/spa_dressup/spa/face.h"
#include "game/spa_dressup/spa/spa_panel.h"

namespace game::spa {

/// The spa: the player takes tools from a paged shelf and works on the client's face.
class SpaFrame : public SceneFrame {
protected:
    explicit SpaFrame(const Client& client) : SceneFrame(Variant::setTouchRegister), client(client) {}

private:
    static constexpr int kNoTool = -1;

    void init() final;
    void createPanel();
    void turnPage(Node& arrow, int pages);
    void setPanel();

    // The hand.
    void onTouchesBegan(const Touch& touch) final;
    void onTouchesMoved(const Touch& touch) final;
    void onTouchesEnded(const Touch& touch) final;
    void takeTool(int index);
    void toolTouchEnd();
    const Tool& tool() const { return kTools[toolIndex]; }
    Sprite& toolSprite() const { return *toolSprites[toolIndex]; }
    /// From the finger to the picture in the hand.
    Vec2 adjustPosition() const;

    // What one move of each kind of tool does.
    void moveBrush(Vec2 previousTouch);
    void moveShower();
    void moveTowel();
    void moveCucumber();
    void moveHoldTool();

    void playRubSound() { soundThrottleNode->play(tool().rubSound.name, tool().rubSound.period); }
    void showClock();
    /// Counts the tool in the hand, the first time, and sends it back to the shelf.
    void completeTool();
    void celebrateIfAllDone();

    const Client& client;
    std::optional<Face> face;
    Panel* panel = nullptr;
    int panelPage = 0;
    ProgressBar* xpBar = nullptr;
    /// Its opacity is the lock of the whole scene.
    Sprite* backBtn = nullptr;

    std::vector<Sprite*> toolSprites;
    std::map<Effect, ParticleSystem*> effects;
    SoundThrottle* soundThrottleNode = nullptr;
    int toolIndex = kNoTool;
    EffectId loopSoundId = 0;
    /// Moves of any hold tool since one of them was last completed.
    int holdCounter = 0;
    std::bitset<kToolCount> stepDone;
    bool allDone = false;
};

}  // namespace game::spa
