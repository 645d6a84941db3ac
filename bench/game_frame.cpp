// Frames of the game scene on SDL's offscreen video driver (OpenGL on the CPU when there is no
// graphics card), each one logic step, the two layers, the screen and the present, finished by
// reading one pixel back so that the figure includes the rasterising:
// - the game screen of a 32 x 32 map with eight players well into the game, the human (one of
//   them) in turn with his home planet selected, the whole map seen, stations of every player;
// - the in-game menu with the options dialog opening over it, again and again;
// - the battle window with two large fleets fighting.
// Reported as frames per second (items), wall time and main-thread CPU time per frame.
#include "bench/screen_bench.h"
#include "data/language.h"
#include "rules/battle.h"
#include "rules/economy.h"
#include "rules/movement.h"
#include "rules/turns.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "screens/menus/menus.h"
#include "world/world.h"

namespace {

constexpr uint32_t SEED = 3;
constexpr int PLAYERS = 8, MAP_SIDE = 32, WARM_UP_TURNS = 35;
constexpr int STATIONS_EACH = 3, OPTIONS_BUTTON = 3, BATTLE_FIGHTERS = 60;
constexpr int FRAMES = 300;

// A cell two steps from the player's planets with nothing on it, -1 when there is none.
int16_t FreeCellNear(int player) {
  for (int16_t p = FirstInList(gListPlanet); p != -1; p = NextInList(gListPlanet, p)) {
    if (gPlanet[p].Owner != player) continue;
    for (int16_t near : gMap[gPlanet[p].MapNr].Neighbour) {
      if (near < 0) continue;
      for (int16_t cell : gMap[near].Neighbour) {
        const MapCell& c = cell >= 0 ? gMap[cell] : gMap[0];
        if (cell >= 0 && c.PlanetNr < 0 && c.FleetNr < 0 && c.StationNr < 0 && c.AnomalyNr < 0) return cell;
      }
    }
  }
  return -1;
}

// Every player still in the game founds stations next to his planets, the way his colonisers
// would, each with a module under way or finished.
void FoundStations() {
  const int32_t inTurn = gAktPlayerNr;
  for (int player = 0; player < gNrPlayers; player++) {
    if (!gPlayer[player].Alive) continue;
    gAktPlayerNr = player;
    gPlayer[player].ResLevel[RES_EMPIRE] = 10;
    for (int k = 0; k < STATIONS_EACH; k++) {
      int16_t cell = FreeCellNear(player);
      if (cell < 0 || AddShips(cell, SHIP_COLONISER, 1, player) != 0) break;
      int16_t station = FoundStation(gMap[cell].FleetNr);
      if (station >= 0) StartModule(station, 1 + (player + k) % 4);
    }
    AdvanceModules();
  }
  gAktPlayerNr = inTurn;
}

bool HumanPlays() {
  return Scene == SCENE_GAME && SubScene == 1 && IsHumanInTurn() && !gbMoving && !gbBattle;
}

// A popup that the game opened on its way (a notice, a tip) is closed at once.
bool HumanPlaysWithoutPopup() {
  if (gbPopup) gKeyAction = ACTION_CLOSE;
  return HumanPlays() && !gbPopup;
}

// The whole map seen, the view on its middle, the human's home planet selected.
void ShowTheMap() {
  for (int32_t cell = 0; cell < gListMap.NrElem; cell++) gMap[cell].Shown = 1;
  gCameraX = (gScrollMinX + gScrollMaxX) / 2;
  gCameraY = (gScrollMinY + gScrollMaxY) / 2;
  int16_t home = gPlayer[gAktPlayerNr].HomePlanetNr;
  if (home >= 0) gSelectedMapNr = gPlanet[home].MapNr;
}

// A game of one human and seven computer players on a 32 x 32 map, played for a while without
// a screen, then continued in the game scene up to the human's turn.
bool StartGameScreen() {
  if (!StartProgramToTitle()) return false;
  GameSetup setup;
  if (!PickHeadlessSetup(&setup, SEED, 1, PLAYERS - 1)) return false;
  setup.MapSize = 3;
  setup.MapWidth = MAP_SIDE;
  setup.MapHeight = MAP_SIDE;
  setup.Density = 1;
  setup.ShowTips = 0;
  if (!StartHeadlessGame(SEED, setup)) return false;
  RunHeadless(WARM_UP_TURNS, 0);
  FoundStations();
  DetachHeadless();
  ResetModalLayers();
  gbFreshGame = false;
  gRequestedScene = SCENE_GAME;
  if (!RunFramesUntil(HumanPlaysWithoutPopup)) return false;
  ShowTheMap();
  return true;
}

void BM_GameScreenFrame(benchmark::State& state) {
  WorkIn game(ORBELUNE_GAME_DIR);
  if (!StartGameScreen()) {
    state.SkipWithError("no display, no game data or no human turn");
    StopProgram();
    return;
  }
  TimeFrames(state, nullptr);
  StopProgram();
}

// The options dialog grows out of the menu's button, fades in and glows; once it stands it is
// wound back to the start of its opening.
void ReopenOptions() {
  if (!gbPopupShown) return;
  gPopup.Alpha.Value = 0;
  gbPopupShown = false;
}

bool MenuShown() { return gbMenuPanelShown; }

void BM_GameMenuWithPopup(benchmark::State& state) {
  WorkIn game(ORBELUNE_GAME_DIR);
  if (!StartGameScreen()) {
    state.SkipWithError("no display, no game data or no human turn");
    StopProgram();
    return;
  }
  OpenMenuPanel(MENU_PANEL_GAME);
  if (!RunFramesUntil(MenuShown)) state.SkipWithError("the menu did not open");
  OpenOptionsDialog(OPTIONS_BUTTON);
  TimeFrames(state, ReopenOptions);
  StopProgram();
}

bool BattleWindowOpen() { return gbPopup && gPopupType == POPUP_BATTLE; }

// The human's fleet attacks the next player's fleet on the cell beside it.
bool StartFight() {
  int human = gAktPlayerNr, enemy = -1;
  for (int p = 0; p < gNrPlayers && enemy < 0; p++)
    if (p != human && gPlayer[p].Alive) enemy = p;
  int16_t from = FreeCellNear(human);
  if (enemy < 0 || from < 0) return false;
  AddShips(from, SHIP_FIGHTER, BATTLE_FIGHTERS, human);
  int16_t to = -1;
  for (int16_t cell : gMap[from].Neighbour) {
    if (cell < 0 || to >= 0) continue;
    const MapCell& c = gMap[cell];
    if (c.PlanetNr < 0 && c.FleetNr < 0 && c.StationNr < 0) to = cell;
  }
  if (to < 0) return false;
  AddShips(to, SHIP_FIGHTER, BATTLE_FIGHTERS, enemy);
  StartBattle(gMap[from].FleetNr, gMap[to].FleetNr);
  return gbBattle && RunFramesUntil(BattleWindowOpen);
}

void BM_BattleWindowFrame(benchmark::State& state) {
  WorkIn game(ORBELUNE_GAME_DIR);
  if (!StartGameScreen() || !StartFight()) {
    state.SkipWithError("no display, no game data, no human turn or no battle");
    StopProgram();
    return;
  }
  TimeFrames(state, nullptr);
  StopProgram();
}

}  // namespace

// Time is the wall time of a frame; CPU is the main thread's alone (the rasteriser's own threads
// are left out), the two figures the frame's goals are set in.
BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(FRAMES);
BENCHMARK(BM_GameMenuWithPopup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(FRAMES);
BENCHMARK(BM_BattleWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(FRAMES);
