/*
 * Turns the running battle into pictures, shots, explosions and fading numbers. It reads
 * gBattleInfo and gMap but writes only gBattleView and its own random state, so nothing here feeds
 * back into the fight. SetupBattleView has to run first: it fixes LeftSide, which every
 * translation between battle side and screen side depends on. UpdateBattleView then moves shots
 * and tweens one step at a time. After a volley, CountRemovals sets how many pictures each side
 * owes, and ChooseRemovalSide and ExplodePicture work that debt off one picture at a time.
 */
#include "rules/battle_view.h"

#include <cmath>

#include "app/random.h"

BattleView gBattleView;

namespace {

// The view's own generator (the C library formula, like the game's): decoration never takes
// numbers from the game's generator.
uint32_t gViewRandState = 1;

// Picture slots of the left screen side, a wedge pointing at the enemy; the right side mirrors
// them.
constexpr float SLOT_X[BATTLE_MAX_PICTURES] = {214, 164, 164, 114, 114, 114, 64, 64, 64, 64};
constexpr float SLOT_Y[BATTLE_MAX_PICTURES] = {112, 80, 144, 48, 112, 176, 28, 84, 140, 196};
constexpr int SLOT_JITTER = 6;    // pixels either way
constexpr float SHOT_SPEED = 9;   // pixels per logic step
constexpr int SHOT_CHANCE = 12;   // percent per side and animated step
constexpr float PHASE_SPEED = 1;  // degrees per logic step
constexpr float LOSS_FADE_SPEED = -2;
constexpr float OUTCOME_TWEEN_SPEED = 4;

int AlivePictures(int screenSide) {
  int n = 0;
  for (int i = 0; i < gBattleView.NrPictures[screenSide]; i++) n += gBattleView.Picture[screenSide][i].Alive;
  return n;
}

// The k-th living picture of a screen side, -1 when there are fewer.
int LivingPicture(int screenSide, int k) {
  // k drops only on living pictures: with slots 0, 2 and 5 alive, k = 1 yields slot 2.
  for (int i = 0; i < gBattleView.NrPictures[screenSide]; i++) {
    if (!gBattleView.Picture[screenSide][i].Alive) continue;
    if (k-- == 0) return i;
  }
  return -1;
}

// The attacker stands on the right when it comes from the east of the battle cell.
bool AttackerOnRight() {
  const int32_t battleCell = gBattleInfo.SideMapNr[SIDE_DEFENDER];
  const int32_t from = gBattleInfo.SideMapNr[SIDE_ATTACKER];
  if (battleCell < 0 || battleCell >= MAP_CELLS) return false;
  const MapCell& c = gMap[battleCell];
  // Any other origin, even a cell that is no neighbour, leaves the attacker on the left.
  return from == c.Neighbour[DIR_NORTH_EAST] || from == c.Neighbour[DIR_EAST] ||
         from == c.Neighbour[DIR_SOUTH_EAST];
}

void PlacePictures(int screenSide) {
  const int fighters = gBattleInfo.SideShips[SideOnScreen(screenSide)][SHIP_FIGHTER];
  // Rounds up, so a last lone fighter still has a picture: 1 to 10 fighters give 1, 11 give 2, and
  // from 91 on the cap of ten holds.
  int n = (fighters + 9) / 10;
  if (n > BATTLE_MAX_PICTURES) n = BATTLE_MAX_PICTURES;
  gBattleView.NrPictures[screenSide] = n;
  for (int i = 0; i < BATTLE_MAX_PICTURES; i++) {
    BattlePicture& p = gBattleView.Picture[screenSide][i];
    // ViewRandom(13) - 6 gives a shift of -6 to 6. The right side mirrors the result: an unshifted
    // 214 becomes 544 - 214 = 330.
    float x = SLOT_X[i] + float(ViewRandom(2 * SLOT_JITTER + 1) - SLOT_JITTER);
    p.X = screenSide == SCREEN_LEFT ? x : float(BATTLE_VIEW_WIDTH) - x;
    p.Y = SLOT_Y[i] + float(ViewRandom(2 * SLOT_JITTER + 1) - SLOT_JITTER);
    p.Phase = float(ViewRandom(720));
    p.Hits = 0;
    p.Alive = i < n ? 1 : 0;
  }
}

// Launches one shot from a random living picture at a random living enemy picture, using the first
// free entry of Shot. With no free entry, or no living picture on either side, nothing is fired
// and ShotCount stays as it is.
void FireShot(int screenSide) {
  const int target = 1 - screenSide;
  const int shooters = AlivePictures(screenSide);
  const int targets = AlivePictures(target);
  if (shooters == 0 || targets == 0) return;
  for (BattleShot& s : gBattleView.Shot) {
    if (s.Active) continue;
    const BattlePicture& from =
        gBattleView.Picture[screenSide][LivingPicture(screenSide, ViewRandom(shooters))];
    const int t = LivingPicture(target, ViewRandom(targets));
    const BattlePicture& to = gBattleView.Picture[target][t];
    s.X = from.X;
    s.Y = from.Y;
    s.TargetX = to.X;
    s.TargetY = to.Y;
    s.Angle = std::atan2(to.Y - from.Y, to.X - from.X);
    s.TargetScreenSide = int8_t(target);
    s.TargetPicture = int8_t(t);
    s.Colour = gBattleInfo.SideColour[SideOnScreen(screenSide)];
    s.Active = 1;
    gBattleView.ShotCount++;
    return;
  }
}

// A shot flies straight on; when it reaches its target the picture counts a hit.
void MoveShot(BattleShot& s) {
  const float dx = s.TargetX - s.X;
  const float dy = s.TargetY - s.Y;
  const float left = std::sqrt(dx * dx + dy * dy);
  // Within one step of the target the shot counts as arrived. This also keeps the division below
  // away from a distance of 0.
  if (left > SHOT_SPEED) {
    s.X += dx / left * SHOT_SPEED;
    s.Y += dy / left * SHOT_SPEED;
    return;
  }
  BattlePicture& p = gBattleView.Picture[s.TargetScreenSide][s.TargetPicture];
  if (p.Alive) p.Hits++;
  s.Active = 0;
}

}  // namespace

int ViewRandom(int n) {
  // Catches n = 0, which would otherwise be a modulo by zero.
  if (n <= 1) return 0;
  return RandFrom(&gViewRandState) % n;
}

int SideOnScreen(int screenSide) {
  return screenSide == SCREEN_LEFT ? gBattleView.LeftSide : 1 - gBattleView.LeftSide;
}

int ScreenSideOf(int side) { return side == gBattleView.LeftSide ? SCREEN_LEFT : SCREEN_RIGHT; }

void SetupBattleView() {
  BattleView& v = gBattleView;
  // Must precede PlacePictures, which looks up each side's fighters through LeftSide.
  v.LeftSide = AttackerOnRight() ? SIDE_DEFENDER : SIDE_ATTACKER;
  for (int s = 0; s < BATTLE_SIDES; s++) {
    v.PictureIndex[s] = gBattleInfo.SideIsMonster[s] ? MONSTER_PICTURE : gBattleInfo.SideColour[s];
  }
  for (int ss = 0; ss < 2; ss++) {
    PlacePictures(ss);
    v.Removals[ss] = 0;
    v.LossNumber[ss] = 0;
    SetTween(&v.LossTween[ss], 0, 255, 0, 0, false);
  }
  for (BattleShot& s : v.Shot) s.Active = 0;
  v.ExplodingScreenSide = -1;
  v.ExplodingPicture = -1;
  v.ExplosionCount = 0;
  v.ShotCount = 0;
  v.BackgroundX = ViewRandom(512);
  v.BackgroundY = ViewRandom(800);
  v.SlideIn = 0;
  SetTween(&v.OutcomeTween, 0, 192, 0, 0, false);
}

void UpdateBattleView(bool animated) {
  BattleView& v = gBattleView;
  for (int ss = 0; ss < 2; ss++) {
    for (int i = 0; i < v.NrPictures[ss]; i++) {
      BattlePicture& p = v.Picture[ss][i];
      p.Phase = std::fmod(p.Phase + PHASE_SPEED, 720.0f);
    }
    if (v.LossTween[ss].Value > 0) UpdateTween(&v.LossTween[ss]);
  }
  if (v.OutcomeTween.Speed != 0) UpdateTween(&v.OutcomeTween);
  for (BattleShot& s : v.Shot) {
    if (s.Active) MoveShot(s);
  }
  // Shots already in flight still finish when the battle is not animated; only new ones are held
  // back.
  if (!animated) return;
  for (int ss = 0; ss < 2; ss++) {
    if (ViewRandom(100) < SHOT_CHANCE) FireShot(ss);
  }
}

void SetSlideIn(float value) { gBattleView.SlideIn = value; }

void CountRemovals() {
  for (int ss = 0; ss < 2; ss++) {
    const int side = SideOnScreen(ss);
    // VolleyKilled is subtracted here, so this must run while SideShips still includes the
    // volley's dead. With 95 fighters, 10 pictures and 12 killed, 83 are left, which need 9
    // pictures, so 1 must go.
    const int left = gBattleInfo.SideShips[side][SHIP_FIGHTER] - gBattleInfo.VolleyKilled[side];
    const int n = AlivePictures(ss) - (left + 9) / 10;
    gBattleView.Removals[ss] = n > 0 ? n : 0;
  }
}

bool RemovalsLeft() { return gBattleView.Removals[SCREEN_LEFT] + gBattleView.Removals[SCREEN_RIGHT] > 0; }

int ChooseRemovalSide() {
  const int left = gBattleView.Removals[SCREEN_LEFT];
  // Weighted by what is owed: with 3 on the left and 1 on the right, the left is drawn three times
  // in four. With nothing owed the answer is SCREEN_RIGHT, so ask RemovalsLeft first.
  return ViewRandom(left + gBattleView.Removals[SCREEN_RIGHT]) < left ? SCREEN_LEFT : SCREEN_RIGHT;
}

void ExplodePicture(int screenSide) {
  BattleView& v = gBattleView;
  int chosen = -1;
  for (int i = 0; i < v.NrPictures[screenSide]; i++) {
    const BattlePicture& p = v.Picture[screenSide][i];
    // The strict comparison lets the lowest slot win a tie, including when no picture was hit.
    if (p.Alive && (chosen == -1 || p.Hits > v.Picture[screenSide][chosen].Hits)) chosen = i;
  }
  // Counted down even when no living picture is found, so a loop on RemovalsLeft still comes to an
  // end.
  if (v.Removals[screenSide] > 0) v.Removals[screenSide]--;
  if (chosen == -1) return;
  v.Picture[screenSide][chosen].Alive = 0;
  v.ExplodingScreenSide = screenSide;
  v.ExplodingPicture = chosen;
  v.ExplosionCount++;
  // Shots still heading for the vanished picture are dropped with it.
  for (BattleShot& s : v.Shot) {
    if (s.TargetScreenSide == screenSide && s.TargetPicture == chosen) s.Active = 0;
  }
}

void ShowVolleyLosses() {
  for (int side = 0; side < BATTLE_SIDES; side++) {
    const int ss = ScreenSideOf(side);
    gBattleView.LossNumber[ss] = -gBattleInfo.VolleyKilled[side];
    SetTween(&gBattleView.LossTween[ss], 0, 255, 255, LOSS_FADE_SPEED, false);
  }
}

void StartOutcomeTween() { SetTween(&gBattleView.OutcomeTween, 0, 192, 0, OUTCOME_TWEEN_SPEED, false); }
