// The computer player's plan: target values, the allowed pairs and their scores, and the choice.
#include "ai/planning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai_test_support.h"
#include "app/random.h"
#include "data/parameters.h"
#include "rules/paths.h"
#include "support/world_fixture.h"

namespace {

// Walks the linked list of pairs in list order and returns the first whose target and actor both
// match by kind and index. Slots are compared through their Kind and Index because slot numbers
// depend on the order of building. The result points into gAIPair, so a test looks its pair up
// again after each PlanTurn. nullptr means the plan does not allow the pair, which many tests
// expect.
const AIPair* FindActorPair(uint8_t targetKind, int16_t target, uint8_t actorKind, int16_t actor) {
  // An empty list starts at -1, so FirstElem is not used when NrElem is 0.
  for (int16_t s = gListAIPair.NrElem > 0 ? gListAIPair.FirstElem : -1; s != -1;
       s = gListAIPair.Slot[s].Next) {
    const AIPair& p = gAIPair[s];
    const AITarget& t = gAITarget[p.TargetSlot];
    const AIActor& a = gAIActor[p.ActorSlot];
    if (t.Kind == targetKind && t.Index == target && a.Kind == actorKind && a.Index == actor) return &p;
  }
  return nullptr;
}

const AIPair* FindPair(uint8_t targetKind, int16_t target, int16_t fleet) {
  return FindActorPair(targetKind, target, ACTOR_FLEET, fleet);
}

// Planets are looked up as actors against free planets alone, since a launch serves colonisation.
const AIPair* FindLaunch(int16_t target, int16_t planet) {
  return FindActorPair(TARGET_FREE_PLANET, target, ACTOR_PLANET, planet);
}

// Reads the value from the target list as last built, so expected scores follow the current plan.
// An unknown target fails the test without stopping it; the 0 returned only lets the caller go on.
float Value(uint8_t kind, int16_t index) {
  for (int16_t s = gListAITarget.NrElem > 0 ? gListAITarget.FirstElem : -1; s != -1;
       s = gListAITarget.Slot[s].Next) {
    if (gAITarget[s].Kind == kind && gAITarget[s].Index == index) return gAITarget[s].Value;
  }
  ADD_FAILURE() << "no target of kind " << int(kind) << " for " << index;
  return 0;
}

// Counts the allowed pairs for a kind of target, chosen or not, which shows that no unexpected
// actor was let in.
int PairsFor(uint8_t targetKind) {
  int n = 0;
  for (const AIPair& p : PairsInOrder()) n += gAITarget[p.TargetSlot].Kind == targetKind ? 1 : 0;
  return n;
}

// What a score is divided by for distance. It is 1 at distance 0, so an actor already on the spot
// keeps the full value; 3 cells at a weight of a third give 2. Fleet targets are expected with
// weight 0.5, planets and anomalies with a third, so distance counts more against chasing fleets.
float Divisor(int d, float weight) { return float(d) * weight + 1.0f; }

}  // namespace

// The ratio is our fighters divided by theirs, capped at 1.2: 10 against 5 would be 2 but gives
// 1.2. No opponent gives 1, and no fighters on our side gives 0 even against an opponent with
// none, so the division by zero never shows in the result.
TEST(Planning, FighterRatio) {
  MakeAIWorld();
  struct Case {
    int theirs;  // -1: nothing opposes
    int ours;
    float want;
  };
  const Case cases[] = {
      {-1, 10, 1.0f}, {12, 10, 10.0f / 12.0f}, {13, 10, 10.0f / 13.0f}, {5, 10, 1.2f}, {0, 5, 1.2f},
      {0, 0, 0.0f},   {10, 12, 1.2f},
  };
  int col = 0;
  // Each case takes a new column, ours in row 1 and theirs in row 2, so no two fleets share a
  // cell.
  for (const Case& c : cases) {
    // A fleet without fighters carries a coloniser.
    const int16_t own = PutFleet(CellAt(1, col), AI_PLAYER, c.ours == 0 ? 1 : 0, c.ours, 0);
    const int16_t opp =
        c.theirs < 0 ? int16_t(-1) : PutFleet(CellAt(2, col), ENEMY_AI, c.theirs == 0 ? 1 : 0, c.theirs, 0);
    EXPECT_FLOAT_EQ(FighterRatio(opp, own), c.want) << c.theirs << " against " << c.ours;
    col++;
  }
  EXPECT_FLOAT_EQ(FighterRatio(-1, -1), 1.0f);
}

TEST(Planning, PlanetValueBySizeSuitabilityAndUnexploredNeighbours) {
  MakeAIWorld();
  // Player 1 prefers lava planets and sees 3 cells around his planets.
  ASSERT_EQ(gPlayer[AI_PLAYER].PlanetType, PLANET_LAVA);
  // The distances chosen below rest on this range; with another value the planets would fall on
  // the wrong side of the limit.
  ASSERT_EQ(gParam.propulsion_level[1], 3);
  const int16_t own = PutPlanet(CellAt(0, 0), PLANET_LAVA, SIZE_LARGE, AI_PLAYER, 300);
  const int16_t free = PutPlanet(CellAt(0, 3), PLANET_DESERT, SIZE_SMALL, -1);
  const int16_t human = PutPlanet(CellAt(0, 6), PLANET_LAVA, SIZE_MEDIUM, ENEMY_HUMAN, 300);
  const int16_t computer = PutPlanet(CellAt(0, 8), PLANET_WATER, SIZE_LARGE, ENEMY_AI, 300);
  EXPECT_FLOAT_EQ(PlanetValue(-1), 1.0f);
  EXPECT_FLOAT_EQ(PlanetValue(own), 2.0f + 0.3f + 0.3f);
  EXPECT_FLOAT_EQ(PlanetValue(free), 1.0f + 0.1f);
  EXPECT_FLOAT_EQ(PlanetValue(human), 1.2f + 0.2f + 0.3f);
  EXPECT_FLOAT_EQ(PlanetValue(computer), 1.1f + 0.3f);
  // With this trait the desert planet earns the 0.3 for suitability that otherwise only lava gives
  // him.
  gPlayer[AI_PLAYER].Traits[TRAIT_TOLERANT] = 1;
  EXPECT_FLOAT_EQ(PlanetValue(free), 1.0f + 0.1f + 0.3f);
  gPlayer[AI_PLAYER].Traits[TRAIT_TOLERANT] = 0;

  // Planets out of sight within 3 cells of the free planet: one large lava planet (3 away),
  // one small desert planet (2 away); one 4 away and one in sight do not count.
  const int16_t nearLava = PutPlanet(RowCell(6), PLANET_LAVA, SIZE_LARGE, -1);
  const int16_t nearDesert = PutPlanet(RowCell(5), PLANET_DESERT, SIZE_SMALL, -1);
  const int16_t far = PutPlanet(RowCell(7), PLANET_LAVA, SIZE_LARGE, -1);
  const int16_t seen = PutPlanet(RowCell(2), PLANET_LAVA, SIZE_LARGE, -1);
  const int16_t centre = PutPlanet(RowCell(3), PLANET_DESERT, SIZE_SMALL, -1);
  // Only these three cells are hidden. The planet in column 2 is nearer to the centre than the
  // limit but stays in sight, so it must add nothing.
  for (int16_t p : {nearLava, nearDesert, far}) gMap[gPlanet[p].MapNr].Visible = 0;
  ASSERT_EQ(HexDistance(gPlanet[centre].MapNr, gPlanet[nearLava].MapNr), 3);
  ASSERT_EQ(HexDistance(gPlanet[centre].MapNr, gPlanet[far].MapNr), 4);
  (void)seen;
  EXPECT_FLOAT_EQ(PlanetValue(centre), 1.1f + 0.1f + 0.1f);
  // The eternal race weighs them by size and suitability.
  gPlayer[AI_PLAYER].Traits[TRAIT_ETERNAL_RACE] = 1;
  // The large lava planet now adds 3 thirtieths for size and 0.1 for suitability, the small desert
  // one a single thirtieth, in place of the flat 0.1 each.
  EXPECT_FLOAT_EQ(PlanetValue(centre), 1.1f + 3 * 0.033333335f + 0.1f + 1 * 0.033333335f);
  // With more sight, the far one counts as well.
  gPlayer[AI_PLAYER].Traits[TRAIT_ETERNAL_RACE] = 0;
  gPlayer[AI_PLAYER].ResLevel[RES_PROPULSION] = 2;
  EXPECT_FLOAT_EQ(PlanetValue(centre), 1.1f + 0.1f + 0.1f + 0.1f);
}

// Targets come grouped: fleets, enemy planets, free planets, then anomalies. Their base values set
// the priority: a fleet is worth 400 plus its fighters, an enemy planet starts at 800, a free
// planet at 600, and this anomaly comes to 125. His own fleet and planet are no targets.
TEST(Planning, TargetsAreWhatIsVisibleNowInTheirOrder) {
  MakeAIWorld();
  SetAllVisible(false);
  // What was seen earlier (Shown) but is out of sight this turn counts for nothing.
  for (int col = 0; col < 10; col++) gMap[RowCell(col)].Shown = 1;
  // Reveals a cell and hands it back, so the cell is already visible when the piece is put on it.
  // Pieces placed with plain RowCell stay hidden and must not turn up.
  auto visible = [](int col) {
    gMap[RowCell(col)].Visible = 1;
    return RowCell(col);
  };
  PutFleet(visible(0), AI_PLAYER, 0, 5, 0);
  const int16_t enemy = PutFleet(visible(1), ENEMY_AI, 0, 7, 0);
  PutFleet(RowCell(2), MONSTER_PLAYER, 0, 9, 0);
  const int16_t human = PutFleet(visible(3), ENEMY_HUMAN, 0, 3, 0);
  const int16_t enemyPlanet = PutPlanet(visible(4), PLANET_WATER, SIZE_LARGE, ENEMY_AI, 300);
  PutPlanet(visible(5), PLANET_LAVA, SIZE_LARGE, AI_PLAYER, 300);
  const int16_t free = PutPlanet(visible(6), PLANET_LAVA, SIZE_SMALL, -1);
  PutPlanet(RowCell(7), PLANET_LAVA, SIZE_SMALL, -1);
  const int16_t anomaly = PutAnomaly(visible(8), ANOMALY_BIG_WRECK, 5);
  PutAnomaly(RowCell(9), ANOMALY_SMALL_CLOUD, 5);
  // He owns one planet, so a limit of 2 leaves room for one more and the free planet is a target.
  gPlayer[AI_PLAYER].MaxPlanets = 2;

  BuildTargets();
  struct Want {
    uint8_t kind;
    int16_t index;
    float value;
  };
  const Want want[] = {
      {TARGET_FLEET, enemy, 407.0f},
      {TARGET_FLEET, human, 403.0f},
      {TARGET_ENEMY_PLANET, enemyPlanet, 800.0f + PlanetValue(enemyPlanet) * 100.0f},
      {TARGET_FREE_PLANET, free, 600.0f + PlanetValue(free) * 100.0f},
      {TARGET_ANOMALY, anomaly, 50 * 0.1f * 5 + 100.0f},
  };
  ASSERT_EQ(gListAITarget.NrElem, 5);
  int16_t s = gListAITarget.FirstElem;
  for (int i = 0; i < 5; i++, s = gListAITarget.Slot[s].Next) {
    EXPECT_EQ(s, i);  // slots in the order of creation
    EXPECT_EQ(gAITarget[s].Kind, want[i].kind) << i;
    EXPECT_EQ(gAITarget[s].Index, want[i].index) << i;
    EXPECT_FLOAT_EQ(gAITarget[s].Value, want[i].value) << i;
    EXPECT_EQ(gAITarget[s].Taken, 0);
  }

  // At his planet limit he plans no colonisation.
  gPlayer[AI_PLAYER].MaxPlanets = 1;
  // Building again starts the list over: 4 targets, not 9.
  BuildTargets();
  EXPECT_EQ(gListAITarget.NrElem, 4);
  for (int16_t t = 0; t < 4; t++) EXPECT_NE(gAITarget[t].Kind, TARGET_FREE_PLANET);
}

// Actors fill the slots from 0, fleets before planets, and that order later decides between equal
// scores. A fleet is listed whatever its condition; a planet needs a city and enough people, where
// 300 suffice and 100 do not.
TEST(Planning, ActorsAreHisFleetsThenHisPlanetsThatCanLaunch) {
  MakeAIWorld();
  const int16_t f1 = PutFleet(RowCell(0), AI_PLAYER, 0, 5, 0);
  PutFleet(RowCell(1), ENEMY_AI, 0, 5, 0);
  const int16_t f2 = PutFleet(RowCell(2), AI_PLAYER, 1, 0, 0);
  gFleet[f2].MovesLeft = 0;  // whatever its moves or state
  gFleet[f2].MoveState = MOVE_NO_STEPS_LEFT;
  auto cityPlanet = [](int col, int population, bool city) {
    const int16_t p = PutPlanet(CellAt(6, col), PLANET_LAVA, SIZE_LARGE, AI_PLAYER, population);
    gPlanet[p].Building[0] = city ? BUILDING_CITY : BUILDING_FACTORY;
    gPlanet[p].BuildingDone[0] = 1;
    return p;
  };
  const int16_t launcher = cityPlanet(0, 300, true);
  cityPlanet(2, 300, false);  // no city
  cityPlanet(4, 100, true);   // too few people
  BuildActors();
  ASSERT_EQ(gListAIActor.NrElem, 3);
  EXPECT_EQ(gAIActor[0].Kind, ACTOR_FLEET);
  EXPECT_EQ(gAIActor[0].Index, f1);
  EXPECT_EQ(gAIActor[1].Kind, ACTOR_FLEET);
  EXPECT_EQ(gAIActor[1].Index, f2);
  EXPECT_EQ(gAIActor[2].Kind, ACTOR_PLANET);
  EXPECT_EQ(gAIActor[2].Index, launcher);
}

// A fleet target's score is its value times the fighter ratio, divided for distance. The ratio
// must be above 0.8, so 10 fighters may go for 12 but not for 13. For the 12: 412 * 0.833 / 2,
// about 171.7.
TEST(Planning, FleetTargetsNeedTheFightersToMatchThem) {
  MakeAIWorld();
  const int16_t a = PutFleet(RowCell(0), AI_PLAYER, 0, 10, 0);
  const int16_t b = PutFleet(RowCell(1), AI_PLAYER, 1, 0, 0);  // no fighters
  const int16_t t12 = PutFleet(RowCell(2), ENEMY_AI, 0, 12, 0);
  const int16_t t13 = PutFleet(RowCell(4), ENEMY_AI, 0, 13, 0);
  const int16_t unarmed = PutFleet(RowCell(6), ENEMY_AI, 1, 0, 0);
  // An enemy fleet on the player's own planet is worth his planet's value more.
  const int16_t besieger = PutFleet(CellAt(7, 0), ENEMY_AI, 0, 1, 0);
  // Shares the besieger's cell, which is what brings the planet's value into that score as a
  // factor.
  const int16_t home = PutPlanet(CellAt(7, 0), PLANET_LAVA, SIZE_LARGE, AI_PLAYER, 300);
  PlanTurn();
  const AIPair* p12 = FindPair(TARGET_FLEET, t12, a);
  ASSERT_NE(p12, nullptr);
  EXPECT_FLOAT_EQ(p12->Score, 412.0f * (10.0f / 12.0f) * 1.0f / Divisor(2, 0.5f));
  EXPECT_EQ(FindPair(TARGET_FLEET, t13, a), nullptr);  // 10 / 13 = 0.77
  const AIPair* pu = FindPair(TARGET_FLEET, unarmed, a);
  ASSERT_NE(pu, nullptr);
  // 10 against 0 is capped at 1.2, and 6 cells give a divisor of 4, so the score is 120.
  EXPECT_FLOAT_EQ(pu->Score, 400.0f * 1.2f / Divisor(6, 0.5f));
  EXPECT_EQ(FindPair(TARGET_FLEET, unarmed, b), nullptr);  // ratio 0
  const AIPair* pb = FindPair(TARGET_FLEET, besieger, a);
  ASSERT_NE(pb, nullptr);
  const int d = HexDistance(RowCell(0), CellAt(7, 0));
  EXPECT_FLOAT_EQ(pb->Score, 401.0f * 1.2f * PlanetValue(home) / Divisor(d, 0.5f));
}

// From a distance, bombers times 100 must exceed the population: 5 bombers may go for 499 people
// but not for 500. The fleet needs fighters as well, so the one with 9 bombers and no fighters
// gets no pair although 900 would be enough.
TEST(Planning, EnemyPlanetsNeedBombersBeyondTheirPopulation) {
  MakeAIWorld();
  const int16_t raider = PutFleet(RowCell(0), AI_PLAYER, 0, 5, 5);
  const int16_t besieger = PutFleet(RowCell(8), AI_PLAYER, 0, 3, 1);
  const int16_t noFighters = PutFleet(CellAt(6, 0), AI_PLAYER, 0, 0, 9);
  const int16_t p499 = PutPlanet(RowCell(3), PLANET_WATER, SIZE_LARGE, ENEMY_AI, 499);
  const int16_t p500 = PutPlanet(RowCell(6), PLANET_WATER, SIZE_LARGE, ENEMY_AI, 500);
  const int16_t stoodOn = PutPlanet(RowCell(8), PLANET_WATER, SIZE_LARGE, ENEMY_AI, 2000);
  PlanTurn();
  const AIPair* p = FindPair(TARGET_ENEMY_PLANET, p499, raider);
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->Score, Value(TARGET_ENEMY_PLANET, p499) / Divisor(3, 0.33333334f));
  EXPECT_EQ(FindPair(TARGET_ENEMY_PLANET, p500, raider), nullptr);
  // Standing on the planet, any bomber will do.
  p = FindPair(TARGET_ENEMY_PLANET, stoodOn, besieger);
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->Score, Value(TARGET_ENEMY_PLANET, stoodOn));
  // The raider's and the besieger's pairs are the only ones: 5 bombers are too few for 2000
  // people, and a single bomber is too few for either distant planet.
  EXPECT_EQ(PairsFor(TARGET_ENEMY_PLANET), 2);
  (void)noFighters;

  // A garrison must be matched: 5 fighters against 6 (0.83) will do, against 7 (0.71) not.
  PutFleet(gPlanet[p499].MapNr, ENEMY_AI, 0, 6, 0);
  PlanTurn();
  p = FindPair(TARGET_ENEMY_PLANET, p499, raider);
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->Score, Value(TARGET_ENEMY_PLANET, p499) * (5.0f / 6.0f) / Divisor(3, 0.33333334f));
  // Changes the garrison in place, reached through the planet's cell; the next PlanTurn scores
  // against the new strength.
  gFleet[gMap[gPlanet[p499].MapNr].FleetNr].NrShips[SHIP_FIGHTER] = 7;
  PlanTurn();
  EXPECT_EQ(FindPair(TARGET_ENEMY_PLANET, p499, raider), nullptr);
}

// The score is the anomaly's value divided for distance. While his own fleet of 50 fighters stands
// on the anomaly, that fleet alone is paired with it; at 49 the fleet 5 cells away is allowed too.
TEST(Planning, AnAnomalyHeldStronglyIsLeftToItsHolder) {
  MakeAIWorld();
  const int16_t anomaly = PutAnomaly(RowCell(5), ANOMALY_BIG_CLOUD, 5);
  const int16_t holder = PutFleet(RowCell(5), AI_PLAYER, 0, 50, 0);
  const int16_t other = PutFleet(RowCell(0), AI_PLAYER, 0, 10, 0);
  PutFleet(RowCell(8), AI_PLAYER, 1, 0, 0);  // no fighters: never
  PlanTurn();
  const AIPair* p = FindPair(TARGET_ANOMALY, anomaly, holder);
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->Score, Value(TARGET_ANOMALY, anomaly));  // distance 0
  EXPECT_EQ(PairsFor(TARGET_ANOMALY), 1);
  // Below the minimum the others may come to help.
  gFleet[holder].NrShips[SHIP_FIGHTER] = 49;
  PlanTurn();
  p = FindPair(TARGET_ANOMALY, anomaly, other);
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->Score, Value(TARGET_ANOMALY, anomaly) / Divisor(5, 0.33333334f));
  // Held by an enemy, it is no anomaly target for anyone (the enemy fleet is).
  gFleet[holder].Owner = ENEMY_AI;
  PlanTurn();
  EXPECT_EQ(PairsFor(TARGET_ANOMALY), 0);
}

// A free planet needs a fleet with colonisers whose fighter ratio against the guard is above 0.8,
// or a planet able to launch one. The monsters' 10 fighters are the guard here, so 9 fighters pass
// and 8 do not.
TEST(Planning, ColonisingFleetsAndLaunchingPlanets) {
  MakeAIWorld();
  const int16_t guarded = PutPlanet(RowCell(5), PLANET_LAVA, SIZE_LARGE, -1);
  PutFleet(RowCell(5), MONSTER_PLAYER, 0, 10, 0);
  const int16_t held = PutPlanet(RowCell(8), PLANET_LAVA, SIZE_LARGE, -1);
  PutFleet(RowCell(8), AI_PLAYER, 0, 5, 0);  // his own fleet holds it already
  const int16_t c9 = PutFleet(RowCell(0), AI_PLAYER, 1, 9, 0);
  const int16_t c8 = PutFleet(RowCell(1), AI_PLAYER, 1, 8, 0);
  const int16_t warships = PutFleet(RowCell(2), AI_PLAYER, 0, 50, 0);
  // Launching planets, each with a city: without a garrison, with a strong garrison, with a
  // garrison that carries a coloniser already.
  auto launcher = [](int col, int colonisers, int fighters) {
    const int16_t p = PutPlanet(CellAt(7, col), PLANET_LAVA, SIZE_LARGE, AI_PLAYER, 300);
    gPlanet[p].Building[0] = BUILDING_CITY;
    gPlanet[p].BuildingDone[0] = 1;
    // A bare planet gets no fleet at all, not one with zero ships.
    if (colonisers + fighters > 0) PutFleet(CellAt(7, col), AI_PLAYER, colonisers, fighters, 0);
    return p;
  };
  const int16_t bare = launcher(0, 0, 0);
  const int16_t strong = launcher(3, 0, 12);
  const int16_t busy = launcher(6, 1, 12);
  PlanTurn();

  const AIPair* p = FindPair(TARGET_FREE_PLANET, guarded, c9);
  ASSERT_NE(p, nullptr);  // 9 / 10 > 0.8
  EXPECT_FLOAT_EQ(p->Score, Value(TARGET_FREE_PLANET, guarded) * 0.9f / Divisor(5, 0.33333334f));
  EXPECT_EQ(FindPair(TARGET_FREE_PLANET, guarded, c8), nullptr);        // 0.8 is not enough
  EXPECT_EQ(FindPair(TARGET_FREE_PLANET, guarded, warships), nullptr);  // no colonisers
  p = FindPair(TARGET_FREE_PLANET, held, c8);
  ASSERT_NE(p, nullptr);  // his own fleet there counts as nobody
  EXPECT_FLOAT_EQ(p->Score, Value(TARGET_FREE_PLANET, held) / Divisor(7, 0.33333334f));

  // A planet launches only when its own garrison can face the target's guard.
  EXPECT_EQ(FindLaunch(guarded, bare), nullptr);
  p = FindLaunch(guarded, strong);
  ASSERT_NE(p, nullptr);
  const int d = HexDistance(CellAt(7, 3), RowCell(5));
  // The garrison's 12 fighters against the guard's 10 give the 1.2.
  EXPECT_FLOAT_EQ(p->Score, Value(TARGET_FREE_PLANET, guarded) * 1.2f / Divisor(d, 0.33333334f));
  // With no garrison of its own and his fleet on the target, the ratio counts as 1.
  p = FindLaunch(held, bare);
  ASSERT_NE(p, nullptr);
  const int dh = HexDistance(CellAt(7, 0), RowCell(8));
  EXPECT_FLOAT_EQ(p->Score, Value(TARGET_FREE_PLANET, held) / Divisor(dh, 0.33333334f));
  // The 12 fighters would match the guard; the coloniser already in the garrison is what rules
  // this planet out, also for the target his own fleet holds.
  EXPECT_EQ(FindLaunch(guarded, busy), nullptr);
  EXPECT_EQ(FindLaunch(held, busy), nullptr);
}

// Pairs are sorted by falling score, then taken greedily: a pair is chosen only if its target and
// its actor are both still free. (0,1) and (1,0) tie at 3 and use up both actors, so the remaining
// three pairs are refused and target 2 stays without one.
TEST(Planning, ChoiceTakesTheBestFirstAndEachTargetAndActorOnce) {
  MakeAIWorld();
  InitList(gListAITarget, AI_TARGETS);
  InitList(gListAIActor, AI_ACTORS);
  InitList(gListAIPair, AI_PAIRS);
  for (int i = 0; i < 3; i++) {
    // A freshly initialised list hands out slots 0, 1, 2 in turn, so i serves as the slot number
    // that the pairs below refer to.
    AddElem(gListAITarget, ADD_BACK);
    gAITarget[i] = AITarget{TARGET_ANOMALY, int16_t(i), 100, 0};
  }
  for (int i = 0; i < 2; i++) {
    AddElem(gListAIActor, ADD_BACK);
    gAIActor[i] = AIActor{ACTOR_FLEET, int16_t(i), 0};
  }
  const AIPair made[] = {
      {0, 0, 1.0f, 0, 0}, {0, 1, 3.0f, 0, 0}, {1, 0, 3.0f, 0, 0}, {1, 1, 2.0f, 0, 0}, {2, 0, 0.5f, 0, 0}};
  for (const AIPair& p : made) {
    AddElem(gListAIPair, ADD_BACK);
    // AktElem is the slot AddElem has just added, so the pair is stored where the list expects it.
    gAIPair[gListAIPair.AktElem] = p;
  }
  ChoosePairs();
  struct Want {
    int16_t target, actor;
    float score;
    uint8_t chosen;
  };
  const Want want[] = {{0, 1, 3.0f, 1}, {1, 0, 3.0f, 1}, {1, 1, 2.0f, 0}, {0, 0, 1.0f, 0}, {2, 0, 0.5f, 0}};
  std::vector<AIPair> sorted = PairsInOrder();
  ASSERT_EQ(sorted.size(), 5u);
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(sorted[i].TargetSlot, want[i].target) << i;
    EXPECT_EQ(sorted[i].ActorSlot, want[i].actor) << i;
    EXPECT_EQ(sorted[i].Score, want[i].score) << i;
    EXPECT_EQ(sorted[i].Chosen, want[i].chosen) << i;
  }
  EXPECT_EQ(gAITarget[2].Taken, 0);  // its only actor went elsewhere
}

// With one actor in the middle, both enemy fleets score 405 * 1.2 / 2 = 243, so only the order of
// creation can decide.
TEST(Planning, EqualScoresKeepTheOrderOfCreation) {
  MakeAIWorld();
  // Two enemy fleets alike at the same distance, and two own fleets alike.
  const int16_t first = PutFleet(RowCell(2), ENEMY_AI, 0, 5, 0);
  const int16_t second = PutFleet(RowCell(6), ENEMY_AI, 0, 5, 0);
  const int16_t a = PutFleet(RowCell(4), AI_PLAYER, 0, 10, 0);
  PlanTurn();
  std::vector<AIPair> chosen = ChosenPairs();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(gAITarget[chosen[0].TargetSlot].Index, first);
  EXPECT_EQ(gAIActor[chosen[0].ActorSlot].Index, a);
  // One target, two actors alike at the same distance: the earlier actor gets it.
  gMap[gFleet[second].MapNr].Visible = 0;
  const int16_t b = PutFleet(RowCell(0), AI_PLAYER, 0, 10, 0);
  PlanTurn();
  ASSERT_EQ(PairsInOrder().size(), 2u);
  EXPECT_EQ(PairsInOrder()[0].Score, PairsInOrder()[1].Score);
  chosen = ChosenPairs();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(gAIActor[chosen[0].ActorSlot].Index, a);
  EXPECT_NE(gAIActor[chosen[0].ActorSlot].Index, b);
}

// Compares the sort with std::stable_sort on a list filled to AI_PAIRS. Only 50 different scores
// occur, so ties are plentiful, and a sort that swaps equal pairs would show.
TEST(Planning, TheSortIsStableOverAFullList) {
  MakeAIWorld();
  InitList(gListAIPair, AI_PAIRS);
  std::vector<AIPair> made;
  SRand(5);
  for (int i = 0; i < AI_PAIRS; i++) {
    // The two slot numbers together are unique for each i, so they identify a pair among those
    // with equal scores. The scores are whole numbers, so comparing floats exactly is sound.
    AIPair p{int16_t(i % 1000), int16_t(i / 1000), float(Rand() % 50), 0, 0};
    made.push_back(p);
    AddElem(gListAIPair, ADD_BACK);
    gAIPair[gListAIPair.AktElem] = p;
  }
  InitList(gListAITarget, AI_TARGETS);
  InitList(gListAIActor, AI_ACTORS);
  ChoosePairs();
  std::stable_sort(made.begin(), made.end(),
                   [](const AIPair& x, const AIPair& y) { return x.Score > y.Score; });
  std::vector<AIPair> sorted = PairsInOrder();
  ASSERT_EQ(sorted.size(), made.size());
  for (size_t i = 0; i < made.size(); i++) {
    ASSERT_EQ(sorted[i].Score, made[i].Score) << i;
    ASSERT_EQ(sorted[i].TargetSlot, made[i].TargetSlot) << i;
    ASSERT_EQ(sorted[i].ActorSlot, made[i].ActorSlot) << i;
  }
}

// Pairs are made target by target, with the actors in the inner loop, so pair i has target i / 110
// and actor i % 110. The last one kept, 9999, is target 90 with actor 99; what comes after it is
// dropped whatever its score.
TEST(Planning, AFullPairListKeepsTheFirstPairsInOrder) {
  MakeTestMap(32, 32);
  SetupTestPlayers(3);
  // This test builds its own larger map, so it must say itself whose turn is being planned.
  gAktPlayerNr = AI_PLAYER;
  // 110 fleets and 100 anomalies: 11000 allowed pairs, of which the first 10000 are kept.
  for (int16_t c = 0; c < 110; c++) PutFleet(c, AI_PLAYER, 0, 1, 0);
  for (int16_t c = 200; c < 300; c++) PutAnomaly(c, ANOMALY_SMALL_WRECK, 5);
  BuildTargets();
  BuildActors();
  // ChoosePairs is left out on purpose: the list still has its order of creation, and no pair is
  // marked chosen or done.
  ScorePairs();
  ASSERT_EQ(gListAIPair.NrElem, AI_PAIRS);
  std::vector<AIPair> pairs = PairsInOrder();
  for (int i = 0; i < AI_PAIRS; i++) {
    ASSERT_EQ(pairs[i].TargetSlot, i / 110) << i;
    ASSERT_EQ(pairs[i].ActorSlot, i % 110) << i;
    ASSERT_EQ(pairs[i].Chosen + pairs[i].Done, 0);
  }
}
