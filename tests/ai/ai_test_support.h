// Hand-made worlds and plans for the computer player's tests.
#pragma once
#include <cstdint>
#include <vector>

#include "ai/planning.h"
#include "world/world.h"

constexpr int AI_PLAYER = 1;    // the computer player in turn
constexpr int ENEMY_HUMAN = 0;  // a human opponent
constexpr int ENEMY_AI = 2;     // a computer opponent
constexpr int AI_ROW = 3;       // a row of 10 cells that lie their column difference apart

// A 10 × 9 map, all of it Visible and Shown, players 0 (human), 1 and 2 (computers) with the
// given credo and the space monster; player 1 is in turn and the computer players are installed.
void MakeAIWorld(int credo = CREDO_WARMONGER);
int16_t RowCell(int col);  // the cell of AI_ROW at a column

// A plan of exactly one chosen pair.
void PlanOnePair(uint8_t targetKind, int16_t target, uint8_t actorKind, int16_t actor);
// The full planning of the player in turn, as the state machine runs it.
void PlanTurn();
std::vector<AIPair> PairsInOrder();
std::vector<AIPair> ChosenPairs();

// Runs the moves and battles in progress to their end (battle pauses skipped).
void FinishMoves();
