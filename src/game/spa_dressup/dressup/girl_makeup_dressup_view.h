#pragma once

#include "game/couple/bride.h"
#include "game/spa_dressup/dressup/dressup_frame.h"

namespace game {

/// Level step 5: the bride's dresses, crowns, and a sub-menu of seven kinds of makeup.
class GirlMakeupDressupView : public DressupFrame {
public:
    static ScenePtr createScene();

private:
    enum { kMakeupButton = kFirstCategoryButton, kDressButton, kExtraButton };

    void createCharacter() override;
    void onMainButton(int index) override;
    void touchOwnControls(Vec2 location) override;
    void openMakeupMenu();
    void closeMakeupMenu();
    void pressMakeupButton(int category);

    ItemList currentList() override;
    ItemList crownList();
    ItemList makeupList();
    ItemList dressList();
    void sparkleAt(Node& parent, Vec2 position);

    Bride* bride = nullptr;
    ButtonColumn* makeupMenuLayer = nullptr;
    Sprite* backArrow = nullptr;

    /// Counts from 0, where her makeup layers count from 1.
    int makeupCategory = 0;
    bool makeupMode = false;
    /// Wins over `makeupMode`.
    bool extraMode = false;
};

}  // namespace game
