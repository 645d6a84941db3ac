// The one container of the game: a fixed table of slot numbers with an ordered used chain, a
// free chain and a single cursor. The records a slot stands for live in the owner's own array.
#pragma once
#include <cstdint>

constexpr int INDEXLIST_SLOTS = 10000;  // every list has this many entries, whatever its capacity

constexpr int ADD_FRONT = 0;
constexpr int ADD_BACK = 1;
constexpr int ADD_RANDOM = 2;

struct IndexSlot {
  int16_t Prev;
  int16_t Next;
};

struct IndexList {
  int16_t MaxElem;  // capacity, 1 to INDEXLIST_SLOTS
  IndexSlot Slot[INDEXLIST_SLOTS];
  int16_t NrElem;
  int16_t FirstElem;  // -1 when empty
  int16_t AktElem;    // the slot GetNextElem returns next; -1 when the walk is over
  int16_t FirstFree;
};

void InitList(IndexList& list, int capacity);
// Takes the head of the free chain and links it in at the front, the back or a random place
// (one Rand() draw). The new slot is left in AktElem. False when the list is full or the mode
// is unknown; the list is then unchanged.
bool AddElem(IndexList& list, int mode);
// Unlinks a slot of the used chain and pushes it on the free chain; the cursor moves to the
// slot's former successor. Slot numbers outside the capacity are ignored.
void DeleteElem(IndexList& list, int16_t slot);
int16_t GetFirstElem(IndexList& list);  // cursor moves to the slot after the one returned
int16_t GetNextElem(IndexList& list);   // -1 once the walk is over

// A walk that leaves the cursor alone (so the rules it calls may walk the same list): it follows
// the used chain; take the next slot before acting on the current one, so that deleting the
// current record does not end the walk.
inline int16_t FirstInList(const IndexList& list) { return list.NrElem > 0 ? list.FirstElem : -1; }
inline int16_t NextInList(const IndexList& list, int16_t slot) { return list.Slot[slot].Next; }

// A list read back from outside (a save file) is fit to be used only when this holds: the
// capacity lies in 1..capacity (at most INDEXLIST_SLOTS), NrElem matches the used chain, both
// chains stay inside the capacity, are free of loops and repeats, are linked consistently both
// ways and together hold every slot exactly once, and the cursor is -1 or a slot in use.
bool ValidateIndexList(const IndexList& list, int capacity);
