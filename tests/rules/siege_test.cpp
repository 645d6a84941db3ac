/*
 * PlanetDefence marks besieged planets and lets those of the player in turn shoot at foreign
 * fleets above them; BombPlanets lets that player's bombers kill population and wreck buildings on
 * foreign planets. The tests put a planet and a fleet on the same cell, make one call to the rule,
 * then read the global tables or the fleet owner's log. Each one ends by checking that the world
 * is still consistent, and table-driven tests build a fresh world for each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle_test_support.h"
#include "data/parameters.h"
#include "rules/battle.h"
#include "rules/economy.h"
#include "rules/fleets.h"
#include "support/economy_test_support.h"
#include "support/world_fixture.h"

// Being a macro, it reports a failure at the test line that uses it, together with the text
// CheckWorldInvariants returned.
#define EXPECT_WORLD_SOUND() EXPECT_EQ(CheckWorldInvariants(), "")

namespace {

// An 8 × 8 map with two players; player 0 (human) is in turn.
void MakeWorld(int credo = CREDO_EXPANSIONIST) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2, credo);
  for (int p : {0, 1, MONSTER_PLAYER}) WideLog(p);
}

const int16_t NO_FLEET = -1;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Planet defence

struct DefenceCase {
  // A planet fires one shot per 100 people, remainder dropped, and each shot destroys one ship:
  // fighters first, then bombers, then colonisers. With 350 people, 3 shots take both fighters and
  // one bomber from {1, 2, 2}. The unified credo needs only 25 people per shot, so 100 people fire
  // 4 times.
  const char* name;
  int planetOwner, population;
  void (*setup)();
  int fleetOwner;
  int ships[SHIP_TYPES];  // colonisers, fighters, bombers on the planet
  int destroyed[SHIP_TYPES];
  bool besieged;     // afterwards
  const char* text;  // the fleet owner's message, "" for none
};

TEST(PlanetDefence, BesiegedPlanetsOfThePlayerInTurnShoot) {
  LoadBattleLanguage();
  // clang-format off
  const DefenceCase cases[] = {
      {"one shot per whole population", 0, 350, [] {}, 1, {1, 2, 2}, {0, 2, 1}, true,
       "$2Turn 1:$$\nThe planet's defences destroyed $12$$ fighters and $11$$ bomber at Planet 0. \n"},
      {"unified: one shot per quarter", 0, 100, [] { gPlayer[0].Credo = CREDO_UNIFIED; }, 1, {3, 1, 1}, {2, 1, 1},
       true, "$2Turn 1:$$\nThe planet's defences destroyed $11$$ fighter, $11$$ bomber and $12$$ colonisers at "
             "Planet 0. \n"},
      {"orbital minefield empties the fleet", 0, 100,
       [] {
         // The second trait of the group uses entry 1 of the bonus table. On their own, 100 people
         // would fire once; with the bonus all 4 ships fall, and the siege ends with the fleet.
         GiveResearchTrait(0, RTRAIT_ORBITAL_MINEFIELD_2);
         gParam.orbitalminefieldbonus[1] = 4;
       },
       1, {1, 3, 0}, {1, 3, 0}, false,
       "$2Turn 1:$$\nThe planet's defences destroyed $13$$ fighters and $11$$ coloniser at Planet 0. \n"},
      {"too few people to shoot", 0, 99, [] {}, 1, {0, 2, 0}, {0, 0, 0}, true, ""},
      {"the monster besieges nobody", 0, 500, [] {}, MONSTER_PLAYER, {0, 2, 0}, {0, 0, 0}, false, ""},
      {"the player's own fleet", 0, 500, [] {}, 0, {0, 2, 0}, {0, 0, 0}, false, ""},
      {"another player's planet is besieged but holds its fire", 1, 500, [] {}, 0, {0, 2, 0}, {0, 0, 0}, true,
       ""},
  };
  // clang-format on
  for (const DefenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWorld();
    gParam.fighter_hp = 1000;
    int16_t cell = CellAt(3, 3);
    int16_t planet = PutPlanet(cell, PLANET_DESERT, SIZE_MEDIUM, c.planetOwner, c.population);
    // The factory gives the owner a fighter output. Without it the total would be 0 in every case,
    // and the check on it below could not tell a besieged planet from a free one.
    Finish(planet, 0, BUILDING_FACTORY);
    int16_t fleet = PutFleet(cell, c.fleetOwner, c.ships[0], c.ships[1], c.ships[2]);
    c.setup();
    UpdatePlayerForecast(c.planetOwner);
    PlanetDefence();

    EXPECT_EQ(gPlanet[planet].Besieged, c.besieged ? 1 : 0);
    bool emptied = true;
    for (int t = 0; t < SHIP_TYPES; t++) {
      EXPECT_EQ(gPlayer[c.fleetOwner].NrShips[t], c.ships[t] - c.destroyed[t]) << "type " << t;
      emptied = emptied && c.ships[t] == c.destroyed[t];
    }
    EXPECT_EQ(gMap[cell].FleetNr, emptied ? NO_FLEET : fleet);
    EXPECT_EQ(LogText(c.fleetOwner), c.text);
    // A besieged planet's output is not counted in its owner's totals.
    EXPECT_EQ(gPlayer[c.planetOwner].TotalFighterOutput == 0, c.besieged);
    EXPECT_WORLD_SOUND();
  }
}

TEST(PlanetDefence, EachPlanetReportsOnlyItsOwnShots) {
  LoadBattleLanguage();
  MakeWorld();
  int16_t first = CellAt(2, 2);
  int16_t second = CellAt(5, 5);
  // This planet fires once and the second one twice. A count carried over from the first planet
  // would show up in the second message.
  PutPlanet(first, PLANET_DESERT, SIZE_MEDIUM, 0, 100);
  PutPlanet(second, PLANET_WATER, SIZE_MEDIUM, 0, 200);
  PutFleet(first, 1, 0, 3, 0);
  PutFleet(second, 1, 0, 0, 4);
  PlanetDefence();
  EXPECT_EQ(LogText(1),
            "$2Turn 1:$$\nThe planet's defences destroyed $11$$ fighter at Planet 0. \n\n"
            "The planet's defences destroyed $12$$ bombers at Planet 1. \n");
  EXPECT_WORLD_SOUND();
}

// ---------------------------------------------------------------------------------------------
// Bombing

struct BombCase {
  // Each bomber kills bomber_kill people, here 20, so 3 bombers take 300 down to 240. The virus
  // bomb bonus triples the kill (300 - 180 = 120), and ancient defenses halve it (300 - 30 = 270).
  const char* name;
  int bombers, population;
  void (*setup)(int16_t planet);
  int destroyPercent;  // -2: no building ever falls, even at half the chance
  int populationAfter;
  // A lost planet is stripped of its buildings, so this is 0 then even if the bombs themselves
  // wreck none.
  int buildingsAfter;  // of the factory and the bomber factory the planet starts with
  bool lost;
};

TEST(BombPlanets, BombersKillPopulationAndWreckBuildings) {
  const BombCase cases[] = {
      {"kill per bomber", 3, 300, [](int16_t) {}, -2, 240, 2, false},
      {"virus bombs", 3, 300, [](int16_t) { GiveResearchTrait(0, RTRAIT_VIRUS_BOMBS_2); }, -2, 120, 2, false},
      {"ancient defenses halve the kill", 3, 300,
       [](int16_t p) { gPlanet[p].Trait = PTRAIT_ANCIENT_DEFENSES; }, -2, 270, 2, false},
      {"every bomber wrecks a building", 3, 300, [](int16_t) {}, 100, 240, 0, false},
      {"one bomber wrecks one building", 1, 300, [](int16_t) {}, 100, 280, 1, false},
      {"population exactly 0: the planet is lost", 3, 60, [](int16_t) {}, 100, 0, 0, true},
      {"population below 0: the planet is lost", 3, 10, [](int16_t) {}, -2, 0, 0, true},
  };
  for (const BombCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWorld();
    gParam.bomber_kill = 20;
    // The two entries differ so that reading the wrong one is noticed: a factor of 2 would leave
    // 180 people, not 120.
    gParam.virusbombsbonus[0] = 2;
    gParam.virusbombsbonus[1] = 3;
    gParam.bomber_destr_percent = c.destroyPercent;
    PutPlanet(CellAt(6, 6), PLANET_LAVA, SIZE_SMALL, 1, 200);  // player 1 keeps a planet
    int16_t cell = CellAt(3, 3);
    int16_t planet = PutPlanet(cell, PLANET_DESERT, SIZE_LARGE, 1, c.population);
    Planet& p = gPlanet[planet];
    Finish(planet, 0, BUILDING_FACTORY);
    Finish(planet, 2, BUILDING_BOMBER_FACTORY);
    // Progress must survive as long as its factory stands and drop to 0 with it. The one-bomber
    // case leaves open which of the two buildings falls, so the checks below look at which one is
    // left.
    p.FighterProgress = 50;
    p.BomberProgress = 30;
    PutFleet(cell, 0, 0, 1, c.bombers);
    c.setup(planet);
    BombPlanets();

    EXPECT_EQ(p.Population, c.populationAfter);
    EXPECT_EQ(CountBuildings(planet, BUILDING_FACTORY) + CountBuildings(planet, BUILDING_BOMBER_FACTORY),
              c.buildingsAfter);
    EXPECT_EQ(p.FighterProgress, CountBuildings(planet, BUILDING_FACTORY) ? 50 : 0);
    EXPECT_EQ(p.BomberProgress, CountBuildings(planet, BUILDING_BOMBER_FACTORY) ? 30 : 0);
    EXPECT_EQ(p.Owner, c.lost ? -1 : 1);
    EXPECT_EQ(gPlayer[1].NrPlanets, c.lost ? 1 : 2);
    EXPECT_EQ(gPlayer[1].JustDied, 0);
    if (c.lost) {
      EXPECT_EQ(p.Growth, 0);
      EXPECT_EQ(p.MaxPopulation, 0);
      EXPECT_EQ(p.NrSlots, BUILDING_SLOTS - SIZE_LARGE);
      EXPECT_EQ(p.Besieged, 0);
      for (int i = 0; i < BUILDING_SLOTS; i++) EXPECT_EQ(p.Building[i], BUILDING_EMPTY);
    }
    EXPECT_WORLD_SOUND();
  }
}

// Only the bombers of the player in turn bomb, and only planets of other players.
TEST(BombPlanets, OnlyThePlayerInTurnBombsForeignPlanets) {
  struct Case {
    const char* name;
    int planetOwner, fleetOwner, bombers;
  } cases[] = {
      {"another player's bombers", 0, 1, 5},
      {"his own planet", 0, 0, 5},
      {"an unoccupied planet", -1, 0, 5},
      {"a fleet without bombers", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWorld();
    int16_t cell = CellAt(3, 3);
    int16_t planet = PutPlanet(cell, PLANET_DESERT, SIZE_LARGE, c.planetOwner, 300);
    PutFleet(cell, c.fleetOwner, 0, 1, c.bombers);
    BombPlanets();
    // An unoccupied planet has no population, although PutPlanet was given 300, so 0 is expected
    // there.
    EXPECT_EQ(gPlanet[planet].Population, c.planetOwner >= 0 ? 300 : 0);
    EXPECT_WORLD_SOUND();
  }
}

// A player who loses his last planet is eliminated; when he was the last human, the whole map
// is shown from then on and no hand-over is announced.
TEST(BombPlanets, LosingTheLastPlanetEliminates) {
  struct Case {
    const char* name;
    int victim;
    bool otherHuman;
    bool noHumanLeft;
  } cases[] = {
      {"a computer player", 1, false, false},
      {"the last human", 0, false, true},
      {"a human while another plays on", 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWorld();
    // Running the set-up again replaces the two players of MakeWorld with three, so that a second
    // human can be left in the game when the first one loses.
    SetupTestPlayers(3);
    gPlayer[2].IsHuman = c.otherHuman ? 1 : 0;
    // The attacker has to be someone other than the victim and has to be in turn, because the
    // bombers of a player who is not in turn do nothing.
    const int bomber = c.victim == 0 ? 1 : 0;
    gAktPlayerNr = bomber;
    // Set to 1 beforehand so that a 0 after the bombing shows the hand-over was called off.
    gShowHandover = 1;
    int16_t cell = CellAt(3, 3);
    // With only 10 people, a single bomber is enough to take the victim's only planet.
    int16_t planet = PutPlanet(cell, PLANET_DESERT, SIZE_MEDIUM, c.victim, 10);
    PutPlanet(CellAt(6, 6), PLANET_DESERT, SIZE_MEDIUM, 2, 300);
    PutFleet(cell, bomber, 0, 0, 1);
    BombPlanets();
    EXPECT_EQ(gPlanet[planet].Owner, -1);
    EXPECT_EQ(gPlayer[c.victim].NrPlanets, 0);
    EXPECT_EQ(gPlayer[c.victim].JustDied, 1);
    EXPECT_EQ(gPlayer[c.victim].Alive, 1);  // the turn sequence takes him out
    EXPECT_EQ(gNoHumanLeft, c.noHumanLeft ? 1 : 0);
    EXPECT_EQ(gShowHandover, c.noHumanLeft ? 0 : 1);
    EXPECT_WORLD_SOUND();
  }
}
