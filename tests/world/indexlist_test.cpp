/*
 * Tests the index list, which hands out slot numbers and keeps used and free slots in two linked
 * chains. The first group drives it through InitList, AddElem, DeleteElem and the cursor walk, and
 * compares slot numbers, walk order and random draws with worked-out results. The second group
 * tests ValidateIndexList itself, on sound lists and on lists broken in one place. NewList, Walk
 * and Add are the shared helpers; Walk and Add both move the list's cursor.
 */
#include "app/indexlist.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/random.h"

// Lists are 40 kB each: keep them off the stack.
static std::unique_ptr<IndexList> NewList(int capacity) {
  std::unique_ptr<IndexList> list(new IndexList);
  InitList(*list, capacity);
  return list;
}

static std::vector<int> Walk(IndexList& list) {
  std::vector<int> order;
  for (int16_t s = GetFirstElem(list); s != -1; s = GetNextElem(list)) order.push_back(s);
  return order;
}

// Adds an element and returns its slot, as every creator of the game does.
static int Add(IndexList& list, int mode) {
  // A refusal gives -2, so that it cannot be mistaken for the -1 with which GetNextElem ends a
  // walk.
  if (!AddElem(list, mode)) return -2;
  return GetNextElem(list);
}

TEST(IndexList, InitClampsCapacityAndChainsFreeSlotsInOrder) {
  auto list = NewList(20000);
  EXPECT_EQ(list->MaxElem, INDEXLIST_SLOTS);
  EXPECT_EQ(list->NrElem, 0);
  EXPECT_EQ(list->FirstElem, -1);
  EXPECT_EQ(list->AktElem, -1);
  EXPECT_EQ(list->FirstFree, 0);
  EXPECT_TRUE(ValidateIndexList(*list, INDEXLIST_SLOTS));

  auto small = NewList(4);
  // Free slots start out linked in both directions in ascending order, with -1 at either end, so a
  // new list hands out 0, 1, 2 and so on.
  EXPECT_EQ(small->Slot[0].Prev, -1);
  EXPECT_EQ(small->Slot[0].Next, 1);
  EXPECT_EQ(small->Slot[3].Prev, 2);
  EXPECT_EQ(small->Slot[3].Next, -1);
}

TEST(IndexList, FirstSlotsAndWalkOrderByMode) {
  struct Case {
    int mode;
    std::vector<int> walk;
  } cases[] = {
      {ADD_FRONT, {2, 1, 0}},
      {ADD_BACK, {0, 1, 2}},
  };
  // The mode changes only the links, not which slot is taken: each run receives slots 0, 1 and 2.
  // Adding at the front gives 0, then 1 0, then 2 1 0.
  for (const Case& c : cases) {
    auto list = NewList(10);
    EXPECT_EQ(Add(*list, c.mode), 0);
    EXPECT_EQ(Add(*list, c.mode), 1);
    EXPECT_EQ(Add(*list, c.mode), 2);
    EXPECT_EQ(Walk(*list), c.walk) << "mode " << c.mode;
  }
  // Only the slot numbers are checked for the random mode here; the next test covers the order.
  SRand(7);
  auto random = NewList(10);
  EXPECT_EQ(Add(*random, ADD_RANDOM), 0);
  EXPECT_EQ(Add(*random, ADD_RANDOM), 1);
  EXPECT_EQ(Add(*random, ADD_RANDOM), 2);
}

TEST(IndexList, AddRandomLandsAtTheDrawnPosition) {
  // The new element goes to position Rand() % (NrElem + 1); a plain vector replays the draws.
  const uint32_t seed = 12345;
  SRand(seed);
  auto list = NewList(64);
  for (int i = 0; i < 40; i++) ASSERT_TRUE(AddElem(*list, ADD_RANDOM));

  // The same seed replays the same draws. Because i equals the slot handed out, the vector can be
  // compared with the walk directly. With two elements present the draw is taken modulo 3, giving
  // position 0, 1 or 2.
  SRand(seed);
  std::vector<int> want;
  for (int i = 0; i < 40; i++) {
    int n = Rand() % (int(want.size()) + 1);
    want.insert(want.begin() + n, i);
  }
  EXPECT_EQ(Walk(*list), want);
  EXPECT_TRUE(ValidateIndexList(*list, 64));
}

TEST(IndexList, AddRandomOnEmptyListActsAsFrontAndDrawsOnce) {
  SRand(99);
  auto list = NewList(5);
  ASSERT_TRUE(AddElem(*list, ADD_RANDOM));
  EXPECT_EQ(Walk(*list), std::vector<int>{0});
  // Comparing generator states shows that adding to an empty list uses up exactly one draw
  // although there is only one possible position. Skipping it would shift every later random
  // number.
  uint32_t after = RandState();
  SRand(99);
  Rand();
  EXPECT_EQ(RandState(), after);
}

TEST(IndexList, FullListRefusesAndChangesNothing) {
  auto list = NewList(3);
  for (int i = 0; i < 3; i++) ASSERT_TRUE(AddElem(*list, ADD_BACK));
  // Returns slot 0 and leaves the cursor on 1, so a refused add that moved the cursor would show.
  GetFirstElem(*list);
  IndexList before = *list;
  for (int mode : {ADD_FRONT, ADD_BACK, ADD_RANDOM}) {
    EXPECT_FALSE(AddElem(*list, mode));
    EXPECT_EQ(list->NrElem, before.NrElem);
    EXPECT_EQ(list->FirstElem, before.FirstElem);
    EXPECT_EQ(list->FirstFree, before.FirstFree);
    EXPECT_EQ(list->AktElem, before.AktElem);
  }
}

TEST(IndexList, UnknownModeIsRefused) {
  auto list = NewList(3);
  EXPECT_FALSE(AddElem(*list, 3));
  EXPECT_FALSE(AddElem(*list, -1));
  EXPECT_EQ(list->NrElem, 0);
}

TEST(IndexList, DeletedSlotIsHandedOutFirst) {
  auto list = NewList(20);
  for (int i = 0; i < 8; i++) Add(*list, ADD_BACK);
  // Each freed slot goes to the head of the free chain, which then reads 2, 5, 8, 9 and so on. The
  // six remaining slots keep their order, and the reused ones join at the back.
  DeleteElem(*list, 5);
  DeleteElem(*list, 2);
  EXPECT_EQ(Add(*list, ADD_BACK), 2);  // last in, first out
  EXPECT_EQ(Add(*list, ADD_BACK), 5);
  EXPECT_EQ(Add(*list, ADD_BACK), 8);
  EXPECT_EQ(Walk(*list), (std::vector<int>{0, 1, 3, 4, 6, 7, 2, 5, 8}));
  EXPECT_TRUE(ValidateIndexList(*list, 20));
}

TEST(IndexList, WalkThatDeletesEverySlotEmptiesTheList) {
  auto list = NewList(10);
  for (int i = 0; i < 6; i++) Add(*list, ADD_FRONT);
  std::vector<int> seen;
  // Deleting the slot just returned does not break the walk, because the cursor already stands on
  // its successor.
  for (int16_t s = GetFirstElem(*list); s != -1; s = GetNextElem(*list)) {
    seen.push_back(s);
    DeleteElem(*list, s);
  }
  EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(list->NrElem, 0);
  EXPECT_EQ(list->FirstElem, -1);
  EXPECT_TRUE(ValidateIndexList(*list, 10));
}

TEST(IndexList, CursorAtTheEndsOfAWalk) {
  auto list = NewList(4);
  EXPECT_EQ(GetFirstElem(*list), -1);
  EXPECT_EQ(list->AktElem, -1);
  Add(*list, ADD_BACK);
  EXPECT_EQ(GetFirstElem(*list), 0);
  EXPECT_EQ(GetNextElem(*list), -1);
  // Once finished, a walk stays finished: further calls return -1 and do not start again at the
  // head.
  EXPECT_EQ(GetNextElem(*list), -1);
  EXPECT_EQ(GetNextElem(*list), -1);
}

TEST(IndexList, DeletingAnotherSlotReaimsTheCursor) {
  auto list = NewList(10);
  for (int i = 0; i < 5; i++) Add(*list, ADD_BACK);
  EXPECT_EQ(GetFirstElem(*list), 0);  // cursor on 1
  // Slots 1 and 2 are skipped by this walk. Inside a loop, delete only the slot just returned if
  // the rest must still be visited.
  DeleteElem(*list, 3);               // cursor jumps to 4
  EXPECT_EQ(GetNextElem(*list), 4);
  EXPECT_EQ(GetNextElem(*list), -1);
}

TEST(IndexList, NeverInitialisedListWalksAsEmpty) {
  // InitList is left out on purpose; the braces value-initialise the list.
  std::unique_ptr<IndexList> list(new IndexList{});
  EXPECT_EQ(GetFirstElem(*list), -1);
  EXPECT_FALSE(AddElem(*list, ADD_BACK));
}

TEST(IndexList, DeleteOutsideTheCapacityIsIgnored) {
  auto list = NewList(4);
  Add(*list, ADD_BACK);
  // Slots run from 0 to 3, so 4 and -1 are the nearest numbers outside.
  DeleteElem(*list, 4);
  DeleteElem(*list, -1);
  EXPECT_EQ(list->NrElem, 1);
  EXPECT_TRUE(ValidateIndexList(*list, 4));
}

TEST(ValidateIndexList, HoldsThroughMixedOperations) {
  SRand(2024);
  auto list = NewList(50);
  for (int step = 0; step < 2000; step++) {
    // Draws 0 to 2 are passed on as the add mode and 3 deletes. Adds outnumber deletes about three
    // to one, so the list fills up and adds to a full list are tried as well; their result is
    // ignored.
    int r = Rand() % 4;
    if (r < 3) {
      AddElem(*list, r);
    } else if (list->NrElem > 0) {
      // k is below NrElem, so the k further steps cannot run off the end and s is a used slot.
      int k = Rand() % list->NrElem;
      int16_t s = GetFirstElem(*list);
      for (int i = 0; i < k; i++) s = GetNextElem(*list);
      DeleteElem(*list, s);
    }
    ASSERT_TRUE(ValidateIndexList(*list, 50)) << "step " << step;
  }
}

TEST(ValidateIndexList, RefusesBrokenLists) {
  // A list of capacity 8 holding 0 1 2 3 4 in order, slots 5 6 7 free; each case breaks it.
  struct Case {
    const char* what;
    void (*breakIt)(IndexList&);
    // The capacity handed to ValidateIndexList, apart from the list's own MaxElem. The first case
    // leaves the list intact and fails only because its 8 slots exceed the 6 allowed.
    int capacity;
    // clang-format off
  } cases[] = {
      {"capacity above the table's", [](IndexList&) {}, 6},
      {"capacity 0", [](IndexList& l) { l.MaxElem = 0; }, 8},
      {"capacity above the slot table", [](IndexList& l) { l.MaxElem = 10001; }, 20000},
      {"NrElem one too many", [](IndexList& l) { l.NrElem = 6; }, 8},
      {"NrElem one too few", [](IndexList& l) { l.NrElem = 4; }, 8},
      {"NrElem negative", [](IndexList& l) { l.NrElem = -1; }, 8},
      {"used slot beyond the capacity", [](IndexList& l) { l.Slot[4].Next = 9; }, 8},
      {"used slot far outside the table", [](IndexList& l) { l.Slot[4].Next = 30000; }, 8},
      {"negative head", [](IndexList& l) { l.FirstElem = -7; }, 8},
      {"loop in the used chain", [](IndexList& l) { l.Slot[4].Next = 1; }, 8},
      {"self loop", [](IndexList& l) { l.Slot[2].Next = 2; }, 8},
      {"slot in both chains", [](IndexList& l) { l.Slot[4].Next = 5; l.Slot[5].Prev = 4; }, 8},
      {"free slot repeated", [](IndexList& l) { l.Slot[7].Next = 5; }, 8},
      {"free chain too short", [](IndexList& l) { l.Slot[6].Next = -1; }, 8},
      {"free head beyond the capacity", [](IndexList& l) { l.FirstFree = 8; }, 8},
      {"broken Prev link", [](IndexList& l) { l.Slot[3].Prev = 1; }, 8},
      {"head with a Prev", [](IndexList& l) { l.Slot[0].Prev = 4; }, 8},
      {"cursor on a free slot", [](IndexList& l) { l.AktElem = 6; }, 8},
      {"cursor outside the capacity", [](IndexList& l) { l.AktElem = 200; }, 8},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto list = NewList(8);
    for (int i = 0; i < 5; i++) AddElem(*list, ADD_BACK);
    GetFirstElem(*list);
    // Proves the list sound before the break, so the refusal below can only come from the change
    // or the capacity of this case.
    ASSERT_TRUE(ValidateIndexList(*list, 8));
    c.breakIt(*list);
    EXPECT_FALSE(ValidateIndexList(*list, c.capacity)) << c.what;
  }
}

TEST(ValidateIndexList, AcceptsEmptyAndFullLists) {
  auto empty = NewList(1);
  EXPECT_TRUE(ValidateIndexList(*empty, 1));
  auto full = NewList(3);
  for (int i = 0; i < 3; i++) AddElem(*full, ADD_FRONT);
  // A full list has no free chain at all, and the validator must accept that.
  EXPECT_EQ(full->FirstFree, -1);
  EXPECT_TRUE(ValidateIndexList(*full, 3));
}
