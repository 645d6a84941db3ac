/*
 * Checks how planet and player names are read from text files into pools and then handed out. A
 * test writes small files to a scratch folder, loads them from there and looks at the pools or at
 * the names given. Pools, planets, players, the random generator and the language texts are
 * globals that outlive a test, so tests set up what they depend on, and those that load language
 * texts reset them at the end.
 */
#include "data/names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/random.h"
#include "data/language.h"
#include "newgame/newgame.h"
#include "support/test_support.h"
#include "world/world.h"

static const std::string FIXTURES = std::string(ORBELUNE_SOURCE_DIR) + "/tests/fixtures/world-data/";

// Loads the name files (a file that is null is left out) from a scratch game folder.
static void LoadNamesFrom(const std::string* planets, const std::string* players) {
  // cd lives until the function returns, so both loaders look under this folder. A second call
  // needs a folder free of the files written for the first.
  std::string dir = ScratchDirNamed(".names");
  if (planets) WriteFile(dir + "/text/planets.txt", *planets);
  if (players) WriteFile(dir + "/text/players.txt", *players);
  ChangeDir cd(dir);
  LoadPlanetNames();
  LoadPlayerNames();
}

// The names of a pool in list order.
template <typename Pool>
static std::vector<std::string> PoolNames(Pool& pool) {
  std::vector<std::string> names;
  // A pool is a linked list over the slots of Entry: s is a slot number, and -1 ends the walk.
  for (int16_t s = GetFirstElem(pool.List); s != -1; s = GetNextElem(pool.List)) {
    names.push_back(pool.Entry[s].Name);
  }
  return names;
}
static std::vector<std::string> PlanetPool(int type) { return PoolNames(gPlanetNames[type]); }
static std::vector<std::string> PlayerPool(int race) { return PoolNames(gPlayerNames[race]); }

using Names = std::vector<std::string>;

TEST(NameLists, MarkersCommentsAndBlankLines) {
  std::string planets = ReadFile(FIXTURES + "planets_messy.txt");
  std::string players = ReadFile(FIXTURES + "players_messy.txt");
  LoadNamesFrom(&planets, &players);
  // "[Ocean]" is no marker: it is a name of the pool selected last.
  EXPECT_EQ(PlanetPool(PLANET_DESERT), (Names{"Dune", "Sandstone", "Mirage", "[Ocean]"}));
  EXPECT_EQ(PlanetPool(PLANET_LAVA), (Names{"Cinder"}));
  EXPECT_EQ(PlanetPool(PLANET_WATER), (Names{"Tide", "Reef"}));
  EXPECT_EQ(PlayerPool(RACE_HUMAN), (Names{"Alice", "Bob"}));
  EXPECT_EQ(PlayerPool(RACE_MECHANIZED_MENACE), (Names{"Unit Seven"}));
  EXPECT_EQ(PlayerPool(RACE_TENTACLE), Names{});
  EXPECT_EQ(gPlayerNames[RACE_HUMAN].Entry[1].UseCount, 0);
}

TEST(NameLists, LongNamesAreCutAndFullPoolsDropTheRest) {
  // The first name stands before any marker and is expected in the desert pool. The marker is
  // repeated before each Lava name, so selecting a pool again must append to it, not empty it. Of
  // Lava0 to Lava104 the first 100 stay, ending with Lava99; of 40 Amazon names the first 32 stay.
  std::string planets = std::string(70, 'a') + "\n";
  for (int i = 0; i < 105; i++) planets += "[Lava]\nLava" + std::to_string(i) + "\n";
  std::string players = "[Amazon]\n";
  for (int i = 0; i < 40; i++) players += "Amazon" + std::to_string(i) + "\n";
  LoadNamesFrom(&planets, &players);
  EXPECT_EQ(PlanetPool(PLANET_DESERT), (Names{std::string(64, 'a')}));
  Names lava = PlanetPool(PLANET_LAVA);
  ASSERT_EQ(lava.size(), size_t(PLANET_POOL_SIZE));
  EXPECT_EQ(lava.back(), "Lava99");
  Names amazons = PlayerPool(RACE_AMAZON);
  ASSERT_EQ(amazons.size(), size_t(PLAYER_POOL_SIZE));
  EXPECT_EQ(amazons.back(), "Amazon31");
}

TEST(NameLists, MissingFilesLeaveThePoolsEmpty) {
  std::string planets = "Dune\n";
  std::string players = "Alice\n";
  // Fills the pools so that the second load has something to clear.
  LoadNamesFrom(&planets, &players);
  LoadNamesFrom(nullptr, nullptr);
  EXPECT_EQ(gPlanetNames[PLANET_DESERT].List.NrElem, 0);
  EXPECT_EQ(gPlayerNames[RACE_HUMAN].List.NrElem, 0);
}

TEST(PickPlanetName, NoRepeatUntilThePoolIsUsedUp) {
  std::string planets = "[Water]\nTide\nReef\nLagoon\n";
  LoadNamesFrom(&planets, nullptr);
  // The order of the names is left to the random generator, so the first three picks are compared
  // as a set. The fourth finds all three names used and starts a new round, which leaves NrUsed at
  // 1, not 4.
  SRand(5);
  std::vector<std::string> got;
  for (int16_t p = 0; p < 4; p++) {
    gPlanet[p].Type = PLANET_WATER;
    PickPlanetName(p);
    got.push_back(gPlanet[p].Name);
  }
  EXPECT_EQ(std::set<std::string>(got.begin(), got.begin() + 3),
            (std::set<std::string>{"Tide", "Reef", "Lagoon"}));
  EXPECT_TRUE(got[3] == "Tide" || got[3] == "Reef" || got[3] == "Lagoon");
  EXPECT_EQ(gPlanetNames[PLANET_WATER].NrUsed, 1);  // the flags were cleared before the fourth
}

TEST(PickPlanetName, EmptyPoolUsesTheWordPlanetAndTheNumber) {
  LoadNamesFrom(nullptr, nullptr);
  ResetLanguage();
  // Names count planets from 1, so index 4 gives 5. Without a text for the word, the number stands
  // alone.
  gPlanet[4].Type = PLANET_LAVA;
  PickPlanetName(4);
  EXPECT_STREQ(gPlanet[4].Name, "5");

  std::string dir = ScratchDirNamed(".lang");
  WriteFile(dir + "/lang/lang_eng.txt", "planet=Planet\n");
  {
    ChangeDir cd(dir);
    LoadLanguage("eng");
  }
  PickPlanetName(4);
  EXPECT_STREQ(gPlanet[4].Name, "Planet 5");
  ResetLanguage();
}

static void SetDefaultPlayerName(const char* text) {
  // Clears the old text first, so that a text the loader refuses leaves none instead of the one
  // from the case before.
  ResetLanguage();
  std::string dir = ScratchDirNamed(".lang");
  WriteFile(dir + "/lang/lang_eng.txt", std::string("defplayername=") + text + "\n");
  ChangeDir cd(dir);
  LoadLanguage("eng");
}

TEST(PickPlayerName, HumansAndEmptyPoolsGetTheDefaultName) {
  std::string players = "[Human]\nAlice\n";
  LoadNamesFrom(nullptr, &players);
  SetDefaultPlayerName("Player %d");
  // The default name shows the index plus 1. The last row draws from a pool of one name, which
  // makes the pick certain.
  struct Case {
    int16_t player;
    uint8_t human;
    int16_t race;
    const char* want;
    // clang-format off
  } cases[] = {
      {2, 1, RACE_HUMAN, "Player 3"},       // human: the pool is not used
      {3, 0, RACE_AMAZON, "Player 4"},      // empty pool
      {8, 0, RACE_SPACE_MONSTER, "Player 9"},  // no pool for the monster
      {0, 0, RACE_HUMAN, "Alice"},
  };
  // clang-format on
  for (const Case& c : cases) {
    gPlayer[c.player].IsHuman = c.human;
    gPlayer[c.player].Race = c.race;
    PickPlayerName(c.player);
    EXPECT_STREQ(gPlayer[c.player].Name, c.want) << c.player;
  }
  ResetLanguage();
}

TEST(PickPlayerName, TheDefaultNameIsFilledAsItsTextWasChecked) {
  // Width and flags must survive: for the number 3, %2d gives a blank and 3, %-3d gives 3 and two
  // blanks, %03i gives 003. %% prints one percent sign and does not count as a second number.
  const struct {
    const char* Text;
    const char* Want;  // for player 2
  } cases[] = {
      {"Player %d", "Player 3"},
      {"Player %2d", "Player  3"},
      {"Player %i", "Player 3"},
      {"P%-3d!", "P3  !"},
      {"Spieler %03i", "Spieler 003"},
      {"%d%% ready", "3% ready"},
      {"Player", "Player"},
      {"Player %s", ""},  // refused by the loader: no text
      {"Player %d of %d", ""},
  };
  gPlayer[2].IsHuman = 1;
  for (const auto& c : cases) {
    SetDefaultPlayerName(c.Text);
    PickPlayerName(2);
    EXPECT_STREQ(gPlayer[2].Name, c.Want) << c.Text;
  }
  ResetLanguage();
}

TEST(PickPlayerName, LeastUsedNamesComeFirst) {
  std::string players = "[Insectoid]\nZzk\nKrr\nTik\n";
  LoadNamesFrom(nullptr, &players);
  SRand(11);
  std::set<std::string> first;
  for (int16_t p = 0; p < 3; p++) {
    gPlayer[p].IsHuman = 0;
    gPlayer[p].Race = RACE_INSECTOID;
    PickPlayerName(p);
    first.insert(gPlayer[p].Name);
  }
  EXPECT_EQ(first, (std::set<std::string>{"Zzk", "Krr", "Tik"}));
  // Player 0 picks again without giving back its earlier name. If that name were released, its
  // count would drop to 0 and return to 1, and no name would reach 2.
  PickPlayerName(3 % 3);  // every name used once: any of them, now used twice
  int twice = 0;
  for (int s = 0; s < 3; s++) twice += gPlayerNames[RACE_INSECTOID].Entry[s].UseCount == 2;
  EXPECT_EQ(twice, 1);

  ResetPlayerNameUse();
  for (int s = 0; s < 3; s++) EXPECT_EQ(gPlayerNames[RACE_INSECTOID].Entry[s].UseCount, 0);
}

TEST(PickPlayerName, PoolNamesAreCutTo63Characters) {
  // One character over the limit, so a cut one place off would show.
  std::string players = "[Human]\n" + std::string(64, 'n') + "\n";
  LoadNamesFrom(nullptr, &players);
  gPlayer[1].IsHuman = 0;
  gPlayer[1].Race = RACE_HUMAN;
  PickPlayerName(1);
  EXPECT_EQ(std::string(gPlayer[1].Name), std::string(63, 'n'));
}
