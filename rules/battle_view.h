// What the battle window shows of the battle in progress: which side stands on which side of
// the view, the ship pictures with their hits, the shots in flight and the tweens of the slide-in,
// the losses and the outcome. Kept by the battle rules each logic step; the window only reads it.
// Its random numbers come from a generator of its own, so that watching a battle or skipping
// it never changes the game.
#pragma once
#include <cstdint>

#include "app/tween.h"
#include "rules/battle.h"

constexpr int BATTLE_VIEW_WIDTH = 544;
constexpr int BATTLE_VIEW_HEIGHT = 224;
constexpr int BATTLE_MAX_PICTURES = 10;  // per side: one per started ten fighters
constexpr int BATTLE_MAX_SHOTS = 48;
constexpr int MONSTER_PICTURE = 9;  // picture index of the space monster's ships
constexpr int SCREEN_LEFT = 0;
constexpr int SCREEN_RIGHT = 1;

struct BattlePicture {
  float X;  // centre in the battle view
  float Y;
  float Phase;  // degrees; the picture rocks with it
  int16_t Hits;
  uint8_t Alive;
};

struct BattleShot {
  float X;
  float Y;
  float Angle;  // radians, the direction of flight
  float TargetX;
  float TargetY;
  int8_t TargetScreenSide;
  int8_t TargetPicture;
  int32_t Colour;  // the shooting side's colour
  uint8_t Active;
};

struct BattleView {
  int32_t LeftSide;                    // battle side on the left: SIDE_ATTACKER or SIDE_DEFENDER
  int32_t PictureIndex[BATTLE_SIDES];  // by battle side: colour 0..8, MONSTER_PICTURE
  // By screen side (SCREEN_LEFT, SCREEN_RIGHT):
  int32_t NrPictures[2];
  BattlePicture Picture[2][BATTLE_MAX_PICTURES];
  int32_t Removals[2];          // pictures still to explode after the current volley
  int32_t LossNumber[2];        // minus the fighters lost in the last volley
  Tween LossTween[2];           // 255 down to 0 at 2 per step
  int32_t ExplodingScreenSide;  // the picture exploding in BATTLE_EXPLODE, -1
  int32_t ExplodingPicture;
  int32_t ExplosionCount;  // explosions so far: the window starts its effect on a change
  int32_t ShotCount;       // shots fired so far: the window plays a shot's sound on a change
  BattleShot Shot[BATTLE_MAX_SHOTS];
  int32_t BackgroundX;  // region of the map background behind the view
  int32_t BackgroundY;
  float SlideIn;       // 0 to 1 while the pictures slide in
  Tween OutcomeTween;  // 0 to 192 once the outcome is known
};

extern BattleView gBattleView;

int ScreenSideOf(int side);        // where a battle side is shown
int SideOnScreen(int screenSide);  // the battle side shown there
// Places the pictures of both sides; the attacker stands on the right when it comes from the
// north-east, east or south-east of the battle cell.
void SetupBattleView();
// One logic step of the presentation: rocking, shots while animated, fading numbers.
void UpdateBattleView(bool animated);
void SetSlideIn(float value);
// After a volley: how many pictures each screen side must lose to show the fighters left.
void CountRemovals();
bool RemovalsLeft();
// The screen side that loses the next picture, drawn by the removals still due.
int ChooseRemovalSide();
int ViewRandom(int n);  // 0 .. n−1 from the view's own generator
// The most-hit picture of the screen side explodes and is gone.
void ExplodePicture(int screenSide);
void ShowVolleyLosses();  // the floating loss numbers of both sides
void StartOutcomeTween();
