/*
 * Fights one battle between two fleets as a state machine that UpdateBattle advances by at most
 * one state per call. StartBattle copies both fleets into gBattleInfo and fixes their modifiers
 * and strength; the volleys then work on that copy. Each volley is computed in full, its losses
 * are played out picture by picture, and only then do the fighter counts drop; this repeats until
 * a side has no fighters. The outcome is applied once the window is closed, or without waiting
 * when no human takes part, and a winning attacker is handed back to movement.
 */
#include "rules/battle.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "app/random.h"
#include "app/tween.h"
#include "data/language.h"
#include "rules/battle_internal.h"
#include "rules/battle_view.h"
#include "rules/economy.h"
#include "rules/economy_internal.h"
#include "rules/game_effects.h"
#include "rules/movement.h"
#include "rules/research.h"

BattleInfo gBattleInfo;
int32_t BattleState = BATTLE_OPENING;
uint8_t gbBattle = 0;
// Set when either side is human. An unshown battle passes through the same states, but without
// pauses, battle music or a wait for closing.
uint8_t gbBattleShown = 0;
uint8_t gbBattleSkip = 0;
TextLog BattleLog;

namespace {

// Pause lengths in logic steps while a battle is animated.
constexpr int OPENING_STEPS = 60;
constexpr int OPENING_LATE_STEPS = 40;
constexpr int VOLLEY_PAUSE_STEPS = 50;
constexpr int REMOVAL_PAUSE_MIN = 8;  // the short random pause before each explosion
constexpr int REMOVAL_PAUSE_SPREAD = 17;
constexpr int EXPLOSION_STEPS = 35;
constexpr int CLOSING_STEPS = 50;

Tween gBattleTimer;
// All pauses share one timer, so a state must keep calling PauseOver until it returns true before
// it changes BattleState; otherwise the next state would inherit the unfinished pause.
bool gbPauseRunning = false;
uint8_t gbBattleCloseAsked = 0;
int gRemovalSide = SCREEN_LEFT;
int gRemovalPause = REMOVAL_PAUSE_MIN;

// A pause of `steps` logic steps that starts the first time its state asks and ends when true is
// returned. Unless the battle is animated it ends in the step it starts.
bool PauseOver(int steps) {
  if (!gbPauseRunning) {
    SetTween(&gBattleTimer, 0, float(steps), 0, 1, false);
    gbPauseRunning = true;
  }
  if (!gbBattleShown || gbBattleSkip || UpdateTween(&gBattleTimer)) {
    gbPauseRunning = false;
    return true;
  }
  return false;
}

// Share of the current pause that has passed; a timer with no length counts as finished, which
// also avoids a division by zero.
float PauseProgress() { return gBattleTimer.End > 0 ? gBattleTimer.Value / gBattleTimer.End : 1; }

// The modifiers that apply to side s, in the order of their keys.
void EvaluateModifiers(int s) {
  BattleInfo& b = gBattleInfo;
  const int e = 1 - s;
  const int player = b.SidePlayerNr[s];
  const Player& pl = gPlayer[player];
  // The battle takes place on the defender's cell, so both sides are judged by the planet or
  // station there, not by the cell the attacker comes from.
  const int16_t cell = int16_t(b.SideMapNr[SIDE_DEFENDER]);
  const int16_t planet = gMap[cell].PlanetNr;
  const int16_t station = gMap[cell].StationNr;
  const bool openSpace = planet == -1 && station == -1;
  const int32_t fighters = b.SideShips[s][SHIP_FIGHTER];
  const int32_t enemyFighters = b.SideShips[e][SHIP_FIGHTER];
  // Only ever switches a modifier on, so it relies on ResetBattle having zeroed ModOn and
  // ModValue.
  auto apply = [&](int m, bool applies, int32_t value) {
    if (!applies) return;
    b.ModOn[s][m] = 1;
    b.ModValue[s][m] = value;
  };
  auto param = [](int m) { return gParam.modifier[m].Value; };

  apply(MOD_WARMONGER, pl.Credo == CREDO_WARMONGER, param(MOD_WARMONGER));
  apply(MOD_INITIATIVE, s == SIDE_ATTACKER && openSpace, param(MOD_INITIATIVE));
  apply(MOD_FRIENDLY_PLANET, planet != -1 && gPlanet[planet].Owner == player, param(MOD_FRIENDLY_PLANET));
  // Needs strictly more than one and a half times the enemy's fighters, rounded down: against 3
  // fighters the limit is 450 / 100 = 4, so 5 are enough.
  apply(MOD_OVERWHELM, fighters > enemyFighters * 150 / 100, param(MOD_OVERWHELM));
  const int warfare = ResearchLevel(player, RES_WARFARE);
  // Grows with the research level: a parameter of 5 at level 3 gives 15. Monsters get nothing from
  // it.
  apply(MOD_WARFARE_TECH, !b.SideIsMonster[s] && warfare >= 1, param(MOD_WARFARE_TECH) * warfare);
  // Grows with each battle won but stops at 100: a parameter of 5 gives 60 after 12 wins, and 100
  // from 20 wins on.
  int32_t ferocity = param(MOD_FEROCITY) * pl.BattlesWon;
  if (ferocity > 100) ferocity = 100;
  apply(MOD_FEROCITY, HasTrait(player, TRAIT_FEROCITY) && pl.BattlesWon >= 1, ferocity);
  apply(MOD_NATURAL_ARMOR, HasTrait(player, TRAIT_NATURAL_ARMOR), param(MOD_NATURAL_ARMOR));
  // The halving rounds down: against 7 fighters the limit is 3, so the side may have 2 at most.
  apply(MOD_BANZAI, HasTrait(player, TRAIT_BANZAI) && fighters < enemyFighters / 2, param(MOD_BANZAI));
  apply(MOD_MONSTER_HUNTER, HasTrait(player, TRAIT_MONSTER_HUNTER) && b.SideIsMonster[e],
        param(MOD_MONSTER_HUNTER));
  apply(MOD_PLANET_ASSAULT, s == SIDE_ATTACKER && HasTrait(player, TRAIT_PLANET_ASSAULT) && planet != -1,
        param(MOD_PLANET_ASSAULT));
  apply(MOD_SPACE_ACES, HasTrait(player, TRAIT_SPACE_ACES) && openSpace, param(MOD_SPACE_ACES));
  apply(MOD_ARMADA, HasTrait(player, TRAIT_ARMADA) && fighters == gParam.maxship[SHIP_FIGHTER],
        param(MOD_ARMADA));
  const int32_t bombers = b.SideShips[s][SHIP_BOMBER];
  // Counted per ship, as for the armed colonisers below: a parameter of 2 with 6 bombers gives 12.
  apply(MOD_HEAVY_TORPEDOES, HasTrait(player, TRAIT_HEAVY_TORPEDOES) && bombers > 0,
        param(MOD_HEAVY_TORPEDOES) * bombers);
  const int32_t colonisers = b.SideShips[s][SHIP_COLONISER];
  apply(MOD_ARMED_COLONISERS, HasTrait(player, TRAIT_ARMED_COLONISERS) && colonisers > 0,
        param(MOD_ARMED_COLONISERS) * colonisers);
  apply(MOD_ANCIENT_DEFENSES,
        planet != -1 && gPlanet[planet].Trait == PTRAIT_ANCIENT_DEFENSES && gPlanet[planet].Owner == player,
        param(MOD_ANCIENT_DEFENSES));
  apply(MOD_FRIENDLY_SPACESTATION, station != -1 && gStation[station].Owner == player,
        param(MOD_FRIENDLY_SPACESTATION));
  apply(MOD_SSTATION_MILITARY_MODULE, ModuleInReach(player, MODULE_MILITARY, cell),
        param(MOD_SSTATION_MILITARY_MODULE));
}

// Hit points, damage range and the force's total hit points of side s.
void ComputeStrength(int s) {
  BattleInfo& b = gBattleInfo;
  // The bonuses are summed onto the zeros left by ResetBattle, so this may run only once per side
  // and battle, after EvaluateModifiers has filled the side's modifiers.
  for (int m = 0; m < MODIFIERS; m++) {
    if (!b.ModOn[s][m]) continue;
    const BattleModifier& kind = gParam.modifier[m];
    if (kind.OnHp) b.HpBonus[s] += b.ModValue[s][m];
    if (kind.OnDamage) b.DamageBonus[s] += b.ModValue[s][m];
    if (kind.OnHp && kind.OnDamage) b.EffectBonus[s] += b.ModValue[s][m];
  }
  const bool monster = b.SideIsMonster[s];
  const int32_t hp = monster ? gParam.neutralfighter_hp : gParam.fighter_hp;
  const int32_t* damage = monster ? gParam.neutralfighter_damage : gParam.fighter_damage;
  // Bonuses are percentages added together, not multiplied: 10 and 15 on a base of 1000 give 125 *
  // 1000 / 100 = 1250.
  b.FighterHp[s] = (b.HpBonus[s] + 100) * hp / 100;
  // A parameter file may ask for fighters without hit points; one hundredth keeps the count of
  // fighters left computable.
  if (b.FighterHp[s] < 1) b.FighterHp[s] = 1;
  b.DamageMin[s] = damage[0];
  b.DamageMax[s] = damage[1];
  b.TotalHp[s] = b.SideShips[s][SHIP_FIGHTER] * b.FighterHp[s];
}

// Copies what the battle needs from a fleet. Ships marked in the attacking fleet stay out of the
// fight: 10 fighters with 3 marked enter as 7. StartShips keeps the opening numbers while
// SideShips shrinks.
void RecordSide(int s, const Fleet& f) {
  BattleInfo& b = gBattleInfo;
  b.SidePlayerNr[s] = f.Owner;
  b.SideIsMonster[s] = f.Owner == MONSTER_PLAYER ? 1 : 0;
  b.SideColour[s] = gPlayer[f.Owner].Colour;
  b.SideMapNr[s] = f.MapNr;
  for (int t = 0; t < SHIP_TYPES; t++) {
    b.SideShips[s][t] = f.NrShips[t] - (s == SIDE_ATTACKER ? f.NrMarked[t] : 0);
    b.StartShips[s][t] = b.SideShips[s][t];
  }
}

void AddBattleLogLine(const char* text) { AddMessage(&BattleLog, text); }

// "<side> deals <damage> damage to <enemy> and destroys <ships>." for side s.
void LogVolleyLine(int s, const char* ending) {
  const BattleInfo& b = gBattleInfo;
  const int e = 1 - s;
  char own[80];
  char enemy[80];
  char ships[LANG_TEXT_SIZE + 16];
  PlayerNameText(b.SidePlayerNr[s], own, sizeof own);
  PlayerNameText(b.SidePlayerNr[e], enemy, sizeof enemy);
  if (b.VolleyKilled[e] == 1) {
    snprintf(ships, sizeof ships, "%s", LangText(TXT_log_1ship));
  } else {
    snprintf(ships, sizeof ships, LangText(TXT_log_ships), b.VolleyKilled[e]);
  }
  MessageText line;
  ClearText(&line);
  // The format comes from the language texts, so its placeholders must take a name, a whole
  // number, a name and the ships text, in that order. Damage is kept in hundredths and shown in
  // whole points: 1250 appears as 12.
  AppendFormat(&line, LangText(TXT_log_battletext), own, b.VolleyDamage[s] / 100, enemy, ships);
  AppendText(&line, ending);
  AddBattleLogLine(line.Text);
}

// Both sides fire at once; damage never exceeds what the enemy has left, and a fighter with
// any hit points left survives.
void FightVolley() {
  BattleInfo& b = gBattleInfo;
  b.VolleyNr++;
  char header[LANG_TEXT_SIZE + 32];
  snprintf(header, sizeof header, "$2%s %d:$$", LangText(TXT_turn), b.VolleyNr);
  AddBattleLogLine(header);

  int32_t low[BATTLE_SIDES];
  int32_t high[BATTLE_SIDES];
  for (int s = 0; s < BATTLE_SIDES; s++) {
    // Damage grows with the number of fighters and the bonus: 10 fighters with a bonus of 20 give
    // k = 1200, so a minimum of 50 each becomes 600 for the side.
    const int32_t k = (b.DamageBonus[s] + 100) * b.SideShips[s][SHIP_FIGHTER];
    low[s] = b.DamageMin[s] * k / 100;
    high[s] = b.DamageMax[s] * k / 100;
    // Keeps the range at least one value wide, since the draw below takes a remainder by high -
    // low + 1.
    if (high[s] < low[s]) high[s] = low[s];
  }
  // Both sides draw their damage before any hit points are taken off, so the attacker gains
  // nothing from being handled first.
  for (int s = 0; s < BATTLE_SIDES; s++) {
    int32_t damage = low[s] + Rand() % (high[s] - low[s] + 1);
    if (damage < 0) damage = 0;
    const int32_t enemyHp = b.TotalHp[1 - s];
    b.VolleyDamage[s] = damage > enemyHp ? enemyHp : damage;
  }
  for (int s = 0; s < BATTLE_SIDES; s++) {
    b.TotalHp[s] -= b.VolleyDamage[1 - s];
    // Rounds up, so a damaged fighter still counts: 250 hit points at 100 each leave (250 + 99) /
    // 100 = 3 fighters. SideShips keeps the old count until ApplyVolleyLosses, and the difference
    // is the number killed.
    const int32_t left = (b.TotalHp[s] + b.FighterHp[s] - 1) / b.FighterHp[s];
    b.VolleyKilled[s] = b.SideShips[s][SHIP_FIGHTER] - left;
  }
  LogVolleyLine(SIDE_ATTACKER, " ");
  LogVolleyLine(SIDE_DEFENDER, " |");
}

// Runs after the last picture of the volley has exploded. The counts must drop before
// ShowVolleyLosses and before the test for another volley.
void ApplyVolleyLosses() {
  BattleInfo& b = gBattleInfo;
  for (int s = 0; s < BATTLE_SIDES; s++) b.SideShips[s][SHIP_FIGHTER] -= b.VolleyKilled[s];
  ShowVolleyLosses();
  const bool fighting =
      b.SideShips[SIDE_ATTACKER][SHIP_FIGHTER] > 0 && b.SideShips[SIDE_DEFENDER][SHIP_FIGHTER] > 0;
  BattleState = fighting ? BATTLE_PAUSE : BATTLE_DECIDE;
}

// Entered only when at least one side has no fighters left, so the last branch means that both are
// gone. Hit points can stand in for fighters here because the count is rounded up from them.
void DecideOutcome() {
  BattleInfo& b = gBattleInfo;
  const bool attackerLeft = b.TotalHp[SIDE_ATTACKER] > 0;
  const bool defenderLeft = b.TotalHp[SIDE_DEFENDER] > 0;
  if (attackerLeft && !defenderLeft) {
    b.BattleResult = BATTLE_ATTACKER_WON;
  } else if (defenderLeft && !attackerLeft) {
    b.BattleResult = BATTLE_DEFENDER_WON;
  } else {
    b.BattleResult = BATTLE_BOTH_DESTROYED;
  }
  AddBattleLogLine("|||");
  StartOutcomeTween();
  BattleState = BATTLE_WAIT_CLOSE;
}

// The next picture explodes on the side drawn by its removals still due, after a short pause.
void RemovePicture() {
  if (!RemovalsLeft()) {
    BattleState = BATTLE_APPLY_VOLLEY;
    return;
  }
  // Side and pause length are drawn only when a new pause begins; this method is called again on
  // each step of the pause and would otherwise draw anew every time.
  if (!gbPauseRunning) {
    gRemovalSide = ChooseRemovalSide();
    gRemovalPause = REMOVAL_PAUSE_MIN + ViewRandom(REMOVAL_PAUSE_SPREAD);
  }
  if (!PauseOver(gRemovalPause)) return;
  ExplodePicture(gRemovalSide);
  if (gbBattleShown) {
    const bool monster = gBattleInfo.SideIsMonster[SideOnScreen(gRemovalSide)];
    GameGroupSound(monster ? SNDGROUP_ALIEN_EXPLOSION : SNDGROUP_HUMAN_EXPLOSION);
  }
  BattleState = BATTLE_EXPLODE;
}

// The battle is over; after a won attack the attacker goes on onto the cleared cell.
void EndBattle() {
  gbBattle = 0;
  const BattleInfo& b = gBattleInfo;
  // The fleet is checked again because the outcome has been applied since the battle began, and
  // movement must not resume with a fleet number no longer in use.
  if (b.BattleResult != BATTLE_ATTACKER_WON || !IsFleetInUse(int16_t(b.AttFleetNr))) return;
  gMovingFleetNr = b.AttFleetNr;
  gbMoving = 1;
  MovingState = gPlayer[b.SidePlayerNr[SIDE_ATTACKER]].IsHuman ? MOVING_DECIDE : MOVING_START_STEP;
}

// Covers the states from the first pause to the last losses; the opening and everything from the
// decision onwards are left out.
bool IsFighting() {
  return BattleState == BATTLE_PAUSE || BattleState == BATTLE_VOLLEY ||
         BattleState == BATTLE_CHOOSE_PICTURE || BattleState == BATTLE_EXPLODE ||
         BattleState == BATTLE_APPLY_VOLLEY;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Message pieces

void ClearText(MessageText* m) { m->Text[0] = '\0'; }

// Needs text that is already terminated, so ClearText comes first on a new message. What does not
// fit is cut off, and the result stays terminated.
void AppendText(MessageText* m, const char* more) {
  const size_t used = strlen(m->Text);
  snprintf(m->Text + used, sizeof m->Text - used, "%s", more);
}

void AppendFormat(MessageText* m, const char* format, ...) {
  const size_t used = strlen(m->Text);
  va_list args;
  va_start(args, format);
  vsnprintf(m->Text + used, sizeof m->Text - used, format, args);
  va_end(args);
}

// Gives an empty text for a cell off the map or without a planet, so callers can insert the result
// as it is.
void PlaceText(int16_t cell, char* out, size_t size) {
  out[0] = '\0';
  if (!IsMapCell(cell) || gMap[cell].PlanetNr == -1) return;
  snprintf(out, size, LangText(TXT_log_atplanet), gPlanet[gMap[cell].PlanetNr].Name);
}

// Wraps the name in text markers chosen by player number: player 2 named Rex becomes "$CRex$$". An
// invalid number gives an empty text.
void PlayerNameText(int player, char* out, size_t size) {
  if (!IsPlayer(player)) {
    out[0] = '\0';
    return;
  }
  snprintf(out, size, "$%c%s$$", 'A' + player, gPlayer[player].Name);
}

// The explosion is started on any valid cell, but it is heard only when the cell is shown or no
// human is left in the game.
void ShowFleetExplosion(int16_t cell, int owner) {
  if (!IsMapCell(cell)) return;
  GameExplosion(cell);
  if (gMap[cell].Shown || gNoHumanLeft) {
    GameGroupSound(owner == MONSTER_PLAYER ? SNDGROUP_ALIEN_EXPLOSION : SNDGROUP_HUMAN_EXPLOSION);
  }
}

// ---------------------------------------------------------------------------------------------
// The battle

void ResetBattle() {
  // Clearing everything matters because modifiers and bonuses are only set or added to later. The
  // fleet numbers then become -1, since 0 is a usable index.
  memset(static_cast<void*>(&gBattleInfo), 0, sizeof gBattleInfo);
  gBattleInfo.AttFleetNr = -1;
  gBattleInfo.DefFleetNr = -1;
  BattleState = BATTLE_OPENING;
  gbBattle = 0;
  gbBattleShown = 0;
  gbBattleSkip = 0;
  gbBattleCloseAsked = 0;
  gbPauseRunning = false;
  ResetMessageLog(&BattleLog, BATTLE_LOG_VISIBLE_LINES, BATTLE_LOG_WIDTH);
}

// Ignores the request while another battle runs, when a fleet is not in use, or when both fleets
// have the same owner.
void StartBattle(int16_t attacker, int16_t defender) {
  if (gbBattle || !IsFleetInUse(attacker) || !IsFleetInUse(defender)) return;
  const Fleet& a = gFleet[attacker];
  const Fleet& d = gFleet[defender];
  if (a.Owner == d.Owner || !IsPlayer(a.Owner) || !IsPlayer(d.Owner)) return;

  ResetBattle();
  BattleInfo& b = gBattleInfo;
  b.AttFleetNr = attacker;
  b.DefFleetNr = defender;
  RecordSide(SIDE_ATTACKER, a);
  RecordSide(SIDE_DEFENDER, d);
  // Both sides must be recorded first, because modifiers compare a side with its enemy; strength
  // comes last, as it sums the modifiers. Nothing is evaluated again later, so a bonus won by
  // numbers lasts even when the numbers change.
  for (int s = 0; s < BATTLE_SIDES; s++) EvaluateModifiers(s);
  for (int s = 0; s < BATTLE_SIDES; s++) ComputeStrength(s);

  gbBattle = 1;
  gbBattleShown = gPlayer[a.Owner].IsHuman || gPlayer[d.Owner].IsHuman ? 1 : 0;
  SetupBattleView();
  if (gbBattleShown) GameBattleMusic(true);
}

// Called once per logic step. States that wait return without changing BattleState and are asked
// again in the next step.
void UpdateBattle() {
  if (!gbBattle) return;
  UpdateBattleView(gbBattleShown && !gbBattleSkip && IsFighting());
  switch (BattleState) {
    case BATTLE_OPENING:
      if (PauseOver(OPENING_STEPS)) {
        BattleState = BATTLE_OPENING_LATE;
        SetSlideIn(0.5f);
      } else {
        // The opening covers the first half of the slide and the late opening the second: 30 of 60
        // steps give 0.25, and 20 of 40 then give 0.75.
        SetSlideIn(0.5f * PauseProgress());
      }
      return;
    case BATTLE_OPENING_LATE:
      if (PauseOver(OPENING_LATE_STEPS)) {
        BattleState = BATTLE_PAUSE;
        SetSlideIn(1);
      } else {
        SetSlideIn(0.5f + 0.5f * PauseProgress());
      }
      return;
    case BATTLE_PAUSE:
      if (PauseOver(VOLLEY_PAUSE_STEPS)) BattleState = BATTLE_VOLLEY;
      return;
    case BATTLE_VOLLEY:
      FightVolley();
      CountRemovals();
      BattleState = BATTLE_CHOOSE_PICTURE;
      return;
    case BATTLE_CHOOSE_PICTURE: RemovePicture(); return;
    case BATTLE_EXPLODE:
      if (PauseOver(EXPLOSION_STEPS)) BattleState = BATTLE_CHOOSE_PICTURE;
      return;
    case BATTLE_APPLY_VOLLEY: ApplyVolleyLosses(); return;
    case BATTLE_DECIDE: DecideOutcome(); return;
    case BATTLE_WAIT_CLOSE:
      // Skipping does not pass this point: a shown battle waits here until CloseBattle raises the
      // flag.
      if (!gbBattleShown || gbBattleCloseAsked) BattleState = BATTLE_APPLY_OUTCOME;
      return;
    case BATTLE_APPLY_OUTCOME:
      if (gbBattleShown) GameBattleMusic(false);
      // The state changes in the same step, so the outcome is applied exactly once. gbBattle stays
      // set through the closing pause, which keeps StartBattle from beginning another battle.
      ApplyBattleOutcome();
      BattleState = BATTLE_CLOSING;
      return;
    case BATTLE_CLOSING:
      if (PauseOver(CLOSING_STEPS)) EndBattle();
      return;
    default: return;
  }
}

bool BattleWindowWanted() {
  return gbBattle && gbBattleShown && BattleState != BATTLE_APPLY_OUTCOME && BattleState != BATTLE_CLOSING;
}

// Relies on the order of the state values: those up to the decision must stay below
// BATTLE_WAIT_CLOSE.
bool BattleCanSkip() { return gbBattle && BattleState < BATTLE_WAIT_CLOSE; }

bool BattleCanClose() { return gbBattle && BattleState == BATTLE_WAIT_CLOSE; }

// Skipping only ends the pauses; the remaining volleys are still fought and logged by the same
// rules.
void SkipBattle() {
  if (!BattleCanSkip()) return;
  gbBattleSkip = 1;
  gBattleTimer.Value = gBattleTimer.End;
}

// Only leaves a request that UpdateBattle picks up in its next step. A request made before the
// result is known is dropped, so it cannot close the window early.
void CloseBattle() {
  if (BattleCanClose()) gbBattleCloseAsked = 1;
}
