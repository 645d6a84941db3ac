// A game without a screen: starts a game from a set-up, runs the game's logic steps at full
// speed, records every window a step would open and closes it at once, lets the computer
// players play and a caller give the human players' orders.
#pragma once
#include <cstdint>

#include "newgame/newgame.h"
#include "world/world.h"

// The windows a step opens, as recorded.
enum HeadlessWindowKind : int8_t {
  HWIN_HANDOVER,        // Value: the player taking the seat
  HWIN_LEVEL_UP,        // Value: the research field
  HWIN_RESEARCH_TRAIT,  // Value: the research trait
  HWIN_ELIMINATION,     // Value: the eliminated player
  HWIN_TIP,             // Value: the tip
  HWIN_GAME_OVER,       // Value: the winner, -1 for none
  HWIN_BATTLE,          // Value: the defending player; closed as soon as the battle allows
  HEADLESS_WINDOW_KINDS
};

struct HeadlessWindow {
  int8_t Kind;
  int8_t PlayerInTurn;
  int16_t Value;
  int32_t TurnNr;
  int64_t Step;
};

constexpr int HEADLESS_WINDOW_RECORDS = 4096;  // the first ones are kept; all are counted

// The human in turn may act (nothing moves or fights, his turn has not been ended). The
// function gives orders with the Human* calls below and ends the turn with HumanEndTurn; if it
// does not, it is asked again in the next step.
using HumanTurnFunction = void (*)(int player);

struct HeadlessDriver {
  int64_t Steps;  // logic steps run since the game began
  double Clock;   // seconds of game time, 0.01 per step
  int32_t WindowCount[HEADLESS_WINDOW_KINDS];
  int32_t NrRecorded;
  HeadlessWindow Recorded[HEADLESS_WINDOW_RECORDS];
  HumanTurnFunction HumanTurn;  // nullptr: every human ends his turn at once
  uint8_t BattleOpen;           // a battle window is open and waits to be closed
};
extern HeadlessDriver gHeadless;

// Reads the rule parameters, the name lists and the English language (with the tips) from the
// working directory: the pak archive there, else the loose files, as the game does at start;
// and installs the computer players.
void LoadHeadlessData();

// Draws a set-up as the setup screen would: `humans` human players first, then `computers`
// computer players, from the seed, on the map size and density in force. False for a player
// count outside 2..8.
bool PickHeadlessSetup(GameSetup* setup, uint32_t seed, int humans, int computers);
// Seeds the generator, applies the set-up, builds the world and begins the first turn; the
// same seed and set-up give the same game. False when the set-up is refused.
bool StartHeadlessGame(uint32_t seed, const GameSetup& setup);
// Takes over a world made otherwise (a test fixture, a loaded game): a fresh game begins its
// first turn, a loaded one continues the turn in progress.
void AttachHeadless(bool freshGame);
// Gives the windows and the clock back (no windows, the real clock); the world stays as it is.
void DetachHeadless();

void HeadlessStep();  // one full logic step of 0.01 s

// Runs until the game is over, `gameTurns` more game turns have begun, or `maxSteps` steps
// have run (0: no such limit).
enum HeadlessStop { HEADLESS_GAME_OVER, HEADLESS_TURNS_DONE, HEADLESS_STEP_LIMIT };
HeadlessStop RunHeadless(int32_t gameTurns, int64_t maxSteps);

// The orders of the human in turn beyond those of game/orders.h.
// Sets the fleet's target and plans its way there (it moves when the turn ends); the steps
// planned, 0 without a way, -1 when the fleet is not the human's in turn.
int HumanPlanMove(int16_t fleet, int16_t target);
bool HumanEndTurn();  // the end-turn control
