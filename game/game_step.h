// The running game's logic step, as the game screen runs it once per 0.01 s while a game runs:
// the end-of-turn fleet moves, the hand-over, the research announcements, the planet defence,
// the eliminations and the tip of the day; the windows' upkeep; the fleet move and the battle;
// and the player in turn (the human's commands, or one step of the computer player). The game
// screen and the drivers without a screen (headless, autoplay) all run it.
#pragma once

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
  void (*GameOver)();        // the game has ended: the end screen follows (once per game)
  void (*Upkeep)();          // window and scroll handling, between the turn work and the moves
  void (*HumanCommands)();   // the human in turn's commands
  void (*MenuWork)();        // the menus' keys and commands, between the moves and the player in turn
};
void SetGameWindows(const GameWindows* windows);  // nullptr: no windows at all
void HandoverClosed();  // the hand-over window closed: the player in turn has the seat

// The game screen opens: flags of the running game cleared, gbHotSeat computed; a new game
// begins its first turn, a loaded game continues the stored one with a hand-over.
void BeginGameSession(bool freshGame);

// The logic step of the running game, in its parts and as a whole. GameLogicStep runs them in
// order with the windows' upkeep between the turn work and the moves and the menus' work between
// the moves and the player in turn, and shows the end of the game once it has come.
void TurnSequenceStep();   // end-of-turn moves, hand-over, announcements, defence, elimination, tip
void MoveAndBattleStep();  // the fleet move in progress, then the battle
void PlayerInTurnStep();   // the human's commands, or one step of the computer player
void GameLogicStep();
