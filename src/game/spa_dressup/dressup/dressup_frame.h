#pragma once

#include "game/shell/progress_bar.h"
#include "game/shell/scene_frame.h"
#include "game/spa_dressup/dressup/button_column.h"
#include "game/spa_dressup/dressup/coin_box.h"
#include "game/spa_dressup/dressup/earn_more_popup.h"
#include "game/spa_dressup/dressup/sub_panel.h"

namespace game {

/// What the bride's and the groom's dress-up share: the main buttons, the list panel, the coin shop, and a
/// progress bar that pays coins. A scene adds its character and its lists.
class DressupFrame : public SceneFrame {
protected:
    /// Every column of main buttons starts with these two; the scene's categories follow.
    enum { kSpaButton, kSalonButton, kFirstCategoryButton };

    /// Builds the figure and `mainButtonLayer`.
    virtual void createCharacter() = 0;
    /// At the end of a main button's press.
    virtual void onMainButton(int index) = 0;
    /// The list that the scene's state names.
    virtual ItemList currentList() = 0;
    /// A touch that no lock or popup has stopped.
    virtual void touchOwnControls(Vec2 location);

    void SubPanelOpen();
    /// Ignores item and button taps for this long; the top row stays alive.
    void blockFor(float seconds) { backgroundSprite->run(delay(seconds)); }

    ButtonColumn* mainButtonLayer = nullptr;
    SubPanel* subPanel = nullptr;

private:
    void init() final;

    void onTouchesBegan(const Touch& touch) final;
    void touchTopButtons();
    void pressMainButton(int index);
    void answerPopup();

    void onTouchesEnded(const Touch& touch) final;
    void wear(int item);
    void buy(int item);
    void setProgress();

    Sprite* backgroundSprite = nullptr;
    /// Its opacity is the lock of the whole scene.
    Sprite* menuBtn = nullptr;
    Sprite* nextBtn = nullptr;
    Sprite* photoBtn = nullptr;
    CoinBox* coinBox = nullptr;
    EarnMorePopup* earnMorePopup = nullptr;
    ProgressBar* xpBar = nullptr;

    ItemList openList;
    Vec2 touchStartPoint;
    bool firstFillDone = false;
};

}  // namespace game
