// The turn sequence of a running game: whose turn it is, the rules that open each turn, the
// work of each logic step (end-of-turn moves, hand-over, announcements, planet defence,
// eliminations, moves and battles, the computer player) and the end of the game.
#pragma once
#include <cstdint>

// Flags of the running game (not saved).
extern uint8_t gbAutoMove;        // the human in turn has ended his turn; his fleets are moving
extern uint8_t gbHumanTurnStart;  // a human's turn has just begun; the hand-over is pending
extern uint8_t gbHotSeat;         // more than one player is human
extern uint8_t gbDefencePending;  // the planet defence still has to run for the player in turn
extern uint8_t gbGamePaused;      // a menu panel holds the game

// The windows a logic step opens, filled in by the game screen. Any entry may be null: that
// window counts as shown and closed at once. The rules make every decision (and every random
// draw) themselves; a window only shows what it is given.
struct GameWindows {
  bool (*IsOpen)();                           // a window is open: what needs one waits
  void (*OpenHandover)();                     // must call HandoverClosed when it closes
  void (*AnnounceLevelUp)(int field);         // a research level of the player in turn
  void (*AnnounceResearchTrait)(int rtrait);  // a research trait of the player in turn
  void (*AnnounceElimination)(int player);
  void (*ShowTip)(int tip);  // index into gTips
  void (*GameOver)();        // the game has ended: the end screen follows
  void (*Upkeep)();          // window and scroll handling, between the turn work and the moves
  void (*HumanCommands)();   // the human in turn's commands
  void (*MenuWork)();        // the menus' keys and commands, between the moves and the player in turn
};
void SetGameWindows(const GameWindows* windows);  // nullptr: no windows at all
void HandoverClosed();  // the hand-over window closed: the player in turn has the seat

// The computer player's call point: the computer-player module installs its state machine
// here. Without it, a computer player ends his turn as soon as nothing moves or fights.
struct ComputerPlayer {
  void (*TurnStart)();  // a new turn begins: the state machine starts over (AIState = 0)
  void (*Step)();       // one step of the state machine for the player in turn (AIStep)
};
extern ComputerPlayer gComputerPlayer;

// Turn order and players.
void ResetTurnOrder();  // 0..7, shuffled among the first gNrPlayers with gRandomOrder; gTurnPos 0
int NrAlivePlayers();   // Alive players among the first gNrPlayers entries of gTurnOrder
bool NoHumanAlive();    // no player is both Alive and IsHuman
bool IsHumanInTurn();   // a player is in turn, alive and human
void RemovePlayerFleets(int player);  // every fleet of his explodes

// Ends the turn of the player in turn and begins the next alive player's turn with its
// turn-start rules, or ends the game when at most one player is left.
void NextTurn();
// The end-turn control of the human in turn: his fleets with planned paths move, then the turn
// passes. False (nothing changes) when no human is in turn or the game is over.
bool EndHumanTurn();

// The game screen opens: flags of the running game cleared, gbHotSeat computed; a new game
// begins its first turn, a loaded game continues the stored one with a hand-over.
void BeginGameSession(bool freshGame);

// The logic step of the running game, in its parts and as a whole. GameLogicStep runs them in
// order with the windows' upkeep between the turn work and the moves and the menus' work
// between the moves and the player in turn.
void TurnSequenceStep();   // end-of-turn moves, hand-over, announcements, defence, elimination, tip
void MoveAndBattleStep();  // the fleet move in progress, then the battle
void PlayerInTurnStep();   // the human's commands, or one step of the computer player
void GameLogicStep();
