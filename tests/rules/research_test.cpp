/*
 * Points become levels and unlocked traits in CheckResearch, while DistributeResearch pays points
 * in from the player's pool and from planets with ancient artifacts and then runs that check
 * itself. The tests write levels, points and parameters straight into the globals gPlayer and
 * gParam, call one rule and read the same globals back. Those on race set-up follow
 * TraitPointsLeft, which ToggleTrait, ClearTraits, UpdateTraitPoints and RandomTraits keep equal
 * to the credo's budget minus the cost of the chosen traits.
 */
#include "rules/research.h"

#include <gtest/gtest.h>

#include "app/random.h"
#include "data/parameters.h"
#include "rules/economy.h"
#include "support/world_fixture.h"

// Built-in thresholds of every field: 0, 0, 25, 50, 100, 200, 400, 800, 1600, 3200, 6400
// (environment's last one is 640000).

TEST(CheckResearch, LevelsFollowThePointsAndAnnounceFromLevelTwo) {
  // Level n is reached once the points equal entry n of the list above, counting from 0: 99 points
  // pass 25 and 50 but not 100, so the level is 3. LevelUp is a flag and not a count, so a rise of
  // two levels still gives 1.
  struct Case {
    const char* name;
    int field;
    int startLevel;
    int points;
    int level;
    int levelUp;
  } cases[] = {
      {"no points", RES_INDUSTRY, 1, 0, 1, 0},
      {"just short of level 2", RES_INDUSTRY, 1, 24, 1, 0},
      {"level 2", RES_INDUSTRY, 1, 25, 2, 1},
      {"two levels at once", RES_INDUSTRY, 1, 99, 3, 1},
      {"level 1 only is not announced", RES_WARFARE, 0, 0, 1, 0},
      {"no rise, no notice", RES_EMPIRE, 3, 60, 3, 0},
      {"top level", RES_PROPULSION, 1, 6400, 10, 1},
      {"environment's last step is far", RES_ENVIRONMENT, 1, 6400, 9, 1},
  };
  for (const Case& c : cases) {
    MakeTestMap(8, 8);
    SetupTestPlayers(2);
    Player& p = gPlayer[1];
    p.ResLevel[c.field] = uint8_t(c.startLevel);
    p.ResPoints[c.field] = c.points;
    CheckResearch(1);
    EXPECT_EQ(p.ResLevel[c.field], c.level) << c.name;
    EXPECT_EQ(p.LevelUp[c.field], c.levelUp) << c.name;
    for (int f = 0; f < RESEARCH_FIELDS; f++) {
      if (f != c.field) {
        EXPECT_EQ(p.LevelUp[f], 0) << c.name;
      }
    }
  }
}

TEST(CheckResearch, ResearchTraitsUnlockWhenTheirConditionsHold) {
  constexpr int16_t NONE = NO_CONDITION;
  struct Case {
    const char* name;
    // A condition packs a field and a level as field * 100 + level: 3 asks for environment level
    // 3, 104 for industry level 4. 903 names field 9, past the last one, so it cannot hold. With
    // both slots filled, both conditions must hold.
    int16_t cond0, cond1;
    int env, ind;  // levels
    bool unlocked;
  } cases[] = {
      {"no conditions", NONE, NONE, 1, 1, true},
      {"ENV:3 at level 2", 3, NONE, 2, 1, false},
      {"ENV:3 at level 3", 3, NONE, 3, 1, true},
      {"second condition alone", NONE, 104, 1, 4, true},
      {"ENV:3 and IND:4, industry short", 3, 104, 5, 3, false},
      {"ENV:3 and IND:4", 3, 104, 3, 4, true},
      {"a field that does not exist", 903, NONE, 10, 10, false},
  };
  for (const Case& c : cases) {
    MakeTestMap(8, 8);
    SetupTestPlayers(2);
    Player& p = gPlayer[0];
    gParam.cond[RTRAIT_BIOTECH_2][0] = c.cond0;
    gParam.cond[RTRAIT_BIOTECH_2][1] = c.cond1;
    p.RTrait[RGROUP_BIOTECH] = RTRAIT_BIOTECH_2;
    p.RTrait[RGROUP_VIRUS_BOMBS] = RTRAIT_VIRUS_BOMBS_1;  // no conditions: always unlocks
    p.ResLevel[RES_ENVIRONMENT] = uint8_t(c.env);
    p.ResLevel[RES_INDUSTRY] = uint8_t(c.ind);
    // Points that keep the levels where they are.
    p.ResPoints[RES_ENVIRONMENT] = gParam.reslvl[RES_ENVIRONMENT][c.env];
    p.ResPoints[RES_INDUSTRY] = gParam.reslvl[RES_INDUSTRY][c.ind];
    CheckResearch(0);
    EXPECT_EQ(p.RTraitUnlocked[RGROUP_BIOTECH], c.unlocked ? 1 : 0) << c.name;
    EXPECT_EQ(p.RTraitNotice[RGROUP_BIOTECH], c.unlocked ? 1 : 0) << c.name;
    EXPECT_EQ(HoldsResearchTrait(0, RTRAIT_BIOTECH_2), c.unlocked) << c.name;
    // The level counts from 0 within the group, so the second biotech trait gives 1, and -1 means
    // that nothing is unlocked.
    EXPECT_EQ(ResearchTraitLevel(0, RGROUP_BIOTECH), c.unlocked ? 1 : -1) << c.name;
    EXPECT_EQ(p.RTraitUnlocked[RGROUP_VIRUS_BOMBS], 1) << c.name;
    // Groups without an offer stay empty.
    EXPECT_EQ(p.RTraitUnlocked[RGROUP_PLANNED_LIVING], 0) << c.name;
    EXPECT_EQ(ResearchTraitLevel(0, RGROUP_PLANNED_LIVING), -1) << c.name;
  }
}

TEST(CheckResearch, UnlockingHappensOnceAndStays) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  Player& p = gPlayer[0];
  p.RTrait[RGROUP_GRAVITY_WHIP] = RTRAIT_GRAVITY_WHIP_1;
  CheckResearch(0);
  ASSERT_EQ(p.RTraitNotice[RGROUP_GRAVITY_WHIP], 1);
  p.RTraitNotice[RGROUP_GRAVITY_WHIP] = 0;      // announced
  gParam.cond[RTRAIT_GRAVITY_WHIP_1][0] = 210;  // a condition that no longer holds
  CheckResearch(0);
  EXPECT_EQ(p.RTraitUnlocked[RGROUP_GRAVITY_WHIP], 1);
  EXPECT_EQ(p.RTraitNotice[RGROUP_GRAVITY_WHIP], 0);
  EXPECT_TRUE(HoldsResearchTrait(0, RTRAIT_GRAVITY_WHIP_1));
  EXPECT_FALSE(HoldsResearchTrait(0, RTRAIT_GRAVITY_WHIP_2));
  EXPECT_FALSE(HoldsResearchTrait(0, RTRAITS));
}

// Points are in hundredths and the pool is paid out in steps of at most 100. After a step that
// leaves the field above its top threshold, the choice moves to the next field, wrapping from
// empire to environment. Industry at 6350 goes to 6450, above 6400, so the other 200 go to
// propulsion; 6300 + 100 = 6400 is not above it, and industry stays chosen.
struct DistributeCase {
  const char* name;
  int resField;
  int pool;
  int points[RESEARCH_FIELDS];      // before
  int wantPoints[RESEARCH_FIELDS];  // after
  int wantField;
};

TEST(DistributeResearch, ThePoolGoesIntoTheChosenFieldAndMovesOnPastTheTop) {
  // In the cycling case, 700 makes seven steps: warfare, empire, environment, industry,
  // propulsion, warfare, empire. Warfare and empire therefore gain 200 and the others 100, and the
  // last step moves the choice on to environment.
  const DistributeCase cases[] = {
      {"into propulsion", RES_PROPULSION, 250, {0, 0, 0, 0, 0}, {0, 0, 250, 0, 0}, RES_PROPULSION},
      {"crossing the top moves on",
       RES_INDUSTRY,
       300,
       {0, 6350, 0, 0, 0},
       {0, 6450, 200, 0, 0},
       RES_PROPULSION},
      // A field already past the top still takes the next 1.00, then the choice moves on.
      {"already past the top", RES_INDUSTRY, 100, {0, 7000, 0, 0, 0}, {0, 7100, 0, 0, 0}, RES_PROPULSION},
      {"exactly at the top stays", RES_INDUSTRY, 100, {0, 6300, 0, 0, 0}, {0, 6400, 0, 0, 0}, RES_INDUSTRY},
      // With every field past its top, the pool cycles through them 1.00 at a time.
      {"cycling",
       RES_WARFARE,
       700,
       {700000, 7000, 7000, 7000, 7000},
       {700100, 7100, 7100, 7200, 7200},
       RES_ENVIRONMENT},
      {"a remainder below 1.00", RES_EMPIRE, 130, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 130}, RES_EMPIRE},
      {"no field chosen: dropped", 255, 500, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 255},
  };
  for (const DistributeCase& c : cases) {
    MakeTestMap(8, 8);
    SetupTestPlayers(2);
    Player& p = gPlayer[0];
    p.ResField = uint8_t(c.resField);
    p.ResearchPool = c.pool;
    for (int f = 0; f < RESEARCH_FIELDS; f++) p.ResPoints[f] = c.points[f];
    DistributeResearch();
    EXPECT_EQ(p.ResearchPool, 0) << c.name;
    for (int f = 0; f < RESEARCH_FIELDS; f++) {
      EXPECT_EQ(p.ResPoints[f], c.wantPoints[f]) << c.name << " field " << f;
    }
    EXPECT_EQ(p.ResField, c.wantField) << c.name;
  }
}

TEST(DistributeResearch, LevelsAreCheckedAfterwards) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  Player& p = gPlayer[0];
  p.ResearchPool = 60;
  DistributeResearch();
  // SetupTestPlayers leaves propulsion chosen, so the 60 points land there and pass 25 and 50,
  // which makes level 3. The test never calls CheckResearch, so the new level shows that
  // DistributeResearch did.
  EXPECT_EQ(p.ResLevel[RES_PROPULSION], 3);
  EXPECT_EQ(p.LevelUp[RES_PROPULSION], 1);
}

TEST(DistributeResearch, ADeadPlayersPoolStaysButArtifactsStillCount) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  Player& p = gPlayer[0];
  p.Alive = 0;
  p.ResearchPool = 500;
  int16_t planet = PutPlanet(CellAt(2, 2), PLANET_DESERT, SIZE_LARGE, 0, 100);
  gPlanet[planet].Trait = PTRAIT_ANCIENT_ARTIFACTS;
  DistributeResearch();
  // Being dead keeps the pool from being paid out, yet the planet still yields its 200 points.
  // Their field is random, so only the sum over the fields can be checked.
  EXPECT_EQ(p.ResearchPool, 500);
  int total = 0;
  for (int32_t points : p.ResPoints) total += points;
  EXPECT_EQ(total, 200);
}

TEST(DistributeResearch, AncientArtifactsGiveTwoPointsPerPlanetToARandomField) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  for (int col : {1, 3, 5}) {
    int16_t planet = PutPlanet(CellAt(2, col), PLANET_DESERT, SIZE_LARGE, 0, 100);
    gPlanet[planet].Trait = PTRAIT_ANCIENT_ARTIFACTS;
  }
  // Neither this planet nor the unoccupied one may add to player 0's 3 * 200 = 600 points. Player
  // 1 gets nothing for his either, since it is not his turn.
  int16_t foreign = PutPlanet(CellAt(5, 5), PLANET_DESERT, SIZE_LARGE, 1, 100);
  gPlanet[foreign].Trait = PTRAIT_ANCIENT_ARTIFACTS;
  int16_t free = PutPlanet(CellAt(6, 1), PLANET_DESERT, SIZE_LARGE, -1);
  gPlanet[free].Trait = PTRAIT_ANCIENT_ARTIFACTS;
  DistributeResearch();
  int total = 0;
  for (int32_t points : gPlayer[0].ResPoints) total += points;
  EXPECT_EQ(total, 600);
  for (int32_t points : gPlayer[1].ResPoints) EXPECT_EQ(points, 0);
}

TEST(DistributeResearch, TheSpaceMonsterNeverGainsFromArtifacts) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  int16_t planet = PutPlanet(CellAt(2, 2), PLANET_DESERT, SIZE_LARGE, MONSTER_PLAYER, 100);
  gPlanet[planet].Trait = PTRAIT_ANCIENT_ARTIFACTS;
  // DistributeResearch works for the player in gAktPlayerNr, so the monster has to be put in turn,
  // or the test would pass without trying its case.
  gAktPlayerNr = MONSTER_PLAYER;
  DistributeResearch();
  for (int32_t points : gPlayer[MONSTER_PLAYER].ResPoints) EXPECT_EQ(points, 0);
}

TEST(Research, PlanetAndStationLimitsFollowTheEmpireLevel) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  for (int col : {1, 3}) {
    int16_t planet = PutPlanet(CellAt(2, col), PLANET_DESERT, SIZE_LARGE, 0, 100);
    gPlanet[planet].Trait = PTRAIT_LOYAL;
  }
  // Neither this planet, which lacks the loyal trait, nor the foreign loyal one may raise the
  // limit: it is the number for the empire level plus one for each loyal planet of the player's
  // own.
  PutPlanet(CellAt(2, 5), PLANET_DESERT, SIZE_LARGE, 0, 100);
  int16_t foreign = PutPlanet(CellAt(5, 5), PLANET_DESERT, SIZE_LARGE, 1, 100);
  gPlanet[foreign].Trait = PTRAIT_LOYAL;
  UpdateMaxPlanets(0);
  EXPECT_EQ(gPlayer[0].MaxPlanets, 3 + 2);
  EXPECT_EQ(StationLimit(0), 3);
  // MaxPlanets is a stored value, so UpdateMaxPlanets has to run again after the level changes.
  // StationLimit follows the level without it, as the last check here shows.
  gPlayer[0].ResLevel[RES_EMPIRE] = 6;
  UpdateMaxPlanets(0);
  EXPECT_EQ(gPlayer[0].MaxPlanets, 18 + 2);
  EXPECT_EQ(StationLimit(0), 18);
  gPlayer[0].NrPlanets = 20;
  EXPECT_FALSE(CanTakePlanet(0));
  gPlayer[0].NrPlanets = 19;
  EXPECT_TRUE(CanTakePlanet(0));
  // A level read back out of range counts as the top level.
  gPlayer[0].ResLevel[RES_EMPIRE] = 200;
  EXPECT_EQ(StationLimit(0), 99);
}

TEST(Research, TheFieldMayBeChosenUntilItsTopLevel) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  gPlayer[0].ResLevel[RES_WARFARE] = 10;
  gPlayer[0].ResLevel[RES_EMPIRE] = 9;
  // Level 10 is the top, so warfare is refused and the earlier choice stays, while empire at 9 can
  // still rise.
  EXPECT_FALSE(SetResField(0, RES_WARFARE));
  EXPECT_EQ(gPlayer[0].ResField, RES_PROPULSION);
  EXPECT_TRUE(SetResField(0, RES_EMPIRE));
  EXPECT_EQ(gPlayer[0].ResField, RES_EMPIRE);
  EXPECT_FALSE(SetResField(0, RESEARCH_FIELDS));
  EXPECT_FALSE(SetResField(0, -1));
}

TEST(Research, RaceDefaults) {
  struct Case {
    int race, credo, type;
  } cases[] = {
      {RACE_HUMAN, CREDO_JACK_OF_ALL_TRADES, PLANET_WATER},
      {RACE_AMAZON, CREDO_SCIENTIFIC, PLANET_WATER},
      {RACE_INSECTOID, CREDO_UNIFIED, PLANET_DESERT},
      {RACE_TENTACLE, CREDO_ALTERNATE_DIMENSION, PLANET_DESERT},
      {RACE_SILICONITIS, CREDO_EXPANSIONIST, PLANET_LAVA},
      {RACE_MECHANIZED_MENACE, CREDO_WARMONGER, PLANET_LAVA},
  };
  for (const Case& c : cases) {
    gPlayer[2].Race = int16_t(c.race);
    ApplyRaceDefaults(2);
    EXPECT_EQ(gPlayer[2].Credo, c.credo) << c.race;
    EXPECT_EQ(gPlayer[2].PlanetType, c.type) << c.race;
  }
}

// ---------------------------------------------------------------------------------------------
// Race traits at set-up

namespace {

// Gives every credo the same budget, so a test may switch credos without changing the points, and
// fixes the costs, which add up to 50. It does not touch the chosen traits or TraitPointsLeft
// itself: call ClearTraits, UpdateTraitPoints or RandomTraits before relying on them.
void SetupTraitCosts(int budget) {
  SetDefaultParameters();
  for (int c = 0; c < CREDOS; c++) gParam.credotraitpoints[c] = budget;
  const int costs[TRAITS] = {3, 3, 2, 4, 2, 4, 1, 4, 3, 3, 2, 3, 2, 2, 2, 1, 2, 2, 3, 2};
  for (int t = 0; t < TRAITS; t++) gParam.traitcost[t] = costs[t];
  for (Player& p : gPlayer) p.Credo = CREDO_EXPANSIONIST;
}

// Adds up the costs from the chosen flags without using TraitPointsLeft, so that the two can be
// checked against each other. A negative cost lowers the sum.
int ChosenCost(int player) {
  int sum = 0;
  for (int t = 0; t < TRAITS; t++) sum += gPlayer[player].Traits[t] ? gParam.traitcost[t] : 0;
  return sum;
}

}  // namespace

TEST(Traits, ChoosingSpendsPointsAndRemovingGivesThemBack) {
  SetupTraitCosts(8);
  ClearTraits(3);
  EXPECT_EQ(TraitPointsLeft[3], 8);
  ToggleTrait(3, TRAIT_NATURAL_ARMOR);  // 4
  ToggleTrait(3, TRAIT_OBSERVERS);      // 4
  EXPECT_EQ(TraitPointsLeft[3], 0);
  EXPECT_FALSE(CanChooseTrait(3, TRAIT_ETERNAL_RACE));  // 1 point more than left
  ToggleTrait(3, TRAIT_ETERNAL_RACE);
  EXPECT_EQ(gPlayer[3].Traits[TRAIT_ETERNAL_RACE], 0);
  EXPECT_FALSE(CanChooseTrait(3, TRAIT_OBSERVERS));  // already chosen
  ToggleTrait(3, TRAIT_OBSERVERS);
  EXPECT_EQ(gPlayer[3].Traits[TRAIT_OBSERVERS], 0);
  EXPECT_EQ(TraitPointsLeft[3], 4);
  EXPECT_FALSE(CanChooseTrait(3, TRAITS));
  EXPECT_FALSE(CanChooseTrait(3, -1));
  ClearTraits(3);
  EXPECT_EQ(ChosenCost(3), 0);
  EXPECT_EQ(TraitPointsLeft[3], 8);
}

TEST(Traits, ANegativeCostRaisesThePointsLeft) {
  SetupTraitCosts(2);
  gParam.traitcost[TRAIT_BANZAI] = -3;
  ClearTraits(1);
  ASSERT_TRUE(CanChooseTrait(1, TRAIT_BANZAI));
  ToggleTrait(1, TRAIT_BANZAI);
  // 2 - (-3) = 5, which is enough for the 4 points of the next trait.
  EXPECT_EQ(TraitPointsLeft[1], 5);
  EXPECT_TRUE(CanChooseTrait(1, TRAIT_OBSERVERS));
  // Once its points are spent, giving it back would leave points owed: refused.
  ToggleTrait(1, TRAIT_OBSERVERS);
  EXPECT_EQ(TraitPointsLeft[1], 1);
  // Dropping it now would leave 1 - 3 = -2. Once the 4-point trait is given back, 5 - 3 = 2 is
  // allowed, so the order of the two drops matters.
  EXPECT_FALSE(CanDropTrait(1, TRAIT_BANZAI));
  ToggleTrait(1, TRAIT_BANZAI);
  EXPECT_EQ(gPlayer[1].Traits[TRAIT_BANZAI], 1);
  EXPECT_TRUE(CanDropTrait(1, TRAIT_OBSERVERS));
  ToggleTrait(1, TRAIT_OBSERVERS);
  EXPECT_TRUE(CanDropTrait(1, TRAIT_BANZAI));
  ToggleTrait(1, TRAIT_BANZAI);
  EXPECT_EQ(TraitPointsLeft[1], 2);
  EXPECT_FALSE(CanDropTrait(1, TRAIT_BANZAI));  // not taken
}

TEST(Traits, PointsFollowTheCredoBudget) {
  SetupTraitCosts(0);
  gParam.credotraitpoints[CREDO_WARMONGER] = 7;
  gPlayer[4].Credo = CREDO_WARMONGER;
  ClearTraits(4);
  // Writing the flag directly bypasses ToggleTrait, so the points are stale until
  // UpdateTraitPoints recounts them: 7 - 3 = 4.
  gPlayer[4].Traits[TRAIT_CAPTURE] = 1;
  UpdateTraitPoints(4);
  EXPECT_EQ(TraitPointsLeft[4], 4);
  gPlayer[4].Credo = CREDO_UNIFIED;  // budget 0 now: the chosen trait overdraws it
  // The recount neither stops at 0 nor drops the trait: 0 - 3 = -3.
  UpdateTraitPoints(4);
  EXPECT_EQ(TraitPointsLeft[4], -3);
}

TEST(Traits, RandomTraitsAlwaysLeaveAValidSet) {
  // Budget 0 allows no trait, as each cost is at least 1. Budget 60 exceeds the 50 that the whole
  // set costs, so the choice must also end when points are left over.
  for (int budget : {0, 1, 7, 10, 60}) {
    for (uint32_t seed = 1; seed <= 200; seed++) {
      SetupTraitCosts(budget);
      gPlayer[5].Credo = uint8_t(seed % CREDOS);
      for (uint8_t& t : gPlayer[5].Traits) t = 1;  // whatever was there is cleared first
      SRand(seed);
      RandomTraits(5);
      ASSERT_GE(TraitPointsLeft[5], 0) << budget << " " << seed;
      ASSERT_EQ(TraitPointsLeft[5], budget - ChosenCost(5)) << budget << " " << seed;
    }
  }
}

TEST(Traits, RandomTraitsNeverOweTheGiftOfANegativeCost) {
  for (uint32_t seed = 1; seed <= 300; seed++) {
    SetupTraitCosts(3);
    gParam.traitcost[TRAIT_BANZAI] = -4;
    gParam.traitcost[TRAIT_ARMADA] = -2;
    SRand(seed);
    RandomTraits(6);
    // The two gifts can lift the 3 points to 3 + 4 + 2 = 9. Points gained that way may be spent,
    // but the final balance must still cover the traits that were chosen.
    ASSERT_GE(TraitPointsLeft[6], 0) << seed;
    ASSERT_EQ(TraitPointsLeft[6], 3 - ChosenCost(6)) << seed;
  }
}

TEST(Traits, RandomTraitsSpendTheBudgetAndDifferBySeed) {
  SetupTraitCosts(10);
  SRand(7);
  RandomTraits(2);
  uint8_t first[TRAITS];
  for (int t = 0; t < TRAITS; t++) first[t] = gPlayer[2].Traits[t];
  EXPECT_LT(TraitPointsLeft[2], 10);
  bool differs = false;
  // Another seed could draw the same set by chance, so up to twelve are tried and the first
  // difference ends the loop.
  for (uint32_t seed = 8; seed < 20 && !differs; seed++) {
    SRand(seed);
    RandomTraits(2);
    for (int t = 0; t < TRAITS; t++) differs |= gPlayer[2].Traits[t] != first[t];
  }
  EXPECT_TRUE(differs);
}
