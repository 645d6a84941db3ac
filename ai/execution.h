// The computer player's turn, one logic step at a time: a short pause, the plan, the chosen
// assignments carried out with the same orders a human gives, idle fleets sent home, building
// orders, the research field, and the end of the turn.
#pragma once
#include <cstdint>

#include "app/tween.h"

// Values of AIState.
constexpr int32_t AISTATE_BEGIN = 0;         // the turn's budget
constexpr int32_t AISTATE_PAUSE_START = 10;  // the pause is drawn
constexpr int32_t AISTATE_PAUSE = 11;        // the pause runs
constexpr int32_t AISTATE_TARGETS = 100;     // planning: targets
constexpr int32_t AISTATE_ACTORS = 200;      // planning: actors
constexpr int32_t AISTATE_SCORE = 300;       // planning: scored pairs
constexpr int32_t AISTATE_CHOOSE = 400;      // planning: the chosen pairs
constexpr int32_t AISTATE_EXECUTE = 500;     // the next chosen pair is carried out
constexpr int32_t AISTATE_AFTER_PAIR = 501;  // what follows it
constexpr int32_t AISTATE_RETURN = 550;      // idle fleets go home, one per step
constexpr int32_t AISTATE_BUILD = 800;       // building orders
constexpr int32_t AISTATE_RESEARCH = 900;    // the research field
constexpr int32_t AISTATE_END_TURN = 1000;   // the turn passes on

constexpr int16_t AI_BUDGET = 100;  // attempts per turn for assignments and return moves

// The state machine (not saved: every turn, a loaded game's included, starts it over).
extern int32_t AIState;
extern int16_t AIBudget;
extern uint8_t AIActed;  // the last ExecuteNextPair started or made an action
extern Tween AITimer;    // the pause at the start of the turn

// Installs the computer player into the turn sequence; the game and every driver without a
// screen call it once at start-up.
void InstallComputerPlayers();
void AITurnStart();  // AIState = 0
// One step of the computer player in turn; nothing while a fleet moves or a battle runs.
void AIStep();

// The first chosen pair not yet done; true when an action was started or made.
bool ExecuteNextPair();
// The first fleet of the player in turn that should go home and has not been looked at this
// turn is sent there; true when a fleet was sent.
bool ReturnFleets();
// The cell of the nearest own planet or (strictly nearer) own fleet elsewhere; the cell itself
// when he has neither.
int16_t NearestOwnPlace(int16_t cell);
// A building for every empty slot of the player in turn's planets.
void BuildOrders();
int CountSlots(int type);  // slots of his planets holding the building type, finished or not
// Unexplored planets just beyond the planet's sight, less the unoccupied ones within it.
int ExpansionPotential(int16_t planet);
void ResearchChoice();  // the field his research pool goes into next
