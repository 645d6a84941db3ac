// Hex distances between map cells and the planned paths of fleets: a flood of step counts from
// the fleet's cell over the cells it may pass, traced back from the target.
#pragma once
#include <cstdint>

#include "world/world.h"

constexpr int16_t DISTANCE_UNREACHED = 101;  // Distance of a cell the path search has not got to
constexpr int16_t DISTANCE_NO_CELL = 1001;   // stands for a missing neighbour while tracing back

extern int16_t gPathTarget;  // target cell of the path search in progress

int HexDistance(int16_t a, int16_t b);  // steps between two cells; 1001 when one is no cell
void DistanceSweep(int16_t origin);     // every cell's Distance = HexDistance(origin, cell)

// Plans the path of the fleet on gSelectedMapNr to its TargetMapNr: the path list is emptied
// and filled with the directions of the shortest way over cells Visible to the player in turn
// that hold no fleet and no planet of another player (the target itself may hold them). −1
// without a fleet or a target; otherwise the number of steps planned, 0 when no way exists.
int PlanPath();
