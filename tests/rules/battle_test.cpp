#include "rules/battle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/random.h"
#include "battle_test_support.h"
#include "data/language.h"
#include "data/parameters.h"
#include "rules/battle_view.h"
#include "rules/fleets.h"
#include "rules/movement.h"
#include "rules/paths.h"
#include "support/economy_test_support.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

namespace {

// Kinds of the modifiers as the shipped parameters give them.
enum Kind { HP, DMG, EFF };

void SetKind(int m, int32_t value, Kind kind) {
  gParam.modifier[m] = BattleModifier{value, uint8_t(kind != DMG), uint8_t(kind != HP)};
}

// Every modifier applies with the value 0 and acts on both, so that only the one under test
// changes the strength of a side.
void NeutralModifiers() {
  for (int m = 0; m < MODIFIERS; m++) SetKind(m, 0, EFF);
}

// A 10 × 9 map; player 0 (human, in turn) and player 1 (computer). The defender stands on
// row 4, column 4, the attacker west of it.
const int ROW = 4;
const int DEF_COL = 4;
int16_t DefCell() { return CellAt(ROW, DEF_COL); }
int16_t AttCell() { return CellAt(ROW, DEF_COL - 1); }

void MakeWorld() {
  MakeTestMap(10, 9);
  SetupTestPlayers(2);
  // Sees the whole map from a station in the corner, and keeps the level when his research is
  // checked after a battle.
  gPlayer[0].ResLevel[RES_PROPULSION] = 10;
  gPlayer[0].ResPoints[RES_PROPULSION] = gParam.reslvl[RES_PROPULSION][10];
  PutStation(CellAt(8, 0), 0);  // lets player 0 see the whole map
  UpdateVisibility();
  for (int p : {0, 1, MONSTER_PLAYER}) WideLog(p);
  snprintf(gPlayer[MONSTER_PLAYER].Name, sizeof gPlayer[MONSTER_PLAYER].Name, "Monster");
}

void FixDamage(int32_t hp, int32_t damage) {
  gParam.fighter_hp = hp;
  gParam.fighter_damage[0] = gParam.fighter_damage[1] = damage;
  gParam.neutralfighter_hp = hp;
  gParam.neutralfighter_damage[0] = gParam.neutralfighter_damage[1] = damage;
}

// The fleet moves to the cell and attacks it; the move, the battle and any move after it run
// to their end.
void Attack(int16_t fleet, int16_t target) {
  gSelectedMapNr = gFleet[fleet].MapNr;
  gFleet[fleet].TargetMapNr = target;
  ASSERT_GT(PlanPath(), 0);
  gMovingFleetNr = fleet;
  gbMoving = 1;
  MovingState = MOVING_DECIDE;
  RunBattle();
}

int Ships(int16_t cell, int type) {
  int16_t f = gMap[cell].FleetNr;
  return f == -1 ? 0 : gFleet[f].NrShips[type];
}

// Research points of the player beyond those that keep his propulsion level.
int32_t ResPointsGained(int player) {
  int32_t sum = -gParam.reslvl[RES_PROPULSION][10] * (player == 0);
  for (int32_t p : gPlayer[player].ResPoints) sum += p;
  return sum;
}

// The player's log without its turn headers and empty lines, and without the blank that stands
// before the line break ending each message.
std::string Messages(int player) {
  std::string out;
  for (std::string line : SplitLines(LogText(player))) {
    if (!line.empty() && line.back() == ' ') line.pop_back();
    if (line != "$2Turn 1:$$" && !line.empty()) out += (out.empty() ? "" : "\n") + line;
  }
  return out;
}

struct ModifierCase {
  const char* name;
  int modifier;
  Kind kind;
  int32_t param;
  int attShips[SHIP_TYPES];  // colonisers, fighters, bombers
  int defShips[SHIP_TYPES];
  int defOwner;
  void (*setup)(int16_t attacker, int16_t defender);
  int side;
  int32_t value;  // 0: the modifier must not apply
};

void Nothing(int16_t, int16_t) {}

}  // namespace

// Each modifier, with its kind: whether it applies, its value, and what it does to the side's
// hit points and to the damage of its first volley.
TEST(Battle, ModifiersApplyWithTheirKinds) {
  // clang-format off
  const ModifierCase cases[] = {
      {"warmonger", MOD_WARMONGER, EFF, 15, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[0].Credo = CREDO_WARMONGER; }, SIDE_ATTACKER, 15},
      {"warmonger: only its player", MOD_WARMONGER, EFF, 15, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[0].Credo = CREDO_WARMONGER; }, SIDE_DEFENDER, 0},
      {"initiative in open space", MOD_INITIATIVE, DMG, 10, {0, 10, 0}, {0, 10, 0}, 1, Nothing, SIDE_ATTACKER, 10},
      {"initiative: never the defender", MOD_INITIATIVE, DMG, 10, {0, 10, 0}, {0, 10, 0}, 1, Nothing,
       SIDE_DEFENDER, 0},
      {"initiative: not at a planet", MOD_INITIATIVE, DMG, 10, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { PutPlanet(DefCell(), PLANET_DESERT, SIZE_MEDIUM, -1); }, SIDE_ATTACKER, 0},
      {"friendly planet", MOD_FRIENDLY_PLANET, HP, 10, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { PutPlanet(DefCell(), PLANET_DESERT, SIZE_MEDIUM, 1, 300); }, SIDE_DEFENDER, 10},
      {"friendly planet: not the enemy's", MOD_FRIENDLY_PLANET, HP, 10, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { PutPlanet(DefCell(), PLANET_DESERT, SIZE_MEDIUM, 1, 300); }, SIDE_ATTACKER, 0},
      {"overwhelm: 10 > 6 x 1.5", MOD_OVERWHELM, EFF, 10, {0, 10, 0}, {0, 6, 0}, 1, Nothing, SIDE_ATTACKER, 10},
      {"overwhelm: 9 is not more than 9", MOD_OVERWHELM, EFF, 10, {0, 9, 0}, {0, 6, 0}, 1, Nothing,
       SIDE_ATTACKER, 0},
      {"warfare tech by level", MOD_WARFARE_TECH, EFF, 3, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[0].ResLevel[RES_WARFARE] = 4; }, SIDE_ATTACKER, 12},
      {"warfare tech: level 0", MOD_WARFARE_TECH, EFF, 3, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[0].ResLevel[RES_WARFARE] = 0; }, SIDE_ATTACKER, 0},
      {"warfare tech: never the monster", MOD_WARFARE_TECH, EFF, 3, {0, 10, 0}, {0, 10, 0}, MONSTER_PLAYER,
       [](int16_t, int16_t) { gPlayer[MONSTER_PLAYER].ResLevel[RES_WARFARE] = 5; }, SIDE_DEFENDER, 0},
      {"ferocity by battles won", MOD_FEROCITY, DMG, 10, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) {
         gPlayer[0].Traits[TRAIT_FEROCITY] = 1;
         gPlayer[0].BattlesWon = 3;
       },
       SIDE_ATTACKER, 30},
      {"ferocity at most 100", MOD_FEROCITY, DMG, 10, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) {
         gPlayer[0].Traits[TRAIT_FEROCITY] = 1;
         gPlayer[0].BattlesWon = 15;
       },
       SIDE_ATTACKER, 100},
      {"ferocity without a battle won", MOD_FEROCITY, DMG, 10, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[0].Traits[TRAIT_FEROCITY] = 1; }, SIDE_ATTACKER, 0},
      {"natural armor", MOD_NATURAL_ARMOR, HP, 20, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[1].Traits[TRAIT_NATURAL_ARMOR] = 1; }, SIDE_DEFENDER, 20},
      {"banzai: 4 against 10", MOD_BANZAI, DMG, 30, {0, 4, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[0].Traits[TRAIT_BANZAI] = 1; }, SIDE_ATTACKER, 30},
      {"banzai: 5 against 10", MOD_BANZAI, DMG, 30, {0, 5, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[0].Traits[TRAIT_BANZAI] = 1; }, SIDE_ATTACKER, 0},
      {"monster hunter against the monster", MOD_MONSTER_HUNTER, EFF, 50, {0, 10, 0}, {0, 10, 0}, MONSTER_PLAYER,
       [](int16_t, int16_t) { gPlayer[0].Traits[TRAIT_MONSTER_HUNTER] = 1; }, SIDE_ATTACKER, 50},
      {"monster hunter against a player", MOD_MONSTER_HUNTER, EFF, 50, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[0].Traits[TRAIT_MONSTER_HUNTER] = 1; }, SIDE_ATTACKER, 0},
      {"planet assault", MOD_PLANET_ASSAULT, DMG, 25, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) {
         gPlayer[0].Traits[TRAIT_PLANET_ASSAULT] = 1;
         PutPlanet(DefCell(), PLANET_LAVA, SIZE_SMALL, -1);
       },
       SIDE_ATTACKER, 25},
      {"planet assault: never the defender", MOD_PLANET_ASSAULT, DMG, 25, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) {
         gPlayer[1].Traits[TRAIT_PLANET_ASSAULT] = 1;
         PutPlanet(DefCell(), PLANET_LAVA, SIZE_SMALL, 1, 200);
       },
       SIDE_DEFENDER, 0},
      {"space aces in open space", MOD_SPACE_ACES, EFF, 20, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[1].Traits[TRAIT_SPACE_ACES] = 1; }, SIDE_DEFENDER, 20},
      {"space aces: not at a station", MOD_SPACE_ACES, EFF, 20, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) {
         gPlayer[1].Traits[TRAIT_SPACE_ACES] = 1;
         PutStation(DefCell(), 0);
       },
       SIDE_DEFENDER, 0},
      {"armada at exactly the fleet maximum", MOD_ARMADA, EFF, 25, {0, 100, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[0].Traits[TRAIT_ARMADA] = 1; }, SIDE_ATTACKER, 25},
      {"armada one short", MOD_ARMADA, EFF, 25, {0, 99, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[0].Traits[TRAIT_ARMADA] = 1; }, SIDE_ATTACKER, 0},
      {"heavy torpedoes per bomber", MOD_HEAVY_TORPEDOES, DMG, 2, {0, 10, 3}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[0].Traits[TRAIT_HEAVY_TORPEDOES] = 1; }, SIDE_ATTACKER, 6},
      {"heavy torpedoes: marked bombers stay out", MOD_HEAVY_TORPEDOES, DMG, 2, {0, 10, 3}, {0, 10, 0}, 1,
       [](int16_t a, int16_t) {
         gPlayer[0].Traits[TRAIT_HEAVY_TORPEDOES] = 1;
         gFleet[a].NrMarked[SHIP_BOMBER] = 3;
       },
       SIDE_ATTACKER, 0},
      {"armed colonisers per coloniser", MOD_ARMED_COLONISERS, HP, 3, {0, 10, 0}, {2, 10, 0}, 1,
       [](int16_t, int16_t) { gPlayer[1].Traits[TRAIT_ARMED_COLONISERS] = 1; }, SIDE_DEFENDER, 6},
      {"ancient defenses", MOD_ANCIENT_DEFENSES, HP, 25, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) {
         gPlanet[PutPlanet(DefCell(), PLANET_WATER, SIZE_LARGE, 1, 300)].Trait = PTRAIT_ANCIENT_DEFENSES;
       },
       SIDE_DEFENDER, 25},
      {"ancient defenses: only for the owner", MOD_ANCIENT_DEFENSES, HP, 25, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) {
         gPlanet[PutPlanet(DefCell(), PLANET_WATER, SIZE_LARGE, 1, 300)].Trait = PTRAIT_ANCIENT_DEFENSES;
       },
       SIDE_ATTACKER, 0},
      {"friendly space station", MOD_FRIENDLY_SPACESTATION, HP, 15, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { PutStation(DefCell(), 1); }, SIDE_DEFENDER, 15},
      {"military module in reach", MOD_SSTATION_MILITARY_MODULE, EFF, 20, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { PutStation(CellAt(ROW, DEF_COL + 2), 0, MODULE_MILITARY, true); }, SIDE_ATTACKER,
       20},
      {"military module out of reach", MOD_SSTATION_MILITARY_MODULE, EFF, 20, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { PutStation(CellAt(ROW, DEF_COL + 3), 0, MODULE_MILITARY, true); }, SIDE_ATTACKER,
       0},
      {"military module, long range stations", MOD_SSTATION_MILITARY_MODULE, EFF, 20, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) {
         PutStation(CellAt(ROW, DEF_COL + 3), 0, MODULE_MILITARY, true);
         GiveResearchTrait(0, RTRAIT_LONG_RANGE_STATIONS);
         gParam.longrangestationsbonus = 1;
       },
       SIDE_ATTACKER, 20},
      {"military module unfinished", MOD_SSTATION_MILITARY_MODULE, EFF, 20, {0, 10, 0}, {0, 10, 0}, 1,
       [](int16_t, int16_t) { PutStation(CellAt(ROW, DEF_COL + 2), 0, MODULE_MILITARY, false); }, SIDE_ATTACKER,
       0},
  };
  // clang-format on
  for (const ModifierCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWorld();
    NeutralModifiers();
    SetKind(c.modifier, c.param, c.kind);
    gParam.fighter_damage[0] = gParam.fighter_damage[1] = 300;
    gParam.neutralfighter_hp = 800;
    gParam.neutralfighter_damage[0] = gParam.neutralfighter_damage[1] = 200;
    int16_t a = PutFleet(AttCell(), 0, c.attShips[0], c.attShips[1], c.attShips[2]);
    int16_t d = PutFleet(DefCell(), c.defOwner, c.defShips[0], c.defShips[1], c.defShips[2]);
    c.setup(a, d);
    StartBattle(a, d);
    ASSERT_TRUE(gbBattle);
    const BattleInfo& b = gBattleInfo;
    const int s = c.side;
    EXPECT_EQ(b.ModOn[s][c.modifier], c.value > 0 ? 1 : 0);
    EXPECT_EQ(b.ModValue[s][c.modifier], c.value);

    // Only the modifier under test has a value: it alone makes the bonuses.
    const int32_t hpBonus = c.kind != DMG ? c.value : 0;
    const int32_t damageBonus = c.kind != HP ? c.value : 0;
    EXPECT_EQ(b.HpBonus[s], hpBonus);
    EXPECT_EQ(b.DamageBonus[s], damageBonus);
    EXPECT_EQ(b.EffectBonus[s], c.kind == EFF ? c.value : 0);
    const bool monster = (s == SIDE_DEFENDER ? c.defOwner : 0) == MONSTER_PLAYER;
    const int32_t hp = monster ? 800 : 1000;
    EXPECT_EQ(b.FighterHp[s], (hpBonus + 100) * hp / 100);
    EXPECT_EQ(b.TotalHp[s], b.SideShips[s][SHIP_FIGHTER] * b.FighterHp[s]);

    const int32_t enemyHp = b.TotalHp[1 - s];
    SkipBattle();
    while (gbBattle && b.VolleyNr == 0) UpdateBattle();
    const int32_t perFighter = monster ? 200 : 300;
    const int32_t damage = perFighter * ((damageBonus + 100) * b.SideShips[s][SHIP_FIGHTER]) / 100;
    EXPECT_EQ(b.VolleyDamage[s], std::min(damage, enemyHp));
  }
}

TEST(Battle, RefusedWithoutTwoFleetsOfDifferentOwners) {
  MakeWorld();
  int16_t a = PutFleet(AttCell(), 0, 0, 5, 0);
  int16_t own = PutFleet(DefCell(), 0, 0, 5, 0);
  int16_t enemy = PutFleet(CellAt(2, 2), 1, 0, 5, 0);
  StartBattle(-1, enemy);
  StartBattle(a, -1);
  StartBattle(a, own);
  EXPECT_FALSE(gbBattle);
  DeleteFleet(own);
  StartBattle(a, own);  // no longer in use
  EXPECT_FALSE(gbBattle);
  StartBattle(a, enemy);
  EXPECT_TRUE(gbBattle);
  int16_t third = PutFleet(DefCell(), 1, 0, 1, 0);
  StartBattle(third, a);  // one battle at a time
  EXPECT_EQ(gBattleInfo.AttFleetNr, a);
  EXPECT_EQ(gBattleInfo.DefFleetNr, enemy);
}

// The attacker wins at once: the defender's whole fleet is lost, the attacker goes on onto the
// cell, and both players read about it; the battle window's log shows the volley.
TEST(Battle, AttackerWinsAndMovesOntoTheCell) {
  LoadBattleLanguage();
  MakeWorld();
  FixDamage(1000, 400);
  gPlayer[0].Traits[TRAIT_EXPERIMENTAL_WEAPONS] = 1;
  int16_t planet = PutPlanet(DefCell(), PLANET_DESERT, SIZE_MEDIUM, 1, 300);
  int16_t a = PutFleet(CellAt(ROW, DEF_COL - 2), 0, 0, 5, 0);
  PutFleet(DefCell(), 1, 1, 2, 0);
  Attack(a, DefCell());

  EXPECT_EQ(gBattleInfo.BattleResult, BATTLE_ATTACKER_WON);
  EXPECT_EQ(gBattleInfo.VolleyNr, 1);
  EXPECT_EQ(gFleet[a].MapNr, DefCell());
  EXPECT_EQ(gFleet[a].NrShips[SHIP_FIGHTER], 5);
  EXPECT_EQ(gFleet[a].MovesLeft, 1);
  EXPECT_EQ(gPlayer[1].NrShips[SHIP_FIGHTER] + gPlayer[1].NrShips[SHIP_COLONISER], 0);
  EXPECT_EQ(gPlayer[0].BattlesWon, 1);
  EXPECT_EQ(gPlayer[1].BattlesWon, 0);
  EXPECT_EQ(ResPointsGained(0), 200);   // two enemy fighters destroyed
  EXPECT_EQ(gPlanet[planet].Owner, 1);  // a battle never takes the planet itself
  EXPECT_EQ(LogText(0),
            "$2Turn 1:$$\nYou won the battle against $BPlayer 2$$ at Planet 0. You gain 2 research points "
            "from experimental weapons. \n");
  EXPECT_EQ(LogText(1),
            "$2Turn 1:$$\nYou lost the battle against $APlayer 1$$ at Planet 0. You lost $12$$ fighters and "
            "$11$$ coloniser. \n");
  EXPECT_EQ(BattleLogText(),
            "$2Turn 1:$$\n"
            "$APlayer 1$$ deals 20 damage to $BPlayer 2$$ and destroys 2 fighters. \n"
            "$BPlayer 2$$ deals 8 damage to $APlayer 1$$ and destroys 0 fighters. \n"
            "\n\n\n\n");
}

TEST(Battle, DefenderWinsAndTheAttackersWayEnds) {
  LoadBattleLanguage();
  MakeWorld();
  FixDamage(1000, 1999);
  // One attacking fighter deals 1999 of the defenders' 2000 hit points: one of them survives
  // with a single hit point.
  int16_t a = PutFleet(AttCell(), 0, 1, 1, 1);
  gFleet[a].NrMarked[SHIP_BOMBER] = 1;
  int16_t d = PutFleet(DefCell(), 1, 0, 2, 0);
  Attack(a, DefCell());

  EXPECT_EQ(gBattleInfo.BattleResult, BATTLE_DEFENDER_WON);
  EXPECT_EQ(gBattleInfo.VolleyNr, 1);
  EXPECT_EQ(gFleet[d].NrShips[SHIP_FIGHTER], 1);
  EXPECT_EQ(gPlayer[1].BattlesWon, 1);
  // The marked bomber stayed out of the battle and is all that is left, going nowhere.
  EXPECT_EQ(gMap[AttCell()].FleetNr, a);
  EXPECT_EQ(gFleet[a].NrShips[SHIP_BOMBER], 1);
  EXPECT_EQ(gFleet[a].NrShips[SHIP_FIGHTER] + gFleet[a].NrShips[SHIP_COLONISER], 0);
  EXPECT_EQ(gFleet[a].NrMarked[SHIP_BOMBER], 0);
  EXPECT_EQ(gFleet[a].TargetMapNr, -1);
  EXPECT_EQ(gFleet[a].ListDirection.NrElem, 0);
  EXPECT_EQ(Messages(1), "You won the battle against $APlayer 1$$. You lost $11$$ fighter.");
  EXPECT_EQ(Messages(0),
            "You lost the battle against $BPlayer 2$$. You lost $11$$ fighter and $11$$ coloniser.");
}

// Each side's damage reaches the other's hit points in the same volley: only fighters die.
TEST(Battle, BothDestroyedKeepBombersAndColonisers) {
  LoadBattleLanguage();
  struct Case {
    int attBombers;
    bool attackerKept;
  } cases[] = {{2, true}, {0, false}};
  for (const Case& c : cases) {
    MakeWorld();
    FixDamage(1000, 1000);
    int16_t a = PutFleet(AttCell(), 0, 0, 3, c.attBombers);
    int16_t d = PutFleet(DefCell(), 1, 1, 3, 0);
    Attack(a, DefCell());
    EXPECT_EQ(gBattleInfo.BattleResult, BATTLE_BOTH_DESTROYED);
    EXPECT_EQ(gBattleInfo.VolleyNr, 1);
    EXPECT_EQ(gMap[DefCell()].FleetNr, d);
    EXPECT_EQ(gFleet[d].NrShips[SHIP_COLONISER], 1);
    EXPECT_EQ(gFleet[d].NrShips[SHIP_FIGHTER], 0);
    EXPECT_EQ(gMap[AttCell()].FleetNr == a, c.attackerKept);
    EXPECT_EQ(Ships(AttCell(), SHIP_BOMBER), c.attBombers);
    if (!c.attackerKept) {
      EXPECT_EQ(gSelectedMapNr, -1);
    }
    EXPECT_EQ(gPlayer[0].BattlesWon + gPlayer[1].BattlesWon, 0);
    EXPECT_EQ(gPlayer[0].NrShips[SHIP_FIGHTER] + gPlayer[1].NrShips[SHIP_FIGHTER], 0);
    EXPECT_EQ(Messages(0), "You lost the battle against $BPlayer 2$$. You lost $13$$ fighters.");
    EXPECT_EQ(Messages(1), "You lost the battle against $APlayer 1$$. You lost $13$$ fighters.");
  }
}

// A defender without fighters has no hit points: the first volley deals no damage on either
// side, and its bombers and colonisers are lost.
TEST(Battle, DefenderWithoutFightersLosesEverything) {
  LoadBattleLanguage();
  MakeWorld();
  int16_t a = PutFleet(AttCell(), 0, 0, 1, 0);
  PutFleet(DefCell(), 1, 2, 0, 3);
  Attack(a, DefCell());
  EXPECT_EQ(gBattleInfo.BattleResult, BATTLE_ATTACKER_WON);
  EXPECT_EQ(gBattleInfo.VolleyDamage[SIDE_ATTACKER], 0);
  EXPECT_EQ(gBattleInfo.VolleyDamage[SIDE_DEFENDER], 0);
  EXPECT_EQ(gFleet[a].MapNr, DefCell());
  EXPECT_EQ(gPlayer[1].NrShips[SHIP_COLONISER] + gPlayer[1].NrShips[SHIP_BOMBER], 0);
  EXPECT_EQ(Messages(1),
            "You lost the battle against $APlayer 1$$. You lost $13$$ bombers and $12$$ colonisers.");
}

// Several volleys: the fighters left are counted upwards after each, hit points do not heal.
TEST(Battle, VolleysWearTheForcesDown) {
  MakeWorld();
  FixDamage(1000, 300);
  int16_t a = PutFleet(AttCell(), 0, 0, 10, 0);
  int16_t d = PutFleet(DefCell(), 1, 0, 8, 0);
  StartBattle(a, d);
  SkipBattle();
  // Hit points left and fighters left (counted upwards) after each volley.
  const int32_t after[][4] = {{7600, 5000, 8, 5}, {6100, 2600, 7, 3}, {5200, 500, 6, 1}, {4900, 0, 5, 0}};
  for (const auto& want : after) {
    const int volley = gBattleInfo.VolleyNr;
    while (gbBattle && gBattleInfo.VolleyNr == volley) UpdateBattle();
    for (int s = 0; s < BATTLE_SIDES; s++) {
      EXPECT_EQ(gBattleInfo.TotalHp[s], want[s]) << "volley " << volley + 1;
      EXPECT_EQ(gBattleInfo.SideShips[s][SHIP_FIGHTER] - gBattleInfo.VolleyKilled[s], want[2 + s]);
    }
  }
  RunBattle();
  EXPECT_EQ(gBattleInfo.VolleyNr, 4);
  EXPECT_EQ(gBattleInfo.BattleResult, BATTLE_ATTACKER_WON);
  EXPECT_EQ(gFleet[a].NrShips[SHIP_FIGHTER], 5);
  EXPECT_EQ(gPlayer[0].NrShips[SHIP_FIGHTER], 5);
}

// The winner with the trait capture takes over each lost enemy ship that wins its roll, as far
// as his fleet has room; never from the space monster.
TEST(Battle, CaptureTakesOverLostShips) {
  LoadBattleLanguage();
  struct Case {
    const char* name;
    int percent;
    int maxFighters;
    int defOwner;
    int fighters, bombers, colonisers;  // the winner's fleet afterwards
    const char* text;
    // clang-format off
  } cases[] = {
      {"every roll succeeds", 100, 100, 1, 19 + 3, 1, 2,
       "You won the battle against $BPlayer 2$$. You lost $11$$ fighter. Captured: $13$$ fighters, $11$$ bomber "
       "and $12$$ colonisers."},
      {"room for one fighter", 100, 20, 1, 20, 1, 2,
       "You won the battle against $BPlayer 2$$. You lost $11$$ fighter. Captured: $11$$ fighter, $11$$ bomber "
       "and $12$$ colonisers."},
      {"every roll fails", 0, 100, 1, 19, 0, 0, "You won the battle against $BPlayer 2$$. You lost $11$$ fighter."},
      {"never the monster", 100, 100, MONSTER_PLAYER, 19, 0, 0,
       "You won the battle against $IMonster$$. You lost $11$$ fighter."},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWorld();
    FixDamage(1000, 400);
    gParam.capturepercent = c.percent;
    gParam.maxship[SHIP_FIGHTER] = c.maxFighters;
    gPlayer[0].Traits[TRAIT_CAPTURE] = 1;
    int16_t a = PutFleet(AttCell(), 0, 0, 20, 0);
    PutFleet(DefCell(), c.defOwner, 2, 3, 1);  // deals 1200: the attacker loses one fighter
    Attack(a, DefCell());
    EXPECT_EQ(gFleet[a].MapNr, DefCell());
    EXPECT_EQ(gFleet[a].NrShips[SHIP_FIGHTER], c.fighters);
    EXPECT_EQ(gFleet[a].NrShips[SHIP_BOMBER], c.bombers);
    EXPECT_EQ(gFleet[a].NrShips[SHIP_COLONISER], c.colonisers);
    EXPECT_EQ(Messages(0), c.text);
  }
}

// The loser with the trait escape: his lost ships that win their roll flee to his nearest
// planet at least two cells away, and cannot move again this turn.
TEST(Battle, EscapeToTheNearestPlanetTwoCellsAway) {
  LoadBattleLanguage();
  struct Case {
    const char* name;
    bool foreignFleetThere;
    int maxShips;           // player 1's ship limit, 0 for none
    int fighters, bombers;  // ships placed on the refuge
    const char* text;
    // clang-format off
  } cases[] = {
      {"all escape", false, 0, 2, 1,
       "You lost the battle against $APlayer 1$$. You lost $12$$ fighters and $11$$ bomber. $12$$ fighters and "
       "$11$$ bomber escaped to Planet 2."},
      {"the ship limit keeps one of each type", false, 1, 1, 1,
       "You lost the battle against $APlayer 1$$. You lost $12$$ fighters and $11$$ bomber. $11$$ fighter and "
       "$11$$ bomber escaped to Planet 2."},
      {"a foreign fleet on the refuge", true, 0, 0, 0,
       "You lost the battle against $APlayer 1$$. You lost $12$$ fighters and $11$$ bomber."},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWorld();
    FixDamage(1000, 400);
    gParam.escapepercent = 100;
    gPlayer[1].Traits[TRAIT_ESCAPE] = 1;
    // Planet 0 neighbours the battle cell; planets 2 and 3 are both two cells away, planet 1 three.
    PutPlanet(CellAt(ROW, DEF_COL + 1), PLANET_DESERT, SIZE_SMALL, 1, 100);
    PutPlanet(CellAt(ROW, DEF_COL + 3), PLANET_DESERT, SIZE_SMALL, 1, 100);
    int16_t refuge = PutPlanet(CellAt(ROW, DEF_COL + 2), PLANET_DESERT, SIZE_SMALL, 1, 100);
    PutPlanet(CellAt(ROW + 2, DEF_COL), PLANET_DESERT, SIZE_SMALL, 1, 100);
    const int16_t refugeCell = gPlanet[refuge].MapNr;
    ASSERT_EQ(HexDistance(DefCell(), refugeCell), 2);
    ASSERT_EQ(HexDistance(DefCell(), CellAt(ROW + 2, DEF_COL)), 2);
    if (c.foreignFleetThere) PutFleet(refugeCell, 0, 1, 0, 0);
    int16_t a = PutFleet(AttCell(), 0, 0, 20, 0);
    PutFleet(DefCell(), 1, 0, 2, 1);
    if (c.maxShips > 0) gPlayer[1].MaxShips = c.maxShips;
    Attack(a, DefCell());
    EXPECT_EQ(gBattleInfo.BattleResult, BATTLE_ATTACKER_WON);
    EXPECT_EQ(Ships(CellAt(ROW, DEF_COL + 1), SHIP_FIGHTER), 0);
    if (!c.foreignFleetThere) {
      EXPECT_EQ(Ships(refugeCell, SHIP_FIGHTER), c.fighters);
      EXPECT_EQ(Ships(refugeCell, SHIP_BOMBER), c.bombers);
    }
    const int16_t there = gMap[refugeCell].FleetNr;
    if (there != -1 && !c.foreignFleetThere) {
      EXPECT_EQ(gFleet[there].MovesLeft, 0);
      EXPECT_EQ(gFleet[there].Range[SHIP_FIGHTER], 0);
    }
    EXPECT_EQ(Messages(1), c.text);
  }
}

// Research points for destroyed enemy fighters: monster hunters for monsters, experimental
// weapons for anyone else's.
TEST(Battle, KillResearchAwards) {
  LoadBattleLanguage();
  struct Case {
    const char* name;
    int trait;
    int defOwner;
    int defFighters;
    int32_t points;
    const char* text;
  } cases[] = {
      {"monster hunter", TRAIT_MONSTER_HUNTER, MONSTER_PLAYER, 3, 3,
       "You won the battle against $IMonster$$. You gain 3 research points for hunting monsters."},
      {"one point", TRAIT_MONSTER_HUNTER, MONSTER_PLAYER, 1, 1,
       "You won the battle against $IMonster$$. You gain 1 research point for hunting monsters."},
      {"monster hunter against a player", TRAIT_MONSTER_HUNTER, 1, 3, 0,
       "You won the battle against $BPlayer 2$$."},
      {"experimental weapons", TRAIT_EXPERIMENTAL_WEAPONS, 1, 2, 2,
       "You won the battle against $BPlayer 2$$. You gain 2 research points from experimental weapons."},
      {"experimental weapons against the monster", TRAIT_EXPERIMENTAL_WEAPONS, MONSTER_PLAYER, 2, 0,
       "You won the battle against $IMonster$$."},
      {"nothing destroyed", TRAIT_EXPERIMENTAL_WEAPONS, 1, 0, 0, "You won the battle against $BPlayer 2$$."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWorld();
    FixDamage(1000, 100);
    gParam.monsterhunterbonusrespoint = 1;
    gParam.experimentalweaponsbonusrespoint = 1;
    gPlayer[0].Traits[c.trait] = 1;
    int16_t a = PutFleet(AttCell(), 0, 0, 50, 0);
    PutFleet(DefCell(), c.defOwner, c.defFighters > 0 ? 0 : 1, c.defFighters, 0);
    Attack(a, DefCell());
    EXPECT_EQ(gBattleInfo.BattleResult, BATTLE_ATTACKER_WON);
    EXPECT_EQ(ResPointsGained(0), c.points * 100);
    EXPECT_EQ(Messages(0), c.text);
  }
}

// A battle between computer players is never shown: each state takes one logic step.
TEST(Battle, HiddenBattleEndsWithinAFewDozenSteps) {
  MakeWorld();
  gPlayer[0].IsHuman = 0;
  int16_t a = PutFleet(AttCell(), 0, 0, 30, 0);
  int16_t d = PutFleet(DefCell(), 1, 0, 25, 0);
  StartBattle(a, d);
  EXPECT_FALSE(gbBattleShown);
  EXPECT_FALSE(BattleWindowWanted());
  int steps = 0;
  while (gbBattle && steps < 1000) {
    UpdateBattle();
    steps++;
    EXPECT_EQ(CheckWorldInvariants(), "");
  }
  EXPECT_FALSE(gbBattle);
  EXPECT_LT(steps, 100);
}

// A shown battle pauses, waits for the player to close it, and only then changes the world.
TEST(Battle, ShownBattleWaitsForThePlayer) {
  MakeWorld();
  int16_t a = PutFleet(AttCell(), 0, 0, 10, 0);
  int16_t d = PutFleet(DefCell(), 1, 0, 1, 0);
  StartBattle(a, d);
  EXPECT_TRUE(gbBattleShown);
  EXPECT_TRUE(BattleWindowWanted());
  EXPECT_TRUE(BattleCanSkip());
  EXPECT_FALSE(BattleCanClose());
  for (int i = 0; i < 20; i++) UpdateBattle();
  EXPECT_EQ(BattleState, BATTLE_OPENING);  // the pictures still slide in
  EXPECT_GT(gBattleView.SlideIn, 0.0f);
  EXPECT_LT(gBattleView.SlideIn, 0.5f);
  int steps = 0;
  while (BattleState != BATTLE_WAIT_CLOSE && steps < 10000) {
    UpdateBattle();
    steps++;
  }
  EXPECT_GT(steps, 100);
  for (int i = 0; i < 500; i++) UpdateBattle();
  EXPECT_EQ(BattleState, BATTLE_WAIT_CLOSE);
  EXPECT_EQ(gMap[DefCell()].FleetNr, d);  // nothing applied yet
  EXPECT_FALSE(BattleCanSkip());
  EXPECT_TRUE(BattleCanClose());
  CloseBattle();
  UpdateBattle();
  EXPECT_EQ(BattleState, BATTLE_APPLY_OUTCOME);
  UpdateBattle();
  EXPECT_EQ(BattleState, BATTLE_CLOSING);
  EXPECT_FALSE(BattleWindowWanted());
  EXPECT_EQ(gMap[DefCell()].FleetNr, -1);
  RunBattle();
  EXPECT_EQ(gFleet[a].MapNr, AttCell());  // the won attack had no way to go on
  EXPECT_FALSE(gbMoving);
}

// Watching a battle or skipping it never changes the game: the same outcome and the same draws
// of the game's generator.
TEST(Battle, WatchingOrSkippingGivesTheSameGame) {
  struct Result {
    int32_t volleys, result, attackers, defenders;
    uint32_t randState;
    int steps;
  } results[2];
  for (int skip = 0; skip < 2; skip++) {
    MakeWorld();
    SRand(77);
    int16_t a = PutFleet(AttCell(), 0, 0, 40, 0);
    int16_t d = PutFleet(DefCell(), 1, 0, 38, 0);
    StartBattle(a, d);
    if (skip) SkipBattle();
    Result& r = results[skip];
    r.steps = RunBattle();
    r.volleys = gBattleInfo.VolleyNr;
    r.result = gBattleInfo.BattleResult;
    r.attackers = gPlayer[0].NrShips[SHIP_FIGHTER];
    r.defenders = gPlayer[1].NrShips[SHIP_FIGHTER];
    r.randState = RandState();
  }
  EXPECT_GT(results[0].volleys, 1);
  EXPECT_EQ(results[0].volleys, results[1].volleys);
  EXPECT_EQ(results[0].result, results[1].result);
  EXPECT_EQ(results[0].attackers, results[1].attackers);
  EXPECT_EQ(results[0].defenders, results[1].defenders);
  EXPECT_EQ(results[0].randState, results[1].randState);
  EXPECT_LT(results[1].steps * 5, results[0].steps);
}

// The pictures follow the fighters: one per started ten, at most ten, removed as they die.
TEST(Battle, PicturesShowTheFightersLeft) {
  MakeWorld();
  gPlayer[0].IsHuman = 0;
  FixDamage(1000, 1000);
  int16_t a = PutFleet(AttCell(), 0, 0, 100, 0);
  int16_t d = PutFleet(DefCell(), 1, 0, 31, 0);
  StartBattle(a, d);
  EXPECT_EQ(gBattleView.LeftSide, SIDE_ATTACKER);  // the attacker comes from the west
  EXPECT_EQ(gBattleView.NrPictures[SCREEN_LEFT], 10);
  EXPECT_EQ(gBattleView.NrPictures[SCREEN_RIGHT], 4);
  while (gbBattle && BattleState != BATTLE_APPLY_VOLLEY) UpdateBattle();
  // 100 fighters deal all of the defender's 31000; the defender's 31000 kill 31: 69 are left,
  // shown by 7 pictures.
  int alive[2] = {0, 0};
  for (int ss = 0; ss < 2; ss++) {
    for (int i = 0; i < gBattleView.NrPictures[ss]; i++) alive[ss] += gBattleView.Picture[ss][i].Alive;
  }
  EXPECT_EQ(alive[SCREEN_LEFT], 7);
  EXPECT_EQ(alive[SCREEN_RIGHT], 0);
  EXPECT_EQ(gBattleView.ExplosionCount, 7);
  RunBattle();
  EXPECT_EQ(gBattleView.LossNumber[SCREEN_LEFT], -31);
  EXPECT_EQ(gBattleView.LossNumber[SCREEN_RIGHT], -31);

  // From the east the attacker is drawn on the right.
  MakeWorld();
  a = PutFleet(CellAt(ROW, DEF_COL + 1), 0, 0, 5, 0);
  d = PutFleet(DefCell(), 1, 0, 5, 0);
  StartBattle(a, d);
  EXPECT_EQ(gBattleView.LeftSide, SIDE_DEFENDER);
  EXPECT_EQ(ScreenSideOf(SIDE_ATTACKER), SCREEN_RIGHT);
}

// A computer player's fleet that won its attack is animated onto the cleared cell.
TEST(Battle, ComputerAttackerResumesWithTheStepAnimation) {
  MakeWorld();
  gPlayer[0].IsHuman = 0;
  int16_t a = PutFleet(AttCell(), 0, 0, 50, 0);
  PutFleet(DefCell(), 1, 0, 1, 0);
  gSelectedMapNr = AttCell();
  gFleet[a].TargetMapNr = DefCell();
  ASSERT_EQ(PlanPath(), 1);
  gMovingFleetNr = a;
  gbMoving = 1;
  MovingState = MOVING_DECIDE;
  Update_Move();
  ASSERT_TRUE(gbBattle);
  while (gbBattle) UpdateBattle();
  EXPECT_TRUE(gbMoving);
  EXPECT_EQ(gMovingFleetNr, a);
  EXPECT_EQ(MovingState, MOVING_START_STEP);
  RunBattle();
  EXPECT_EQ(gFleet[a].MapNr, DefCell());
}

TEST(Battle, ShipListShapes) {
  LoadBattleLanguage();
  struct Case {
    int32_t counts[SHIP_TYPES];  // colonisers, fighters, bombers
    const char* text;
  } cases[] = {
      {{0, 0, 0}, ""},
      {{0, 1, 0}, "$11$$ fighter"},
      {{0, 5, 2}, "$15$$ fighters and $12$$ bombers"},
      {{3, 5, 1}, "$15$$ fighters, $11$$ bomber and $13$$ colonisers"},
      {{1, 5, 0}, "$15$$ fighters and $11$$ coloniser"},
      {{2, 0, 4}, "$14$$ bombers and $12$$ colonisers"},
      {{7, 0, 0}, "$17$$ colonisers"},
  };
  for (const Case& c : cases) {
    char text[512];
    ShipListText(c.counts, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}
