#pragma once

#include "game/couple/groom.h"
#include "game/spa_dressup/dressup/dressup_frame.h"

namespace game {

/// Level step 6: the groom's mustaches, beards and dresses.
class BoyMakeupDressupView : public DressupFrame {
public:
    static ScenePtr createScene();

private:
    void createCharacter() override;
    void onMainButton(int index) override;
    ItemList currentList() override;

    Groom* groom = nullptr;
    /// The index of the main button whose list is open, which is also that of its entry in `maintainBDPItm`.
    int openCategory = kGroomMustache;
};

}  // namespace game
