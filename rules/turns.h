// The turn sequence of a running game: whose turn it is, the rules that open each turn, the
// elimination of players' fleets and the end of the game. The logic step that drives it is the
// game's (game/game_step.h).
#pragma once
#include <cstdint>

// Flags of the running game (not saved).
extern uint8_t gbAutoMove;        // the human in turn has ended his turn; his fleets are moving
extern uint8_t gbHumanTurnStart;  // a human's turn has just begun; the hand-over is pending
extern uint8_t gbHotSeat;         // more than one player is human
extern uint8_t gbDefencePending;  // the planet defence still has to run for the player in turn
extern uint8_t gbGamePaused;      // a menu panel holds the game

// The computer player's call point: the computer-player module installs its state machine
// here. Without it, a computer player ends his turn as soon as nothing moves or fights.
struct ComputerPlayer {
  void (*TurnStart)();  // a new turn begins: the state machine starts over (AIState = 0)
  void (*Step)();       // one step of the state machine for the player in turn (AIStep)
};
extern ComputerPlayer gComputerPlayer;

// Turn order and players.
void ResetTurnOrder();  // 0..7, shuffled among the first gNrPlayers with gRandomOrder; gTurnPos 0
// Players 0..7 in their order, then, with the random turn order on, a hundred swaps of two of
// the first `slots` places drawn with Rand().
void ShuffleTurnOrder(int slots);
int TurnOrderSlots();                 // entries of gTurnOrder in use: gNrPlayers, kept within 0..8
bool IsTurnPlayer(int player);        // 0..7
int NrAlivePlayers();                 // Alive players among the first gNrPlayers entries of gTurnOrder
bool NoHumanAlive();                  // no player is both Alive and IsHuman
bool IsHumanInTurn();                 // a player is in turn, alive and human
void RemovePlayerFleets(int player);  // every fleet of his explodes

// Ends the turn of the player in turn and begins the next alive player's turn with its
// turn-start rules, or ends the game (gGameOver, gWinnerNr) when at most one player is left.
void NextTurn();
// The end-turn control of the human in turn: his fleets with planned paths move, then the turn
// passes. False (nothing changes) when no human is in turn or the game is over.
bool EndHumanTurn();
