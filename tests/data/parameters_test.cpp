/*
 * Checks how the game's parameter file is read over built-in defaults into the global gParam. Some
 * tests load a real file from a scratch folder, others read text from memory, and both ways start
 * from the defaults, so a key that is absent keeps its default value. The tests cover the
 * defaults, tolerance of badly written lines, the conversion of decimal values to hundredths, and
 * the table of key names, which is walked by index.
 */
#include "data/parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/test_support.h"

static const std::string FIXTURES = std::string(ORBELUNE_SOURCE_DIR) + "/tests/fixtures/world-data/";

// Runs LoadParameters in a scratch game folder holding the given parameter file (none when
// `text` is null).
static void LoadParametersFrom(const char* text) {
  std::string dir = ScratchDirNamed(".params");
  if (text) WriteFile(dir + "/text/parameters.txt", text);
  ChangeDir cd(dir);
  LoadParameters();
}

// Reads parameter text from memory over the defaults, as LoadParameters does with the file.
static void ReadParametersText(const std::string& text) {
  // Reading changes only the keys found in the text, so without this a value from an earlier text
  // would survive into the next check.
  SetDefaultParameters();
  FileStream fs = StreamOver(text, "text\\parameters.txt");
  ReadParameters(&fs);
}

TEST(Parameters, MissingFileKeepsEveryDefault) {
  // A value that is not the default, so the test fails if loading without a file leaves gParam
  // untouched instead of restoring 10.
  gParam.pdpmin = 77;
  LoadParametersFrom(nullptr);
  const GameParameters& p = gParam;
  EXPECT_EQ(p.mapsize[2][0], 0);
  EXPECT_EQ(p.pdpmin, 10);
  EXPECT_EQ(p.pdpmax, 90);
  EXPECT_EQ(p.defpdp[0], 25);
  EXPECT_EQ(p.defpdp[2], 75);
  EXPECT_EQ(p.kezdopopulacio, 100);
  EXPECT_EQ(p.maxpopulacio[SIZE_LARGE], 400);
  EXPECT_EQ(p.maxpopulacio[SIZE_SMALL], 200);
  EXPECT_EQ(p.maxbuilding[SIZE_LARGE], 4);
  EXPECT_EQ(p.maxbuilding[SIZE_SMALL], 2);
  EXPECT_EQ(p.cost[BUILDING_FACTORY], 900);
  EXPECT_EQ(p.cost[BUILDING_SUPPLY_DEPOT], 1800);
  EXPECT_EQ(p.cost[BUILDING_HIVE], 0);
  EXPECT_EQ(p.bomberrate, 25);
  EXPECT_EQ(p.range[SHIP_COLONISER], 2);
  EXPECT_EQ(p.range[SHIP_FIGHTER], 3);
  EXPECT_EQ(p.fighter_damage[1], 400);
  // The value is a float, so it is compared with a small tolerance, unlike the integers around it.
  EXPECT_FLOAT_EQ(p.rotspeed_top, -0.05f);
  EXPECT_EQ(p.anomalyminship[ANOMALY_BIG_WRECK], 50);
  EXPECT_EQ(p.anomalyminship[ANOMALY_SMALL_ASTEROIDS], 25);
  EXPECT_EQ(p.reslvl[RES_ENVIRONMENT][10], 640000);
  EXPECT_EQ(p.reslvl[RES_EMPIRE][10], 6400);
  EXPECT_EQ(p.reslvl[RES_WARFARE][3], 50);
  EXPECT_EQ(p.propulsion_level[10], 99);
  EXPECT_EQ(p.empire_level[3], 6);
  EXPECT_EQ(p.modifier[MOD_WARMONGER].Value, 20);
  EXPECT_EQ(p.modifier[MOD_MONSTER_HUNTER].Value, 100);
  EXPECT_EQ(p.modifier[MOD_SSTATION_MILITARY_MODULE].Value, 30);
  for (const BattleModifier& m : p.modifier) {
    EXPECT_EQ(m.OnHp, 0);
    EXPECT_EQ(m.OnDamage, 0);
  }
  for (const auto& c : p.cond) {
    EXPECT_EQ(c[0], NO_CONDITION);
    EXPECT_EQ(c[1], NO_CONDITION);
  }
  EXPECT_EQ(p.observers_bonusrespoints, 400);
  EXPECT_EQ(p.jack_buildbonus, 50);
}

TEST(Parameters, MessyFileReadsWhatItCan) {
  LoadParametersFrom(ReadFile(FIXTURES + "parameters_messy.txt").c_str());
  const GameParameters& p = gParam;
  EXPECT_EQ(p.mapsize[0][0], 12);
  EXPECT_EQ(p.mapsize[0][1], 10);
  EXPECT_EQ(p.mapsize[1][0], 16);  // capital key, blank as separator
  EXPECT_EQ(p.mapsize[1][1], 14);
  EXPECT_EQ(p.mapsize[2][0], 24);  // an empty field between two commas is passed over
  EXPECT_EQ(p.mapsize[2][1], 20);
  EXPECT_EQ(p.pdpmin, 5);
  EXPECT_EQ(p.pdpmax, 90);  // missing value: key ignored
  EXPECT_EQ(p.defpdp[0], 20);
  EXPECT_EQ(p.defpdp[2], 70);  // a fourth value is ignored
  EXPECT_EQ(p.kezdopopulacio, 250);
  EXPECT_EQ(p.maxpopulacio[SIZE_SMALL], 100);
  EXPECT_EQ(p.maxpopulacio[SIZE_MEDIUM], 200);
  EXPECT_EQ(p.maxpopulacio[SIZE_LARGE], 400);
  EXPECT_EQ(p.maxbuilding[SIZE_SMALL], 1);
  EXPECT_EQ(p.maxbuilding[SIZE_LARGE], 3);
  EXPECT_EQ(p.fighterrate, 125);
  EXPECT_EQ(p.bomberrate, 99);
  EXPECT_EQ(p.cost[BUILDING_HIVE], 1250);
  // A value that is not a number is stored as 0 and replaces the default of 900, whereas a key
  // with no value at all, like pdpmax above, keeps its default.
  EXPECT_EQ(p.cost[BUILDING_FACTORY], 0);  // not a number
  EXPECT_EQ(p.maxship[0], 80);
  EXPECT_EQ(p.maxship[1], 120);
  EXPECT_EQ(p.maxship[2], 100);
  EXPECT_EQ(p.range[SHIP_FIGHTER], 4);

  // The two flags are independent of each other and of the value: a line may set both, one or
  // neither.
  struct ModCase {
    int mod, value, hp, dmg;
    // clang-format off
  } mods[] = {
      {MOD_ARMADA, 35, 1, 0},     {MOD_BANZAI, 40, 0, 0},    {MOD_FEROCITY, 12, 1, 1},
      {MOD_WARMONGER, 30, 0, 1},  // repeated: the last line wins
      {MOD_OVERWHELM, 0, 1, 1},   // empty value reads as 0
      {MOD_INITIATIVE, 15, 0, 0}, // unknown word keeps the flags
  };
  // clang-format on
  for (const ModCase& m : mods) {
    EXPECT_EQ(p.modifier[m.mod].Value, m.value) << m.mod;
    EXPECT_EQ(p.modifier[m.mod].OnHp, m.hp) << m.mod;
    EXPECT_EQ(p.modifier[m.mod].OnDamage, m.dmg) << m.mod;
  }

  // The two conditions keep their places. When the first is refused, its slot stays at
  // NO_CONDITION and the second is still stored in slot 1, not moved up.
  struct CondCase {
    int rtrait, c0, c1;
  } conds[] = {
      {RTRAIT_LAVA_SURVIVAL, 2, NO_CONDITION},
      {RTRAIT_BIOTECH_2, 103, 2},
      {RTRAIT_BIOTECH_3, NO_CONDITION, 304},  // unknown field word refused
      {RTRAIT_AUTOFACTORY_1, 205, 401},       // a third condition is ignored
      {RTRAIT_AUTOFACTORY_2, NO_CONDITION, NO_CONDITION},
  };
  for (const CondCase& c : conds) {
    EXPECT_EQ(p.cond[c.rtrait][0], c.c0) << c.rtrait;
    EXPECT_EQ(p.cond[c.rtrait][1], c.c1) << c.rtrait;
  }

  // These loops rely on the order of the enum: the big kinds must lie next to each other, and so
  // must the small ones.
  for (int k = ANOMALY_BIG_ASTEROIDS; k <= ANOMALY_BIG_WRECK; k++) {
    EXPECT_EQ(p.anomalylife[k][0], 3);
    EXPECT_EQ(p.anomalylife[k][1], 8);
    EXPECT_EQ(p.anomalyminship[k], 50);
  }
  for (int k = ANOMALY_SMALL_ASTEROIDS; k <= ANOMALY_SMALL_WRECK; k++) {
    EXPECT_EQ(p.anomalylife[k][0], 2);
    EXPECT_EQ(p.anomalylife[k][1], 0);
    EXPECT_EQ(p.anomalyminship[k], 30);
  }
  EXPECT_EQ(p.reslvl[RES_INDUSTRY][2], 1000);
  EXPECT_EQ(p.reslvl[RES_INDUSTRY][3], 50);
  EXPECT_EQ(p.propulsion_level[0], 1);
  EXPECT_EQ(p.propulsion_level[10], 11);
  EXPECT_FLOAT_EQ(p.rotspeed_top, 0.5f);
  EXPECT_EQ(p.androidworkersbonus[0], 50);
  EXPECT_EQ(p.androidworkersbonus[1], 125);
  EXPECT_EQ(p.androidworkersbonus[2], 0);
  // 70000 does not fit in 16 bits, so the stored value is 70000 - 65536 = 4464.
  EXPECT_EQ(p.plannedlivingbonus[0], int16_t(70000 - 65536));  // 16-bit store
  EXPECT_EQ(p.traitcost[TRAIT_ESCAPE], 3);
  EXPECT_EQ(p.credotraitpoints[CREDO_UNIFIED], 7);
  EXPECT_EQ(p.capturepercent, 9);
}

TEST(Parameters, HundredthsTruncateTheDecimalValue) {
  // Digits beyond the hundredths are dropped, not rounded: 0.999 gives 99. The cut applies to the
  // decimal value as written. In binary floating point 0.29 * 100 comes out just under 29, and
  // plain truncation would give 28; 0.57 has the same problem. Negative values are cut toward
  // zero, text after a number is ignored, and values out of range stop at the limits of int32_t.
  struct Case {
    const char* value;
    int32_t want;
    // clang-format off
  } cases[] = {
      {"1.25", 125}, {"0.999", 99}, {"1.5", 150}, {"0.333", 33}, {"0.29", 29}, {"0.57", 57},
      {"64", 6400},  {"-1.5", -150}, {"-0.29", -29}, {"2.", 200}, {".5", 50}, {"1e2", 10000},
      {"x", 0},      {"3abc", 300},  {"1e30", INT32_MAX}, {"-1e30", INT32_MIN},
  };
  // clang-format on
  for (const Case& c : cases) {
    ReadParametersText(std::string("fighter_hp = ") + c.value + "\n");
    EXPECT_EQ(gParam.fighter_hp, c.want) << c.value;
  }
}

TEST(Parameters, LineEndingsAndOverlongLines) {
  // The line is 22 + 600 + 1 = 623 characters long. Its final 1 must neither change the 77 nor be
  // taken as the start of another line, and the key after it must still be read.
  std::string longLine = "fertility_percent = 77" + std::string(600, ' ') + "1";
  std::string file = "pdpmin = 7\r\n\r\nPDPMAX = 80\r\n" + longLine + "\r\ncapturepercent = 9";
  LoadParametersFrom(file.c_str());
  EXPECT_EQ(gParam.pdpmin, 7);
  EXPECT_EQ(gParam.pdpmax, 80);
  EXPECT_EQ(gParam.fertility_percent, 77);  // the cut tail does not spill into the next line
  EXPECT_EQ(gParam.capturepercent, 9);      // last line without a line break
}

TEST(Parameters, KeyTableNamesEveryKeyOnce) {
  std::vector<std::string> names;
  for (int i = 0; i < PARAMETER_KEY_COUNT; i++) {
    ASSERT_NE(ParameterKeyName(i), nullptr) << i;
    names.push_back(ParameterKeyName(i));
  }
  EXPECT_EQ(ParameterKeyName(PARAMETER_KEY_COUNT), nullptr);
  // First and last are checked before the sort, which loses the table order. Sorting then brings
  // equal names together, so adjacent_find sees any duplicate.
  EXPECT_EQ(names.front(), "mapsize_small");
  EXPECT_EQ(names.back(), "androidworkersbonus");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST(Parameters, EveryKeyReachesItsValue) {
  // Each key set to 7 must change something: a table entry pointing at the wrong field, or
  // two keys sharing one, shows up here.
  for (int i = 0; i < PARAMETER_KEY_COUNT; i++) {
    std::string key = ParameterKeyName(i);
    // Keys starting with cond_ take pairs of a field word and a number; the others get two plain
    // numbers.
    bool special = key.rfind("cond_", 0) == 0;
    std::string file = key + (special ? " = war:7, emp:7" : " = 7, 7") + "\n";
    SetDefaultParameters();
    // ReadParametersText sets the defaults again, so the key under test is the only source of a
    // difference. This needs 7 to differ from the default: a new key whose default is already 7
    // would fail here although its table entry is right.
    GameParameters before = gParam;
    ReadParametersText(file);
    EXPECT_NE(memcmp(&before, &gParam, sizeof before), 0) << key;
  }
}
