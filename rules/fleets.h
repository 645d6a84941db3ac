// Fleets: their creation, dividing, merging, ship removal and deletion, the single steps of a
// planned move, the start-of-turn refresh, and the visibility sweep that decides what the
// player in turn sees and where his selected fleet can go.
#pragma once
#include <cstdint>

#include "world/world.h"

// A new fleet without ships on the cell for the player (the cell's fleet from now on); −1 with
// a log line when the fleet table is full.
int16_t NewEmptyFleet(int16_t cell, int player);
// MovesLeft = the least Range among the types the fleet holds (1001 when none); Sight = 0.
void RecomputeFleet(int16_t fleet);
// Takes the fleet's ships off its owner's totals, frees its cell and its slot. The owner's
// LastMapNr falls back to his home planet's cell when it was the fleet's cell. The deleted
// record keeps MapNr −1; deleting it again, or deleting −1, does nothing.
void DeleteFleet(int16_t fleet);
// Takes up to n ships of a type from the fleet and from its owner's totals; an emptied fleet
// is deleted when asked to, a fleet that keeps ships updates the visibility.
void RemoveShips(int16_t fleet, int type, int n, bool deleteWhenEmpty);
// Clamps the marks into 0..NrShips; true when some but not all ships are marked to stay.
bool IsSplit(int16_t fleet);
// MovesLeft of the part that would move: the whole fleet when every ship is marked, otherwise
// the types with ships left unmarked.
void SplitMovesLeft(int16_t fleet);
// The marks change sides: every NrMarked becomes NrShips − NrMarked and MarkFlag flips, so the
// ships that were to stay behind move and the others stay.
void InvertMarks(int16_t fleet);
// The fleet steps off its cell; its marked ships stay behind as a fleet of their own.
void LeaveGarrison(int16_t fleet);
// Puts the fleet on the cell, using up `steps` steps of its range and its path; the cell
// becomes the selected one.
void MoveStep(int16_t fleet, int16_t cell, int steps);
// Moves the fleet's ships into the fleet on the cell (a new one when the cell has none), up to
// the per-fleet limit; what does not fit stays in the fleet. True when any ship moved.
bool MergeInto(int16_t fleet, int16_t cell, int steps);
// The cell reached after count+1 steps of the fleet's path; −1 when a step leaves the map.
int16_t GetNextMapNr(int16_t fleet, int count);
// Start of the player's turn: full ranges with his bonuses, marks cleared on fleets without a
// path, every fleet ready to move.
void RefreshFleets(int player);
// Visible, Reachable and (for a human) Shown of every cell, for the player in turn.
void UpdateVisibility();
