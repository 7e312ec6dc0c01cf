#pragma once

#include <array>

#include "engine/engine.h"

/// The state that all scenes share. It is read and written on the engine's thread only.
namespace game {

using namespace engine;

// The phone rule, worked out once at start-up.
extern bool isPhone;
/// Every scene is squeezed by this along the long axis, which undoes the stretch of a tall window.
extern float phoneScale;
/// What the squeeze uncovers at each end; controls at the top edge move up by it.
extern float phonePosChange;

// Sound.
/// 1 while sound is on, else 0. Not saved.
extern int Music;
constexpr float MusicVolume = 0.05f;
/// The one exclusive effect; see `playSFX`.
extern EffectId SFX;

// Navigation.
/// The current level step, 1 to 8.
extern int whichLevel;
/// The pending destination code is a level step, reached by a next button.
extern bool isNextBtnClick;
/// The mini-game list or the photo shoot was opened from the level screen.
extern bool iscomeFromLevel;
extern int whichMinigame;

// Coins and the menu.
/// The balance, as saved; change it through `addCoin`.
extern int TotalCoin;
/// Won in the running mini game, and not yet paid into the balance.
extern int CountGetCoin;
/// All coins ever won in mini games.
extern int collectCoinMG;
/// Visits to the main menu since the last rate prompt.
extern int userEnterInGameCount;
extern bool isRateUsPopupOpn;

// What the player has chosen. None of it is saved; items count from 1, and 0 is nothing.
/// A field of many file names and keys.
constexpr int whichReligeousSelect = 11;
/// The bride's dress and crown.
extern std::array<int, 5> maintainDPItm;
constexpr int kBrideDress = 1;
constexpr int kBrideCrown = 3;
/// The item of each of her makeup layers, 1 to 7.
extern std::array<int, 20> maintainMKItm;
/// The groom's choices. No scene offers an extra.
extern std::array<int, 15> maintainBDPItm;
constexpr int kGroomMustache = 2;
constexpr int kGroomBeard = 3;
constexpr int kGroomDress = 4;
constexpr int kGroomExtra = 5;
/// 1 for each ritual step of the ceremony that has been performed.
extern std::array<int, 10> WeddingItmMaintain;

/// Price bases: of the bride's dress and crown, and of the makeup layers and the groom's lists.
extern std::array<int, 5> DPCoinPrice;
extern std::array<int, 20> MKCoinPrice;

/// Keys of the store, spelled as in every save so far.
namespace key {
constexpr const char* kLaunchedBefore = "isFirstTime";
constexpr const char* kTotalCoin = "TotalCoin";
constexpr const char* kMenuVisits = "userEnterInGameCount";
constexpr const char* kRateNever = "isRateNever";
constexpr const char* kMiniGameCoins = "collectCoinMG";
constexpr const char* kAdScaleRatio = "AdScaleRatio";
constexpr const char* kVideoCompleted = "isVideoCompleted";
constexpr const char* kTrackingPermissionShown = "isTrakingPermissionShown";
}  // namespace key

/// Gives every global its value at launch.
void resetGameState();

/// Saves `newTotal` as the balance: it is not an increment.
void addCoin(int newTotal);

}  // namespace game
