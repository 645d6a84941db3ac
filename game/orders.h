// The orders a player gives, one entry point each: the game screen, the headless driver, the
// scripted runs and, where they give the same order, the computer players call these, so that
// every order has one rule. A refused order changes nothing and says why; the screen answers
// a refusal with the error sound.
#pragma once
#include <cstdint>

#include "world/world.h"

enum OrderResult {
  ORDER_DONE,
  ORDER_NOT_IN_TURN,  // no human player is in turn (the human's orders)
  ORDER_NOT_SEEN,     // no map cell, or one out of the player's sight
  ORDER_NOT_OWN,      // nothing of the player in turn there
  ORDER_BUSY,         // a fleet moves or a battle runs
  ORDER_REFUSED,      // the rules do not allow it now
};
const char* OrderResultName(OrderResult result);

// What a selection took, so that the screen can play its sound.
enum Selection { SELECTED_NOTHING, SELECTED_FLEET, SELECTED_PLANET, SELECTED_OTHER };

// A left click on a visible cell by the human in turn: his (or an unowned) planet, his fleet,
// his station or an anomaly becomes the selected cell, and the marks of his fleet on the cell
// selected before are dropped so that it moves whole again. `what` tells what was taken.
OrderResult OrderSelectCell(int16_t cell, Selection* what);
// The right button with the human's fleet selected: the first click on a visible cell plans the
// way there, a second one on the same target starts the move (not while another move or a
// battle runs); another cell plans anew; the fleet's own cell or a cell out of sight drops the
// plan.
OrderResult OrderRightButton(int16_t cell);

OrderResult OrderLaunchColoniser(int16_t planet);
// The coloniser founds the colony; the planet's forecast and the empire's sums follow.
OrderResult OrderFoundColony(int16_t fleet, int16_t planet);
OrderResult OrderFoundBase(int16_t fleet);
OrderResult OrderBuilding(int16_t planet, int slot, int type);
OrderResult OrderDeleteBuilding(int16_t planet, int slot);
OrderResult OrderModule(int16_t station, int module);
OrderResult OrderDeleteModule(int16_t station);
// The ships of each type that stay behind when the fleet moves (each kept within 0 and the
// fleet's count). When none would move, the two parts change places and `swapped` says so.
OrderResult OrderDivideFleet(int16_t fleet, const int16_t staying[SHIP_TYPES], bool* swapped);
OrderResult OrderResearchField(int player, int field);
