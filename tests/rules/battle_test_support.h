// Helpers of the battle and siege tests: a language with the texts battles and sieges write,
// and the game's logic steps run until a move and its battle are over.
#pragma once
#include <string>

// Loads a language with the turn header, the battle and siege texts and the ship names.
void LoadBattleLanguage();
// Runs the logic steps of the running game (the move step while a fleet moves, then the battle
// step) until neither a move nor a battle goes on, checking the world after every step; the
// player closes a shown battle as soon as it may be closed. The number of steps it took.
int RunBattle();
// The battle window's text, lines joined with "\n".
std::string BattleLogText();
