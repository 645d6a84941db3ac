// Tooltips: the text of every control and map cell of the table, composed over a small world with
// marker texts (each names its key, formats show their values), and with the shipped English and
// Hungarian texts; the fade of the box in and out as the cursor moves; the box's place at the
// four edges of the screen; every tooltip of a large game in mid-course fitting the screen; the
// box drawn on a real device; and the tooltips of a running game under its cursor.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/settings.h"
#include "data/language.h"
#include "data/pak.h"
#include "data/parameters.h"
#include "game/headless.h"
#include "gfx/cursor.h"
#include "gfx/display.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "gfx/texture.h"
#include "platform/fake_platform.h"
#include "rules/battle.h"
#include "rules/battle_view.h"
#include "rules/economy.h"
#include "rules/fleets.h"
#include "rules/research.h"
#include "screens/core/scenes.h"
#include "screens/game/game_screen.h"
#include "screens/tooltips/tooltip_texts.h"
#include "screens/tooltips/tooltips.h"
#include "support/scene_rig.h"
#include "support/shipped_display.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

namespace {

// Composes the text for a key directly, without the hover pass and the fade, so a test needs no
// frames to see it. The static buffer is overwritten by the next call; returning a std::string
// copies it first, so results of two calls can be held side by side.
std::string Tip(int32_t key) {
  static char text[TOOLTIP_TEXT_SIZE];
  ComposeTooltip(key, text, sizeof text);
  return text;
}

// Map cells take the keys from HOVER_CELL upward, so cell 11 is HOVER_CELL + 11 and the keys below
// HOVER_CELL belong to controls. CheckEveryKey relies on that split for its two loops.
int32_t Cell(int16_t cell) { return HOVER_CELL + cell; }

// ---------------------------------------------------------------------------------------------
// A small world: player 0 (human, jack of all trades, prefers desert) in turn, players 1 and 2
// computers; the marker texts of tests/fixtures/tooltips.

// clang-format off
const int16_t OWN = 11, ENEMY = 14, FREE = 31, FREE_WATER = 34, STATION = 51, ENEMY_STATION = 54,
              ANOMALY = 62, FLEET = 66, EMPTY = 8;
// clang-format on

void SetTestParameters() {
  // The values are picked so that they can be recognised in the expected texts: 150 people read as
  // "Launch 1.50", a warfare modifier of 5 gives "+15% strength" at level 3, and android workers
  // at 125 read as "+1.25 pop". Changing a number here changes the expectations further down.
  gParam.kolonizalopopulacio = 150;
  gParam.maxpopenv = 25;
  gParam.maxship[SHIP_FIGHTER] = 150;
  gParam.fertility_percent = 40;
  gParam.modifier[MOD_SSTATION_MILITARY_MODULE].Value = 12;
  gParam.modifier[MOD_WARFARE_TECH].Value = 5;
  gParam.propulsion_level[3] = 4;
  gParam.propulsion_level[10] = 9;
  gParam.empire_level[1] = 3;
  gParam.empire_level[3] = 4;
  gParam.empire_level[10] = 12;
  gParam.plannedlivingbonus[0] = 1;
  gParam.survivalbonus = 30;
  gParam.transportboostersbonus = 2;
  gParam.androidworkersbonus[2] = 125;
}

// Starts from an empty language so that texts of an earlier test can't fill a gap in the marker
// file. ASSERT_FALSE needs a void function, which is why this returns nothing; on failure it
// leaves this helper without reading a text.
void ReadMarkerTexts() {
  ResetLanguage();
  std::string text = ReadFile(std::string(ORBELUNE_SOURCE_DIR) + "/tests/fixtures/tooltips/lang_markers.txt");
  ASSERT_FALSE(text.empty());
  FileStream fs = StreamOver(text, "lang\\lang_markers.txt");
  ReadLanguage(&fs);
}

// Puts the same world back each time, so a test may change it freely and call this again. The map
// has 10 x 8 cells, hence cells 0 to 79; HOVER_CELL + 80 serves as the key just beyond it.
// Parameters are set here too, replacing what a test or the shipped files put in.
void BuildWorld() {
  MakeTestMap(10, 8);
  SetupTestPlayers(3, CREDO_JACK_OF_ALL_TRADES);
  SetTestParameters();
  Planet& own = gPlanet[PutPlanet(OWN, PLANET_WATER, SIZE_LARGE, 0, 500)];
  own.MaxPopulation = 725;
  const uint8_t buildings[BUILDING_SLOTS] = {BUILDING_FACTORY, BUILDING_FACTORY, BUILDING_CITY,
                                             BUILDING_EMPTY};
  // Slots with a building count as finished and the empty slot does not. Tests depend on these
  // positions: factories in 0 and 1, the city in 2 and a free slot 3 where something can be built.
  for (int k = 0; k < BUILDING_SLOTS; k++) {
    own.Building[k] = buildings[k];
    own.BuildingDone[k] = buildings[k] != BUILDING_EMPTY;
  }
  PutPlanet(ENEMY, PLANET_LAVA, SIZE_MEDIUM, 1, 300);
  PutPlanet(FREE, PLANET_DESERT, SIZE_SMALL, -1);
  PutPlanet(FREE_WATER, PLANET_WATER, SIZE_LARGE, -1);
  PutStation(STATION, 0, MODULE_ORBITAL_FOUNDRY, true);
  PutStation(ENEMY_STATION, 1);
  PutAnomaly(ANOMALY, ANOMALY_BIG_CLOUD, 4);
  PutFleet(FLEET, 0, 1, 5, 0);
  // The names appear in the texts behind a colour mark that follows the player number: player 0
  // gives "$AMe$$", player 1 "$BThem$$" and player 2 "$CThird$$".
  const char* names[3] = {"Me", "Them", "Third"};
  for (int p = 0; p < 3; p++) snprintf(gPlayer[p].Name, sizeof gPlayer[p].Name, "%s", names[p]);
  // Gives the planet a name of its own because a fleet bound for it shows that name as its target,
  // "Target: Free".
  snprintf(gPlanet[gMap[FREE].PlanetNr].Name, sizeof gPlanet[0].Name, "Free");
}

// Looks the planet up through the map on each call, so it finds the right one after BuildWorld has
// set the world up again. A reference kept across a rebuild would not have that guarantee.
Planet& OwnPlanet() { return gPlanet[gMap[OWN].PlanetNr]; }
Player& Me() { return gPlayer[0]; }

class TooltipTexts : public testing::Test {
 protected:
  // The world is left to the tests, since most of them rebuild it for each row of their table.
  void SetUp() override {
    SetTestParameters();  // the texts filled while they are read take these
    ReadMarkerTexts();
  }
  // The game keeps its state in globals shared by the tests of this program, so battle, building
  // choice, world, language and parameters are put back here. A slot of -1 stands for no open
  // building choice.
  void TearDown() override {
    ResetBattle();
    gBuildingChoiceSlot = -1;
    ResetTestWorld();
    ResetLanguage();
    SetDefaultParameters();
  }
};

// One row of a table: Arrange changes the fresh world, then the text composed for Key has to equal
// Want. In Want a "|" parts the lines of the box, and "||" leaves an empty line between two
// blocks.
struct TipCase {
  const char* What;
  std::function<void()> Arrange;
  int32_t Key;
  const char* Want;
};

// The order matters: the world is rebuilt, then the case changes it, then the text is composed.
// Because of the rebuild a case can't inherit a selection or a moved fleet from the row before it.
// EXPECT_EQ lets the remaining rows run after a mismatch.
void CheckCases(const std::vector<TipCase>& cases) {
  for (const TipCase& c : cases) {
    BuildWorld();
    c.Arrange();
    EXPECT_EQ(Tip(c.Key), c.Want) << c.What << " (key " << c.Key << ")";
  }
}

const auto NOTHING = [] {};

// Covers what a cell's text depends on: who owns the object, whether the player sees it, whether
// the cell is selected and what else stands there. Equal buildings are joined with a count,
// "Factory (2), City.", and the left-click hint disappears once the planet is selected. A hidden
// planet gives "Unknown", while a hidden station, anomaly or fleet gives an empty text.
TEST_F(TooltipTexts, MapCells) {
  CheckCases({
      {"own planet", NOTHING, Cell(OWN),
       "Known Large Water|Max 7.25|Buildings: Factory (2), City.|LeftClick"},
      {"own planet, selected", [] { gSelectedMapNr = OWN; }, Cell(OWN),
       "Known Large Water|Max 7.25|Buildings: Factory (2), City."},
      {"own planet, a building going up", [] { OwnPlanet().Building[3] = BUILDING_BOMBER_FACTORY; },
       Cell(OWN), "Known Large Water|Max 7.25|Buildings: Factory (2), City, BomberWorks.|LeftClick"},
      {"own planet without buildings", [] { memset(OwnPlanet().Building, 0, sizeof OwnPlanet().Building); },
       Cell(OWN), "Known Large Water|Max 7.25|LeftClick"},
      {"own planet, a fleet on it: the fleet first", [] { PutFleet(OWN, 0, 0, 3, 0); }, Cell(OWN),
       "Fleet $AMe$$|Fig: 3|Moves: 3|Target: None||Known Large Water|Max 7.25|Buildings: Factory (2), "
       "City.|LeftClick"},
      {"another player's planet names its owner", NOTHING, Cell(ENEMY),
       "Known Medium Lava|Enemy|Owner $BThem$$"},
      {"another player's planet besieged by a third",
       [] {
         // The besieging fleet belongs to player 2 and the planet to player 1, so the two names
         // differ and a mix-up of owner and besieger would show in the text.
         PutFleet(ENEMY, 2, 0, 4, 0);
         gPlanet[gMap[ENEMY].PlanetNr].Besieged = 1;
       },
       Cell(ENEMY),
       "Fleet $CThird$$|Fig: 4|Moves: 3|Target: None||Known Medium Lava|Enemy|Owner $BThem$$|Siege "
       "$CThird$$"},
      {"the space monster on a free planet", [] { PutFleet(FREE, MONSTER_PLAYER, 0, 7, 0); }, Cell(FREE),
       "Monster|7||Known Small Desert|Similar"},
      {"another player's planet out of sight", [] { gMap[ENEMY].Visible = 0; }, Cell(ENEMY), "Unknown"},
      {"another player's planet, eternal race",
       [] {
         // Sight is taken away and the trait added together: the planet's kind and its fit are
         // told, but the lines naming an enemy owner, which a planet in sight has, are missing.
         gMap[ENEMY].Visible = 0;
         Me().Traits[TRAIT_ETERNAL_RACE] = 1;
       },
       Cell(ENEMY), "Known Medium Lava|Different"},
      {"unoccupied, preferred type", NOTHING, Cell(FREE), "Known Small Desert|Similar"},
      {"unoccupied, other type", NOTHING, Cell(FREE_WATER), "Known Large Water|Different"},
      {"unoccupied out of sight", [] { gMap[FREE].Visible = 0; }, Cell(FREE), "Unknown"},
      {"own station", NOTHING, Cell(STATION), "OwnStation"},
      {"another player's station", NOTHING, Cell(ENEMY_STATION), "EnemyStation"},
      {"a station out of sight", [] { gMap[STATION].Visible = 0; }, Cell(STATION), ""},
      {"anomaly held by nobody", NOTHING, Cell(ANOMALY), "BigCloud|Life 4"},
      {"anomaly held by P", [] { gAnomaly[gMap[ANOMALY].AnomalyNr].Owner = 0; }, Cell(ANOMALY),
       "BigCloud|Life 4|Mine"},
      {"anomaly held by another", [] { gAnomaly[gMap[ANOMALY].AnomalyNr].Owner = 2; }, Cell(ANOMALY),
       "BigCloud|Life 4|Theirs"},
      {"small wreck", [] { gAnomaly[gMap[ANOMALY].AnomalyNr].Kind = ANOMALY_SMALL_WRECK; }, Cell(ANOMALY),
       "SmallWreck|Life 4"},
      {"anomaly out of sight", [] { gMap[ANOMALY].Visible = 0; }, Cell(ANOMALY), ""},
      {"own fleet with moves", [] { gFleet[gMap[FLEET].FleetNr].MovesLeft = 2; }, Cell(FLEET),
       "Fleet $AMe$$|Col: 1|Fig: 5|Moves: 2|Target: None"},
      {"own fleet bound for a planet",
       [] {
         gFleet[gMap[FLEET].FleetNr].TargetMapNr = FREE;
         gMap[FREE].Shown = 1;
       },
       Cell(FLEET), "Fleet $AMe$$|Col: 1|Fig: 5|Moves: 2|Target: Free"},
      {"a fleet out of sight", [] { gMap[FLEET].Visible = 0; }, Cell(FLEET), ""},
      {"empty cell", NOTHING, Cell(EMPTY), ""},
      {"a cell beyond the map", NOTHING, HOVER_CELL + 10 * 8, ""},
      {"no game under way", [] { gAktPlayerNr = -1; }, Cell(OWN), ""},
  });
}

// A button has one text when it is usable, separate texts for particular reasons why it is not,
// and a general one ending in "Info" for when the selection doesn't suit it. The rows also fix
// which reason wins when several apply.
TEST_F(TooltipTexts, ActionButtons) {
  // Makes an Arrange step that selects a cell. The inner lambda captures the cell by value because
  // it runs long after this call has returned.
  auto select = [](int16_t cell) { return [cell] { gSelectedMapNr = cell; }; };
  CheckCases({
      {"end turn", NOTHING, HOVER_END_TURN, "EndTurn"},
      {"launch: usable", select(OWN), HOVER_LAUNCH_COLONISER, "Launch 1.50"},
      {"launch: no city",
       [] {
         // Slot 2 holds the city. Clearing its done flag is enough to count as having none, so a
         // city still under construction doesn't permit a launch.
         gSelectedMapNr = OWN;
         OwnPlanet().BuildingDone[2] = 0;
       },
       HOVER_LAUNCH_COLONISER, "LaunchNoCity"},
      {"launch: no city, too few people",
       [] {
         // Both conditions fail here and the text speaks of the people, not of the city: the
         // population reason takes precedence.
         gSelectedMapNr = OWN;
         OwnPlanet().BuildingDone[2] = 0;
         OwnPlanet().Population = 150;
       },
       HOVER_LAUNCH_COLONISER, "LaunchLowPop"},
      {"launch: too few people",
       [] {
         // 199 is more than the 150 a coloniser takes, yet it is refused. Having the bare price is
         // therefore not enough; the planet has to keep some people as well.
         gSelectedMapNr = OWN;
         OwnPlanet().Population = 199;
       },
       HOVER_LAUNCH_COLONISER, "LaunchLowPop"},
      {"launch: expansionists need no city",
       [] {
         // The same planet without a finished city as above, now usable because of the player's
         // credo alone.
         gSelectedMapNr = OWN;
         OwnPlanet().BuildingDone[2] = 0;
         Me().Credo = CREDO_EXPANSIONIST;
       },
       HOVER_LAUNCH_COLONISER, "Launch 1.50"},
      {"launch: nothing selected", NOTHING, HOVER_LAUNCH_COLONISER, "LaunchInfo"},
      {"launch: another player's planet", select(ENEMY), HOVER_LAUNCH_COLONISER, "LaunchInfo"},
      {"launch: a computer in turn",
       [] {
         // The planet and its city would allow a launch, but for a computer player in turn the
         // button only explains itself. CheckEveryKey makes its player human for this reason.
         gSelectedMapNr = OWN;
         Me().IsHuman = 0;
       },
       HOVER_LAUNCH_COLONISER, "LaunchInfo"},
      {"found colony: usable",
       [] {
         // The fleet carries one coloniser and no fighters. Without it, the row that merely
         // selects the free planet gets "FoundInfo".
         PutFleet(FREE, 0, 1, 0, 0);
         gSelectedMapNr = FREE;
       },
       HOVER_FOUND_COLONY, "Found"},
      {"found colony: at the planet limit",
       [] {
         // The limit counts as reached when the number of planets equals it, so no further planet
         // has to be put on the map.
         PutFleet(FREE, 0, 1, 0, 0);
         gSelectedMapNr = FREE;
         Me().MaxPlanets = Me().NrPlanets;
       },
       HOVER_FOUND_COLONY, "FoundLimit"},
      {"found colony: no coloniser there", select(FREE), HOVER_FOUND_COLONY, "FoundInfo"},
      {"create base: usable", select(FLEET), HOVER_CREATE_BASE, "Base"},
      {"create base: no coloniser",
       [] {
         // The five fighters stay in the fleet; taking away the coloniser alone turns "Base" into
         // "BaseInfo".
         gFleet[gMap[FLEET].FleetNr].NrShips[SHIP_COLONISER] = 0;
         gSelectedMapNr = FLEET;
       },
       HOVER_CREATE_BASE, "BaseInfo"},
      {"create base: at the station limit",
       [] {
         // Only the player's count is raised, without putting more stations on the map. The fleet
         // still has its coloniser, so the limit is the one thing that stands in the way.
         gSelectedMapNr = FLEET;
         Me().NrStations = 3;
       },
       HOVER_CREATE_BASE, "BaseLimit"},
  });
}

// The slot and module keys say only which control is meant; the planet or station comes from the
// selected cell. With nothing or a foreign object selected these keys give an empty text, which
// means no box.
TEST_F(TooltipTexts, PlanetAndStationPanels) {
  auto select = [](int16_t cell) { return [cell] { gSelectedMapNr = cell; }; };
  auto selectOwn = select(OWN);
  CheckCases({
      {"slot 0", selectOwn, HOVER_BUILDING_SLOT, "TFactory"},
      {"slot 2", selectOwn, HOVER_BUILDING_SLOT + 2, "TCity"},
      {"empty slot", selectOwn, HOVER_BUILDING_SLOT + 3, "TSlot"},
      {"slot the planet lacks",
       [] {
         // With three slots the valid indices are 0 to 2. Index 3 then gives nothing, unlike an
         // existing but empty slot, which gives "TSlot".
         gSelectedMapNr = OWN;
         OwnPlanet().NrSlots = 3;
       },
       HOVER_BUILDING_SLOT + 3, ""},
      {"another player's slot", select(ENEMY), HOVER_BUILDING_SLOT, ""},
      {"nothing selected", NOTHING, HOVER_BUILDING_SLOT, ""},
      {"demolish a building", selectOwn, HOVER_DELETE_BUILDING + 1, "TDemolish"},
      {"demolish an empty slot", selectOwn, HOVER_DELETE_BUILDING + 3, ""},
      {"module slot with a module", select(STATION), HOVER_MODULE_SLOT, "TFoundry"},
      {"remove the module", select(STATION), HOVER_DELETE_MODULE, "TRemove"},
      {"module slot without a module",
       [] {
         // An empty module slot still explains itself, whereas the remove button in the next case
         // has nothing to remove and so no text.
         gSelectedMapNr = STATION;
         gStation[gMap[STATION].StationNr].Module = MODULE_NONE;
       },
       HOVER_MODULE_SLOT, "TModSlot"},
      {"remove without a module",
       [] {
         gSelectedMapNr = STATION;
         gStation[gMap[STATION].StationNr].Module = MODULE_NONE;
       },
       HOVER_DELETE_MODULE, ""},
      {"another player's station", select(ENEMY_STATION), HOVER_MODULE_SLOT, ""},
      {"module choice 0", NOTHING, HOVER_MODULE_CHOICE, "TMilitary +12%|Ready in 1"},
      {"module choice 3", NOTHING, HOVER_MODULE_CHOICE + 3, "TDrones|Ready in 1"},
      {"building choice 1", NOTHING, HOVER_BUILDING_CHOICE + 1, "TLab"},
      {"building choice for the own planet's empty slot: its cost and turns",
       [] {
         // Cost and turns need both a selected own planet and an open choice for one of its slots.
         // The row before has neither and shows the bare "TLab".
         gSelectedMapNr = OWN;
         gBuildingChoiceSlot = 3;
       },
       HOVER_BUILDING_CHOICE + 1, "TLab|Cost 1000 in 2"},
      {"building choice behind an unfinished building",
       [] {
         // The city in slot 2 becomes unfinished with its whole cost of 1000 still to be paid,
         // ahead of the new building. The expected wait grows from 2 turns to 3, not to 4: the
         // buildings share the planet's output rather than taking two turns each.
         gSelectedMapNr = OWN;
         gBuildingChoiceSlot = 3;
         OwnPlanet().BuildingDone[2] = 0;
         OwnPlanet().BuildProgress[2] = 0;
         OwnPlanet().BuildCost[2] = 1000;
       },
       HOVER_BUILDING_CHOICE + 1, "TLab|Cost 1000 in 3"},
      {"building choice on a planet without people",
       [] {
         // With no people on the planet the second line is left out altogether, rather than
         // showing a number of turns.
         gSelectedMapNr = OWN;
         gBuildingChoiceSlot = 3;
         OwnPlanet().Population = 0;
       },
       HOVER_BUILDING_CHOICE + 1, "TLab"},
      {"building choice 4", NOTHING, HOVER_BUILDING_CHOICE + 4, "TDepot +150"},
      {"special building, jack of all trades", NOTHING, HOVER_SPECIAL_BUILDING, ""},
      {"special building, unified", [] { Me().Credo = CREDO_UNIFIED; }, HOVER_SPECIAL_BUILDING, "THive"},
      {"special building, alternate dimension", [] { Me().Credo = CREDO_ALTERNATE_DIMENSION; },
       HOVER_SPECIAL_BUILDING, "TTemple"},
      {"planet trait icon",
       [] {
         gSelectedMapNr = OWN;
         OwnPlanet().Trait = PTRAIT_LOYAL;
       },
       HOVER_PLANET_TRAIT, "Loyal"},
      {"planet trait icon, no trait", selectOwn, HOVER_PLANET_TRAIT, ""},
      {"colonised popup, first trait", NOTHING, HOVER_COLONISED_TRAIT + PTRAIT_ANCIENT_ARTIFACTS,
       "Artifacts"},
      {"colonised popup, last trait", NOTHING, HOVER_COLONISED_TRAIT + PTRAIT_LOYAL, "Loyal"},
      {"colonised popup, no trait", NOTHING, HOVER_COLONISED_TRAIT, ""},
  });
}

// These texts don't depend on a selection, and the trait text is there even without a player in
// turn, as needed on a screen that comes before the game. The space monster's race key has no
// text, nor have the background keys 1 and 1000; the fade tests use key 1 as empty space.
TEST_F(TooltipTexts, SetupControls) {
  CheckCases({
      {"first trait", NOTHING, HOVER_TRAIT, "Fertility 40%"},
      {"last trait", NOTHING, HOVER_TRAIT + TRAIT_ESCAPE, "Escape"},
      {"random order", NOTHING, HOVER_RANDOM_ORDER, "RandomOrder"},
      {"tip of the day", NOTHING, HOVER_SHOW_TIPS, "ShowTips"},
      {"first race", NOTHING, HOVER_RACE, "Humans"},
      {"last race", NOTHING, HOVER_RACE + RACE_MECHANIZED_MENACE, "Machines"},
      {"the space monster's race", NOTHING, HOVER_RACE + RACE_SPACE_MONSTER, ""},
      {"before a game", [] { gAktPlayerNr = -1; }, HOVER_TRAIT + 1, "Tolerant"},
      {"nothing", NOTHING, 1, ""},
      {"map background", NOTHING, 1000, ""},
  });
}

// Checks the bonus line of each field at level 3 and at level 10. Some fields multiply by the
// level, others read a table entry for that level, so both kinds have to be right at both ends.
TEST_F(TooltipTexts, ResearchFieldsBelowAndAtTheTop) {
  struct FieldCase {
    int Field, Level;
    const char* Want;
  };
  // Environment gives 25 hundredths a level: 3 x 25 = 75 is shown as 0.7, so the second digit is
  // cut and not rounded up, and 10 x 25 = 250 as 2.5. Industry gives 10% a level and warfare 5%.
  // Propulsion and empire take propulsion_level and empire_level at that index, 4 and 9 cells, 4
  // and 12 planets.
  const FieldCase cases[] = {
      {RES_ENVIRONMENT, 3, "TEnv|Level Env 3|+0.7 pop"},
      {RES_ENVIRONMENT, 10, "TEnv|Level Env 10|+2.5 pop"},
      {RES_INDUSTRY, 3, "TInd|Level Ind 3|+30% ships"},
      {RES_INDUSTRY, 10, "TInd|Level Ind 10|+100% ships"},
      {RES_PROPULSION, 3, "TPro|Level Pro 3|4 cells"},
      {RES_PROPULSION, 10, "TPro|Level Pro 10|9 cells"},
      {RES_WARFARE, 3, "TWar 5%|Level War 3|+15% strength"},
      {RES_WARFARE, 10, "TWar 5%|Level War 10|+50% strength"},
      {RES_EMPIRE, 3, "TEmp 150|Level Emp 3|4 limit|600 ships"},
      {RES_EMPIRE, 10, "TEmp 150|Level Emp 10|12 limit|600 ships"},
  };
  for (const FieldCase& c : cases) {
    BuildWorld();
    Me().ResLevel[c.Field] = uint8_t(c.Level);
    // The empire text ends with the player's ship limit. It is set to 600 by hand, so it stays the
    // same at both levels.
    Me().MaxShips = 600;
    EXPECT_EQ(Tip(HOVER_RESEARCH_FIELD + c.Field), c.Want) << c.Field << " at " << c.Level;
  }
  BuildWorld();
  // A field's text needs the level of the player in turn, so without one it is empty, unlike the
  // setup traits.
  gAktPlayerNr = -1;
  EXPECT_EQ(Tip(HOVER_RESEARCH_FIELD), "");
}

TEST_F(TooltipTexts, ResearchTraitsWithTheirConditions) {
  // cond: field x 100 + level; the player stands at level 3 in environment, 4 in propulsion and
  // 1 elsewhere.
  struct TraitCase {
    const char* What;
    int RTrait;
    int16_t Cond[2];
    bool Unlocked;
    const char* Want;
  };
  // A condition is coloured by the player's level: environment 2 against level 3 is met and gets
  // "$g", industry 5 against level 1 is not and gets "$r". A level equal to the condition counts
  // as met. The colour is closed with "$$" before the comma but left open after the last
  // condition. NO_CONDITION drops its half together with the comma.
  const TraitCase cases[] = {
      {"one met, one not",
       RTRAIT_PLANNED_LIVING_1,
       {RES_ENVIRONMENT * 100 + 2, RES_INDUSTRY * 100 + 5},
       false,
       "Planned1 +1 limit|Needs: $gEnv 2$$ , $rInd 5"},
      {"both met",
       RTRAIT_PLANNED_LIVING_1,
       {RES_ENVIRONMENT * 100 + 3, RES_PROPULSION * 100 + 4},
       false,
       "Planned1 +1 limit|Needs: $gEnv 3$$ , $gPro 4"},
      {"in force: no conditions",
       RTRAIT_PLANNED_LIVING_1,
       {RES_ENVIRONMENT * 100 + 2, RES_INDUSTRY * 100 + 5},
       true,
       "Planned1 +1 limit"},
      {"only the first set",
       RTRAIT_ANTIGRAV_CITIES_1,
       {RES_PROPULSION * 100 + 5, NO_CONDITION},
       false,
       "Antigrav1 on small|Needs: $rPro 5"},
      {"only the second set",
       RTRAIT_ANTIGRAV_CITIES_2,
       {NO_CONDITION, RES_WARFARE * 100 + 1},
       false,
       "Antigrav2 on small+medium|Needs: $gWar 1"},
      {"survival names its planet type",
       RTRAIT_LAVA_SURVIVAL,
       {NO_CONDITION, NO_CONDITION},
       true,
       "LavaLife Lava +30%"},
      {"the last survival",
       RTRAIT_DESERT_SURVIVAL,
       {NO_CONDITION, NO_CONDITION},
       true,
       "DesertLife Desert +30%"},
      {"one bonus", RTRAIT_TRANSPORT_BOOSTERS, {NO_CONDITION, NO_CONDITION}, true, "Boosters +2 range"},
      {"population in hundredths",
       RTRAIT_ANDROID_WORKERS_3,
       {NO_CONDITION, NO_CONDITION},
       true,
       "Androids3 +1.25 pop"},
  };
  for (const TraitCase& c : cases) {
    BuildWorld();
    Me().ResLevel[RES_ENVIRONMENT] = 3;
    Me().ResLevel[RES_PROPULSION] = 4;
    // The player's state is kept per group, not per trait: the group holds which of its traits he
    // is at and whether that one is unlocked. Both have to be set for the trait under test. An
    // unlocked trait shows only its effect, without the conditions.
    const int group = GroupOfTrait(c.RTrait);
    Me().RTrait[group] = int16_t(c.RTrait);
    Me().RTraitUnlocked[group] = c.Unlocked;
    gParam.cond[c.RTrait][0] = c.Cond[0];
    gParam.cond[c.RTrait][1] = c.Cond[1];
    EXPECT_EQ(Tip(HOVER_RESEARCH_TRAIT + c.RTrait), c.Want) << c.What;
  }
}

TEST_F(TooltipTexts, BattleModifierGrids) {
  // The defender stands on the left; each grid fills from its first slot in modifier order.
  struct GridCase {
    int LeftSide;
    int32_t Key;
    const char* Want;
  };
  // The defender has three modifiers switched on and the attacker two, so slots 0 to 2 of one grid
  // are filled and slot 3 is empty. The last two rows put the attacker on the left: the same key
  // then shows the other side's modifiers.
  const GridCase cases[] = {
      {SIDE_DEFENDER, HOVER_LEFT_MODIFIER, "M-planet"},
      {SIDE_DEFENDER, HOVER_LEFT_MODIFIER + 1, "M-banzai"},
      {SIDE_DEFENDER, HOVER_LEFT_MODIFIER + 2, "M-module"},
      {SIDE_DEFENDER, HOVER_LEFT_MODIFIER + 3, ""},
      {SIDE_DEFENDER, HOVER_RIGHT_MODIFIER, "M-warmonger"},
      {SIDE_DEFENDER, HOVER_RIGHT_MODIFIER + 1, "M-armada"},
      {SIDE_DEFENDER, HOVER_RIGHT_MODIFIER + 8, ""},
      {SIDE_ATTACKER, HOVER_LEFT_MODIFIER, "M-warmonger"},
      {SIDE_ATTACKER, HOVER_RIGHT_MODIFIER + 2, "M-module"},
  };
  for (const GridCase& c : cases) {
    BuildWorld();
    // The flags are set side by side, independent of the screen; LeftSide alone decides which side
    // a grid shows. The three modifiers are listed in the order in which the expected texts
    // appear.
    for (int m : {MOD_FRIENDLY_PLANET, MOD_BANZAI, MOD_SSTATION_MILITARY_MODULE})
      gBattleInfo.ModOn[SIDE_DEFENDER][m] = 1;
    for (int m : {MOD_WARMONGER, MOD_ARMADA}) gBattleInfo.ModOn[SIDE_ATTACKER][m] = 1;
    gBattleView.LeftSide = c.LeftSide;
    EXPECT_EQ(Tip(c.Key), c.Want) << c.Key << " with side " << c.LeftSide << " on the left";
  }
}

// A format whose placeholders do not fit its values is refused when the file is read (the text
// before it stays); a plain text with "%" signs is shown as it stands; a missing text is empty.
TEST_F(TooltipTexts, FaultyTextsNeitherCrashNorGarble) {
  // Has to exist before the texts are read, as the refusal is reported during the reading and not
  // when the tooltip is composed.
  CapturedLog log;
  const std::string faulty =
      "tt_planet_known=%d and %n\n"
      "tt_endturn=End %s of %n turn\n"
      "tt_yourtechlevel=%d %s\n";
  FileStream fs = StreamOver(faulty, "lang\\lang_faulty.txt");
  // Read over the marker texts without a reset. That is why the two refused formats fall back to
  // "Known ..." and "Level Ind 1", while the end-turn text, which takes no values, is replaced.
  ReadLanguage(&fs);
  BuildWorld();
  EXPECT_EQ(Tip(Cell(FREE)), "Known Small Desert|Similar");
  EXPECT_EQ(Tip(HOVER_END_TURN), "End %s of %n turn");
  EXPECT_EQ(Tip(HOVER_RESEARCH_FIELD + RES_INDUSTRY), "TInd|Level Ind 1|+10% ships");
  EXPECT_EQ(Tip(HOVER_TRAIT + TRAIT_FEROCITY), "");  // not in the file
  EXPECT_NE(log.Text().find("'tt_planet_known'"), std::string::npos) << log.Text();
}

// A text longer than its buffer has to be cut and still end with a zero. "Known Large" has 11
// characters and fills the 12 bytes exactly with its terminator; a size of 1 leaves room for the
// terminator alone.
TEST_F(TooltipTexts, TextsAreCutToTheBuffer) {
  BuildWorld();
  char small[12];
  // Filled with a visible character so that zero bytes left in memory can't stand in for a
  // terminator that was not written.
  memset(small, 'x', sizeof small);
  ComposeTooltip(Cell(OWN), small, sizeof small);
  EXPECT_STREQ(small, "Known Large");
  ComposeTooltip(Cell(OWN), small, 1);
  EXPECT_STREQ(small, "");
}

// ---------------------------------------------------------------------------------------------
// The pass: one logic step (the tween) and the frame's hover pass at a time.

class TooltipPassTest : public TooltipTexts {
 protected:
  // The world comes first, then the tween and the tooltip state start afresh. A key of -1 matches
  // no control, so the first pass sees whatever is under the cursor as new. Key 1 is empty space.
  void SetUp() override {
    TooltipTexts::SetUp();
    BuildWorld();
    InitScreenTweens();
    gTooltip = TooltipState{};
    gTooltip.Key = -1;
    MouseOver = 1;
  }
  void TearDown() override {
    MouseOver = 0;
    gTooltip = TooltipState{};
    InitScreenTweens();
    TooltipTexts::TearDown();
  }
  // One game frame in miniature. The tween moves before the pass looks at it, so a direction
  // chosen by the pass takes effect in the next frame. The frame counts in the tests below depend
  // on this order.
  void Frame() {
    UpdateScreenTweens();
    TooltipPass();
  }
  // Both parts are needed: a text may already be composed while the tween is still at or below 0,
  // and the tween may be up while there is no text.
  bool Visible() { return gTooltipTween.Value > 0 && gTooltip.Shown; }
  // Frames until the box is visible (-1: not within 100).
  int FramesUntilVisible() {
    for (int n = 1; n <= 100; n++) {
      Frame();
      if (Visible()) return n;
    }
    return -1;
  }
  // 40 frames are enough for the longest way: fading from 255 down to -256 is about 16 steps of
  // 32, and so is the way back up. A test can therefore take the result as settled.
  void Rest(int32_t key) {
    MouseOver = key;
    for (int i = 0; i < 40; i++) Frame();
  }
};

// The tween climbs by 32 a step. From -256 it reaches 0 after 8 steps and 32 after the ninth,
// which is the first visible frame. Counting that one as step 1, it stands at 224 in step 7 and is
// capped at 255 in step 8.
TEST_F(TooltipPassTest, FadesInAFewStepsAfterRestOver8Steps) {
  MouseOver = HOVER_END_TURN;
  Frame();
  EXPECT_STREQ(ShownTooltipText(), "EndTurn");  // composed at once, still invisible
  EXPECT_FALSE(Visible());
  EXPECT_EQ(FramesUntilVisible(), 9);  // up from -256 to 0 first
  int steps = 1;
  while (gTooltipTween.Value < 255) {
    Frame();
    steps++;
  }
  EXPECT_EQ(steps, 8);
}

// From 255, seven steps of 32 leave 31 and the eighth gives -1, which is when the new text
// replaces the old one. The new box therefore starts at -1 instead of -256 and is visible after a
// single frame, so moving between neighbouring controls has no long delay.
TEST_F(TooltipPassTest, OldBoxFadesOutBeforeTheNextIsComposed) {
  Rest(HOVER_END_TURN);
  ASSERT_EQ(gTooltipTween.Value, 255);
  MouseOver = HOVER_LAUNCH_COLONISER;
  Frame();  // the pass sees another control: the old box starts fading
  int frames = 0;
  // The limit of 20 frames keeps a fade that never ends from hanging the test; the count checked
  // afterwards then fails instead.
  while (strcmp(ShownTooltipText(), "EndTurn") == 0 && frames < 20) {
    EXPECT_TRUE(Visible());
    Frame();
    frames++;
  }
  EXPECT_EQ(frames, 8);  // 255 down by 32 a step
  EXPECT_STREQ(ShownTooltipText(), "LaunchInfo");
  EXPECT_LT(gTooltipTween.Value, 0);  // the new box starts from below 0
  EXPECT_EQ(FramesUntilVisible(), 1);
}

TEST_F(TooltipPassTest, EmptySpaceLetsTheBoxFadeOut) {
  Rest(HOVER_END_TURN);
  MouseOver = 1;
  Frame();
  int frames = 0;
  while (Visible() && frames < 20) {
    Frame();
    frames++;
  }
  EXPECT_EQ(frames, 8);
  // The tween goes on falling after the box has vanished and stops at -256. Reaching that floor
  // brings back the full delay for the next box.
  Rest(1);
  EXPECT_STREQ(ShownTooltipText(), "");
  EXPECT_EQ(gTooltipTween.Value, -256);
}

TEST_F(TooltipPassTest, EmpireDetailTraitsShareTheSetupTexts) {
  for (int t : {TRAIT_FERTILITY, TRAIT_TOLERANT, TRAIT_ESCAPE}) {
    Rest(HOVER_EMPIRE_TRAIT + t);
    // Copied into a string because ShownTooltipText hands out a pointer to text that the following
    // rests replace.
    const std::string shown = ShownTooltipText();
    // Empties the box between the two keys. Otherwise a setup key that composed nothing new could
    // pass by still showing the text of the empire key.
    Rest(1);
    Rest(HOVER_TRAIT + t);
    EXPECT_EQ(shown, ShownTooltipText()) << t;
    EXPECT_NE(shown, "");
    Rest(1);
  }
  Rest(HOVER_EMPIRE_TRAIT + TRAITS);  // 320 is no trait
  EXPECT_STREQ(ShownTooltipText(), "");
}

// A demolished building's tooltip goes away at once instead of standing over the empty slot.
TEST_F(TooltipPassTest, RebuildAfterACommand) {
  // The cursor stays on the same demolish button while the slot under it changes. The pass reacts
  // to a changed key, so a command that alters what a key means has to ask for a rebuild.
  gSelectedMapNr = OWN;
  Rest(HOVER_DELETE_BUILDING);
  ASSERT_STREQ(ShownTooltipText(), "TDemolish");
  EmptySlot(OwnPlanet(), 0);
  RebuildTooltip();
  MouseOver = HOVER_DELETE_BUILDING;
  int frames = 0;
  while (Visible() && frames < 20) {
    Frame();
    frames++;
  }
  // The same 8 frames as for a change of control: the rebuild lets the old box fade out instead of
  // cutting it off.
  EXPECT_EQ(frames, 8);
  Rest(HOVER_DELETE_BUILDING);
  EXPECT_STREQ(ShownTooltipText(), "");
  // The slot itself still has a text, now the one for an empty slot; only its demolish button has
  // none.
  Rest(HOVER_BUILDING_SLOT);
  EXPECT_STREQ(ShownTooltipText(), "TSlot");
}

// No frame runs between hiding and checking, so the text has to go within the call itself, without
// the fade a change of control would get.
TEST_F(TooltipPassTest, LeavingASceneHidesTheText) {
  Rest(HOVER_END_TURN);
  HideTooltip();
  EXPECT_STREQ(ShownTooltipText(), "");
  EXPECT_FALSE(Visible());
}

// ---------------------------------------------------------------------------------------------
// Placement of a box of 200 x 50 inside (so 216 x 66 with its frame): one frame after another.

TEST(TooltipPlace, FourEdges) {
  // The cursor given to one frame, the corner expected for the box, and the side of the cursor it
  // is on afterwards.
  struct Frame {
    int32_t CursorX, CursorY;
    int32_t X, Y;
    bool BelowAfter;
  };
  // The frames of a case run one after another on the same state, since the side chosen in one
  // frame carries over into the next.
  struct PlaceCase {
    const char* What;
    std::vector<Frame> Frames;
  };
  // Centred, x is 500 - 100 = 400 and y is 300 + 24 = 324. On the right, x stops at 1007 - 200 =
  // 807, where the 216 pixels end at 1023. At y 700 the box would end at 724 + 66 = 790, past 767,
  // so it goes above: 700 - 50 - 24 = 626. At y 677 it ends exactly at 767 and fits below, but a
  // box already above stays there, at 603. It turns back when its top reaches 0: 74 - 74 = 0 is
  // still drawn, and the next frame is below.
  const PlaceCase cases[] = {
      {"middle: centred below", {{500, 300, 400, 324, true}}},
      {"right edge: ends at 1007 + 16", {{1000, 300, 807, 324, true}, {900, 300, 800, 324, true}}},
      {"left edge: from x 1", {{20, 300, 1, 324, true}, {0, 0, 1, 24, true}}},
      {"bottom edge: above, and stays above",
       {{500, 700, 400, 626, false}, {500, 400, 400, 326, false}, {500, 677, 400, 603, false}}},
      {"just fits below", {{500, 677, 400, 701, true}}},
      {"top edge: below again from the next frame",
       {{500, 740, 400, 666, false},
        {500, 75, 400, 1, false},
        {500, 74, 400, 0, true},
        {500, 60, 400, 84, true}}},
      {"bottom right corner", {{1023, 767, 807, 693, false}}},
  };
  for (const PlaceCase& c : cases) {
    // A new case starts below the cursor, so the side left by the case before it doesn't count.
    // The offset of -100 is half the width and centres the box on the cursor.
    gTooltip = TooltipState{};
    gTooltip.Width = 200;
    gTooltip.Height = 50;
    gTooltip.OffsetX = -100;
    gTooltip.OffsetY = 24;
    gTooltip.Below = true;
    int n = 0;
    for (const Frame& f : c.Frames) {
      int32_t x = 0, y = 0;
      PlaceTooltip(f.CursorX, f.CursorY, &x, &y);
      EXPECT_EQ(x, f.X) << c.What << ", frame " << n;
      EXPECT_EQ(y, f.Y) << c.What << ", frame " << n;
      EXPECT_EQ(gTooltip.Below, f.BelowAfter) << c.What << ", frame " << n;
      n++;
    }
  }
  gTooltip = TooltipState{};
}

// ---------------------------------------------------------------------------------------------
// The shipped texts, rule parameters and fonts of the game folder.

// English first, the other language over it, as the game loads them.
void UseLanguage(const char* code) {
  // The reset removes the texts of the language used before. With English underneath, a text
  // lacking in the second language shows in English and not in whatever was loaded earlier.
  ResetLanguage();
  LoadLanguage("eng");
  if (strcmp(code, "eng") != 0) LoadLanguage(code);
}

class ShippedTooltips : public testing::Test {
 protected:
  // The game's data is found relative to its folder, so the directory is changed first and changed
  // back last. The pack has to be loaded before its entries can be looked up, and the fonts come
  // after the file table. If the assertion fails, the test body is skipped but TearDown still runs
  // and deletes Cwd.
  void SetUp() override {
    Cwd = new ChangeDir(ORBELUNE_GAME_DIR);
    LoadHeadlessData();
    ASSERT_NE(FindPakEntry("fonts\\promethean12.fnt"), nullptr) << "build the game data first";
    DefineFileTable();
    InitFonts();
    LoadFonts();
    InitScreenTweens();
  }
  void TearDown() override {
    DetachHeadless();
    MouseOver = 0;
    gTooltip = TooltipState{};
    InitScreenTweens();
    InitFonts();
    ResetBattle();
    ResetTestWorld();
    ResetLanguage();
    SetDefaultParameters();
    delete Cwd;
  }
  ChangeDir* Cwd = nullptr;
};

// A few rows word for word: the own planet with two factories and a city, a research trait
// whose conditions are partly met, a usable action button.
TEST_F(ShippedTooltips, EnglishAndHungarianRows) {
  struct LanguageRows {
    const char* Code;
    const char* Planet;
    const char* Trait;
    const char* Launch;
  };
  // Both languages are checked against the same numbers: a population limit of 725 reads 7.25 and
  // the coloniser's 150 people read 1.50. The colour marks and "|" are part of the shipped texts
  // and are compared along with the words.
  const LanguageRows rows[] = {
      {"eng",
       "$1Size:$$ Large|$1Type:$$ Water|$1Population limit:$$ 7.25|$1Buildings:$$ Factory (2), City.|"
       "Left-click to select the planet.",
       "$yPlanned Living I$$|Population limit +1 on all your planets.|Requires: $gEnvironment 2$$ , "
       "$rIndustry 5",
       "Launch coloniser|Builds a coloniser ship on this planet.|It costs 1.50 population."},
      {"hun",
       "$1Méret:$$ Nagy|$1Típus:$$ Vízi|$1Népességkorlát:$$ 7.25|$1Épületek:$$ Gyár (2), Város.|"
       "Bal kattintással kijelölheted a bolygót.",
       "$yTervezett lakhatás I$$|Népességkorlát +1 minden bolygódon.|Feltétel: $gKörnyezet 2$$ , $rIpar 5",
       "Telepeshajó indítása|Telepeshajót épít ezen a bolygón.|Ára: 1.50 népesség."},
  };
  for (const LanguageRows& r : rows) {
    UseLanguage(r.Code);
    // Rebuilt for each language, because the row before has left the planet selected and the trait
    // and its conditions set. It also puts the test values over the shipped parameters, which the
    // numbers in the rows expect.
    BuildWorld();
    EXPECT_EQ(Tip(Cell(OWN)), r.Planet) << r.Code;
    Me().ResLevel[RES_ENVIRONMENT] = 3;
    Me().RTrait[RGROUP_PLANNED_LIVING] = RTRAIT_PLANNED_LIVING_1;
    gParam.cond[RTRAIT_PLANNED_LIVING_1][0] = RES_ENVIRONMENT * 100 + 2;
    gParam.cond[RTRAIT_PLANNED_LIVING_1][1] = RES_INDUSTRY * 100 + 5;
    EXPECT_EQ(Tip(HOVER_RESEARCH_TRAIT + RTRAIT_PLANNED_LIVING_1), r.Trait) << r.Code;
    // Selected only after the planet's text has been compared, as the selection would remove its
    // left-click line. The launch button in turn needs it to show the usable text.
    gSelectedMapNr = OWN;
    EXPECT_EQ(Tip(HOVER_LAUNCH_COLONISER), r.Launch) << r.Code;
  }
}

// The box of a text: cut into lines and measured by the pass itself.
void ShowNow(int32_t key) {
  // Makes the pass compose the box within one call. The key -2 matches nothing, so the pass sees a
  // change, and a tween of -1 counts as the old box having faded out, so it doesn't wait.
  // Afterwards gTooltip holds the text, its lines and its size.
  MouseOver = key;
  gTooltip.Key = -2;
  gTooltipTween.Value = -1;
  TooltipPass();
}

// A conversion left unfilled ("% d" is a percent sign before a word).
const std::regex PLACEHOLDER("%[-+#0]*[0-9]*(\\.[0-9]+)?[dis]");

// Every line of the text kept whole, the box inside the screen, no placeholder left.
struct FitCheck {
  const char* Language;
  int Composed = 0;
  int32_t WidestKey = 0, Widest = 0, TallestKey = 0, Tallest = 0;

  // Skips keys without a text and counts the rest, so the caller can tell whether anything was
  // checked at all. Failures don't stop the run; each names the language and the key.
  void Check(int32_t key) {
    ShowNow(key);
    if (!gTooltip.Shown) return;
    Composed++;
    const std::string text = gTooltip.Text;
    // A text cut to the buffer has exactly TOOLTIP_TEXT_SIZE - 1 characters, so reaching that
    // length is taken as a cut. The lines are held to the same rule with their own buffer.
    EXPECT_LT(text.size(), size_t(TOOLTIP_TEXT_SIZE - 1)) << Language << " key " << key << ": cut";
    const std::vector<std::string> lines = SplitLines(text, "|");
    for (const std::string& line : lines)
      EXPECT_LT(line.size(), size_t(LINE_BUFFER_SIZE - 1)) << Language << " key " << key << ": a line cut";
    // Splitting the text here gives the number of lines it ought to have; fewer in gTooltip would
    // mean that the pass dropped some.
    EXPECT_EQ(size_t(gTooltip.NrLines), lines.size()) << Language << " key " << key << ": lines lost";
    // The frame adds 8 pixels on either side, hence 16. The height also includes the 24 pixels
    // between the cursor and the box, so that the box fits below a cursor at the top of the
    // screen.
    EXPECT_LE(gTooltip.Width + 16, 1022) << Language << " key " << key << ": wider than the screen\n" << text;
    EXPECT_LE(gTooltip.Height + 16 + 24, 767) << Language << " key " << key << ": taller than the screen";
    EXPECT_FALSE(std::regex_search(text, PLACEHOLDER)) << Language << " key " << key << ": " << text;
    if (gTooltip.Width > Widest) Widest = gTooltip.Width, WidestKey = key;
    if (gTooltip.Height > Tallest) Tallest = gTooltip.Height, TallestKey = key;
  }
};

// The building names that make the longest list in the language in force.
void WidestBuildings(uint8_t out[BUILDING_SLOTS]) {
  // Measures the names with the tooltip's small font, as the widest word differs between
  // languages. Building types count from 1 at the factory, hence TXT_factory + t - 1. The types
  // picked are all different, so none are joined into one name with a count.
  std::vector<int> types;
  for (int t = BUILDING_FACTORY; t < BUILDING_TYPES; t++) types.push_back(t);
  auto width = [](int t) { return TextWidth(&gFont[FONT_SMALL], LangText(TextId(TXT_factory + t - 1))); };
  std::sort(types.begin(), types.end(), [&](int a, int b) { return width(a) > width(b); });
  for (int k = 0; k < BUILDING_SLOTS; k++) out[k] = uint8_t(types[size_t(k)]);
}

// Goes through the keys as player p would meet them. It changes the game on the way: the player
// becomes human, his home planet gets other buildings and a trait, and his research traits are
// locked. So it is for a game that is not to be played on afterwards.
void CheckEveryKey(FitCheck* fit, int p) {
  gAktPlayerNr = p;
  gPlayer[p].IsHuman = 1;
  // Has to follow the change of player, because the cell texts depend on what the player in turn
  // can see.
  UpdateVisibility();
  for (int32_t key = 0; key < HOVER_CELL; key++) fit->Check(key);
  for (int16_t cell = 0; cell < gListMap.NrElem; cell++) fit->Check(Cell(cell));
  // The panels of each of his planets, stations and fleets, selected in turn; the first planet
  // once more with the widest buildings of the language and a trait.
  for (int16_t cell = 0; cell < gListMap.NrElem; cell++) {
    const MapCell& m = gMap[cell];
    bool own = (m.PlanetNr >= 0 && gPlanet[m.PlanetNr].Owner == p) ||
               (m.StationNr >= 0 && gStation[m.StationNr].Owner == p) ||
               (m.FleetNr >= 0 && gFleet[m.FleetNr].Owner == p);
    if (!own) continue;
    // The panel and button texts come from the selected object, so the same range of keys is
    // walked again for each cell holding something of his.
    gSelectedMapNr = cell;
    for (int32_t key = HOVER_LAUNCH_COLONISER; key < HOVER_RESEARCH_FIELD; key++) fit->Check(key);
    fit->Check(HOVER_PLANET_TRAIT);
  }
  // A player may have no home planet, or may have lost it to another, in which case there is
  // nothing to fill with wide names.
  int16_t home = gPlayer[p].HomePlanetNr;
  if (home >= 0 && gPlanet[home].Owner == p) {
    Planet& planet = gPlanet[home];
    planet.NrSlots = BUILDING_SLOTS;
    WidestBuildings(planet.Building);
    planet.Trait = PTRAIT_MINERAL_RESOURCES;
    // Without a selection the cell's text includes the left-click line, so this is its longer
    // form. The planet is selected again right after, as its slot keys need that.
    gSelectedMapNr = -1;
    fit->Check(Cell(planet.MapNr));
    gSelectedMapNr = planet.MapNr;
    for (int32_t key = HOVER_BUILDING_SLOT; key < HOVER_MODULE_SLOT; key++) fit->Check(key);
    fit->Check(HOVER_PLANET_TRAIT);
  }
  // Every research trait with its conditions, every battle modifier in a grid.
  memset(gPlayer[p].RTraitUnlocked, 0, sizeof gPlayer[p].RTraitUnlocked);
  // The traits were locked just above because an unlocked one leaves out its conditions, and the
  // text with conditions is the longer one.
  for (int r = 0; r < RTRAITS; r++) fit->Check(HOVER_RESEARCH_TRAIT + r);
  // A grid has nine slots and fills from the front. Starting at 0 switches everything on and shows
  // the first nine modifiers; starting at MODIFIERS - 9 leaves only the last nine, which would not
  // fit in otherwise.
  for (int first : {0, MODIFIERS - 9}) {
    for (int side = 0; side < BATTLE_SIDES; side++)
      for (int m = 0; m < MODIFIERS; m++) gBattleInfo.ModOn[side][m] = m >= first;
    for (int k = 0; k < 9; k++) {
      fit->Check(HOVER_LEFT_MODIFIER + k);
      fit->Check(HOVER_RIGHT_MODIFIER + k);
    }
  }
}

// Every tooltip of a large game between eight players in mid-course, for each player in turn,
// in English and Hungarian: no box wider or taller than the screen, no line cut, every value
// filled in; and every control of the table has a text in both languages.
TEST_F(ShippedTooltips, EveryTooltipOfALargeGameFitsTheScreen) {
  GameSetup setup;
  ASSERT_TRUE(PickHeadlessSetup(&setup, 11, 0, 8));
  setup.MapSize = 2;
  setup.Density = 2;
  setup.RandomOrder = 0;
  setup.ShowTips = 0;
  ASSERT_TRUE(StartHeadlessGame(11, setup));
  // The game is played by the computer up to mid-course so that planets, fleets and research are
  // varied, then detached: from there on the test only reads and changes the state that remains.
  RunHeadless(80, 4000000);
  DetachHeadless();
  const int32_t withText[] = {HOVER_RANDOM_ORDER,        HOVER_SHOW_TIPS,    HOVER_END_TURN,
                              HOVER_LAUNCH_COLONISER,    HOVER_FOUND_COLONY, HOVER_CREATE_BASE,
                              HOVER_SPECIAL_BUILDING - 1};
  // Both languages go over the same game. The second finds the home planets as CheckEveryKey left
  // them, which does no harm since the widest buildings are chosen anew for each language.
  for (const char* language : {"eng", "hun"}) {
    UseLanguage(language);
    FitCheck fit;
    fit.Language = language;
    for (int p = 0; p < MAX_PLAYERS; p++) {
      if (!gPlayer[p].Alive) continue;
      CheckEveryKey(&fit, p);
      // Check passes over an empty text in silence, so the keys that must have one are asked for
      // separately, here and in the loops below.
      for (int32_t key : withText) EXPECT_NE(Tip(key), "") << language << " key " << key;
      for (int i = 0; i < TRAITS; i++) EXPECT_NE(Tip(HOVER_TRAIT + i), "") << language;
      for (int i = 0; i < PLAYABLE_RACES; i++) EXPECT_NE(Tip(HOVER_RACE + i), "") << language;
      for (int i = 0; i < STATION_MODULES - 1; i++) EXPECT_NE(Tip(HOVER_MODULE_CHOICE + i), "") << language;
      for (int i = 0; i < RESEARCH_FIELDS; i++) EXPECT_NE(Tip(HOVER_RESEARCH_FIELD + i), "") << language;
      // Starts at 1 because 0 stands for no trait and has no text.
      for (int i = 1; i < PLANET_TRAITS; i++) EXPECT_NE(Tip(HOVER_COLONISED_TRAIT + i), "") << language;
      for (int i = 0; i < RTRAITS; i++) EXPECT_NE(Tip(HOVER_RESEARCH_TRAIT + i), "") << language;
    }
    // Guards against an empty success: if the pass composed nothing, no check would have failed
    // either.
    EXPECT_GT(fit.Composed, 1000) << language;
    printf("%s: %d tooltips, widest %d pixels (key %d), tallest %d pixels (key %d)\n", language, fit.Composed,
           fit.Widest, fit.WidestKey, fit.Tallest, fit.TallestKey);
  }
}

// ---------------------------------------------------------------------------------------------
// Drawing on a real device (SDL's offscreen driver) with the shipped pictures and fonts.

struct DrawnQuad {
  // The upright rectangle around a drawn quad, with the colour and texture it was drawn with. The
  // texture tells frame, backing and glyphs apart.
  float Left, Top, Right, Bottom;
  uint32_t Colour;
  GfxTexture* Texture;
};
std::vector<DrawnQuad> gDrawn;
void (*gRealDrawQuad)(GfxTexture*, const float[8], const float[4], uint32_t, int) = nullptr;

// Stands in for the platform's draw call: it notes the quad and then passes it on, so the picture
// is still drawn. Taking the smallest and largest of the four corners makes the order in which
// they come irrelevant.
void RecordQuad(GfxTexture* texture, const float xy[8], const float src[4], uint32_t argb, int blend) {
  float left = std::min({xy[0], xy[2], xy[4], xy[6]}), right = std::max({xy[0], xy[2], xy[4], xy[6]});
  float top = std::min({xy[1], xy[3], xy[5], xy[7]}), bottom = std::max({xy[1], xy[3], xy[5], xy[7]});
  gDrawn.push_back(DrawnQuad{left, top, right, bottom, argb, texture});
  gRealDrawQuad(texture, xy, src, argb, blend);
}

class TooltipDrawing : public ShippedDisplayTest {
 protected:
  void SetUp() override {
    ShippedDisplayTest::SetUp();
    // An assertion that fails in the base SetUp only leaves that function, so the failure has to
    // be asked for here before going on without a display.
    if (HasFatalFailure()) return;
    // Textures are created only for slots marked as wanted, so the marks come before
    // CreateWantedTextures, and the fonts are loaded once their textures exist.
    gTextureSlot[TEX_TOOLTIP].Wanted = true;
    gTextureSlot[TEX_WHITEBOX].Wanted = true;
    for (int i = 0; i < FONTS; i++) gTextureSlot[TEX_FONT + i].Wanted = true;
    CreateWantedTextures();
    LoadFonts();
    InitScreenTweens();
    // The real function has to be kept before it is replaced, since RecordQuad calls it and
    // TearDown puts it back.
    gRealDrawQuad = gPlatform.DrawQuad;
    gPlatform.DrawQuad = RecordQuad;
  }
  void TearDown() override {
    gPlatform.DrawQuad = gRealDrawQuad;
    MouseOver = 0;
    gTooltip = TooltipState{};
    InitScreenTweens();
    ShippedDisplayTest::TearDown();
    InitFonts();
    ResetTestWorld();
    ResetLanguage();
    SetDefaultParameters();
  }
  // The box of `key` fully faded in, drawn at a cursor position over black.
  void DrawAt(int32_t key, int x, int y) {
    // Composes the box, sets it to full strength and draws it once. The caller has to have opened
    // a sprite batch with BeginSprites and has to close it. The placement keeps its side from one
    // call to the next.
    ShowNow(key);
    gTooltipTween.Value = 255;
    gMouseX = x;
    gMouseY = y;
    DrawTooltip();
  }
};

// The frame from the placed corner around the measured lines, each line 8 pixels inside it,
// everything at the tween's alpha; nothing while the box is faded out or has no text.
TEST_F(TooltipDrawing, FrameAndLinesWhereThePlacementPutsThem) {
  UseLanguage("eng");
  BuildWorld();
  const GfxTexture* frame = gTextureSlot[TEX_TOOLTIP].Texture;
  const GfxTexture* glyphs = gTextureSlot[TEX_FONT + FONT_SMALL].Texture;
  const GfxTexture* title = gTextureSlot[TEX_FONT + FONT_SMALL_BOLD].Texture;  // the first line's
  const GfxTexture* backing = gTextureSlot[TEX_WHITEBOX].Texture;              // under the frame
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(glyphs, nullptr);
  ASSERT_NE(backing, nullptr);
  gDrawn.clear();
  BeginSprites(false);
  // The first drawing composes the box and lets it settle on its place above the cursor. Its quads
  // are thrown away, and the second drawing at a partial fade is the one examined.
  DrawAt(Cell(OWN), 1000, 740);  // bottom right: left of the edge, above the cursor
  gTooltipTween.Value = 100.7f;
  gDrawn.clear();
  DrawTooltip();
  EndSprites();
  // Asked again with the same cursor. The side is already settled, so this gives the corner the
  // drawing used.
  int32_t x = 0, y = 0;
  PlaceTooltip(1000, 740, &x, &y);
  // The five lines are size, type, population limit, buildings and the left-click hint, the last
  // because nothing is selected.
  ASSERT_EQ(gTooltip.NrLines, 5);
  const int lineHeight = LineHeight(&gFont[FONT_SMALL]);
  EXPECT_EQ(gTooltip.Height, 5 * lineHeight - 2);
  EXPECT_EQ(x, 1007 - gTooltip.Width);
  EXPECT_EQ(y, 740 - gTooltip.Height - 24);
  // Starts outside the screen on the far sides, so the first quad replaces the values. If no quad
  // of a texture came, they would stay and the comparisons would fail.
  float left = 2000, top = 2000, right = -1, bottom = -1;
  float backLeft = 2000, backTop = 2000, backRight = -1, backBottom = -1;
  std::vector<float> lineTops;
  for (const DrawnQuad& q : gDrawn) {
    // The top byte of the colour is the alpha. The tween's 100.7 has to arrive as 100, with the
    // fraction cut, in frame, backing and letters alike.
    EXPECT_EQ(q.Colour >> 24, 100u);
    // The frame may be drawn in several pieces, so their common outline is gathered here and
    // compared with the placed box after the loop.
    if (q.Texture == frame) {
      left = std::min(left, q.Left), top = std::min(top, q.Top);
      right = std::max(right, q.Right), bottom = std::max(bottom, q.Bottom);
    } else if (q.Texture == backing) {
      backLeft = std::min(backLeft, q.Left), backTop = std::min(backTop, q.Top);
      backRight = std::max(backRight, q.Right), backBottom = std::max(backBottom, q.Bottom);
    } else {
      ASSERT_TRUE(q.Texture == glyphs || q.Texture == title);
      // Inside the frame's 8-pixel border, give or take a glyph's own offset.
      EXPECT_GE(q.Left, float(x + 8 - 2));
      EXPECT_LE(q.Right, float(x + 8 + gTooltip.Width + 2));
      // Glyphs of one line share their top edge, so the number of different tops is the number of
      // lines drawn.
      if (std::find(lineTops.begin(), lineTops.end(), q.Top) == lineTops.end()) lineTops.push_back(q.Top);
    }
  }
  EXPECT_FLOAT_EQ(left, float(x));
  EXPECT_FLOAT_EQ(top, float(y));
  EXPECT_FLOAT_EQ(right, float(x + gTooltip.Width + 16));
  EXPECT_FLOAT_EQ(bottom, float(y + gTooltip.Height + 16));
  // The dark backing covers the frame's place, so nothing below shows through the text.
  EXPECT_FLOAT_EQ(backLeft, left);
  EXPECT_FLOAT_EQ(backTop, top);
  EXPECT_FLOAT_EQ(backRight, right);
  EXPECT_FLOAT_EQ(backBottom, bottom);
  EXPECT_EQ(lineTops.size(), 5u);

  // At 0 and below, the box has a text but must cost no drawing at all, not even quads with alpha
  // 0.
  for (float alpha : {0.0f, -100.0f}) {
    gTooltipTween.Value = alpha;
    gDrawn.clear();
    BeginSprites(false);
    DrawTooltip();
    EndSprites();
    EXPECT_TRUE(gDrawn.empty()) << alpha;
  }
  gTooltipTween.Value = 255;
  // The reverse case: the tween is at full strength but the text is gone, and that too must draw
  // nothing.
  HideTooltip();
  gDrawn.clear();
  BeginSprites(false);
  DrawTooltip();
  EndSprites();
  EXPECT_TRUE(gDrawn.empty());
}

// Sheets of boxes in both languages, left in the test work folder to be looked at: the traits,
// the races, the research fields and traits, the buildings and modules, the action buttons,
// the battle modifiers and the map cells. Each box must lie inside the screen.
TEST_F(TooltipDrawing, SheetsOfEveryKindOfBox) {
  std::vector<int32_t> keys;
  for (int i = 0; i < TRAITS; i++) keys.push_back(HOVER_TRAIT + i);
  for (int i = 0; i < PLAYABLE_RACES; i++) keys.push_back(HOVER_RACE + i);
  for (int i = 0; i < RESEARCH_FIELDS; i++) keys.push_back(HOVER_RESEARCH_FIELD + i);
  for (int i = 0; i < RTRAITS; i++) keys.push_back(HOVER_RESEARCH_TRAIT + i);
  for (int i = 0; i < 4; i++) keys.push_back(HOVER_BUILDING_SLOT + i);
  for (int i = 0; i < 5; i++) keys.push_back(HOVER_BUILDING_CHOICE + i);
  for (int i = 0; i < 4; i++) keys.push_back(HOVER_MODULE_CHOICE + i);
  for (int32_t k : {HOVER_RANDOM_ORDER, HOVER_SHOW_TIPS, HOVER_END_TURN, HOVER_LAUNCH_COLONISER,
                    HOVER_FOUND_COLONY, HOVER_CREATE_BASE, HOVER_DELETE_BUILDING, HOVER_MODULE_SLOT,
                    HOVER_DELETE_MODULE, HOVER_SPECIAL_BUILDING})
    keys.push_back(k);
  for (int i = 0; i < 9; i++) keys.push_back(HOVER_LEFT_MODIFIER + i);
  for (int i = 0; i < 8; i++) keys.push_back(HOVER_RIGHT_MODIFIER + i);
  for (int i = 1; i < PLANET_TRAITS; i++) keys.push_back(HOVER_COLONISED_TRAIT + i);
  for (int16_t c : {OWN, ENEMY, FREE, FREE_WATER, STATION, ENEMY_STATION, ANOMALY}) keys.push_back(Cell(c));
  const std::string folder = std::string(ORBELUNE_TEST_WORK) + "/tooltips";
  // The result is not looked at because the folder may be there from an earlier run; if it can't
  // be used, writing the pictures fails.
  mkdir(folder.c_str(), 0755);
  std::vector<uint32_t> pixels(1024 * 768);
  for (const char* language : {"eng", "hun"}) {
    BuildWorld();
    // Has to come after BuildWorld, which sets the test values, and before the language is read,
    // as some texts take their numbers while they are read.
    LoadParameters();  // the shipped values over the fixture's
    UseLanguage(language);
    // The selection, credo, buildings, anomaly owner and modifiers are set so that the keys on the
    // list have something to show, for instance the special building, which gives no text to a
    // jack of all trades.
    gSelectedMapNr = OWN;
    Me().Credo = CREDO_ALTERNATE_DIMENSION;
    Me().ResLevel[RES_ENVIRONMENT] = 3;
    OwnPlanet().Building[3] = BUILDING_SACRIFICAL_TEMPLE;
    gAnomaly[gMap[ANOMALY].AnomalyNr].Owner = 1;
    for (int m = 0; m < MODIFIERS; m++)
      gBattleInfo.ModOn[SIDE_ATTACKER][m] = gBattleInfo.ModOn[SIDE_DEFENDER][m] = 1;
    for (int r = 0; r < RTRAITS; r++) {
      // With environment at level 3 the first condition is met, and propulsion 4 is not, so the
      // trait boxes show both colours.
      gParam.cond[r][0] = RES_ENVIRONMENT * 100 + 2;
      gParam.cond[r][1] = RES_PROPULSION * 100 + 4;
    }
    // Two columns of six boxes per sheet.
    for (size_t first = 0, sheet = 0; first < keys.size(); first += 12, sheet++) {
      gPlatform.Clear(0xFF000000);
      BeginSprites(false);
      for (size_t i = first; i < keys.size() && i < first + 12; i++) {
        // The cursor stands in the middle of the left or right half, at 256 or 768, and rows are
        // 124 pixels apart: box 5 of a sheet is in the right column at 8 + 2 * 124 = 256.
        const int cursorX = (i - first) % 2 == 0 ? 256 : 768;
        const int cursorY = 8 + int((i - first) / 2) * 124;
        DrawAt(keys[i], cursorX, cursorY);
        int32_t x = 0, y = 0;
        PlaceTooltip(cursorX, cursorY, &x, &y);
        // The placed box including its 16 pixels of frame has to lie within x 1 to 1023 and y 0 to
        // 767, the same limits as in the placement test.
        EXPECT_TRUE(x >= 1 && x + gTooltip.Width + 16 <= 1023 && y >= 0 && y + gTooltip.Height + 16 <= 767)
            << language << " key " << keys[i];
      }
      EndSprites();
      ASSERT_TRUE(gPlatform.ReadPixels(nullptr, 0, 0, 1024, 768, pixels.data()));
      char name[64];
      snprintf(name, sizeof name, "/%s_%02d.png", language, int(sheet));
      EXPECT_TRUE(WritePngFile((folder + name).c_str(), 1024, 768, pixels.data()));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The running program: the hover pass of a real game feeds the tooltip pass.

class TooltipInTheGame : public SceneRig {};

// Here nothing is set by hand: the real cursor position decides MouseOver, and the game's own loop
// runs the tween and the pass. The shown text is compared with the directly composed one, so this
// checks the connection and not the wording.
TEST_F(TooltipInTheGame, ControlsAndCellsUnderTheCursor) {
  ToMainMenu();
  Click(MenuButton(0));
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_SETUP && SubScene == 2; }));
  Click({892, 724});  // start
  ToHumansTurn();
  MoveTo({940, 720});  // the end-turn button
  // From -256 to 255 takes about 17 frames, so 20 steps are enough for the box to be fully there.
  Step(20);
  EXPECT_EQ(MouseOver, HOVER_END_TURN);
  EXPECT_STREQ(ShownTooltipText(), LangText(TXT_tt_endturn));
  EXPECT_EQ(gTooltipTween.Value, 255);

  // A planet the player sees, in the middle of the map view.
  int16_t cell = -1;
  // Takes the first cell that holds a visible planet and lies well inside the map view. The map
  // scrolls, so positions are taken relative to the camera; the added 30 points into the cell and
  // not at its corner. The bounds keep the cursor away from the panels, which would take the hover
  // themselves.
  for (int16_t c = 0; c < gListMap.NrElem && cell < 0; c++) {
    const int x = gMap[c].X - gCameraX + 30, y = gMap[c].Y - gCameraY + 30;
    if (gMap[c].PlanetNr >= 0 && gMap[c].Visible && x > 100 && x < 750 && y > 100 && y < 580) cell = c;
  }
  ASSERT_GE(cell, 0);
  MoveTo({gMap[cell].X - gCameraX + 30, gMap[cell].Y - gCameraY + 30});
  Step(20);
  // An assertion, because the text comparisons that follow say nothing if the cursor is over
  // something else.
  ASSERT_EQ(MouseOver, Cell(cell));
  EXPECT_EQ(std::string(ShownTooltipText()), Tip(Cell(cell)));
  EXPECT_NE(Tip(Cell(cell)), "");

  MoveTo({1020, 200});  // beside the panels: nothing to explain
  Step(20);
  // After 20 steps the old box has faded below 0 and been replaced by an empty text, so the last
  // planet's box doesn't linger over the background.
  EXPECT_STREQ(ShownTooltipText(), "");
  EXPECT_LT(gTooltipTween.Value, 0);
}

}  // namespace
