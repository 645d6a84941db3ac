// The game screen's controls in a running game on the scene machine, without a display: the
// human's panels during a computer's turn, the right-button plans and moves, the divide popup
// from a second click, the research fields, the building slots with the credo's own building,
// demolition, and refused commands.
#include "screens/game/game_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/random.h"
#include "audio/sound.h"
#include "data/language.h"
#include "data/parameters.h"
#include "gfx/cursor.h"
#include "rules/fleets.h"
#include "rules/messages.h"
#include "rules/movement.h"
#include "rules/research.h"
#include "rules/turns.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "support/scene_rig.h"
#include "support/world_fixture.h"
#include "world/world.h"
#include "world/world_hash.h"

namespace {

constexpr Point SETUP_SMALL_MAP = {808, 116}, SETUP_START = {892, 724};
constexpr int CELL_CENTRE = 31;
constexpr uint32_t GAME_SEED = 1;

struct GameScreen : SceneRig {
  // A new game of one human and one computer player on the small map, at the human's turn with
  // his home planet in the middle of the view (the map is smaller than the view).
  void StartGame() {
    ToMainMenu();
    Click(MenuButton(0));
    ASSERT_TRUE(StepUntil([] { return Scene == SCENE_SETUP && SubScene == 2; }));
    Click(SETUP_SMALL_MAP);
    // The map comes from the generator's state, which the steps before (the loading scene's
    // slices of time) leave different from run to run: a fixed seed makes the same map each time.
    SRand(GAME_SEED);
    Click(SETUP_START);
    ToHumansTurn();
    Human = gAktPlayerNr;
    Home = gPlanet[gPlayer[Human].HomePlanetNr].MapNr;
    gCameraX = gMap[Home].X - 400;
    gCameraY = gMap[Home].Y - 300;
  }

  // Where cell c's picture lies on the screen now.
  static Point OnScreen(int16_t c) {
    return {gMap[c].X - gCameraX + CELL_CENTRE, gMap[c].Y - gCameraY + CELL_CENTRE};
  }
  static Point Centre(const Button& b) { return {b.X + b.Width / 2, b.Y + b.Height / 2}; }
  static Point Centre(const AreaRect& a) { return {(a.Left + a.Right) / 2, (a.Top + a.Bottom) / 2}; }
  // A point of the map view beside the map.
  static Point Background() {
    for (int y = 0; y < 681; y += 8)
      for (int x = 0; x < 857; x += 8)
        if (PickHex(x, y, gCameraX, gCameraY) == HOVER_MAP_BACKGROUND) return {x, y};
    ADD_FAILURE() << "no background in the view";
    return {0, 0};
  }

  // The n-th cell next to the home planet's that holds nothing.
  int16_t EmptyNeighbour(int n = 0) const {
    for (int16_t c : gMap[Home].Neighbour) {
      if (c < 0) continue;
      const MapCell& m = gMap[c];
      if (m.PlanetNr < 0 && m.FleetNr < 0 && m.StationNr < 0 && m.AnomalyNr < 0 && n-- == 0) return c;
    }
    return -1;
  }

  // A fleet of the human's own on an empty neighbour of his home, selected by a click.
  int16_t OwnFleetBesideHome(int colonisers, int fighters, int bombers) {
    int16_t cell = EmptyNeighbour();
    EXPECT_GE(cell, 0);
    int16_t fleet = PutFleet(cell, Human, colonisers, fighters, bombers);
    UpdateVisibility();
    Click(OnScreen(cell));
    EXPECT_EQ(gSelectedMapNr, cell);
    return fleet;
  }

  int Sounds(int id) const { return gSoundRequests[id]; }

  int Human = -1;
  int16_t Home = -1;
};

// While the computer plays, the research panel and the log go on showing the human (the last
// human who moved); the human's controls answer nothing, so a click cannot change his field.
TEST_F(GameScreen, ComputersTurnKeepsTheHumansPanels) {
  StartGame();
  gPlayer[Human].ResField = RES_WARFARE;
  Click(Centre(EndTurnArea()));
  ASSERT_TRUE(StepUntil([] { return !IsHumanInTurn() && gAktPlayerNr >= 0; }, 2000));
  EXPECT_EQ(gLastHumanNr, Human);
  const Point research = Centre(ResearchFieldArea(RES_INDUSTRY));
  MoveTo(research);
  EXPECT_EQ(MouseOver, HOVER_OFF_MAP);
  MoveTo(Centre(EmpireDetailsButton()));
  EXPECT_EQ(MouseOver, HOVER_OFF_MAP);
  MoveTo(Centre(MenuArea()));
  EXPECT_EQ(MouseOver, HOVER_MENU);  // the menu answers anybody
  Click(research);
  EXPECT_EQ(gPlayer[Human].ResField, RES_WARFARE);
  ASSERT_TRUE(StepUntil([] { return IsHumanInTurn() && !gbPopup; }, 5000));
  EXPECT_EQ(gLastHumanNr, Human);
}

// A right-click on a cell plans the way there; a second one on the same cell starts the move;
// the fleet's own cell, the map background or another cell change the plan instead.
TEST_F(GameScreen, RightClicksPlanThenMove) {
  StartGame();
  struct Case {
    const char* Name;
    int Second;  // 0 the same cell again, 1 the fleet's own cell, 2 the map background, 3 another cell
    bool Moves;
    bool Planned;  // a target is kept after the second click
  };
  const Case cases[] = {
      {"same cell", 0, true, true},
      {"own cell", 1, false, false},
      {"background", 2, false, false},
      {"another cell", 3, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    int16_t fleet = OwnFleetBesideHome(0, 3, 0);
    ASSERT_GE(fleet, 0);
    int16_t from = gFleet[fleet].MapNr;
    // Two more cells around the home planet, one or two steps from the fleet.
    int16_t target = EmptyNeighbour(1), other = EmptyNeighbour(2);
    ASSERT_GE(other, 0);
    Click(OnScreen(target), MOUSE_RIGHT);
    EXPECT_EQ(gFleet[fleet].TargetMapNr, target);
    EXPECT_GT(gFleet[fleet].ListDirection.NrElem, 0);
    EXPECT_FALSE(gbMoving);
    Point second = c.Second == 0 ? OnScreen(target) : c.Second == 1 ? OnScreen(from) : OnScreen(other);
    if (c.Second == 2) second = Background();
    MoveTo(second);
    if (c.Second == 2) {
      ASSERT_EQ(MouseOver, HOVER_MAP_BACKGROUND);
    }
    Click(second, MOUSE_RIGHT);
    EXPECT_EQ(gbMoving != 0, c.Moves);
    if (c.Moves) {
      ASSERT_TRUE(StepUntil([] { return !gbMoving; }, 1000));
      EXPECT_EQ(gMap[from].FleetNr, -1);
      EXPECT_EQ(gMap[target].FleetNr, fleet);
    } else {
      EXPECT_EQ(gFleet[fleet].TargetMapNr, c.Planned ? other : -1);
      EXPECT_EQ(gFleet[fleet].ListDirection.NrElem > 0, c.Planned);
    }
    // Next case: the fleet is taken off the map again.
    DeleteFleet(gMap[c.Moves ? target : from].FleetNr);
    gSelectedMapNr = -1;
    UpdateVisibility();
  }
}

// A second click on the selected cell divides a fleet of two or more ships; a single ship
// stays selected and nothing opens.
TEST_F(GameScreen, SecondClickOnTheFleetOpensTheDividePopup) {
  StartGame();
  struct Case {
    int Colonisers, Fighters, Bombers;
    bool Divides;
  };
  const Case cases[] = {{0, 1, 0, false}, {1, 0, 0, false}, {0, 2, 0, true}, {1, 0, 1, true}};
  for (const Case& c : cases) {
    int16_t fleet = OwnFleetBesideHome(c.Colonisers, c.Fighters, c.Bombers);
    int16_t cell = gFleet[fleet].MapNr;
    EXPECT_FALSE(gbPopup);
    Click(OnScreen(cell));
    Step(5);
    EXPECT_EQ(gbPopup, c.Divides) << c.Colonisers << c.Fighters << c.Bombers;
    EXPECT_EQ(gSelectedMapNr, cell);
    if (c.Divides) {
      EXPECT_EQ(gPopupType, POPUP_DIVIDE_FLEET);
      ClosePopup();
      WaitUntilNoPopup();
    }
    DeleteFleet(fleet);
    gSelectedMapNr = -1;
  }
}

// The Divide button does what the second click does, for an own fleet of two ships or more; for
// a single ship it stays disabled and the click is refused.
TEST_F(GameScreen, DivideButtonOpensTheDividePopup) {
  StartGame();
  const struct {
    int Fighters;
    bool Divides;
  } cases[] = {{1, false}, {2, true}};
  for (const auto& c : cases) {
    int16_t fleet = OwnFleetBesideHome(0, c.Fighters, 0);
    gSelectedMapNr = gFleet[fleet].MapNr;
    Button divide = DivideFleetButton();
    EXPECT_EQ(divide.Enabled, c.Divides) << c.Fighters;
    Click(Centre(divide));
    Step(5);
    EXPECT_EQ(gbPopup, c.Divides) << c.Fighters;
    if (c.Divides) {
      EXPECT_EQ(gPopupType, POPUP_DIVIDE_FLEET);
      ClosePopup();
      WaitUntilNoPopup();
    }
    DeleteFleet(fleet);
    gSelectedMapNr = -1;
  }
}

// A field at the highest level keeps its full bar and cannot be chosen: the click is refused.
TEST_F(GameScreen, ResearchFieldAtTheHighestLevelIsNotSelectable) {
  StartGame();
  Player& me = gPlayer[Human];
  struct Case {
    int Field, Level;
    bool Chosen;
  };
  const Case cases[] = {
      {RES_INDUSTRY, 1, true},
      {RES_EMPIRE, MAX_RESEARCH_LEVEL - 1, true},
      {RES_PROPULSION, MAX_RESEARCH_LEVEL, false},
  };
  for (const Case& c : cases) {
    me.ResField = RES_ENVIRONMENT;
    me.ResLevel[c.Field] = uint8_t(c.Level);
    int selections = Sounds(SND_CLICK_SELECTION), errors = Sounds(SND_ERROR);
    Point row = Centre(ResearchFieldArea(c.Field));
    MoveTo(row);
    EXPECT_EQ(MouseOver, HOVER_RESEARCH_FIELD + c.Field);
    Click(row);
    EXPECT_EQ(me.ResField, c.Chosen ? c.Field : RES_ENVIRONMENT) << c.Field;
    EXPECT_EQ(Sounds(SND_CLICK_SELECTION), selections + (c.Chosen ? 1 : 0));
    EXPECT_EQ(Sounds(SND_ERROR), errors + (c.Chosen ? 0 : 1));
  }
}

// An empty slot's button opens the building popup, higher when the credo has a building of its
// own; a slot that holds a building opens nothing.
TEST_F(GameScreen, SlotButtonOpensTheBuildingChoiceForTheCredo) {
  StartGame();
  Player& me = gPlayer[Human];
  Planet& home = gPlanet[me.HomePlanetNr];
  ASSERT_EQ(gSelectedMapNr, Home);  // where a game begins
  struct Case {
    int Credo;
    int Slot;
    bool Opens;
    int Height;
  };
  const Case cases[] = {
      {CREDO_WARMONGER, 1, true, 196},
      {CREDO_JACK_OF_ALL_TRADES, 1, true, 170},
      {CREDO_JACK_OF_ALL_TRADES, 0, false, 0},  // slot 0 holds a factory
  };
  for (const Case& c : cases) {
    me.Credo = uint8_t(c.Credo);
    for (uint8_t& b : home.Building) b = BUILDING_EMPTY;
    home.Building[0] = BUILDING_FACTORY;
    Button slot = BuildingSlotButton(c.Slot);
    EXPECT_EQ(slot.Label, TXT_building_slot);
    Click(Centre(slot));
    Step(5);
    EXPECT_EQ(gbPopup, c.Opens) << c.Credo;
    if (!c.Opens) continue;
    WaitForPopup(POPUP_CHOOSE_BUILDING);
    EXPECT_EQ(gPopup.Height, c.Height);
    EXPECT_EQ(gBuildingChoiceSlot, c.Slot);
    EXPECT_EQ(BuildingSlotButton(c.Slot).Label, TXT_new_building);
    EXPECT_EQ(BuildingSlotButton(1 - c.Slot).Label, TXT_building_slot);
    ClosePopup();
    WaitUntilNoPopup();
  }
}

// The keys players reach for: Tab selects the next fleet that can move and centres it, Home
// centres the home planet, the arrows and the screen's edges scroll a map that scrolls, the
// wheel moves the message log, F1 opens the help page and Enter ends the turn as E does.
TEST_F(GameScreen, TheKeysPlayersTry) {
  StartGame();
  MoveTo({500, 400});
  gMapScrolls = 1;
  gScrollMinX = gScrollMinY = -3000;
  gScrollMaxX = gScrollMaxY = 3000;
  int16_t fleet = OwnFleetBesideHome(0, 2, 0);
  gFleet[fleet].MovesLeft = 2;
  std::vector<int16_t> movable;  // the cells of the human's fleets that can move, in list order
  for (int16_t f = FirstInList(gListFleet); f != -1; f = NextInList(gListFleet, f))
    if (gFleet[f].Owner == Human && gFleet[f].MovesLeft > 0 && gFleet[f].MoveState == 0)
      movable.push_back(gFleet[f].MapNr);
  ASSERT_FALSE(movable.empty());
  gSelectedMapNr = -1;
  for (size_t i = 0; i <= movable.size(); i++) {
    Key(KEY_TAB);  // each in turn, then the first again
    ASSERT_EQ(gSelectedMapNr, movable[i % movable.size()]) << i;
    EXPECT_EQ(OnScreen(int16_t(gSelectedMapNr)).X, MAP_VIEW_CENTRE_X);  // centred
    EXPECT_EQ(OnScreen(int16_t(gSelectedMapNr)).Y, MAP_VIEW_CENTRE_Y);
  }
  Key(KEY_HOME);
  EXPECT_EQ(OnScreen(Home).X, MAP_VIEW_CENTRE_X);
  EXPECT_EQ(OnScreen(Home).Y, MAP_VIEW_CENTRE_Y);
  const int32_t x = gCameraX, y = gCameraY;
  Key(KEY_RIGHT);
  EXPECT_EQ(gCameraX, x + 48);
  Key(KEY_UP);
  EXPECT_EQ(gCameraY, y - 48);
  MoveTo({0, 400});  // the left edge
  Step(10);
  EXPECT_LT(gCameraX, x + 48);
  MoveTo({500, 400});

  TextLog& log = gPlayer[Human].MessageLog;
  for (int i = 0; i < 60; i++) AddMessage(&log, "line");
  Step(2000);
  const int16_t newest = log.FirstShown;
  WindowMessage wheel{MSG_WHEEL, 2, 0, 0, 0};
  InputMessage(&wheel);
  Step();
  EXPECT_EQ(log.FirstShown, newest - 6);  // three lines a notch, back to older ones

  Key(KEY_F1);
  WaitForPopup(POPUP_HELP);
  Key(KEY_ESCAPE);
  WaitUntilNoPopup();
  const int32_t turn = gTurnNr;
  Key(KEY_RETURN);
  EXPECT_TRUE(gAktPlayerNr != Human || gTurnNr != turn);
}

// A coloniser launched at the planet limit could found nothing: the launch asks first (Escape
// keeps the population, Enter launches); below the limit it launches at once.
TEST_F(GameScreen, LaunchingAtThePlanetLimitAsksFirst) {
  StartGame();
  Planet& home = gPlanet[gPlayer[Human].HomePlanetNr];
  Player& human = gPlayer[Human];
  home.Population = 500;
  human.MaxPlanets = human.NrPlanets;
  Step();
  ASSERT_TRUE(gActionButton[0].Enabled);
  const int colonisers = human.NrShips[SHIP_COLONISER];
  Click(Centre(gActionButton[0]));
  WaitForPopup(POPUP_QUESTION);
  Key(KEY_ESCAPE);
  WaitUntilNoPopup();
  EXPECT_EQ(human.NrShips[SHIP_COLONISER], colonisers);
  EXPECT_EQ(home.Population, 500);
  Click(Centre(gActionButton[0]));
  WaitForPopup(POPUP_QUESTION);
  Key(KEY_RETURN);
  WaitUntilNoPopup();
  EXPECT_EQ(human.NrShips[SHIP_COLONISER], colonisers + 1);
  human.MaxPlanets = int16_t(human.NrPlanets + 1);
  Step();
  ASSERT_TRUE(gActionButton[0].Enabled);
  Click(Centre(gActionButton[0]));
  EXPECT_FALSE(gbPopup);
  EXPECT_EQ(human.NrShips[SHIP_COLONISER], colonisers + 2);
}

// Demolishing asks first, naming the building: Escape (or no) keeps it, Enter demolishes it.
TEST_F(GameScreen, DemolishingAsksFirst) {
  StartGame();
  Planet& home = gPlanet[gPlayer[Human].HomePlanetNr];
  home.Building[1] = BUILDING_FACTORY;
  home.BuildingDone[1] = 1;
  Step();
  Click(Centre(DeleteBuildingButton(1).Hit));
  WaitForPopup(POPUP_QUESTION);
  Key(KEY_ESCAPE);
  WaitUntilNoPopup();
  EXPECT_EQ(home.Building[1], BUILDING_FACTORY);
  Click(Centre(DeleteBuildingButton(1).Hit));
  WaitForPopup(POPUP_QUESTION);
  Key(KEY_RETURN);
  WaitUntilNoPopup();
  EXPECT_EQ(home.Building[1], BUILDING_EMPTY);
}

// Demolishing a finished hive lets its fighters out on the planet's cell; an unfinished one
// gives nothing. Either way the slot is empty and the collapse is heard.
TEST_F(GameScreen, DemolishedHiveReleasesItsFighters) {
  StartGame();
  Planet& home = gPlanet[gPlayer[Human].HomePlanetNr];
  ASSERT_EQ(gSelectedMapNr, Home);
  struct Case {
    uint8_t Done;
    int Fighters;
  };
  const Case cases[] = {{1, gParam.hive_nrfighters}, {0, 0}};
  for (const Case& c : cases) {
    int16_t old = gMap[Home].FleetNr;
    if (old >= 0) DeleteFleet(old);
    home.Building[1] = BUILDING_HIVE;
    home.BuildingDone[1] = c.Done;
    int collapses = Sounds(SND_BUILDING_COLLAPSE);
    DeleteButton d = DeleteBuildingButton(1);
    EXPECT_TRUE(d.Enabled);
    Click(Centre(d.Hit));
    WaitForPopup(POPUP_QUESTION);
    Click(InPopup(100, 75));  // yes
    WaitUntilNoPopup();
    EXPECT_EQ(home.Building[1], BUILDING_EMPTY);
    EXPECT_EQ(Sounds(SND_BUILDING_COLLAPSE), collapses + 1);
    int16_t fleet = gMap[Home].FleetNr;
    EXPECT_EQ(fleet >= 0 ? gFleet[fleet].NrShips[SHIP_FIGHTER] : 0, c.Fighters) << int(c.Done);
    EXPECT_EQ(CheckWorldInvariants(), "");
  }
}

// Controls that may not be used now answer with the error sound and leave the world as it is.
TEST_F(GameScreen, RefusedCommandsPlayTheErrorSoundAndChangeNothing) {
  StartGame();
  Planet& home = gPlanet[gPlayer[Human].HomePlanetNr];
  int16_t free = EmptyNeighbour();
  ASSERT_GE(free, 0);
  int16_t enemyPlanet = -1;
  for (int16_t p = FirstInList(gListPlanet); p != -1; p = NextInList(gListPlanet, p))
    if (gPlanet[p].Owner >= 0 && gPlanet[p].Owner != Human) enemyPlanet = p;
  ASSERT_GE(enemyPlanet, 0);
  struct Case {
    const char* Name;
    int16_t Selected;
    Point (*Where)();
  };
  const Case cases[] = {
      {"launch coloniser without population", Home, [] { return Centre(gActionButton[0]); }},
      {"found colony without a coloniser", Home, [] { return Centre(gActionButton[1]); }},
      {"create base without a fleet", free, [] { return Centre(gActionButton[2]); }},
      {"delete from an empty slot", Home, [] { return Centre(DeleteBuildingButton(2).Hit); }},
      {"delete a module that is not there", -1, [] { return Centre(DeleteModuleButton().Hit); }},
  };
  home.Population = 100;  // below what a coloniser takes
  for (uint8_t& b : home.Building) b = BUILDING_EMPTY;
  int16_t station = PutStation(EmptyNeighbour(1), Human);
  ASSERT_GE(station, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    gSelectedMapNr = c.Selected >= 0 ? c.Selected : gStation[station].MapNr;
    Step();
    uint64_t before = WorldHash();
    int errors = Sounds(SND_ERROR);
    Click(c.Where());
    EXPECT_EQ(Sounds(SND_ERROR), errors + 1);
    EXPECT_EQ(WorldHash(), before);
    EXPECT_FALSE(gbPopup);
  }
  // Another player's planet: its slot button is there but refuses.
  gSelectedMapNr = gPlanet[enemyPlanet].MapNr;
  for (uint8_t& b : gPlanet[enemyPlanet].Building) b = BUILDING_EMPTY;
  Step();
  EXPECT_FALSE(BuildingSlotButton(0).Enabled);
  int errors = Sounds(SND_ERROR);
  Click(Centre(BuildingSlotButton(0)));
  EXPECT_EQ(Sounds(SND_ERROR), errors + 1);
  EXPECT_FALSE(gbPopup);
}

// The action buttons follow what the selected cell holds.
TEST_F(GameScreen, ActionButtonsFollowTheSelectedCell) {
  StartGame();
  Planet& home = gPlanet[gPlayer[Human].HomePlanetNr];
  int16_t free = EmptyNeighbour();
  int16_t unowned = -1;
  for (int16_t p = FirstInList(gListPlanet); p != -1 && unowned < 0; p = NextInList(gListPlanet, p))
    if (gPlanet[p].Owner < 0 && gMap[gPlanet[p].MapNr].FleetNr < 0) unowned = p;
  ASSERT_GE(unowned, 0);
  PutFleet(free, Human, 1, 0, 0);
  PutFleet(gPlanet[unowned].MapNr, Human, 1, 0, 0);
  home.Population = 500;
  home.Building[0] = BUILDING_CITY;
  home.BuildingDone[0] = 1;
  struct Case {
    const char* Name;
    int16_t Cell;
    bool Launch, Found, Base;
  };
  const Case cases[] = {
      {"home planet", Home, true, false, false},
      {"coloniser in empty space", free, false, false, true},
      {"coloniser on an unowned planet", gPlanet[unowned].MapNr, false, true, false},
      {"nothing selected", -1, false, false, false},
  };
  for (const Case& c : cases) {
    gSelectedMapNr = c.Cell;
    Step();
    EXPECT_EQ(gActionButton[0].Enabled, c.Launch) << c.Name;
    EXPECT_EQ(gActionButton[1].Enabled, c.Found) << c.Name;
    EXPECT_EQ(gActionButton[2].Enabled, c.Base) << c.Name;
  }
  // Founding the colony: the coloniser is used up and the colonised notice opens.
  gSelectedMapNr = gPlanet[unowned].MapNr;
  Step();
  Click(Centre(gActionButton[1]));
  EXPECT_EQ(gPlanet[unowned].Owner, Human);
  EXPECT_EQ(gMap[gPlanet[unowned].MapNr].FleetNr, -1);
  WaitForPopup(POPUP_COLONISED);
}

}  // namespace
