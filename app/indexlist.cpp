/*
 * Threads a used chain and a free chain through one array of slots by index, so adding and
 * deleting neither allocate nor move a record. AddElem takes the head of the free chain and hands
 * it to one of the link helpers; DeleteElem pushes a slot back. Both also move the cursor that
 * GetFirstElem and GetNextElem walk with. The links are followed unchecked, so a list has to come
 * from InitList or have passed ValidateIndexList first.
 */
#include "app/indexlist.h"

#include <cstring>

#include "app/random.h"

void InitList(IndexList& list, int capacity) {
  if (capacity > INDEXLIST_SLOTS) capacity = INDEXLIST_SLOTS;
  if (capacity < 0) capacity = 0;
  list.MaxElem = int16_t(capacity);
  list.NrElem = 0;
  list.FirstElem = -1;
  list.AktElem = -1;
  list.FirstFree = capacity > 0 ? 0 : -1;
  // All slots start in the free chain: a capacity of 3 gives the Next values 1, 2 and -1.
  for (int i = 0; i < capacity; i++) {
    list.Slot[i].Prev = int16_t(i - 1);
    list.Slot[i].Next = int16_t(i + 1 < capacity ? i + 1 : -1);
  }
}

// The link helpers leave NrElem alone; AddElem counts the slot afterwards.
static void LinkFront(IndexList& list, int16_t s) {
  list.Slot[s].Prev = -1;
  list.Slot[s].Next = list.FirstElem;
  if (list.FirstElem != -1) list.Slot[list.FirstElem].Prev = s;
  list.FirstElem = s;
}

static void LinkAfter(IndexList& list, int16_t c, int16_t s) {
  int16_t next = list.Slot[c].Next;
  list.Slot[s].Prev = c;
  list.Slot[s].Next = next;
  if (next != -1) list.Slot[next].Prev = s;
  list.Slot[c].Next = s;
}

// Walks `steps` links from the head; there is no tail pointer.
static int16_t WalkFromFirst(const IndexList& list, int steps) {
  int16_t c = list.FirstElem;
  for (int i = 0; i < steps; i++) c = list.Slot[c].Next;
  return c;
}

static void LinkBack(IndexList& list, int16_t s) {
  if (list.FirstElem == -1) {
    LinkFront(list, s);
    return;
  }
  // The new slot is not counted yet, so NrElem - 1 links lead to the present last one.
  int16_t last = WalkFromFirst(list, list.NrElem - 1);
  LinkAfter(list, last, s);
}

bool AddElem(IndexList& list, int mode) {
  if (list.NrElem >= list.MaxElem) return false;
  // Checked before the free chain is touched, so a refusal changes nothing.
  if (mode != ADD_FRONT && mode != ADD_BACK && mode != ADD_RANDOM) return false;

  int16_t s = list.FirstFree;
  list.AktElem = s;
  // Read now, because linking the slot overwrites its Next.
  list.FirstFree = list.Slot[s].Next;
  if (list.FirstFree != -1) list.Slot[list.FirstFree].Prev = -1;

  if (mode == ADD_FRONT) {
    LinkFront(list, s);
  } else if (mode == ADD_BACK) {
    LinkBack(list, s);
  } else {
    // n is the new slot's position. With 3 in use it is 0 to 3: 0 is the front, 3 the back, and 2
    // goes after the second slot.
    int n = Rand() % (list.NrElem + 1);
    if (n == 0) {
      LinkFront(list, s);
    } else if (n == list.NrElem) {
      LinkBack(list, s);
    } else {
      LinkAfter(list, WalkFromFirst(list, n - 1), s);
    }
  }
  list.NrElem++;
  return true;
}

void DeleteElem(IndexList& list, int16_t slot) {
  if (slot < 0 || slot >= list.MaxElem) return;
  int16_t prev = list.Slot[slot].Prev;
  int16_t next = list.Slot[slot].Next;
  // A walk that deletes the slot it was just given goes on with the successor.
  list.AktElem = next;
  if (prev != -1) {
    list.Slot[prev].Next = next;
    if (next != -1) list.Slot[next].Prev = prev;
  } else {
    list.FirstElem = next;
    if (next != -1) list.Slot[next].Prev = -1;
  }
  if (list.FirstFree != -1) list.Slot[list.FirstFree].Prev = slot;
  list.Slot[slot].Next = list.FirstFree;
  list.Slot[slot].Prev = -1;
  // The slot freed last is the first one AddElem gives out again.
  list.FirstFree = slot;
  list.NrElem--;
}

int16_t GetFirstElem(IndexList& list) {
  // A list that was never initialised (all zero) reads as empty.
  int16_t first = list.NrElem > 0 ? list.FirstElem : int16_t(-1);
  list.AktElem = first != -1 ? list.Slot[first].Next : int16_t(-1);
  return first;
}

int16_t GetNextElem(IndexList& list) {
  int16_t s = list.AktElem;
  // The cursor runs one slot ahead of the caller. An AddElem during the walk moves it to the new
  // slot, and the walk continues from there.
  if (s != -1) list.AktElem = list.Slot[s].Next;
  return s;
}

// Follows one chain from `head`, marking each slot with `mark` in `owner`. False when a slot
// lies outside the capacity, was met before (a loop or a slot in both chains), its Prev does
// not name the slot before it, or the chain is longer than `expected`.
static bool WalkChain(const IndexList& list, int16_t head, int expected, uint8_t mark, uint8_t* owner) {
  int16_t prev = -1;
  int length = 0;
  for (int16_t s = head; s != -1; s = list.Slot[s].Next) {
    if (s < 0 || s >= list.MaxElem || owner[s] != 0) return false;
    if (list.Slot[s].Prev != prev || ++length > expected) return false;
    owner[s] = mark;
    prev = s;
  }
  return length == expected;
}

bool ValidateIndexList(const IndexList& list, int capacity) {
  if (capacity > INDEXLIST_SLOTS) capacity = INDEXLIST_SLOTS;
  // These bounds come first because they size the owner table and limit the indexes used below.
  if (list.MaxElem < 1 || list.MaxElem > capacity) return false;
  if (list.NrElem < 0 || list.NrElem > list.MaxElem) return false;

  constexpr uint8_t USED = 1;
  constexpr uint8_t FREE = 2;
  uint8_t owner[INDEXLIST_SLOTS];
  memset(owner, 0, size_t(list.MaxElem));
  if (!WalkChain(list, list.FirstElem, list.NrElem, USED, owner)) return false;
  // Both walks share the owner table and their expected lengths add up to MaxElem, so success
  // means that no slot is missing or held twice.
  if (!WalkChain(list, list.FirstFree, list.MaxElem - list.NrElem, FREE, owner)) return false;
  if (list.AktElem == -1) return true;
  return list.AktElem >= 0 && list.AktElem < list.MaxElem && owner[list.AktElem] == USED;
}
