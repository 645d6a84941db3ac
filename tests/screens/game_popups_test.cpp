// The game's popups in a running game on the scene machine, without a display: the divide
// popup's sides, sliders and the turning round of the division, the building choice with and
// without the credo's own building and the sacrifical temple's population rule, the module
// choice, the notices' and the empire details' hover areas, and the battle window's controls.
#include "screens/game/game_popups.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "data/parameters.h"
#include "fx/particles.h"
#include "gfx/cursor.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "rules/battle.h"
#include "rules/battle_view.h"
#include "screens/core/controls.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "screens/game/game_screen.h"
#include "support/scene_rig.h"
#include "support/world_fixture.h"
#include "world/world.h"

namespace {

constexpr Point SETUP_START = {892, 724};

struct GamePopups : SceneRig {
  // A new game of one human and one computer player, at the human's turn.
  void StartGame() {
    ToMainMenu();
    Click(MenuButton(0));
    ASSERT_TRUE(StepUntil([] { return Scene == SCENE_SETUP && SubScene == 2; }));
    Click(SETUP_START);
    ToHumansTurn();
    Human = gAktPlayerNr;
  }

  // A cell with nothing on it, far from the map's edges.
  static int16_t FreeCell(int skip = 0) {
    for (int16_t c = 0; c < gListMap.NrElem; c++) {
      const MapCell& m = gMap[c];
      bool inner = m.Row > 1 && m.Row < gMapHeight - 2 && m.Col > 1 && m.Col < gMapWidth - 2;
      bool empty = m.PlanetNr < 0 && m.FleetNr < 0 && m.StationNr < 0 && m.AnomalyNr < 0;
      for (int d = 0; d < DIRECTIONS && empty; d++) {
        int16_t n = m.Neighbour[d];
        empty = n >= 0 && gMap[n].PlanetNr < 0 && gMap[n].FleetNr < 0 && gMap[n].StationNr < 0 &&
                gMap[n].AnomalyNr < 0;
      }
      if (inner && empty && skip-- == 0) return c;
    }
    return -1;
  }

  int Sounds(int id) const { return gSoundRequests[id]; }

  int Human = -1;
};

// ---- Divide fleet -----------------------------------------------------------------------------

TEST(DivideFleetSides, CountsOfBothSidesFollowTheMarkFlag) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  int16_t fleet = PutFleet(CellAt(3, 3), 0, 1, 7, 2);
  ASSERT_GE(fleet, 0);
  gFleet[fleet].NrMarked[SHIP_COLONISER] = 1;
  gFleet[fleet].NrMarked[SHIP_FIGHTER] = 3;
  struct Case {
    uint8_t MarkFlag;
    int Left[SHIP_TYPES], Right[SHIP_TYPES];  // colonisers, fighters, bombers
  };
  const Case cases[] = {
      {0, {1, 3, 0}, {0, 4, 2}},  // the marked ships stay on the left, the rest moves on the right
      {1, {0, 4, 2}, {1, 3, 0}},  // the moving rest is on the left
  };
  for (const Case& c : cases) {
    gFleet[fleet].MarkFlag = c.MarkFlag;
    for (int t = 0; t < SHIP_TYPES; t++) {
      EXPECT_EQ(DivideSideCount(fleet, 0, t), c.Left[t]) << int(c.MarkFlag) << " type " << t;
      EXPECT_EQ(DivideSideCount(fleet, 1, t), c.Right[t]) << int(c.MarkFlag) << " type " << t;
    }
  }
}

// The popup opens from the fleet's marks; sides and slider steps follow the rules of their
// commands; dragging the last moving ship away turns the division round; a cancel keeps it.
TEST_F(GamePopups, DivideFleetSidesSlidersAndTurningRound) {
  StartGame();
  int16_t cell = FreeCell();
  ASSERT_GE(cell, 0);
  int16_t fleet = PutFleet(cell, Human, 0, 5, 3);
  ASSERT_GE(fleet, 0);
  gSelectedMapNr = cell;
  OpenDivideFleet(cell);
  WaitForPopup(POPUP_DIVIDE_FLEET);
  const Slider& fighters = gSlider[SLIDER_DIVIDE_FIGHTERS];
  EXPECT_EQ(fighters.Max, 5);
  EXPECT_EQ(fighters.Value, 0);
  EXPECT_TRUE(fighters.Enabled);
  EXPECT_FALSE(gSlider[SLIDER_DIVIDE_COLONISERS].Enabled);
  const Point leftSide = InPopup(40, 120), rightSide = InPopup(350, 120);
  const Point fightersMinus = InPopup(100, 74), fightersPlus = InPopup(300, 74);

  // The right side is empty: a click on it is refused; so is a step below 0.
  int errors = Sounds(SND_ERROR);
  Click(rightSide);
  Click(fightersMinus);
  EXPECT_EQ(Sounds(SND_ERROR), errors + 2);
  EXPECT_EQ(gFleet[fleet].MarkFlag, 1);

  // One fighter to the right: it is marked (it stays while the left side moves).
  Click(fightersPlus);
  Step();  // the marks follow the sliders in the next step
  EXPECT_EQ(fighters.Value, 1);
  EXPECT_EQ(gFleet[fleet].NrMarked[SHIP_FIGHTER], 1);

  // The right side becomes the moving one; clicking it again only sounds.
  int selections = Sounds(SND_CLICK_SELECTION);
  Click(rightSide);
  EXPECT_EQ(gFleet[fleet].MarkFlag, 0);
  EXPECT_EQ(DivideSideCount(fleet, 1, SHIP_FIGHTER), 1);
  EXPECT_EQ(DivideSideCount(fleet, 0, SHIP_BOMBER), 3);
  Click(rightSide);
  EXPECT_EQ(Sounds(SND_CLICK_SELECTION), selections + 2);
  EXPECT_EQ(gFleet[fleet].MarkFlag, 0);
  EXPECT_EQ(gFleet[fleet].NrMarked[SHIP_FIGHTER], 4);

  // Dragging the fighters to 0 leaves the moving side empty: the left side moves everything.
  MoveTo(InPopup(125 + fighters.Knob, 74));
  ASSERT_EQ(MouseOver, 1450);
  PressButton(MOUSE_LEFT);
  MoveTo(InPopup(60, 74));
  Step();
  ReleaseButton(MOUSE_LEFT);
  Step();
  EXPECT_EQ(fighters.Value, 0);
  EXPECT_EQ(gFleet[fleet].MarkFlag, 1);
  EXPECT_EQ(Sounds(SND_CLICK_SELECTION), selections + 3);
  EXPECT_EQ(DivideSideCount(fleet, 0, SHIP_FIGHTER), 5);
  EXPECT_EQ(DivideSideCount(fleet, 0, SHIP_BOMBER), 3);
  Click(leftSide);
  EXPECT_EQ(gFleet[fleet].MarkFlag, 1);
  EXPECT_EQ(Sounds(SND_CLICK_SELECTION), selections + 4);

  // All bombers stay: only the fighters move, with their range. A right click closes the
  // popup and keeps the division.
  const Point bombersPlus = InPopup(300, 136);
  for (int i = 0; i < 3; i++) Click(bombersPlus);
  Step();
  EXPECT_EQ(gFleet[fleet].NrMarked[SHIP_BOMBER], 3);
  EXPECT_EQ(gFleet[fleet].MovesLeft, gFleet[fleet].Range[SHIP_FIGHTER]);
  Click({5, 5}, MOUSE_RIGHT);
  WaitUntilNoPopup();
  EXPECT_EQ(gFleet[fleet].NrMarked[SHIP_BOMBER], 3);
  EXPECT_EQ(gFleet[fleet].NrMarked[SHIP_FIGHTER], 0);
}

// Next to the cell on the side of the view away from it, clamped to the screen.
TEST_F(GamePopups, DivideFleetOpensBesideTheCell) {
  StartGame();
  int16_t cell = FreeCell();
  ASSERT_GE(cell, 0);
  PutFleet(cell, Human, 1, 1, 0);
  gSelectedMapNr = cell;
  struct Case {
    int ScreenX, ScreenY;
    int WantX, WantY;  // the popup's top-left corner
  };
  const Case cases[] = {
      {100, 300, 180, 197},  // left half: right of the cell
      {600, 300, 180, 197},  // right half: left of it
      {400, 700, 480, 497},  // low on the screen: held up
  };
  for (const Case& c : cases) {
    gCameraX = gMap[cell].X - c.ScreenX;
    gCameraY = gMap[cell].Y - c.ScreenY;
    OpenDivideFleet(cell);
    EXPECT_EQ(gPopup.X, c.WantX) << c.ScreenX;
    EXPECT_EQ(gPopup.Y, c.WantY) << c.ScreenY;
    EXPECT_EQ(gPopup.OriginX, c.ScreenX + 31 - 200);
    ClosePopup();
    WaitUntilNoPopup();
  }
}

// ---- Building and module choice ----------------------------------------------------------------

TEST_F(GamePopups, BuildingChoiceOffersTheCredosOwnBuilding) {
  StartGame();
  Player& me = gPlayer[Human];
  int16_t planet = me.HomePlanetNr;
  ASSERT_GE(planet, 0);
  gSelectedMapNr = gPlanet[planet].MapNr;
  struct Case {
    int Credo;
    int Height;
    int Sixth;  // the building its sixth button starts, 0 without one
  };
  const Case cases[] = {
      {CREDO_EXPANSIONIST, 196, BUILDING_MEGAPOLIS},
      {CREDO_UNIFIED, 196, BUILDING_HIVE},
      {CREDO_JACK_OF_ALL_TRADES, 170, 0},
  };
  for (const Case& c : cases) {
    me.Credo = uint8_t(c.Credo);
    for (uint8_t& b : gPlanet[planet].Building) b = BUILDING_EMPTY;
    OpenBuildingChoice(1, 710);
    WaitForPopup(POPUP_CHOOSE_BUILDING);
    EXPECT_EQ(gPopup.Height, c.Height);
    EXPECT_EQ(gPopup.OriginY + gPopup.Height / 2, 716);
    Point sixth = InPopup(gPopup.Width / 2, 168);  // inside the lower popup too
    MoveTo(sixth);
    EXPECT_EQ(MouseOver, c.Sixth ? 1215 : 1601) << c.Credo;
    if (c.Sixth) {
      Click(sixth);
      EXPECT_EQ(gPlanet[planet].Building[1], c.Sixth) << c.Credo;
    } else {
      Click(InPopup(gPopup.Width / 2, 62 + 9));  // the research center
      EXPECT_EQ(gPlanet[planet].Building[1], BUILDING_RESEARCH_CENTER);
    }
    WaitUntilNoPopup();
  }
}

// The temple takes population at once: it is refused (error, the popup stays) on a planet that
// has no more than that.
TEST_F(GamePopups, SacrificalTempleNeedsMorePopulationThanItTakes) {
  StartGame();
  Player& me = gPlayer[Human];
  me.Credo = CREDO_ALTERNATE_DIMENSION;
  Planet& home = gPlanet[me.HomePlanetNr];
  gSelectedMapNr = home.MapNr;
  for (uint8_t& b : home.Building) b = BUILDING_EMPTY;
  const int16_t kill = gParam.sacrificaltemple_kill;
  home.MaxPopulation = int16_t(kill + 500);
  home.Population = kill;
  OpenBuildingChoice(0, 693);
  WaitForPopup(POPUP_CHOOSE_BUILDING);
  Point temple = InPopup(gPopup.Width / 2, 168);
  int errors = Sounds(SND_ERROR);
  Click(temple);
  EXPECT_EQ(Sounds(SND_ERROR), errors + 1);
  EXPECT_EQ(home.Building[0], BUILDING_EMPTY);
  EXPECT_TRUE(gbPopup && gPopupType == POPUP_CHOOSE_BUILDING && gPopup.Alpha.Speed > 0);

  home.Population = int16_t(kill + 1);
  int builds = Sounds(SND_BUILD);
  Click(temple);
  EXPECT_EQ(home.Building[0], BUILDING_SACRIFICAL_TEMPLE);
  EXPECT_EQ(home.Population, 1);
  EXPECT_EQ(Sounds(SND_BUILD), builds + 1);
  WaitUntilNoPopup();
}

TEST_F(GamePopups, ModuleChoiceStartsTheModule) {
  StartGame();
  int16_t cell = FreeCell();
  int16_t station = PutStation(cell, Human);
  ASSERT_GE(station, 0);
  gSelectedMapNr = cell;
  OpenModuleChoice(693);
  WaitForPopup(POPUP_CHOOSE_MODULE);
  Click(InPopup(120, 88 + 9));
  EXPECT_EQ(gStation[station].Module, MODULE_LOGISTICS);
  WaitUntilNoPopup();
}

// ---- Notices and empire details ----------------------------------------------------------------

TEST_F(GamePopups, ColonisedTraitIconNamesTheTrait) {
  StartGame();
  Planet& home = gPlanet[gPlayer[Human].HomePlanetNr];
  home.Trait = PTRAIT_MINERAL_RESOURCES;
  gSelectedMapNr = home.MapNr;
  OpenPopup(POPUP_COLONISED);
  WaitForPopup(POPUP_COLONISED);
  int hovers = Sounds(SND_MOUSEOVER);
  MoveTo(InPopup(140, 180));
  EXPECT_EQ(MouseOver, 1549 + PTRAIT_MINERAL_RESOURCES);
  EXPECT_EQ(Sounds(SND_MOUSEOVER), hovers);  // silent
  Click(InPopup(140, 228));
  WaitUntilNoPopup();
}

// Traits bought with points come first, those that gave points after a gap; each row names
// its trait for the tooltip.
TEST_F(GamePopups, EmpireDetailsTraitRowsAndResearchTraitRows) {
  StartGame();
  Player& me = gPlayer[Human];
  gParam.traitcost[TRAIT_BANZAI] = -2;
  gParam.traitcost[TRAIT_ESCAPE] = -1;
  struct Case {
    std::vector<int> Traits;
    std::vector<int> RowY;  // hover y of each row in showing order
    std::vector<int> Want;
  };
  const std::vector<Case> cases = {
      {{TRAIT_BANZAI}, {287}, {TRAIT_BANZAI}},
      {{TRAIT_FERTILITY, TRAIT_TOLERANT}, {287, 299}, {TRAIT_FERTILITY, TRAIT_TOLERANT}},
      {{TRAIT_ESCAPE, TRAIT_TOLERANT, TRAIT_BANZAI},
       {287, 311, 323},
       {TRAIT_TOLERANT, TRAIT_BANZAI, TRAIT_ESCAPE}},
  };
  for (const Case& c : cases) {
    for (uint8_t& t : me.Traits) t = 0;
    for (int t : c.Traits) me.Traits[t] = 1;
    OpenPopup(POPUP_EMPIRE_DETAILS);
    WaitForPopup(POPUP_EMPIRE_DETAILS);
    for (size_t k = 0; k < c.RowY.size(); k++) {
      MoveTo(InPopup(639, c.RowY[k]));
      EXPECT_EQ(MouseOver, 300 + c.Want[k]) << k;
    }
    MoveTo(InPopup(639, 299 + 12 * int(c.RowY.size())));
    EXPECT_EQ(MouseOver, 1601);
    // The research traits offered, one entry each from y 276.
    int k = 0;
    for (int g = 0; g < RTRAIT_GROUPS; g++) {
      if (me.RTrait[g] == -1) continue;
      MoveTo(InPopup(385, 276 + 36 * k++ + 2));
      EXPECT_EQ(MouseOver, 1800 + me.RTrait[g]) << g;
    }
    MoveTo(InPopup(100, 100));
    EXPECT_EQ(MouseOver, 600 + me.Race);
    Click({5, 5}, MOUSE_RIGHT);
    WaitUntilNoPopup();
  }
}

// A name too wide for its place in a title or the battle heading is cut with "..." so that it
// fits; a name that fits, an empty one and a missing player are left as they are.
TEST_F(GamePopups, LongNamesAreCutToTheirPlace) {
  SetupTestPlayers(2);
  Font* font = &gFont[FONT_SMALL_BOLD];  // without a display no glyphs are read: 8 wide each
  for (int c = 0; c < FONT_CHARS; c++) {
    font->Defined[c] = true;
    font->GlyphW[c] = 8;
    font->OffsetX[c] = font->AdvanceX[c] = 0;
  }
  ASSERT_EQ(TextWidth(font, "W"), 8);
  struct Case {
    const char* Name;
    float Width;
    bool Cut;
  };
  const Case cases[] = {
      {"Ann", 200, false},
      {"", 200, false},
      {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 200, true},
      {"Bartholomew Ignatius the Third", 60, true},
  };
  for (const Case& c : cases) {
    snprintf(gPlayer[1].Name, sizeof gPlayer[1].Name, "%s", c.Name);
    char out[SHORT_NAME_SIZE];
    ShortName(1, c.Width, out, sizeof out);
    std::string got = out;
    EXPECT_LE(float(TextWidth(font, out)), c.Width) << c.Name;
    if (c.Cut) {
      EXPECT_EQ(got.substr(got.size() - 3), "...") << c.Name;
      EXPECT_EQ(std::string(c.Name).compare(0, got.size() - 3, got, 0, got.size() - 3), 0) << c.Name;
    } else {
      EXPECT_EQ(got, c.Name);
    }
  }
  char out[SHORT_NAME_SIZE] = "x";
  ShortName(-1, 200, out, sizeof out);
  EXPECT_STREQ(out, "");
}

// ---- Battle window -----------------------------------------------------------------------------

struct BattleWindow : GamePopups {
  // The human's fleet attacks the computer's fleet on the cell east of it.
  void StartFight(int ownFighters, int enemyFighters, int enemy) {
    int16_t from = FreeCell();
    ASSERT_GE(from, 0);
    int16_t to = gMap[from].Neighbour[DIR_EAST];
    Attacker = PutFleet(from, Human, 0, ownFighters, 0);
    Defender = PutFleet(to, enemy, 0, enemyFighters, 0);
    ASSERT_GE(Attacker, 0);
    ASSERT_GE(Defender, 0);
    StartBattle(Attacker, Defender);
    ASSERT_TRUE(gbBattle);
    WaitForPopup(POPUP_BATTLE);
  }
  int16_t Attacker = -1, Defender = -1;
};

TEST(BattleGrid, SlotsFillFromTheMiddleOutwards) {
  struct Case {
    int Side, Slot, X, Y;
  };
  const Case cases[] = {
      {0, 1, 221, 495}, {0, 3, 153, 495}, {0, 4, 221, 461}, {0, 9, 153, 427},
      {1, 1, 291, 495}, {1, 3, 359, 495}, {1, 7, 291, 427}, {1, 9, 359, 427},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BattleGridSlotX(c.Side, c.Slot), c.X) << c.Side << " " << c.Slot;
    EXPECT_EQ(BattleGridSlotY(c.Slot), c.Y) << c.Side << " " << c.Slot;
  }
}

// The grid slots answer for their tooltips; skip works while the battle runs, OK once it is
// over; Space skips, Enter closes; explosions are shown as the pictures go.
TEST_F(BattleWindow, SkipThenCloseAndTheGridsAnswer) {
  StartGame();
  int enemy = 1 - Human;
  StartFight(30, 20, enemy);
  for (int side = 0; side < 2; side++) {
    MoveTo(InPopup(BattleGridSlotX(side, 5) + 16, BattleGridSlotY(5) + 16));
    EXPECT_EQ(MouseOver, (side == 0 ? 1619 : 1629) + 5);
  }
  EXPECT_TRUE(BattleButtonEnabled(1701));
  EXPECT_FALSE(BattleButtonEnabled(1700));
  int errors = Sounds(SND_ERROR);
  Click(InPopup(276 + 70, 554 + 9));  // OK while the battle runs: refused
  EXPECT_EQ(Sounds(SND_ERROR), errors + 1);
  EXPECT_TRUE(gbPopup);

  // The first explosion starts effects in the window.
  ASSERT_TRUE(StepUntil([] { return gBattleView.ExplosionCount > 0; }));
  Step();
  EXPECT_GT(LiveSystemCount(), 0);

  if (BattleState < BATTLE_WAIT_CLOSE) {
    Key(KEY_SPACE);
    EXPECT_TRUE(gbBattleSkip);
  }
  ASSERT_TRUE(StepUntil([] { return BattleState == BATTLE_WAIT_CLOSE; }, 200));
  EXPECT_TRUE(BattleButtonEnabled(1700));
  EXPECT_FALSE(BattleButtonEnabled(1701));
  EXPECT_TRUE(gbPopup);
  Key(KEY_RETURN);
  WaitUntilNoPopup();
  ASSERT_TRUE(StepUntil([] { return !gbBattle; }, 300));
}

// The shots flying in the view are heard, one laser at a time with a pause between them, so a
// volley does not turn into a buzz.
TEST_F(BattleWindow, ShotsAreHeardWithPausesBetween) {
  StartGame();
  StartFight(30, 20, 1 - Human);
  int shots = gBattleView.ShotCount, heard = gGroupRequests[SNDGROUP_LASER];
  const int steps = 120;
  for (int i = 0; i < steps && gbBattle; i++) Step();
  int fired = gBattleView.ShotCount - shots, played = gGroupRequests[SNDGROUP_LASER] - heard;
  EXPECT_GT(played, 0);
  EXPECT_LE(played, steps / 12 + 1);
  EXPECT_GT(fired, played);
}

}  // namespace
