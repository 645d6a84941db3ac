// Battles between the fleets of two players, fought in volleys by a state machine that advances
// once per logic step, and the sieges of planets (planet defence and bombing at turn start).
#pragma once
#include <cstddef>
#include <cstdint>

#include "data/parameters.h"
#include "world/world.h"

constexpr int SIDE_ATTACKER = 0;
constexpr int SIDE_DEFENDER = 1;
constexpr int BATTLE_SIDES = 2;

// Values of BattleResult.
constexpr int BATTLE_ATTACKER_WON = 0;
constexpr int BATTLE_DEFENDER_WON = 1;
constexpr int BATTLE_BOTH_DESTROYED = 2;

// Values of BattleState.
constexpr int BATTLE_OPENING = 0;          // first part of the slide-in of the ship pictures
constexpr int BATTLE_OPENING_LATE = 50;    // second part
constexpr int BATTLE_PAUSE = 1;            // pause before a volley
constexpr int BATTLE_VOLLEY = 2;           // fight one volley
constexpr int BATTLE_CHOOSE_PICTURE = 3;   // choose the next ship picture to remove
constexpr int BATTLE_EXPLODE = 4;          // that picture explodes
constexpr int BATTLE_APPLY_VOLLEY = 10;    // the volley's losses; next volley or the end
constexpr int BATTLE_DECIDE = 11;          // decide the outcome
constexpr int BATTLE_WAIT_CLOSE = 100;     // the player reads the outcome and closes the window
constexpr int BATTLE_APPLY_OUTCOME = 101;  // the outcome goes into the world and the logs
constexpr int BATTLE_CLOSING = 102;        // closing pause; then the battle ends

constexpr int BATTLE_LOG_VISIBLE_LINES = 15;
constexpr int BATTLE_LOG_WIDTH = 460;

// The battle in progress. Ship-type arrays are indexed by ship type; hit points and damage are
// in hundredths.
struct BattleInfo {
  int32_t AttFleetNr;
  int32_t DefFleetNr;
  int32_t SidePlayerNr[BATTLE_SIDES];
  uint8_t SideIsMonster[BATTLE_SIDES];
  int32_t SideMapNr[BATTLE_SIDES];  // the battle takes place on the defender's cell
  int32_t SideColour[BATTLE_SIDES];
  // Ships taking part (the attacker's unmarked ships, all of the defender's); the fighter
  // entries are the live fighters while the battle runs.
  int32_t SideShips[BATTLE_SIDES][SHIP_TYPES];
  int32_t StartShips[BATTLE_SIDES][SHIP_TYPES];  // SideShips as the battle began
  uint8_t ModOn[BATTLE_SIDES][MODIFIERS];
  int32_t ModValue[BATTLE_SIDES][MODIFIERS];  // percent
  int32_t HpBonus[BATTLE_SIDES];              // modifiers acting on hit points
  int32_t DamageBonus[BATTLE_SIDES];          // modifiers acting on damage
  int32_t EffectBonus[BATTLE_SIDES];          // modifiers acting on both
  int32_t FighterHp[BATTLE_SIDES];
  int32_t DamageMin[BATTLE_SIDES];
  int32_t DamageMax[BATTLE_SIDES];
  int32_t TotalHp[BATTLE_SIDES];  // hit points left in the side's fighter force
  int32_t VolleyNr;
  int32_t VolleyDamage[BATTLE_SIDES];
  int32_t VolleyKilled[BATTLE_SIDES];
  int32_t BattleResult;
  int32_t ShipsLost[BATTLE_SIDES][SHIP_TYPES];
};

extern BattleInfo gBattleInfo;
extern int32_t BattleState;
extern uint8_t gbBattle;       // a battle is in progress: UpdateBattle runs it
extern uint8_t gbBattleShown;  // a human takes part: the battle window animates it
extern uint8_t gbBattleSkip;   // the player skipped the animation: every pause ends at once
extern TextLog BattleLog;      // the battle window's text: one entry per volley, then the end

// Opens a battle of the attacker fleet (the one moving, side 0) against the fleet on its target
// (side 1). Does nothing for a fleet that is not in use, for two fleets of one owner, or while
// another battle runs.
void StartBattle(int16_t attacker, int16_t defender);
// One logic step of the battle in progress; nothing without one. Pauses last while the battle
// is shown and not skipped; otherwise each state takes one step. After a battle the attacker
// won, the attacker's move resumes (gbMoving) onto the cleared cell.
void UpdateBattle();
// No battle in progress and nothing left of the last one (a new or loaded game).
void ResetBattle();

// The battle window's side of the battle. The window is open while BattleWindowWanted() holds;
// its skip control calls SkipBattle while BattleCanSkip(), its close control CloseBattle once
// BattleCanClose(). A driver without a screen does the same to get through a shown battle.
bool BattleWindowWanted();
bool BattleCanSkip();
bool BattleCanClose();
void SkipBattle();
void CloseBattle();

// "$1<n>$$ <kind>" parts for fighters, bombers and colonisers joined with ", " and "and";
// empty when all counts are 0.
void ShipListText(const int32_t counts[SHIP_TYPES], char* out, size_t size);
// "$<letter><name>$$": the player's name in his colour.
void PlayerNameText(int player, char* out, size_t size);
// An exploding fleet on a map cell, heard when the cell is shown or no human is left (the
// alien sound for the space monster's fleets).
void ShowFleetExplosion(int16_t cell, int owner);

// Sieges, at the start of the turn of the player in turn.
// His besieged planets shoot at the fleets standing on them; every planet's Besieged is set
// anew. The turn sequence clears its request for the defence after the call.
void PlanetDefence();
// His bombers standing on other players' planets kill population and wreck buildings; a planet
// that loses its last population is lost, and a player who loses his last planet JustDied.
void BombPlanets();
