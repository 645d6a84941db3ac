/*
 * Checks the economy rules by building small worlds in the global records, running one rule and
 * comparing the outcome with figures worked out by hand. Many tests walk a table of cases:
 * MakeWorld sets up map and players, the test changes parameters and records on top, calls the
 * rule, and tags a failure with the case name. Map, players, parameters and turn number are
 * globals shared by the tests, so the setup has to come before the changes. Population, ship
 * output and research are whole numbers in hundredths, and fractions below that are cut off. The
 * last test chains the rules over five turns.
 */
#include "rules/economy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/log.h"
#include "app/random.h"
#include "data/language.h"
#include "data/parameters.h"
#include "rules/fleets.h"
#include "rules/research.h"
#include "support/economy_test_support.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

// A macro rather than a function, so that a failure is reported at the line of the test and a case
// name can be streamed after it. CheckWorldInvariants returns an empty string for a sound world,
// and otherwise its text appears in the failure message.
#define EXPECT_WORLD_SOUND() EXPECT_EQ(CheckWorldInvariants(), "")

namespace {

// An 8 × 8 map with two players; player 0 (preferred type desert) is in turn.
void MakeWorld(int credo) {
  // Call this first in a test or case. The tests then write parameters, planets, fleets and
  // stations on top of it, and run the rules as player 0.
  MakeTestMap(8, 8);
  SetupTestPlayers(2, credo);
}

// Marks the absence of a record in index fields such as a map cell's FleetNr or an anomaly's
// Owner. It has the indices' 16-bit signed type, so comparisons need no conversion.
const int16_t NONE = -1;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Population limit and growth

// A case changes the base world (player 0: jack of all trades, research level 1; a large desert
// planet of his with 1.00 population, no buildings) and gives the figures it expects.
struct GrowthCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything: they get the
  // planet's index and reach the rest of the world through the globals.
  void (*change)(int16_t planet);
  // Both in hundredths: 410 is a limit of 4.10 and 10 a growth of 0.10 per turn.
  int maxPopulation, growth;
};

// Returns a reference, as At does, so that the short lambdas of the case tables can write straight
// into the global records.
static Player& P0() { return gPlayer[0]; }
static Planet& At(int16_t planet) { return gPlanet[planet]; }

TEST(Growth, LimitAndGrowthFollowEveryBonus) {
  // Base growth 0.10 per turn is 1000 before the percentages; a large planet holds 4.00 plus
  // 0.10 per environment level.
  const GrowthCase cases[] = {
      {"plain", [](int16_t) {}, 410, 10},
      {"city", [](int16_t p) { Finish(p, 0, BUILDING_CITY); }, 510, 20},
      {"unfinished city", [](int16_t p) { Underway(p, 0, BUILDING_CITY, 0, 100); }, 410, 10},
      {"other type: 0.10 × 11 / 20", [](int16_t p) { At(p).Type = PLANET_LAVA; }, 410, 5},
      {"other type, tolerant",
       [](int16_t p) {
         At(p).Type = PLANET_LAVA;
         // Tolerance removes the reduction for a planet of another type, so growth is back at the
         // full 0.10 instead of 0.05. The survival cases below set it too, to keep that reduction
         // out of their figures.
         P0().Traits[TRAIT_TOLERANT] = 1;
       },
       410, 10},
      {"other type, environment 5",
       [](int16_t p) {
         At(p).Type = PLANET_LAVA;
         // The level counts twice: the limit is 4.00 + 5 × 0.10 = 4.50, and growth on another type
         // is 0.10 × (10 + 5) / 20 = 0.075, cut to 0.07.
         P0().ResLevel[RES_ENVIRONMENT] = 5;
       },
       450, 7},
      {"fertility below 2.00",
       [](int16_t p) {
         // One hundredth below the bound fertility still doubles growth to 0.20; the next case, at
         // exactly 2.00, gets the plain 0.10. The pair pins the comparison as strictly below.
         At(p).Population = 199;
         P0().Traits[TRAIT_FERTILITY] = 1;
       },
       410, 20},
      {"fertility at 2.00",
       [](int16_t p) {
         At(p).Population = 200;
         P0().Traits[TRAIT_FERTILITY] = 1;
       },
       410, 10},
      {"expansionist", [](int16_t) { P0().Credo = CREDO_EXPANSIONIST; }, 410, 15},
      {"pleasant place", [](int16_t p) { At(p).Trait = PTRAIT_PLEASANT_PLACE; }, 410, 15},
      {"gas clouds 10 + 5",
       [](int16_t) {
         // The strengths of both cloud kinds add up to 15 %: 0.10 × 1.15 = 0.115, cut to 0.11.
         P0().AnomalyStrength[ANOMALY_BIG_CLOUD] = 10;
         P0().AnomalyStrength[ANOMALY_SMALL_CLOUD] = 5;
       },
       410, 11},
      {"asteroids and wrecks do not count",
       [](int16_t) {
         // Strengths this large would show if they counted: 60 % more would make the growth 0.16.
         P0().AnomalyStrength[ANOMALY_BIG_ASTEROIDS] = 30;
         P0().AnomalyStrength[ANOMALY_SMALL_WRECK] = 30;
       },
       410, 10},
      {"lava survival on lava, tolerant",
       [](int16_t p) {
         At(p).Type = PLANET_LAVA;
         P0().Traits[TRAIT_TOLERANT] = 1;
         // Trait and planet type match, so the survivalbonus of 50 set in the loop applies: 0.10 +
         // 50 % = 0.15.
         GiveResearchTrait(0, RTRAIT_LAVA_SURVIVAL);
       },
       410, 15},
      {"water survival on lava",
       [](int16_t p) {
         At(p).Type = PLANET_LAVA;
         P0().Traits[TRAIT_TOLERANT] = 1;
         // The trait is for another planet type than the lava planet here, so the growth stays at
         // 0.10.
         GiveResearchTrait(0, RTRAIT_WATER_SURVIVAL);
       },
       410, 10},
      {"survival offered but locked",
       [](int16_t) {
         GiveResearchTrait(0, RTRAIT_DESERT_SURVIVAL);
         // The planet is a desert and would match the trait, so only the locked group can be what
         // keeps the bonus away.
         P0().RTraitUnlocked[RGROUP_SURVIVAL] = 0;
       },
       410, 10},
      {"biotech 2, two labs",
       [](int16_t p) {
         Finish(p, 0, BUILDING_RESEARCH_CENTER);
         Finish(p, 1, BUILDING_RESEARCH_CENTER);
         // The bonus counts once per finished research center: 2 × 20 % = 40 %, which makes 0.14.
         GiveResearchTrait(0, RTRAIT_BIOTECH_2);
       },
       410, 14},
      {"megapolis, expansionist",
       [](int16_t p) {
         // The credo's 50 % and the megapolis's 100 % are added, not multiplied: 0.10 × 2.50 =
         // 0.25, where multiplying would give 0.30. The limit is 4.10 + 2.00 = 6.10.
         P0().Credo = CREDO_EXPANSIONIST;
         Finish(p, 0, BUILDING_MEGAPOLIS);
       },
       610, 25},
      {"sacrifical temple", [](int16_t p) { Finish(p, 0, BUILDING_SACRIFICAL_TEMPLE); }, 410, 30},
      {"hive, unified",
       [](int16_t p) {
         P0().Credo = CREDO_UNIFIED;
         // A hive gives the same 2.00 of extra room as the megapolis but leaves the growth alone.
         Finish(p, 0, BUILDING_HIVE);
       },
       610, 10},
      {"huge planes", [](int16_t p) { At(p).Trait = PTRAIT_HUGE_PLANES; }, 510, 10},
      {"planned living 2", [](int16_t) { GiveResearchTrait(0, RTRAIT_PLANNED_LIVING_2); }, 610, 10},
      {"antigrav 1, small",
       [](int16_t p) {
         At(p).Size = SIZE_SMALL;
         // The first step lifts a small planet to 3.10, the figure a medium one has anyway. A
         // medium planet gains nothing from it, and needs the second step to reach the 4.10 of a
         // large one, which in turn gains nothing.
         GiveResearchTrait(0, RTRAIT_ANTIGRAV_CITIES_1);
       },
       310, 10},
      {"antigrav 1, medium",
       [](int16_t p) {
         At(p).Size = SIZE_MEDIUM;
         GiveResearchTrait(0, RTRAIT_ANTIGRAV_CITIES_1);
       },
       310, 10},
      {"antigrav 2, medium",
       [](int16_t p) {
         At(p).Size = SIZE_MEDIUM;
         GiveResearchTrait(0, RTRAIT_ANTIGRAV_CITIES_2);
       },
       410, 10},
      {"antigrav 2, large", [](int16_t) { GiveResearchTrait(0, RTRAIT_ANTIGRAV_CITIES_2); }, 410, 10},
      // Growth stops at the limit, and above it turns into a shrink that ends at the limit.
      {"just below the limit", [](int16_t p) { At(p).Population = 405; }, 410, 5},
      {"at the limit", [](int16_t p) { At(p).Population = 410; }, 410, 0},
      {"far above the limit", [](int16_t p) { At(p).Population = 500; }, 410, -10},
      {"just above the limit", [](int16_t p) { At(p).Population = 415; }, 410, -5},
  };
  // The world is rebuilt for each case, so no change carries over to the next. The last rows pin
  // the cut at the limit: at 4.05 only 0.05 still fits, at 5.00 the full 0.10 is lost, and at 4.15
  // just 0.05, which lands exactly on 4.10.
  for (const GrowthCase& c : cases) {
    MakeWorld(CREDO_JACK_OF_ALL_TRADES);
    gParam.survivalbonus = 50;
    // The three values differ so that a wrong index shows. Biotech 2 must take the 20: with two
    // labs, 10 would give a growth of 0.12 and 30 would give 0.16. Planned living 2 must take the
    // 2, which adds 2.00 to the limit.
    const int16_t bio[3] = {10, 20, 30};
    const int16_t planned[3] = {1, 2, 3};
    for (int i = 0; i < 3; i++) {
      gParam.biotechbonus[i] = bio[i];
      gParam.plannedlivingbonus[i] = planned[i];
    }
    int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, 0, 100);
    // The change comes before UpdateGrowth, which is the only rule run here and has to find the
    // finished setup.
    c.change(planet);
    UpdateGrowth();
    EXPECT_EQ(gPlanet[planet].MaxPopulation, c.maxPopulation) << c.name;
    EXPECT_EQ(gPlanet[planet].Growth, c.growth) << c.name;
  }
}

TEST(Growth, OnlyThePlayerInTurnIsRecomputedAndFreePlanetsHaveNone) {
  MakeWorld(CREDO_JACK_OF_ALL_TRADES);
  int16_t own = PutPlanet(CellAt(1, 1), PLANET_DESERT, SIZE_LARGE, 0, 100);
  int16_t other = PutPlanet(CellAt(5, 5), PLANET_DESERT, SIZE_LARGE, 1, 100);
  int16_t free = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, -1);
  // 77 and 33 are markers that the rule would not produce for these planets. The other player's 77
  // must survive, which shows the planet was not touched, while the free planet's 33 must be
  // overwritten with 0.
  gPlanet[other].Growth = 77;
  gPlanet[free].Growth = 33;
  UpdateGrowth();
  EXPECT_EQ(gPlanet[own].Growth, 10);
  EXPECT_EQ(gPlanet[other].Growth, 77);
  EXPECT_EQ(gPlanet[free].Growth, 0);
  EXPECT_EQ(gPlanet[free].MaxPopulation, 0);
}

TEST(Growth, APlanetAboveItsLimitShrinksByItsGrowthEachTurnDownToTheLimit) {
  MakeWorld(CREDO_EXPANSIONIST);
  gParam.cost[BUILDING_MEGAPOLIS] = 500;
  // 6.00 fits under the megapolis limit of 6.10, so the planet is above its limit only once the
  // building is gone.
  int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, 0, 600);
  Finish(planet, 0, BUILDING_MEGAPOLIS);
  UpdateGrowth();
  ASSERT_EQ(gPlanet[planet].MaxPopulation, 610);
  // No UpdateGrowth follows before the next checks, so DeleteBuilding itself has to bring limit
  // and growth up to date.
  ASSERT_TRUE(DeleteBuilding(planet, 0));  // the megapolis goes: the limit falls to 4.10
  EXPECT_EQ(gPlanet[planet].MaxPopulation, 410);
  EXPECT_EQ(gPlanet[planet].Growth, -15);  // growth 0.15 turned into a shrink
  // 6.00, 5.85, 5.70 ... 4.20, then the last step of 0.10 ends at the limit.
  std::vector<int> seen;
  // Twelve steps of 0.15 lead from 6.00 to 4.20 and a thirteenth of 0.10 to 4.10. The remaining
  // seven turns show that the planet then stays there.
  for (int turn = 0; turn < 20; turn++) {
    // ApplyGrowth uses the figure left by the previous UpdateGrowth. The recomputation after each
    // step is what shortens the last one to 0.10 and finally sets the growth to 0.
    ApplyGrowth();
    UpdateGrowth();
    seen.push_back(gPlanet[planet].Population);
  }
  std::vector<int> want;
  // Builds the expected row from the rule's numbers, 585, 570 and so on to 420, and the loop after
  // it fills the row up with 410 to the length of what was seen.
  for (int population = 585; population > 410; population -= 15) want.push_back(population);
  while (want.size() < seen.size()) want.push_back(410);
  EXPECT_EQ(seen, want);
  EXPECT_EQ(gPlanet[planet].Growth, 0);
  EXPECT_WORLD_SOUND();
}

TEST(Growth, ApplyGrowthAddsAndStopsAtTheLimit) {
  MakeWorld(CREDO_JACK_OF_ALL_TRADES);
  int16_t a = PutPlanet(CellAt(1, 1), PLANET_DESERT, SIZE_LARGE, 0, 100);
  // Only 0.10 below its limit of 4.10. With the growth forced to 0.50 further down it would reach
  // 4.50 if ApplyGrowth relied on UpdateGrowth having cut the figure.
  int16_t b = PutPlanet(CellAt(5, 5), PLANET_DESERT, SIZE_LARGE, 0, 400);
  int16_t other = PutPlanet(CellAt(3, 4), PLANET_DESERT, SIZE_LARGE, 1, 100);
  UpdateGrowth();
  gPlanet[b].Growth = 50;  // a stale figure may not carry it past the limit
  // Player 1 is not in turn, so this growth must not be applied and his planet stays at 1.00.
  gPlanet[other].Growth = 50;
  ApplyGrowth();
  EXPECT_EQ(gPlanet[a].Population, 110);
  EXPECT_EQ(gPlanet[b].Population, 410);
  EXPECT_EQ(gPlanet[other].Population, 100);
}

// ---------------------------------------------------------------------------------------------
// Buildings and construction

struct StartCase {
  const char* name;
  int credo;
  // The orders are given as player 0, so 1 makes it a foreign planet.
  int owner;
  // Counted from 0. The planet is medium and has three slots, so 2 is the last one and 3 is
  // already outside; slot 1 is occupied in each case.
  int slot;
  int type;
  int population;
  bool ok;
};

// Each row asks CanStartBuilding first and then gives the order with StartBuilding; both must
// answer alike. A refused order has to leave the planet untouched, an accepted one fills the slot
// with zero progress and the cost from the parameters.
TEST(Buildings, StartBuildingOnlyWhereAndWhatThePlayerMayBuild) {
  const StartCase cases[] = {
      {"factory", CREDO_WARMONGER, 0, 0, BUILDING_FACTORY, 300, true},
      {"supply depot in the last slot", CREDO_WARMONGER, 0, 2, BUILDING_SUPPLY_DEPOT, 300, true},
      {"slot past NrSlots", CREDO_WARMONGER, 0, 3, BUILDING_FACTORY, 300, false},
      {"slot taken", CREDO_WARMONGER, 0, 1, BUILDING_FACTORY, 300, false},
      {"another player's planet", CREDO_WARMONGER, 1, 0, BUILDING_FACTORY, 300, false},
      {"empty type", CREDO_WARMONGER, 0, 0, BUILDING_EMPTY, 300, false},
      {"own special", CREDO_WARMONGER, 0, 0, BUILDING_OMNIFACTORY, 300, true},
      {"another credo's special", CREDO_WARMONGER, 0, 0, BUILDING_MEGAPOLIS, 300, false},
      {"jack has no special", CREDO_JACK_OF_ALL_TRADES, 0, 0, BUILDING_HIVE, 300, false},
      {"type out of range", CREDO_WARMONGER, 0, 0, BUILDING_TYPES, 300, false},
      {"temple above the sacrifice", CREDO_ALTERNATE_DIMENSION, 0, 0, BUILDING_SACRIFICAL_TEMPLE, 201, true},
      {"temple at the sacrifice", CREDO_ALTERNATE_DIMENSION, 0, 0, BUILDING_SACRIFICAL_TEMPLE, 200, false},
  };
  for (const StartCase& c : cases) {
    MakeWorld(c.credo);
    // The temple takes this much population, and the planet must have more than that: 2.01 is
    // enough and leaves 0.01, while exactly 2.00 is refused, as nobody would be left.
    gParam.sacrificaltemple_kill = 200;
    int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_MEDIUM, c.owner, c.population);
    // Occupies slot 1 with an unfinished building, which is enough to make the slot count as
    // taken.
    Underway(planet, 1, BUILDING_CITY, 50, 1200);
    Planet before;
    // Copied byte by byte because memcmp further down compares the padding too, which a plain
    // assignment need not copy. The copy is taken before both calls, so a change made by the mere
    // question would show as well.
    memcpy(&before, &gPlanet[planet], sizeof before);
    EXPECT_EQ(CanStartBuilding(planet, c.slot, c.type), c.ok) << c.name;
    EXPECT_EQ(StartBuilding(planet, c.slot, c.type), c.ok) << c.name;
    const Planet& p = gPlanet[planet];
    if (!c.ok) {
      EXPECT_EQ(memcmp(&before, &p, sizeof p), 0) << c.name << ": a refused order changed the planet";
      // The checks below describe a building just started and do not apply to a refused order.
      continue;
    }
    EXPECT_EQ(p.Building[c.slot], c.type) << c.name;
    EXPECT_EQ(p.BuildingDone[c.slot], 0) << c.name;
    EXPECT_EQ(p.BuildProgress[c.slot], 0) << c.name;
    // The slot keeps its own copy of the cost. These credos and types have no discount, so it
    // equals the parameter.
    EXPECT_EQ(p.BuildCost[c.slot], gParam.cost[c.type]) << c.name;
    if (c.type == BUILDING_SACRIFICAL_TEMPLE) {
      EXPECT_EQ(p.Population, 1);
      EXPECT_GT(p.Growth, 0);  // growth is recomputed for the smaller population
    }
  }
}

TEST(Buildings, ScientificResearchCentersCostHalf) {
  MakeWorld(CREDO_SCIENTIFIC);
  // Half of the 1000 that another credo pays. The discount is for research centers alone: the
  // factory on the next line keeps its full price.
  EXPECT_EQ(BuildingCost(0, BUILDING_RESEARCH_CENTER), 500);
  EXPECT_EQ(BuildingCost(0, BUILDING_FACTORY), 900);
  EXPECT_EQ(BuildingCost(1, BUILDING_CITY), 1200);
  // The price follows the credo of the player passed in, not that of the player in turn, so player
  // 1 pays the full 1000 as a warmonger.
  gPlayer[1].Credo = CREDO_WARMONGER;
  EXPECT_EQ(BuildingCost(1, BUILDING_RESEARCH_CENTER), 1000);
}

TEST(Buildings, DeletingAFinishedHiveReleasesFightersWithinTheLimits) {
  struct Case {
    const char* name;
    bool done;
    int maxShips;
    int fighters;  // already on the planet
    int want;      // fighters on the planet afterwards
  } cases[] = {
      {"finished hive", true, 10001, 0, 20},
      {"unfinished hive gives nothing", false, 10001, 0, 0},
      {"player limit", true, 25, 10, 25},
      {"fleet limit", true, 10001, 90, 100},
  };
  // The hive would release 20 fighters, but the tighter limit decides. With 10 present and a
  // player limit of 25 only 15 more fit; with 90 present the fleet is full after 10 more, at 100.
  for (const Case& c : cases) {
    MakeWorld(CREDO_UNIFIED);
    gParam.hive_nrfighters = 20;
    gParam.cost[BUILDING_HIVE] = 1000;
    gPlayer[0].MaxShips = c.maxShips;
    int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, 0, 300);
    if (c.fighters) PutFleet(gPlanet[planet].MapNr, 0, 0, c.fighters, 0);
    if (c.done)
      Finish(planet, 2, BUILDING_HIVE);
    else
      Underway(planet, 2, BUILDING_HIVE, 10, 1000);
    EXPECT_TRUE(DeleteBuilding(planet, 2)) << c.name;
    // Looked up only after the deletion, which may have created the fleet. If no fighters were
    // released and none were there, the cell has no fleet and the count is taken as 0.
    int16_t fleet = gMap[gPlanet[planet].MapNr].FleetNr;
    EXPECT_EQ(fleet == NONE ? 0 : gFleet[fleet].NrShips[SHIP_FIGHTER], c.want) << c.name;
    EXPECT_EQ(gPlanet[planet].Building[2], BUILDING_EMPTY) << c.name;
    EXPECT_EQ(gPlanet[planet].BuildProgress[2], 0) << c.name;
    EXPECT_WORLD_SOUND() << c.name;
  }
}

TEST(Buildings, DeleteRefusesEmptySlotsAndForeignPlanets) {
  MakeWorld(CREDO_WARMONGER);
  int16_t own = PutPlanet(CellAt(1, 1), PLANET_DESERT, SIZE_LARGE, 0, 300);
  int16_t other = PutPlanet(CellAt(5, 5), PLANET_DESERT, SIZE_LARGE, 1, 300);
  Finish(other, 0, BUILDING_FACTORY);
  EXPECT_FALSE(DeleteBuilding(own, 0));
  EXPECT_FALSE(DeleteBuilding(other, 0));
  // The slots of a large planet are 0 to 3, so 4 is the first one past the end.
  EXPECT_FALSE(DeleteBuilding(own, 4));
  // The missing planet is -1, which must be refused before it is used as an index into gPlanet.
  EXPECT_FALSE(DeleteBuilding(NONE, 0));
  EXPECT_EQ(gPlanet[other].Building[0], BUILDING_FACTORY);
}

TEST(Construction, PointsFollowTheBonuses) {
  struct Case {
    const char* name;
    int credo;
    int ptrait;
    int asteroids;  // big + small asteroid strength
    bool foundry;
    int points;
  } cases[] = {
      {"population only", CREDO_WARMONGER, 0, 0, false, 300},
      {"jack of all trades", CREDO_JACK_OF_ALL_TRADES, 0, 0, false, 450},
      {"mineral resources", CREDO_WARMONGER, PTRAIT_MINERAL_RESOURCES, 0, false, 450},
      {"asteroids 30", CREDO_WARMONGER, 0, 30, false, 390},
      {"foundry in reach", CREDO_WARMONGER, 0, 0, true, 375},
      {"everything", CREDO_JACK_OF_ALL_TRADES, PTRAIT_MINERAL_RESOURCES, 30, true, 765},
  };
  // The bonuses are added before they are applied to the 3.00 population. With everything at once
  // that is 50 + 50 + 30 + 25 = 155 %, so 300 × 2.55 = 765; multiplying them one after the other
  // would give more than 1000.
  for (const Case& c : cases) {
    MakeWorld(c.credo);
    gParam.orbitalfoundrybonus = 25;
    // Splits the strength over both asteroid kinds, so that a rule counting only one of them
    // fails: 30 becomes 20 big and 10 small. The comparison yields 0 or 1, so a strength of 0
    // leaves both at 0.
    gPlayer[0].AnomalyStrength[ANOMALY_BIG_ASTEROIDS] = int16_t(c.asteroids - 10 * (c.asteroids > 0));
    gPlayer[0].AnomalyStrength[ANOMALY_SMALL_ASTEROIDS] = int16_t(10 * (c.asteroids > 0));
    int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, 0, 300);
    gPlanet[planet].Trait = uint8_t(c.ptrait);
    if (c.foundry) PutStation(CellAt(3, 5), 0, MODULE_ORBITAL_FOUNDRY, true);
    PutStation(CellAt(3, 0), 1, MODULE_ORBITAL_FOUNDRY, true);  // another player's: no help
    // The cost is far above the 765 points of the best case, so nothing is finished and the
    // progress shows exactly the points of one turn.
    Underway(planet, 0, BUILDING_SUPPLY_DEPOT, 0, 5000);
    AdvanceConstruction();
    EXPECT_EQ(gPlanet[planet].BuildProgress[0], c.points) << c.name;
  }
}

TEST(Construction, SurplusFlowsToTheNextUnfinishedSlot) {
  struct Case {
    const char* name;
    // One entry per slot; a building of 0 is an empty slot.
    int building[4], progress[4], cost[4];
    int wantProgress[4];
    int wantDone[4];
  } cases[] = {
      {"surplus to the next two",
       {BUILDING_FACTORY, BUILDING_CITY, BUILDING_RESEARCH_CENTER, 0},
       {800, 0, 0, 0},
       {900, 150, 1000, 0},
       {900, 150, 50, 0},
       {1, 1, 0, 0}},
      {"empty and finished slots are skipped",
       {0, BUILDING_FACTORY, BUILDING_CITY, 0},
       {0, 900, 20, 0},
       {0, 900, 1200, 0},
       {0, 900, 320, 0},
       {0, 1, 0, 0}},
      {"exact cost leaves nothing over",
       {BUILDING_FACTORY, BUILDING_CITY, 0, 0},
       {600, 0, 0, 0},
       {900, 1200, 0, 0},
       {900, 0, 0, 0},
       {1, 0, 0, 0}},
      // The planet is medium: slot 3 is not in use and gets nothing.
      {"slots past NrSlots get nothing",
       {BUILDING_FACTORY, 0, 0, BUILDING_CITY},
       {800, 0, 0, 0},
       {900, 0, 0, 1200},
       {900, 0, 0, 0},
       {1, 0, 0, 0}},
  };
  // Each planet has 300 points to spend, handed out from slot 0 upwards. In the first case 100
  // finish the factory (800 to 900), 150 finish the city, and the last 50 go to the research
  // center.
  for (const Case& c : cases) {
    MakeWorld(CREDO_WARMONGER);
    WideLog(0);
    int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_MEDIUM, 0, 300);
    for (int s = 0; s < 4; s++) {
      if (c.building[s] == BUILDING_EMPTY) continue;
      Underway(planet, s, c.building[s], c.progress[s], c.cost[s]);
      // Underway enters a building as unfinished, so one whose progress already equals its cost is
      // marked done by hand. It must then be passed over and keep its progress, while the points
      // go on to the next slot.
      if (c.progress[s] == c.cost[s]) gPlanet[planet].BuildingDone[s] = 1;
    }
    // In the last case the factory takes 100 of the 300 points. The other 200 are lost, because
    // the city sits in slot 3, which a medium planet does not use.
    AdvanceConstruction();
    for (int s = 0; s < 4; s++) {
      EXPECT_EQ(gPlanet[planet].BuildProgress[s], c.wantProgress[s]) << c.name << " slot " << s;
      EXPECT_EQ(gPlanet[planet].BuildingDone[s], c.wantDone[s]) << c.name << " slot " << s;
    }
  }
}

TEST(Construction, CompletionIsLoggedForTheOwner) {
  // The expected log line is made of texts from this language. ResetLanguage at the end keeps them
  // from reaching the tests that follow.
  LoadEconomyLanguage();
  MakeWorld(CREDO_WARMONGER);
  WideLog(0);
  // Turn numbers are stored from 0 and shown from 1, so 4 appears as "Turn 5" in the log.
  gTurnNr = 4;
  int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, 0, 300);
  snprintf(gPlanet[planet].Name, sizeof gPlanet[planet].Name, "Ares");
  // 100 are missing and the population of 3.00 brings 300 points, so the building is finished in
  // this one step.
  Underway(planet, 0, BUILDING_BOMBER_FACTORY, 1400, 1500);
  AdvanceConstruction();
  EXPECT_EQ(LogText(0), "$2Turn 5:$$\nBomber factory completed on Ares. \n");
  ResetLanguage();
}

TEST(Construction, BabylonProjectCompletesAsOftenAsThePointsReach) {
  struct Case {
    const char* name;
    int cost;
    int wantCompletions;
    int wantBabylonProgress;
    int wantFactoryProgress;
  } cases[] = {
      // 250 points: two completions of 100, 50 left in the project; the factory behind waits.
      {"cheap project", 100, 2, 50, 0},
      {"dear project", 1000, 0, 250, 0},
      // A project that costs nothing completes once per turn; the points go on to the factory.
      {"free project", 0, 1, 0, 250},
  };
  // A finished project does not stay finished: its progress falls back by the cost and goes on
  // while the points last. At a cost of 100 the 250 points pay for two rounds and leave 50. At
  // cost 0 that repetition would have no end, hence the one round per turn.
  for (const Case& c : cases) {
    LoadEconomyLanguage();
    MakeWorld(CREDO_SCIENTIFIC);
    WideLog(0);
    gParam.babylonproject_bonusrespoint = 2000;
    for (auto& field : gParam.reslvl) {
      // The thresholds from level 2 on are 25.00, 50.00, 100.00 and so on, each double the one
      // before. One completion brings 20.00 points and stays below the first of them.
      for (int j = 2; j < RESEARCH_LEVELS; j++) field[j] = 2500 << (j - 2);
    }
    gParam.cost[BUILDING_BABYLON_PROJECT] = c.cost;
    int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, 0, 250);
    // StartBuilding copies the cost from gParam into the slot, so the parameter has to be set
    // before this call.
    ASSERT_TRUE(StartBuilding(planet, 0, BUILDING_BABYLON_PROJECT));
    Underway(planet, 1, BUILDING_FACTORY, 0, 900);
    AdvanceConstruction();
    int points = 0;
    // Summed over all fields, because the test does not depend on which field a completion's
    // points go to.
    for (int32_t p : gPlayer[0].ResPoints) points += p;
    EXPECT_EQ(points, c.wantCompletions * 2000) << c.name;
    // The project never counts as done, not even after two completions; otherwise it would be
    // skipped the next turn.
    EXPECT_EQ(gPlanet[planet].BuildingDone[0], 0) << c.name;
    EXPECT_EQ(gPlanet[planet].BuildProgress[0], c.wantBabylonProgress) << c.name;
    EXPECT_EQ(gPlanet[planet].BuildProgress[1], c.wantFactoryProgress) << c.name;
    std::string log = LogText(0);
    int messages = 0;
    // Searches on from one character after the last hit, so each message is counted once and the
    // loop ends when none is left.
    for (size_t at = log.find("Babylon project completed"); at != std::string::npos;
         at = log.find("Babylon project completed", at + 1)) {
      messages++;
    }
    EXPECT_EQ(messages, c.wantCompletions) << c.name;
    // The levels follow the points at once: 20.00 points stay below level 2, 40.00 reach it.
    for (int f = 0; f < RESEARCH_FIELDS; f++) {
      // Worked out per field from its own points: two completions reach level 2 only if both went
      // to the same field. Spread over two fields, each has 20.00 and stays at level 1.
      int want = gPlayer[0].ResPoints[f] >= 2500 ? 2 : 1;
      EXPECT_EQ(gPlayer[0].ResLevel[f], want) << c.name;
    }
  }
  ResetLanguage();
}

TEST(Construction, AndroidWorkersAddPopulationForFactoriesOnly) {
  struct Case {
    const char* name;
    int type;
    int population;
    int want;
  } cases[] = {
      {"factory", BUILDING_FACTORY, 300, 400},
      {"bomber factory", BUILDING_BOMBER_FACTORY, 300, 400},
      {"city", BUILDING_CITY, 300, 300},
      {"capped at the limit", BUILDING_FACTORY, 380, 410},
      {"above the limit: left as it is", BUILDING_FACTORY, 500, 500},
  };
  // Trait step 2 takes the middle bonus of 100, so a finished factory adds 1.00. From 3.80 only
  // 0.30 fits below the limit of 4.10. A planet already at 5.00 must not be cut down to the limit
  // by the completion.
  for (const Case& c : cases) {
    MakeWorld(CREDO_WARMONGER);
    const int32_t bonus[3] = {50, 100, 150};
    for (int i = 0; i < 3; i++) gParam.androidworkersbonus[i] = bonus[i];
    GiveResearchTrait(0, RTRAIT_ANDROID_WORKERS_2);
    int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, 0, c.population);
    // Sets MaxPopulation to 4.10 before the building is finished, so that the capped cases have a
    // limit to be measured against.
    UpdateGrowth();
    // A cost of 100 is below the points of even the smallest population here, so each building is
    // finished in this step.
    Underway(planet, 0, c.type, 0, 100);
    AdvanceConstruction();
    EXPECT_EQ(gPlanet[planet].BuildingDone[0], 1) << c.name;
    EXPECT_EQ(gPlanet[planet].Population, c.want) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------
// Ships

TEST(AddShips, PlacesWithinThePlayerAndFleetLimits) {
  struct Case {
    const char* name;
    int owner;      // of the fleet already on the cell, -1 none
    int have;       // its fighters
    int elsewhere;  // player 0's fighters in another fleet
    int maxShips;
    int add;
    // What AddShips returns: the ships that found no room. The caller gets the number back instead
    // of an error.
    int wantUnplaced;
    int wantOnCell;  // fighters of player 0's fleet on the cell afterwards (0: no fleet)
  } cases[] = {
      {"new fleet", -1, 0, 0, 10001, 5, 0, 5},
      {"into own fleet", 0, 10, 0, 10001, 5, 0, 15},
      {"player limit cuts", -1, 0, 8, 10, 5, 3, 2},
      {"player at the limit: no empty fleet", -1, 0, 10, 10, 5, 5, 0},
      {"fleet limit cuts", 0, 98, 0, 10001, 5, 3, 100},
      {"both limits", 0, 98, 0, 100, 5, 3, 100},
      {"foreign fleet", 1, 10, 0, 10001, 5, 5, 0},
      {"nothing to add", -1, 0, 0, 10001, 0, 0, 0},
  };
  // The limits work together and the smaller room counts. With 8 fighters elsewhere and a player
  // limit of 10, two of five are placed and three come back. With 98 in the fleet and a fleet
  // limit of 100 it is two again.
  for (const Case& c : cases) {
    MakeWorld(CREDO_WARMONGER);
    gPlayer[0].MaxShips = c.maxShips;
    const int16_t cell = CellAt(3, 3);
    if (c.owner >= 0) PutFleet(cell, c.owner, 0, c.have, 0);
    if (c.elsewhere) PutFleet(CellAt(6, 6), 0, 0, c.elsewhere, 0);
    // Taken after the fleets are set up, so the later check measures only what AddShips added.
    const int before = gPlayer[0].NrShips[SHIP_FIGHTER];
    EXPECT_EQ(AddShips(cell, SHIP_FIGHTER, c.add, 0), c.wantUnplaced) << c.name;
    int16_t fleet = gMap[cell].FleetNr;
    // A foreign fleet on the cell counts as none of player 0's ships, and so does an empty cell.
    int onCell = fleet != NONE && gFleet[fleet].Owner == 0 ? gFleet[fleet].NrShips[SHIP_FIGHTER] : 0;
    EXPECT_EQ(onCell, c.wantOnCell) << c.name;
    EXPECT_EQ(gPlayer[0].NrShips[SHIP_FIGHTER], before + c.add - c.wantUnplaced) << c.name;
    if (c.owner == 1) {
      // Ships that cannot be placed must not end up in the enemy's fleet either.
      EXPECT_EQ(gFleet[fleet].NrShips[SHIP_FIGHTER], c.have) << c.name;
    }
    EXPECT_WORLD_SOUND() << c.name;
  }
}

TEST(AddShips, NewShipsBringTheirRangeDownButNeverUp) {
  struct Case {
    const char* name;
    int type;
    int credo;
    // With 0 there is no older ship of the type whose range could hold the new ones back, so they
    // get their own.
    int oldRange;  // of the type in the fleet, 0 for a fleet without the type
    int want;
  } cases[] = {
      {"fighters into a fleet with a larger range", SHIP_FIGHTER, CREDO_WARMONGER, 5, 3},
      {"fighters into a fleet that has moved", SHIP_FIGHTER, CREDO_WARMONGER, 1, 1},
      {"first bombers", SHIP_BOMBER, CREDO_WARMONGER, 0, 2},
      {"colonisers with the range bonus", SHIP_COLONISER, CREDO_JACK_OF_ALL_TRADES, 0, 3},
      {"colonisers without bonus", SHIP_COLONISER, CREDO_WARMONGER, 0, 2},
  };
  // A type has one range for the whole fleet, and the smaller of old and new wins. New fighters
  // bring 3: a fleet at 5 falls to 3, but one at 1 stays at 1, so reinforcements cannot give back
  // range that was used up by moving.
  for (const Case& c : cases) {
    MakeWorld(c.credo);
    const int16_t cell = CellAt(3, 3);
    int16_t fleet = PutFleet(cell, 0, 0, 0, 0);
    gFleet[fleet].NrShips[SHIP_FIGHTER] = 1;  // the fleet is never empty
    // The fleet's ships are written directly, so the player's total has to be raised by hand to
    // match them.
    gPlayer[0].NrShips[SHIP_FIGHTER] = 1;
    gFleet[fleet].Range[SHIP_FIGHTER] = 6;
    if (c.oldRange) {
      gFleet[fleet].NrShips[c.type] = 4;
      // One fighter was already counted above, so three more make the total equal to the fleet's
      // four.
      gPlayer[0].NrShips[c.type] += c.type == SHIP_FIGHTER ? 3 : 4;
      gFleet[fleet].Range[c.type] = int16_t(c.oldRange);
    }
    // Brings the fleet's derived figures in line with the fields just written by hand, before the
    // rule under test reads them.
    RecomputeFleet(fleet);
    EXPECT_EQ(AddShips(cell, c.type, 2, 0), 0) << c.name;
    EXPECT_EQ(gFleet[fleet].Range[c.type], c.want) << c.name;
    EXPECT_WORLD_SOUND() << c.name;
  }
}

TEST(AddShips, BadArgumentsAreLoggedAndPlaceNothing) {
  // Collects the log output from here on, so the error text can be searched after the calls.
  CapturedLog log;
  MakeWorld(CREDO_WARMONGER);
  // Each of the three calls has one bad argument: no cell, a type one past the end, a player one
  // past the end. All four ships come back each time, and no fleet may be created.
  EXPECT_EQ(AddShips(NONE, SHIP_FIGHTER, 4, 0), 4);
  EXPECT_EQ(AddShips(CellAt(1, 1), SHIP_TYPES, 4, 0), 4);
  EXPECT_EQ(AddShips(CellAt(1, 1), SHIP_FIGHTER, 4, PLAYER_RECORDS), 4);
  EXPECT_NE(log.Text().find("*** Error: AddShips() #1:"), std::string::npos);
  EXPECT_EQ(gListFleet.NrElem, 0);
}

TEST(Ships, ShipLimitAndRangeBonus) {
  MakeWorld(CREDO_WARMONGER);
  int16_t a = PutPlanet(CellAt(1, 1), PLANET_DESERT, SIZE_LARGE, 0, 300);
  int16_t b = PutPlanet(CellAt(5, 5), PLANET_DESERT, SIZE_LARGE, 0, 300);
  Finish(a, 0, BUILDING_SUPPLY_DEPOT);
  Finish(b, 0, BUILDING_SUPPLY_DEPOT);
  // Still under construction, so it must not count. Level 1 gives 3 and the two finished depots 1
  // each, which makes 500 ships.
  Underway(b, 1, BUILDING_SUPPLY_DEPOT, 0, 1800);
  UpdateMaxShips(0);
  EXPECT_EQ(gPlayer[0].MaxShips, (3 + 2) * 100);  // empire level 1 gives 3
  gPlayer[0].ResLevel[RES_EMPIRE] = 4;
  UpdateMaxShips(0);
  EXPECT_EQ(gPlayer[0].MaxShips, (9 + 2) * 100);
}

TEST(Ships, RangeBonusFromWhipCredoAndLogistics) {
  struct Case {
    const char* name;
    int credo;
    int rtrait;
    // -2 stands for no planet, because -1 already has a meaning: it is the owner of a free planet.
    int fleetOwnerOfPlanet;  // owner of the planet under the fleet, -2 none
    int logisticsCol;        // column of player 0's logistics station on row 4, -1 none
    bool longRange;
    int want;
  } cases[] = {
      {"nothing", CREDO_WARMONGER, -1, -2, -1, false, 0},
      {"jack of all trades", CREDO_JACK_OF_ALL_TRADES, -1, -2, -1, false, 1},
      {"gravity whip 2 on an own planet", CREDO_WARMONGER, RTRAIT_GRAVITY_WHIP_2, 0, -1, false, 3},
      {"gravity whip 1 on an own planet", CREDO_WARMONGER, RTRAIT_GRAVITY_WHIP_1, 0, -1, false, 1},
      {"gravity whip on a foreign planet", CREDO_WARMONGER, RTRAIT_GRAVITY_WHIP_2, 1, -1, false, 0},
      {"gravity whip in open space", CREDO_WARMONGER, RTRAIT_GRAVITY_WHIP_2, -2, -1, false, 0},
      {"logistics in reach", CREDO_WARMONGER, -1, -2, 5, false, 2},
      {"logistics out of reach", CREDO_WARMONGER, -1, -2, 6, false, 0},
      {"logistics with long range stations", CREDO_WARMONGER, RTRAIT_LONG_RANGE_STATIONS, -2, 6, true, 2},
      {"all together", CREDO_JACK_OF_ALL_TRADES, RTRAIT_GRAVITY_WHIP_2, 0, 5, false, 6},
  };
  // The bonuses add up: in the last case 1 for the credo, 3 for the whip and 2 for logistics make
  // 6. The whip helps only where the fleet stands on a planet of its owner.
  for (const Case& c : cases) {
    MakeWorld(c.credo);
    gParam.logisticsmodulebonus = 2;
    gParam.longrangestationsbonus = 1;
    // Different values for the two steps, so that a mixed-up index shows.
    const int16_t whip[2] = {1, 3};
    gParam.gravitywhipbonus[0] = whip[0];
    gParam.gravitywhipbonus[1] = whip[1];
    if (c.rtrait >= 0) GiveResearchTrait(0, c.rtrait);
    const int16_t cell = CellAt(4, 3);
    if (c.fleetOwnerOfPlanet != -2) PutPlanet(cell, PLANET_DESERT, SIZE_SMALL, c.fleetOwnerOfPlanet, 100);
    // The fleet is in column 3. A station in column 5 is two cells away and in reach, one in
    // column 6 is three away and reaches it only with the longrangestationsbonus of 1.
    if (c.logisticsCol >= 0) PutStation(CellAt(4, c.logisticsCol), 0, MODULE_LOGISTICS, true);
    PutStation(CellAt(4, 4), 1, MODULE_LOGISTICS, true);  // another player's: no help
    int16_t fleet = PutFleet(cell, 0, 0, 1, 0);
    EXPECT_EQ(RangeBonus(fleet), c.want) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------
// Production and forecast

// A case changes the base world (player 0: expansionist, industry level 1; a large desert planet
// of his with 3.00 population, no buildings) and gives what one turn of production yields.
struct ProduceCase {
  const char* name;
  void (*change)(int16_t planet);
  // Ships are whole numbers; the progress fields hold the fraction left over in hundredths, and
  // research is in hundredths as well.
  int fighters, fighterProgress, bombers, bomberProgress, research;
};

TEST(Produce, ShipsAndResearchToTheHundredth) {
  const ProduceCase cases[] = {
      // One factory: 3.00 fighters + 10 % for industry 1 = 3.30.
      {"one factory", [](int16_t p) { Finish(p, 0, BUILDING_FACTORY); }, 3, 30, 0, 0, 0},
      {"carried fraction",
       [](int16_t p) {
         Finish(p, 0, BUILDING_FACTORY);
         // The fraction left from earlier turns is added before whole ships are taken out: 3.30 +
         // 0.80 = 4.10, so four fighters and 0.10 left.
         At(p).FighterProgress = 80;
       },
       4, 10, 0, 0, 0},
      {"two factories, 2.50 population",
       [](int16_t p) {
         Finish(p, 0, BUILDING_FACTORY);
         Finish(p, 1, BUILDING_FACTORY);
         // Output follows population and number of factories: 2.50 × 2 = 5.00, and 10 % more is
         // 5.50.
         At(p).Population = 250;
       },
       5, 50, 0, 0, 0},
      {"unfinished factory", [](int16_t p) { Underway(p, 0, BUILDING_FACTORY, 0, 900); }, 0, 0, 0, 0, 0},
      {"industry 3",
       [](int16_t p) {
         Finish(p, 0, BUILDING_FACTORY);
         // Each industry level gives 10 %, so level 3 makes 3.00 × 1.30 = 3.90.
         P0().ResLevel[RES_INDUSTRY] = 3;
       },
       3, 90, 0, 0, 0},
      {"mineral resources",
       [](int16_t p) {
         Finish(p, 0, BUILDING_FACTORY);
         // The planet's 50 % and the industry's 10 % are added first: 3.00 × 1.60 = 4.80. Applied
         // one after the other they would give 4.95.
         At(p).Trait = PTRAIT_MINERAL_RESOURCES;
       },
       4, 80, 0, 0, 0},
      {"asteroids 30",
       [](int16_t p) {
         Finish(p, 0, BUILDING_FACTORY);
         P0().AnomalyStrength[ANOMALY_SMALL_ASTEROIDS] = 30;
       },
       4, 20, 0, 0, 0},
      {"own foundry in reach",
       [](int16_t p) {
         Finish(p, 0, BUILDING_FACTORY);
         // The station is two cells away, just in reach. Its 25 % joins the 10 % for industry:
         // 3.00 × 1.35 = 4.05.
         PutStation(CellAt(3, 5), 0, MODULE_ORBITAL_FOUNDRY, true);
       },
       4, 5, 0, 0, 0},
      {"foreign foundry",
       [](int16_t p) {
         Finish(p, 0, BUILDING_FACTORY);
         PutStation(CellAt(3, 5), 1, MODULE_ORBITAL_FOUNDRY, true);
       },
       3, 30, 0, 0, 0},
      {"ancient shipyard",
       [](int16_t p) {
         Finish(p, 0, BUILDING_FACTORY);
         // One fighter on top, after the percentages: 3.30 + 1.00 = 4.30. The next case shows that
         // it comes without any factory, and then as exactly one.
         At(p).Trait = PTRAIT_ANCIENT_SHIPYARD;
       },
       4, 30, 0, 0, 0},
      {"ancient shipyard without factory", [](int16_t p) { At(p).Trait = PTRAIT_ANCIENT_SHIPYARD; }, 1, 0, 0,
       0, 0},
      {"autofactory 2",
       [](int16_t p) {
         Finish(p, 0, BUILDING_FACTORY);
         // The bonus of 2 is added after the percentages, 3.30 + 2.00 = 5.30; were it added
         // before, the result would be 5.50.
         GiveResearchTrait(0, RTRAIT_AUTOFACTORY_2);
       },
       5, 30, 0, 0, 0},
      // 3.00 × 0.25 = 0.75 bombers + 10 % = 0.825, truncated to 0.82.
      {"bomber factory", [](int16_t p) { Finish(p, 0, BUILDING_BOMBER_FACTORY); }, 0, 0, 0, 82, 0},
      {"bomber factory, warmonger, 0.30 carried",
       [](int16_t p) {
         P0().Credo = CREDO_WARMONGER;
         Finish(p, 0, BUILDING_BOMBER_FACTORY);
         // A warmonger's bomber output is doubled: 3.00 × 0.50 + 10 % = 1.65. With the 0.30
         // carried that is 1.95, so one bomber and 0.95 left.
         At(p).BomberProgress = 30;
       },
       0, 0, 1, 95, 0},
      {"omnifactory, warmonger",
       [](int16_t p) {
         P0().Credo = CREDO_WARMONGER;
         // Works as a factory and a bomber factory in one slot: 3.30 fighters, and 1.65 bombers at
         // the warmonger's rate.
         Finish(p, 0, BUILDING_OMNIFACTORY);
       },
       3, 30, 1, 65, 0},
      {"research center", [](int16_t p) { Finish(p, 0, BUILDING_RESEARCH_CENTER); }, 0, 0, 0, 0, 300},
      {"research center, scientific",
       [](int16_t p) {
         P0().Credo = CREDO_SCIENTIFIC;
         // The credo adds 20 % to the 3.00 of the research center. Industry, which raises ship
         // output, has no part in research.
         Finish(p, 0, BUILDING_RESEARCH_CENTER);
       },
       0, 0, 0, 0, 360},
      {"research center, wrecks 10",
       [](int16_t p) {
         Finish(p, 0, BUILDING_RESEARCH_CENTER);
         P0().AnomalyStrength[ANOMALY_BIG_WRECK] = 10;
       },
       0, 0, 0, 0, 330},
      {"observers without labs", [](int16_t) { P0().Traits[TRAIT_OBSERVERS] = 1; }, 0, 0, 0, 0, 400},
      {"hive: fighters and research",
       [](int16_t p) {
         P0().Credo = CREDO_UNIFIED;
         // One building yields both the 3.30 fighters of a factory and the 3.00 research of a
         // research center.
         Finish(p, 0, BUILDING_HIVE);
       },
       3, 30, 0, 0, 300},
  };
  // Forecast and production are checked against the same expected row, so the two calculations
  // cannot drift apart unnoticed.
  for (const ProduceCase& c : cases) {
    MakeWorld(CREDO_EXPANSIONIST);
    gParam.orbitalfoundrybonus = 25;
    const int16_t autof[3] = {1, 2, 3};
    for (int i = 0; i < 3; i++) gParam.autofactoriesbonus[i] = autof[i];
    gParam.cost[BUILDING_OMNIFACTORY] = 1000;
    gParam.cost[BUILDING_HIVE] = 1000;
    int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, 0, 300);
    c.change(planet);
    // References into the global records, so the checks below see what each later call has
    // written.
    const Planet& p = gPlanet[planet];
    const Player& pl = gPlayer[0];

    // Has to run before Produce, because it uses the fraction still carried on the planet, which
    // Produce then replaces. The call must also refresh the player's totals, which equal the
    // planet's figures here, as he has only one.
    UpdateForecast(planet, true);
    EXPECT_EQ(p.FightersNext, c.fighters) << c.name;
    EXPECT_EQ(p.BombersNext, c.bombers) << c.name;
    EXPECT_EQ(p.ResearchOutput, c.research) << c.name;
    EXPECT_EQ(pl.TotalFightersNext, c.fighters) << c.name;
    EXPECT_EQ(pl.TotalResearch, c.research) << c.name;

    Produce();
    int16_t fleet = gMap[p.MapNr].FleetNr;
    EXPECT_EQ(fleet == NONE ? 0 : gFleet[fleet].NrShips[SHIP_FIGHTER], c.fighters) << c.name;
    EXPECT_EQ(fleet == NONE ? 0 : gFleet[fleet].NrShips[SHIP_BOMBER], c.bombers) << c.name;
    EXPECT_EQ(p.FighterProgress, c.fighterProgress) << c.name;
    EXPECT_EQ(p.BomberProgress, c.bomberProgress) << c.name;
    EXPECT_EQ(pl.ResearchPool, c.research) << c.name;
    EXPECT_WORLD_SOUND() << c.name;
  }
}

TEST(Produce, ABesiegedPlanetLosesItsShipsButKeepsTheFraction) {
  MakeWorld(CREDO_WARMONGER);
  int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, 0, 300);
  Finish(planet, 0, BUILDING_FACTORY);
  Finish(planet, 1, BUILDING_BOMBER_FACTORY);
  Finish(planet, 2, BUILDING_RESEARCH_CENTER);
  // An enemy fleet on the planet's cell. Seven fighters are placed so that any ship wrongly added
  // to it would show.
  int16_t enemy = PutFleet(gPlanet[planet].MapNr, 1, 0, 7, 0);
  Produce();
  EXPECT_EQ(gFleet[enemy].NrShips[SHIP_FIGHTER], 7);
  EXPECT_EQ(gFleet[enemy].Owner, 1);
  EXPECT_EQ(gPlayer[0].NrShips[SHIP_FIGHTER], 0);
  // The output was 3.30 fighters and 1.65 bombers. The whole ships are lost, but 0.30 and 0.65
  // stay on the planet and count towards the next turn.
  EXPECT_EQ(gPlanet[planet].FighterProgress, 30);
  EXPECT_EQ(gPlanet[planet].BomberProgress, 65);
  EXPECT_EQ(gPlayer[0].ResearchPool, 300);  // research goes on under siege
  EXPECT_WORLD_SOUND();
}

TEST(Produce, OnlyThePlayerInTurnProducesAndThePoolIsCapped) {
  MakeWorld(CREDO_EXPANSIONIST);
  int16_t own = PutPlanet(CellAt(1, 1), PLANET_DESERT, SIZE_LARGE, 0, 300);
  int16_t other = PutPlanet(CellAt(5, 5), PLANET_DESERT, SIZE_LARGE, 1, 300);
  Finish(own, 0, BUILDING_RESEARCH_CENTER);
  Finish(other, 0, BUILDING_FACTORY);
  // Leaves room for 1.00 while the research center yields 3.00, so the pool must stop at the limit
  // and the rest is dropped.
  gPlayer[0].ResearchPool = RESEARCH_POOL_LIMIT - 100;
  Produce();
  EXPECT_EQ(gPlayer[0].ResearchPool, RESEARCH_POOL_LIMIT);
  // Player 1's factory would have made three fighters and a remainder. Neither a fleet nor any
  // progress may appear outside his turn.
  EXPECT_EQ(gMap[gPlanet[other].MapNr].FleetNr, NONE);
  EXPECT_EQ(gPlanet[other].FighterProgress, 0);
}

TEST(Forecast, TotalsLeaveOutBesiegedPlanetsButNotTheirGrowth) {
  MakeWorld(CREDO_EXPANSIONIST);
  int16_t a = PutPlanet(CellAt(1, 1), PLANET_DESERT, SIZE_LARGE, 0, 300);
  int16_t b = PutPlanet(CellAt(5, 5), PLANET_DESERT, SIZE_LARGE, 0, 200);
  int16_t free = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, -1);
  for (int16_t p : {a, b}) {
    Finish(p, 0, BUILDING_FACTORY);
    Finish(p, 1, BUILDING_BOMBER_FACTORY);
    Finish(p, 2, BUILDING_RESEARCH_CENTER);
  }
  // An old figure on a planet without an owner, which the forecast has to clear.
  gPlanet[free].FighterOutput = 999;
  // Set by hand, so the forecast is tested on the flag alone, without an enemy fleet on the map.
  gPlanet[b].Besieged = 1;
  // The player's growth total is built from the planets' Growth, so this has to run before the
  // forecast.
  UpdateGrowth();
  UpdatePlayerForecast(0);
  UpdateForecast(free, true);
  const Player& pl = gPlayer[0];
  EXPECT_EQ(gPlanet[a].FighterOutput, 330);
  // The besieged planet still gets its own forecast of 2.00 × 1.10 = 2.20; it is only left out of
  // the player's totals, which therefore equal those of the first planet.
  EXPECT_EQ(gPlanet[b].FighterOutput, 220);
  EXPECT_EQ(gPlanet[a].BomberOutput, 82);
  EXPECT_EQ(gPlanet[free].FighterOutput, 0);
  EXPECT_EQ(gPlanet[free].ResearchOutput, 0);
  EXPECT_EQ(pl.TotalFighterOutput, 330);
  EXPECT_EQ(pl.TotalFightersNext, 3);
  EXPECT_EQ(pl.TotalBomberOutput, 82);
  EXPECT_EQ(pl.TotalBombersNext, 0);
  EXPECT_EQ(pl.TotalResearch, 300);
  // Growth counts also where the planet is besieged: 0.10 + 50 % (expansionist) each.
  EXPECT_EQ(pl.TotalGrowth, 2 * 15);
}

// ---------------------------------------------------------------------------------------------
// Colonisation

struct LaunchCase {
  const char* name;
  int credo;
  int population;
  bool city;
  int colonisersElsewhere;
  // The limit on the player's ships, lowered in one case so that the colonisers elsewhere already
  // use it up.
  int maxShips;
  int fleetOwner;  // of a fleet on the planet, -1 none
  int fleetColonisers;
  bool ok;
};

TEST(Colonisers, LaunchNeedsPopulationCityAndRoom) {
  const LaunchCase cases[] = {
      {"2.00 population", CREDO_WARMONGER, 200, true, 0, 10001, -1, 0, true},
      {"1.99 population", CREDO_WARMONGER, 199, true, 0, 10001, -1, 0, false},
      {"no city", CREDO_WARMONGER, 300, false, 0, 10001, -1, 0, false},
      {"expansionist without city", CREDO_EXPANSIONIST, 300, false, 0, 10001, -1, 0, true},
      {"coloniser total at the limit", CREDO_WARMONGER, 300, true, 5, 5, -1, 0, false},
      {"own fleet with room", CREDO_WARMONGER, 300, true, 0, 10001, 0, 99, true},
      {"own fleet full of colonisers", CREDO_WARMONGER, 300, true, 0, 10001, 0, 100, false},
      {"enemy fleet on the planet", CREDO_WARMONGER, 300, true, 0, 10001, 1, 1, false},
  };
  // A launch takes 1.00 population and needs at least 2.00, so at least 1.00 stays behind. An own
  // fleet with 99 colonisers takes one more, one with 100 is full, and an enemy fleet on the cell
  // blocks the launch.
  for (const LaunchCase& c : cases) {
    MakeWorld(c.credo);
    gPlayer[0].MaxShips = c.maxShips;
    int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, 0, c.population);
    if (c.city) Finish(planet, 0, BUILDING_CITY);
    if (c.colonisersElsewhere) PutFleet(CellAt(6, 6), 0, c.colonisersElsewhere, 0, 0);
    if (c.fleetOwner >= 0) PutFleet(gPlanet[planet].MapNr, c.fleetOwner, c.fleetColonisers, 0, 0);
    const int before = gPlayer[0].NrShips[SHIP_COLONISER];
    // Asked before the launch, while the state is still the one described by the case. The
    // question and the order have to agree, and a refusal must cost neither population nor ships.
    EXPECT_EQ(CanLaunchColoniser(planet), c.ok) << c.name;
    EXPECT_EQ(LaunchColoniser(planet), c.ok) << c.name;
    EXPECT_EQ(gPlanet[planet].Population, c.population - (c.ok ? 100 : 0)) << c.name;
    EXPECT_EQ(gPlayer[0].NrShips[SHIP_COLONISER], before + (c.ok ? 1 : 0)) << c.name;
    EXPECT_WORLD_SOUND() << c.name;
  }
  EXPECT_FALSE(CanLaunchColoniser(NONE));
}

TEST(Colonisers, LaunchRecomputesGrowthAndForecast) {
  MakeWorld(CREDO_WARMONGER);
  int16_t planet = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, 0, 300);
  Finish(planet, 0, BUILDING_CITY);
  Finish(planet, 1, BUILDING_FACTORY);
  // Nothing is recomputed by the test afterwards: the launch itself has to update growth, the
  // planet's forecast and the player's total for the smaller population.
  ASSERT_TRUE(LaunchColoniser(planet));
  EXPECT_EQ(gPlanet[planet].FighterOutput, 220);  // 2.00 × 1.10
  EXPECT_EQ(gPlayer[0].TotalFighterOutput, 220);
  EXPECT_EQ(gPlanet[planet].Growth, 20);
  int16_t fleet = gMap[gPlanet[planet].MapNr].FleetNr;
  ASSERT_NE(fleet, NONE);
  // The basic range of colonisers, as a warmonger has no range bonus.
  EXPECT_EQ(gFleet[fleet].Range[SHIP_COLONISER], 2);
}

struct ColonyCase {
  const char* name;
  int planetOwner;  // -1 unoccupied
  int colonisers;
  int fighters;
  int fleetOwner;
  // False puts the fleet on the neighbouring cell, to show that being close is not enough.
  bool onPlanet;
  int maxPlanets;
  bool ok;
};

TEST(Colonies, FoundColonyOnlyWithAColoniserOnAFreePlanetWithinTheLimit) {
  const ColonyCase cases[] = {
      {"coloniser on a free planet", -1, 1, 0, 0, true, 100, true},
      {"with escort", -1, 2, 5, 0, true, 100, true},
      {"planet taken", 1, 1, 0, 0, true, 100, false},
      {"no coloniser", -1, 0, 5, 0, true, 100, false},
      {"next to the planet", -1, 1, 0, 0, false, 100, false},
      {"planet limit reached", -1, 1, 0, 0, true, 1, false},
      {"another player's fleet", -1, 1, 0, 1, true, 100, false},
  };
  for (const ColonyCase& c : cases) {
    LoadEconomyLanguage();
    MakeWorld(CREDO_WARMONGER);
    WideLog(0);
    PutPlanet(CellAt(1, 1), PLANET_DESERT, SIZE_LARGE, 0, 300);  // home
    // The home planet already counts, so a limit of 1 leaves no room for a colony.
    gPlayer[0].MaxPlanets = int16_t(c.maxPlanets);
    int16_t planet = PutPlanet(CellAt(4, 4), PLANET_LAVA, SIZE_MEDIUM, c.planetOwner, 100);
    snprintf(gPlanet[planet].Name, sizeof gPlanet[planet].Name, "Vesta");
    // This progress and the city begun below are leftovers on the planet. A new colony must start
    // without them, which the checks for empty slots and zero progress confirm.
    gPlanet[planet].FighterProgress = 40;
    Underway(planet, 0, BUILDING_CITY, 10, 1200);
    int16_t cell = c.onPlanet ? gPlanet[planet].MapNr : CellAt(4, 5);
    int16_t fleet = PutFleet(cell, c.fleetOwner, c.colonisers, c.fighters, 0);
    const int planetsBefore = gPlayer[0].NrPlanets;

    EXPECT_EQ(FoundColony(fleet, planet), c.ok) << c.name;
    EXPECT_WORLD_SOUND() << c.name;
    // After a refusal only owner and planet count are compared; the rest describes a founded
    // colony.
    if (!c.ok) {
      EXPECT_EQ(gPlanet[planet].Owner, c.planetOwner) << c.name;
      EXPECT_EQ(gPlayer[0].NrPlanets, planetsBefore) << c.name;
      continue;
    }
    const Planet& p = gPlanet[planet];
    EXPECT_EQ(p.Owner, 0) << c.name;
    EXPECT_EQ(p.Population, 100) << c.name;
    EXPECT_EQ(p.NrSlots, 3) << c.name;
    EXPECT_EQ(p.Building[0], BUILDING_EMPTY) << c.name;
    EXPECT_EQ(p.BuildProgress[0], 0) << c.name;
    EXPECT_EQ(p.FighterProgress, 0) << c.name;
    EXPECT_EQ(p.MaxPopulation, 310) << c.name;  // medium 3.00 + environment 1 × 0.10
    EXPECT_EQ(p.Growth, 5) << c.name;           // lava for a desert race: 0.10 × 11 / 20
    EXPECT_EQ(gPlayer[0].NrPlanets, planetsBefore + 1) << c.name;
    // The case set this to 100. Founding a colony replaces it with the value for empire level 1.
    EXPECT_EQ(gPlayer[0].MaxPlanets, 3) << c.name;  // recomputed from the empire level
    EXPECT_EQ(gPlayer[0].NrShips[SHIP_COLONISER], c.colonisers - 1) << c.name;
    int16_t left = gMap[p.MapNr].FleetNr;
    // The coloniser is used up. If it was the only ship, the fleet is gone from the cell;
    // otherwise the remaining ships stay there with one coloniser less.
    if (c.colonisers == 1 && c.fighters == 0) {
      EXPECT_EQ(left, NONE) << c.name;
    } else {
      EXPECT_EQ(gFleet[left].NrShips[SHIP_COLONISER], c.colonisers - 1) << c.name;
    }
    EXPECT_EQ(LogText(0), "$2Turn 1:$$\nYou colonised Vesta. \n") << c.name;
  }
  ResetLanguage();
}

// ---------------------------------------------------------------------------------------------
// Stations and modules

struct StationCase {
  const char* name;
  int fleetOwner;
  int colonisers;
  int blocker;   // 0 none, 1 planet, 2 station, 3 anomaly on the cell
  int stations;  // player 0's stations elsewhere
  bool ok;
};

TEST(Stations, FoundStationOnEmptySpaceWithinTheLimit) {
  const StationCase cases[] = {
      {"coloniser in open space", 0, 1, 0, 0, true},
      {"two colonisers", 0, 2, 0, 2, true},
      {"on a planet", 0, 1, 1, 0, false},
      {"on a station", 0, 1, 2, 0, false},
      {"on an anomaly", 0, 1, 3, 0, false},
      {"station limit reached", 0, 1, 0, 3, false},  // empire level 1: 3 stations
      {"no coloniser", 0, 0, 0, 0, false},
      {"another player's fleet", 1, 1, 0, 0, false},
  };
  for (const StationCase& c : cases) {
    MakeWorld(CREDO_WARMONGER);
    const int16_t cell = CellAt(4, 4);
    if (c.blocker == 1) PutPlanet(cell, PLANET_DESERT, SIZE_SMALL, -1);
    // Owned by player 1, so it blocks the cell without counting towards player 0's station limit.
    if (c.blocker == 2) PutStation(cell, 1);
    if (c.blocker == 3) PutAnomaly(cell, ANOMALY_SMALL_CLOUD);
    // Placed along row 0, away from the cell in row 4 where the new station is to be built.
    for (int i = 0; i < c.stations; i++) PutStation(CellAt(0, i), 0);
    // The three fighters keep the fleet alive after its coloniser is used up, so its record can
    // still be read at the end of the loop. The next test covers the fleet that becomes empty.
    int16_t fleet = PutFleet(cell, c.fleetOwner, c.colonisers, 3, 0);
    const int before = gPlayer[0].NrStations;
    int16_t station = FoundStation(fleet);
    EXPECT_EQ(station != NONE, c.ok) << c.name;
    EXPECT_WORLD_SOUND() << c.name;
    if (!c.ok) {
      EXPECT_EQ(gPlayer[0].NrStations, before) << c.name;
      continue;
    }
    const Station& s = gStation[station];
    EXPECT_EQ(s.MapNr, cell) << c.name;
    EXPECT_EQ(s.Owner, 0) << c.name;
    EXPECT_EQ(s.Module, MODULE_NONE) << c.name;
    // The angle is not a fixed figure, so only its range is checked, with both ends allowed.
    EXPECT_GE(s.Angle, 0.0f) << c.name;
    EXPECT_LE(s.Angle, 360.0f) << c.name;
    EXPECT_EQ(gMap[cell].StationNr, station) << c.name;
    EXPECT_EQ(gPlayer[0].NrStations, before + 1) << c.name;
    EXPECT_EQ(gFleet[fleet].NrShips[SHIP_COLONISER], c.colonisers - 1) << c.name;
  }
}

TEST(Stations, FoundStationDeletesTheEmptiedFleet) {
  MakeWorld(CREDO_WARMONGER);
  int16_t fleet = PutFleet(CellAt(4, 4), 0, 1, 0, 0);
  ASSERT_NE(FoundStation(fleet), NONE);
  EXPECT_EQ(gMap[CellAt(4, 4)].FleetNr, NONE);
  // The fleet must be gone from the list as well as from the map cell.
  EXPECT_EQ(gListFleet.NrElem, 0);
  EXPECT_WORLD_SOUND();
}

TEST(Stations, ModulesAreBuiltInOneTurnAndCanBeDeleted) {
  MakeWorld(CREDO_WARMONGER);
  gParam.workerdronesbonus = 5;
  int16_t own = PutStation(CellAt(4, 4), 0);
  int16_t other = PutStation(CellAt(1, 1), 1);
  int16_t anomaly = PutAnomaly(CellAt(4, 5), ANOMALY_SMALL_ASTEROIDS);
  // Four refusals before anything is built: the empty module, a type one past the end, another
  // player's station, and deleting where there is no module.
  EXPECT_FALSE(StartModule(own, MODULE_NONE));
  EXPECT_FALSE(StartModule(own, STATION_MODULES));
  EXPECT_FALSE(StartModule(other, MODULE_LOGISTICS));
  EXPECT_FALSE(DeleteModule(own));
  ASSERT_TRUE(StartModule(own, MODULE_WORKER_DRONES));
  EXPECT_FALSE(StartModule(own, MODULE_LOGISTICS));  // one module per station
  EXPECT_EQ(gStation[own].ModuleCost, 1);
  EXPECT_EQ(gStation[own].ModuleDone, 0);
  // The cost is 1 and a turn adds 1 progress, so this one step finishes the module. Before it the
  // drones must not yet be at work.
  AdvanceModules();
  EXPECT_EQ(gStation[own].ModuleDone, 1);
  EXPECT_EQ(gStation[own].ModuleProgress, 1);
  // Finishing the module does not enter the holdings in this test; this call does. The drones next
  // to the anomaly then hold it with their strength of 5.
  UpdateAnomalies();
  EXPECT_EQ(gAnomaly[anomaly].Owner, 0);
  EXPECT_EQ(gPlayer[0].AnomalyStrength[ANOMALY_SMALL_ASTEROIDS], 5);

  ASSERT_TRUE(DeleteModule(own));
  EXPECT_EQ(gStation[own].Module, MODULE_NONE);
  EXPECT_EQ(gStation[own].ModuleDone, 0);
  EXPECT_EQ(gStation[own].ModuleProgress, 0);
  EXPECT_EQ(gAnomaly[anomaly].Owner, NONE);  // the holdings are recomputed at once
  EXPECT_EQ(gPlayer[0].AnomalyStrength[ANOMALY_SMALL_ASTEROIDS], 0);
  EXPECT_WORLD_SOUND();
}

TEST(Stations, OnlyThePlayerInTurnsModulesAdvance) {
  MakeWorld(CREDO_WARMONGER);
  int16_t own = PutStation(CellAt(4, 4), 0);
  int16_t other = PutStation(CellAt(1, 1), 1);
  ASSERT_TRUE(StartModule(own, MODULE_MILITARY));
  // StartModule accepts only stations of the player in turn, so the turn passes to player 1 for
  // his order and goes back before the modules advance.
  gAktPlayerNr = 1;
  ASSERT_TRUE(StartModule(other, MODULE_MILITARY));
  gAktPlayerNr = 0;
  AdvanceModules();
  EXPECT_EQ(gStation[own].ModuleDone, 1);
  EXPECT_EQ(gStation[other].ModuleDone, 0);
}

// ---------------------------------------------------------------------------------------------
// Anomalies

struct AnomalyCase {
  const char* name;
  int fleetOwner;  // -1 none
  int fighters, colonisers;
  int dronesOwner;   // finished worker drones two cells away, -1 none
  int drones2Owner;  // a second station with drones on the other side, -1 none
  bool dronesUnfinished;
  // In columns to the right of the anomaly; 2 is the normal reach.
  int dronesDistance;
  bool longRange;
  bool starControl;
  int wantOwner;
  int wantStrength;
};

TEST(Anomalies, HoldingsFromFightersAndWorkerDrones) {
  const AnomalyCase cases[] = {
      {"nobody there", -1, 0, 0, -1, -1, false, 2, false, false, -1, 0},
      {"ten fighters", 0, 10, 0, -1, -1, false, 2, false, false, 0, 10},
      {"capped at the kind's minimum", 0, 40, 0, -1, -1, false, 2, false, false, 0, 25},
      {"colonisers hold nothing", 0, 0, 3, -1, -1, false, 2, false, false, -1, 0},
      {"star control doubles", 0, 10, 0, -1, -1, false, 2, false, true, 0, 20},
      {"star control, capped", 0, 20, 0, -1, -1, false, 2, false, true, 0, 25},
      {"drones alone", -1, 0, 0, 0, -1, false, 2, false, false, 0, 5},
      {"drones and own fleet", 0, 10, 0, 0, -1, false, 2, false, false, 0, 15},
      {"drones help colonisers", 0, 0, 3, 0, -1, false, 2, false, false, 0, 5},
      {"enemy drones under own fleet", 0, 10, 0, 1, -1, false, 2, false, false, 0, 10},
      {"enemy drones, own colonisers", 0, 0, 3, 1, -1, false, 2, false, false, -1, 0},
      {"drones of two players", -1, 0, 0, 0, 1, false, 2, false, false, -1, 0},
      {"drones of one player twice", -1, 0, 0, 0, 0, false, 2, false, false, 0, 5},
      {"unfinished drones", -1, 0, 0, 0, -1, true, 2, false, false, -1, 0},
      {"drones out of reach", -1, 0, 0, 0, -1, false, 3, false, false, -1, 0},
      {"drones with long range stations", -1, 0, 0, 0, -1, false, 3, true, false, 0, 5},
  };
  // Strength is the fighters, doubled by star control, plus 5 for drones, capped at 25 for this
  // kind: 20 × 2 = 40 becomes 25, and 10 + 5 makes 15. Two stations of one player still give 5,
  // while drones of two players cancel each other out. Enemy drones gain nothing where a fleet of
  // the other player stands.
  for (const AnomalyCase& c : cases) {
    MakeWorld(CREDO_WARMONGER);
    gParam.workerdronesbonus = 5;
    gParam.longrangestationsbonus = 1;
    const int16_t cell = CellAt(3, 3);
    int16_t anomaly = PutAnomaly(cell, ANOMALY_SMALL_ASTEROIDS);
    if (c.fleetOwner >= 0) PutFleet(cell, c.fleetOwner, c.colonisers, c.fighters, 0);
    if (c.dronesOwner >= 0) {
      int16_t s = PutStation(CellAt(3, 3 + c.dronesDistance), c.dronesOwner, MODULE_WORKER_DRONES,
                             !c.dronesUnfinished);
      // The trait belongs to the station's owner and adds 1 to the reach, so drones three cells
      // away work again.
      if (c.longRange) GiveResearchTrait(gStation[s].Owner, RTRAIT_LONG_RANGE_STATIONS);
    }
    if (c.drones2Owner >= 0) PutStation(CellAt(3, 1), c.drones2Owner, MODULE_WORKER_DRONES, true);
    if (c.starControl) gPlayer[0].Traits[TRAIT_STAR_CONTROL] = 1;
    gPlayer[1].AnomalyStrength[ANOMALY_SMALL_ASTEROIDS] = 99;  // stale figures are cleared

    UpdateAnomalies();
    const Anomaly& a = gAnomaly[anomaly];
    EXPECT_EQ(a.Owner, c.wantOwner) << c.name;
    EXPECT_EQ(a.Strength, c.wantStrength) << c.name;
    for (int p = 0; p < 2; p++) {
      // With no expected owner, -1 matches neither player, so both must show zero holdings and
      // zero strength. This is also where the old 99 of player 1 would be noticed.
      bool holds = p == c.wantOwner;
      EXPECT_EQ(gPlayer[p].AnomaliesHeld[ANOMALY_SMALL_ASTEROIDS], holds ? 1 : 0) << c.name;
      EXPECT_EQ(gPlayer[p].AnomalyStrength[ANOMALY_SMALL_ASTEROIDS], holds ? c.wantStrength : 0) << c.name;
    }
  }
}

TEST(Anomalies, StrengthsOfSeveralAnomaliesAddUpByKind) {
  MakeWorld(CREDO_WARMONGER);
  int16_t big = PutAnomaly(CellAt(1, 1), ANOMALY_BIG_CLOUD);
  int16_t small = PutAnomaly(CellAt(5, 5), ANOMALY_SMALL_CLOUD);
  int16_t big2 = PutAnomaly(CellAt(6, 2), ANOMALY_BIG_CLOUD);
  // Ten fighters more than a big cloud can use: its strength stops at 50. With the 12 of the
  // second big cloud the kind's total is 62 over two anomalies.
  PutFleet(CellAt(1, 1), 0, 0, 60, 0);
  PutFleet(CellAt(5, 5), 0, 0, 7, 0);
  PutFleet(CellAt(6, 2), 0, 0, 12, 0);
  UpdateAnomalies();
  EXPECT_EQ(gAnomaly[big].Strength, 50);
  EXPECT_EQ(gAnomaly[small].Strength, 7);
  EXPECT_EQ(gAnomaly[big2].Strength, 12);
  EXPECT_EQ(gPlayer[0].AnomaliesHeld[ANOMALY_BIG_CLOUD], 2);
  EXPECT_EQ(gPlayer[0].AnomalyStrength[ANOMALY_BIG_CLOUD], 62);
  EXPECT_EQ(gPlayer[0].AnomalyStrength[ANOMALY_SMALL_CLOUD], 7);
  // The held clouds feed growth: 0.10 × (100 + 69) % = 0.169, truncated.
  int16_t planet = PutPlanet(CellAt(3, 4), PLANET_DESERT, SIZE_LARGE, 0, 100);
  UpdateGrowth();
  EXPECT_EQ(gPlanet[planet].Growth, 16);
}

TEST(Anomalies, AgeingMovesThoseWhoseLifeRunsOut) {
  MakeWorld(CREDO_WARMONGER);
  for (int k = 0; k < ANOMALY_KINDS; k++) {
    // The two groups of kinds get different ranges, so a new life drawn for the wrong kind can be
    // noticed by the bounds checked below.
    gParam.anomalylife[k][0] = k < 3 ? 10 : 6;
    gParam.anomalylife[k][1] = k < 3 ? 20 : 12;
  }
  // Four turns of life, three of which pass in the loop, so this one ends with 1 and must not have
  // moved.
  int16_t staying = PutAnomaly(CellAt(1, 1), ANOMALY_BIG_WRECK, 4);
  int16_t moving = PutAnomaly(CellAt(5, 5), ANOMALY_SMALL_WRECK, 1);
  PutFleet(CellAt(5, 5), 0, 0, 10, 0);
  // Gives the anomaly an owner, so that the test can show the owner is lost when it moves.
  UpdateAnomalies();
  ASSERT_EQ(gAnomaly[moving].Owner, 0);
  // Fill most of the map so that the free cells are few.
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    // Cells with an anomaly are left out, as a planet must not share a cell with one.
    if (c % 3 == 0 && gMap[c].AnomalyNr == NONE) PutPlanet(c, PLANET_DESERT, SIZE_SMALL, -1);
  }
  for (int turn = 0; turn < 3; turn++) {
    const int16_t oldCell = gAnomaly[moving].MapNr;
    // Set back to 1 each time, so the anomaly runs out and is placed anew in every round instead
    // of living on with its freshly drawn life.
    gAnomaly[moving].Life = 1;
    AgeAnomalies();
    const Anomaly& a = gAnomaly[moving];
    EXPECT_EQ(gMap[a.MapNr].AnomalyNr, moving);
    EXPECT_EQ(gMap[a.MapNr].PlanetNr, NONE);
    EXPECT_EQ(gMap[a.MapNr].StationNr, NONE);
    // The new cell may by chance be the old one, and then the old cell still rightly shows the
    // anomaly.
    if (a.MapNr != oldCell) {
      EXPECT_EQ(gMap[oldCell].AnomalyNr, NONE);
    }
    EXPECT_EQ(a.Owner, NONE);
    EXPECT_GE(a.Kind, 0);
    EXPECT_LT(a.Kind, ANOMALY_KINDS);
    // Checked against the range of the kind it has now, as the kind may change along with the
    // place.
    EXPECT_GE(a.Life, gParam.anomalylife[a.Kind][0]);
    EXPECT_LE(a.Life, gParam.anomalylife[a.Kind][1]);
    EXPECT_WORLD_SOUND();
  }
  EXPECT_EQ(gAnomaly[staying].Life, 1);
  EXPECT_EQ(gAnomaly[staying].MapNr, CellAt(1, 1));
  // The moved anomaly keeps its record; no round may add one or lose one.
  EXPECT_EQ(gListAnomaly.NrElem, 2);
}

// On a full map an anomaly whose life runs out finds only the cell it leaves, and its 1001
// draws often miss that one: it is then gone, and the walk goes on with the next.
TEST(Anomalies, OneThatFindsNoFreeCellIsGoneAndTheWalkGoesOn) {
  MakeTestMap(32, 32);
  SetupTestPlayers(2, CREDO_WARMONGER);
  // A fixed seed makes the random draws the same in each run, so the bounds below do not depend on
  // luck.
  SRand(5);
  const int EXPIRING = 10;
  // The cells 0, 37, 74 and so on to 333 are all different, and none of them is the 1000 used for
  // the lasting one.
  for (int i = 0; i < EXPIRING; i++) PutAnomaly(int16_t(i * 37), ANOMALY_SMALL_WRECK, 1);
  int16_t lasting = PutAnomaly(int16_t(1000), ANOMALY_SMALL_CLOUD, 3);
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    if (gMap[c].AnomalyNr == NONE) PutPlanet(c, PLANET_DESERT, SIZE_SMALL, -1);
  }
  AgeAnomalies();
  // Bounds instead of an exact number: more than 1 means that at least one expiring anomaly found
  // a cell again, fewer than 11 that at least one is gone.
  EXPECT_GT(gListAnomaly.NrElem, 1);
  EXPECT_LT(gListAnomaly.NrElem, EXPIRING + 1);
  // The lasting anomaly comes after the others in the list. It must keep its index and lose
  // exactly one turn of life, although entries before it were removed during the walk.
  EXPECT_EQ(gMap[1000].AnomalyNr, lasting);
  EXPECT_EQ(gAnomaly[lasting].Life, 2);
  EXPECT_WORLD_SOUND();
}

TEST(Anomalies, AnUpsideDownLifeRangeGivesTheLowestLife) {
  MakeWorld(CREDO_WARMONGER);
  for (auto& life : gParam.anomalylife) {
    // The lower bound is above the upper one, so there is no range to draw from. The result has to
    // be the first value, 8, and not something between 4 and 8.
    life[0] = 8;
    life[1] = 4;
  }
  int16_t a = PutAnomaly(CellAt(2, 2), ANOMALY_SMALL_CLOUD, 1);
  AgeAnomalies();
  EXPECT_EQ(gAnomaly[a].Life, 8);
}

// ---------------------------------------------------------------------------------------------
// A few turns of one empire, figured by hand

TEST(Scenario, FiveTurnsOfAHomePlanet) {
  // Player 0, jack of all trades, desert home: large, 3.00 population, a finished factory,
  // research center and city, and a bomber factory started in the last slot. Built-in
  // parameters: growth 0.10 (+100 % for the city), fighters 1.00 per factory and unit of
  // population (+10 % for industry 1), bombers 0.25, construction = population × 1.50 (jack).
  LoadEconomyLanguage();
  MakeWorld(CREDO_JACK_OF_ALL_TRADES);
  WideLog(0);
  // Starts the count at zero, so the check at the end sees only errors logged during this
  // scenario.
  gLogErrorCount = 0;
  const int32_t thresholds[RESEARCH_LEVELS] = {0,     0,     1000,  2500,  5000, 9000,
                                               15000, 24000, 37000, 55000, 80000};
  // The level table of each field has the same size as this array. Level 2 begins at 10.00 points.
  for (auto& field : gParam.reslvl) memcpy(field, thresholds, sizeof thresholds);
  int16_t home = PutPlanet(CellAt(3, 3), PLANET_DESERT, SIZE_LARGE, 0, 300);
  snprintf(gPlanet[home].Name, sizeof gPlanet[home].Name, "Home");
  Finish(home, 0, BUILDING_FACTORY);
  Finish(home, 1, BUILDING_RESEARCH_CENTER);
  Finish(home, 2, BUILDING_CITY);
  // A real order instead of Underway, so cost and progress come from the rule itself.
  ASSERT_TRUE(StartBuilding(home, 3, BUILDING_BOMBER_FACTORY));
  UpdateMaxPlanets(0);
  UpdateMaxShips(0);
  // The forecast on the next line reads population and growth, so the growth is brought up to date
  // first.
  UpdateGrowth();
  UpdatePlayerForecast(0);
  ASSERT_EQ(gPlanet[home].MaxPopulation, 510);
  ASSERT_EQ(gPlanet[home].Growth, 20);
  ASSERT_EQ(gPlanet[home].FightersNext, 3);

  struct Turn {
    int fighters, fighterProgress, bombers, bomberProgress;
    // Population is the figure after the turn's growth, while ships, research and construction of
    // the same row were worked out from the population before it. Building points are therefore
    // 450, 480 and 510 in the first three turns.
    int propulsionPoints, propulsionLevel, buildProgress, bomberFactoryDone, population;
  } const want[] = {
      // fighters: 3.00 × 1.10 = 3.30 → 3, 0.30 carried; research 3.00 into propulsion
      {3, 30, 0, 0, 300, 1, 450, 0, 320},
      // 3.20 × 1.10 = 3.52 + 0.30 = 3.82 → 3 more
      {6, 82, 0, 0, 620, 1, 930, 0, 340},
      // 3.40 × 1.10 = 3.74 + 0.82 = 4.56 → 4 more
      {10, 56, 0, 0, 960, 1, 1440, 0, 360},
      // 3.96 + 0.56 = 4.52 → 4 more; the bomber factory is finished (1440 + 540 ≥ 1500);
      // propulsion passes 10.00: level 2
      {14, 52, 0, 0, 1320, 2, 1500, 1, 380},
      // 4.18 + 0.52 = 4.70 → 4 more; bombers 3.80 × 0.25 = 0.95 × 1.10 = 1.045 → 1, 0.04 left
      {18, 70, 1, 4, 1700, 2, 1500, 1, 400},
  };
  for (int t = 0; t < 5; t++) {
    gTurnNr = t + 1;
    // The turn-start rules of the player in turn, in their order.
    AdvanceModules();
    UpdateAnomalies();
    // The order matters. Production fills the research pool that the next call empties, and it
    // runs before construction, so the bomber factory finished in the fourth turn makes its first
    // bomber only in the fifth. Growth comes last and counts from the next turn on.
    Produce();
    DistributeResearch();
    AdvanceConstruction();
    RefreshFleets(0);
    ApplyGrowth();
    UpdateGrowth();
    UpdatePlayerForecast(0);

    const Planet& p = gPlanet[home];
    // Looked up again each turn, after the rules have run; the first production is what creates
    // the fleet.
    int16_t fleet = gMap[p.MapNr].FleetNr;
    ASSERT_NE(fleet, NONE);
    EXPECT_EQ(gFleet[fleet].NrShips[SHIP_FIGHTER], want[t].fighters) << "turn " << t + 1;
    EXPECT_EQ(p.FighterProgress, want[t].fighterProgress) << "turn " << t + 1;
    EXPECT_EQ(gFleet[fleet].NrShips[SHIP_BOMBER], want[t].bombers) << "turn " << t + 1;
    EXPECT_EQ(p.BomberProgress, want[t].bomberProgress) << "turn " << t + 1;
    EXPECT_EQ(gPlayer[0].ResPoints[RES_PROPULSION], want[t].propulsionPoints) << "turn " << t + 1;
    EXPECT_EQ(gPlayer[0].ResLevel[RES_PROPULSION], want[t].propulsionLevel) << "turn " << t + 1;
    EXPECT_EQ(gPlayer[0].ResearchPool, 0) << "turn " << t + 1;
    // Once finished, the progress stays at the cost of 1500; the surplus of the fourth turn finds
    // no other slot to go to.
    EXPECT_EQ(p.BuildProgress[3], want[t].buildProgress) << "turn " << t + 1;
    EXPECT_EQ(p.BuildingDone[3], want[t].bomberFactoryDone) << "turn " << t + 1;
    EXPECT_EQ(p.Population, want[t].population) << "turn " << t + 1;
    // Fleets get range 3 for fighters plus 1 for jack of all trades.
    EXPECT_EQ(gFleet[fleet].Range[SHIP_FIGHTER], 4) << "turn " << t + 1;
    EXPECT_WORLD_SOUND() << "turn " << t + 1;
  }
  EXPECT_EQ(gPlayer[0].LevelUp[RES_PROPULSION], 1);  // the notice is still due
  // The only entry of the five turns. The factory was finished in the round with gTurnNr 4, which
  // the log shows as turn 5.
  EXPECT_EQ(LogText(0), "$2Turn 5:$$\nBomber factory completed on Home. \n");
  // Next turn's forecast: 4.00 × 1.10 = 4.40 + 0.70 → 5 fighters; bombers 1.10 + 0.04 → 1.
  EXPECT_EQ(gPlanet[home].FightersNext, 5);
  EXPECT_EQ(gPlanet[home].BombersNext, 1);
  // 4.00 population with one research center, and no research bonus for this credo.
  EXPECT_EQ(gPlayer[0].TotalResearch, 400);
  EXPECT_EQ(gLogErrorCount, 0);
  ResetLanguage();
}
