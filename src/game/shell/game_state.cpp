/*
 * Holds the one definition of each global that the scenes share, and sets their launch values
 * together in `resetGameState`. Only the balance has a setter here, which keeps the store and the
 * global in step.
 */
#include "game/shell/game_state.h"

namespace game {

bool isPhone;
float phoneScale;
float phonePosChange;
int Music;
EffectId SFX;
int whichLevel;
bool isNextBtnClick;
bool iscomeFromLevel;
int whichMinigame;
int TotalCoin;
int CountGetCoin;
int collectCoinMG;
int userEnterInGameCount;
bool isRateUsPopupOpn;
std::array<int, 5> maintainDPItm;
std::array<int, 20> maintainMKItm;
std::array<int, 15> maintainBDPItm;
std::array<int, 10> WeddingItmMaintain;
std::array<int, 5> DPCoinPrice;
std::array<int, 20> MKCoinPrice;

// Static storage starts at zero, which is wrong for some of these: a `phoneScale` of 0 would
// squeeze scenes to nothing.
void resetGameState() {
    isPhone = false;
    phoneScale = 1;
    phonePosChange = 0;
    Music = 1;
    SFX = 0;
    whichLevel = 1;
    whichMinigame = 2;
    isNextBtnClick = iscomeFromLevel = isRateUsPopupOpn = false;
    TotalCoin = CountGetCoin = collectCoinMG = userEnterInGameCount = 0;
    maintainDPItm = DPCoinPrice = {};
    maintainMKItm = MKCoinPrice = {};
    maintainBDPItm = {};
    WeddingItmMaintain = {};
}

// To add 50 to a balance of 300, pass 350.
void addCoin(int newTotal) {
    store().save(key::kTotalCoin, newTotal);
    TotalCoin = store().getInt(key::kTotalCoin);
}

}  // namespace game
