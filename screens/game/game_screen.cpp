// The game screen's controls, hover tests and commands: the map view's cell picking, the
// right-hand column (menu, research fields, empire details, end turn) and the bottom strip's
// action, slot and delete buttons, each order given through the rules the computer players and
// the headless driver use.
#include "screens/game/game_screen.h"

#include <cstdio>

#include "app/clock.h"
#include "audio/sound.h"
#include "data/language.h"
#include "game/headless.h"
#include "game/orders.h"
#include "gfx/cursor.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "rules/battle.h"
#include "rules/economy.h"
#include "rules/fleets.h"
#include "rules/movement.h"
#include "rules/research.h"
#include "rules/turns.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "screens/game/game_popups.h"
#include "screens/menus/menus.h"
#include "screens/tooltips/tooltips.h"
#include "world/world.h"

// clang-format off
constexpr int32_t MAP_VIEW_RIGHT = 857, MAP_VIEW_BOTTOM = 681;
// The right-hand column and the bottom strip.
static const AreaRect MENU_AREA = {867, 20, 1017, 56, HOVER_MENU};
static const AreaRect END_TURN_AREA = {867, 699, 1017, 752, HOVER_END_TURN};
static const AreaRect PLANET_TRAIT_AREA = {30, 727, 61, 758, HOVER_PLANET_TRAIT};
static const AreaRect RESEARCH_FIELD_AREA = {874, 94, 1012, 111, HOVER_RESEARCH_FIELD};
constexpr int32_t RESEARCH_ROW_STEP = 21;
static const Button EMPIRE_DETAILS_BUTTON = {BUTTON_SMALL, 875, 231, 136, 18, TXT_empiredetails, HOVER_EMPIRE_DETAILS, true};
static const Button ACTION_BUTTON_LAYOUT[ACTION_BUTTONS] = {
    {BUTTON_SMALL, 685, 693, 148, 12, TXT_launchcoloniser, HOVER_LAUNCH_COLONISER, false},
    {BUTTON_SMALL, 685, 710, 148, 12, TXT_foundcolony, HOVER_FOUND_COLONY, false},
    {BUTTON_SMALL, 685, 727, 148, 12, TXT_createbase, HOVER_CREATE_BASE, false},
};
static const Button DIVIDE_BUTTON = {BUTTON_SMALL, 685, 744, 148, 12, TXT_divide, HOVER_DIVIDE_FLEET, false};
constexpr float TURN_MARK_STEP = 15;
// Slot k of the bottom strip lies SLOT_STEP x k below slot 0; the module button takes slot 0's place.
constexpr int32_t SLOT_STEP = 17;
static const Button SLOT_BUTTON = {BUTTON_SMALL, 194, 693, 130, 12, TXT_building_slot, HOVER_BUILDING_SLOT, false};
static const DeleteButton DELETE_BUTTON = {328, 691, {330, 693, 341, 704, HOVER_DELETE_BUILDING}, false};
// clang-format on

Button gActionButton[ACTION_BUTTONS] = {ACTION_BUTTON_LAYOUT[0], ACTION_BUTTON_LAYOUT[1],
                                        ACTION_BUTTON_LAYOUT[2]};

// ---- What the bottom strip shows ------------------------------------------------------------

static int16_t SelectedPlanet() { return IsMapCell(gSelectedMapNr) ? gMap[gSelectedMapNr].PlanetNr : -1; }
static int16_t SelectedStation() { return IsMapCell(gSelectedMapNr) ? gMap[gSelectedMapNr].StationNr : -1; }

static bool PlayersInTurn(int16_t owner) { return owner >= 0 && owner == gAktPlayerNr; }

static bool PopupOpenFor(int32_t type) { return gbPopup && gPopupType == type; }

// ---- The controls ---------------------------------------------------------------------------

const AreaRect& MenuArea() { return MENU_AREA; }
const AreaRect& EndTurnArea() { return END_TURN_AREA; }
const AreaRect& PlanetTraitArea() { return PLANET_TRAIT_AREA; }

AreaRect ResearchFieldArea(int field) {
  AreaRect a = RESEARCH_FIELD_AREA;
  a.Top += RESEARCH_ROW_STEP * field;
  a.Bottom += RESEARCH_ROW_STEP * field;
  a.Id += field;
  return a;
}

Button EmpireDetailsButton() {
  Button b = EMPIRE_DETAILS_BUTTON;
  b.Enabled = !gShowHandover && IsHumanInTurn();
  return b;
}

Button BuildingSlotButton(int k) {
  Button b = SLOT_BUTTON;
  b.Y += SLOT_STEP * k;
  b.Id += k;
  int16_t planet = SelectedPlanet();
  if (PopupOpenFor(POPUP_CHOOSE_BUILDING) && gBuildingChoiceSlot == k) b.Label = TXT_new_building;
  b.Enabled = planet >= 0 && PlayersInTurn(gPlanet[planet].Owner);
  return b;
}

static DeleteButton DeleteButtonAt(int k, int32_t id) {
  DeleteButton d = DELETE_BUTTON;
  d.DrawY += SLOT_STEP * k;
  d.Hit.Top += SLOT_STEP * k;
  d.Hit.Bottom += SLOT_STEP * k;
  d.Hit.Id = id + k;
  return d;
}

DeleteButton DeleteBuildingButton(int k) {
  DeleteButton d = DeleteButtonAt(k, HOVER_DELETE_BUILDING);
  int16_t planet = SelectedPlanet();
  d.Enabled = planet >= 0 && PlayersInTurn(gPlanet[planet].Owner) && k < gPlanet[planet].NrSlots &&
              gPlanet[planet].Building[k] != BUILDING_EMPTY;
  return d;
}

Button ModuleSlotButton() {
  Button b = SLOT_BUTTON;
  b.Id = HOVER_MODULE_SLOT;
  b.Label = PopupOpenFor(POPUP_CHOOSE_MODULE) ? TXT_new_module : TXT_module_null;
  int16_t station = SelectedStation();
  b.Enabled = station >= 0 && PlayersInTurn(gStation[station].Owner);
  return b;
}

DeleteButton DeleteModuleButton() {
  DeleteButton d = DeleteButtonAt(0, HOVER_DELETE_MODULE);
  int16_t station = SelectedStation();
  d.Enabled =
      station >= 0 && PlayersInTurn(gStation[station].Owner) && gStation[station].Module != MODULE_NONE;
  return d;
}

// ---- Hover tests ----------------------------------------------------------------------------

static bool HoverArea(const AreaRect& a, bool sound) {
  return HoverRect(a.Left, a.Top, a.Right, a.Bottom, false, a.Id, sound);
}

// The selected planet's slots and their delete buttons; the hover sound only on an empty slot.
static void HoverSlots() {
  int16_t planet = SelectedPlanet();
  if (planet < 0 || gPlanet[planet].Owner < 0) return;
  const Planet& p = gPlanet[planet];
  for (int k = 0; k < p.NrSlots && k < BUILDING_SLOTS; k++) {
    Button b = BuildingSlotButton(k);
    HoverRect(b.X, b.Y, b.X + b.Width, b.Y + b.Height, false, b.Id, p.Building[k] == BUILDING_EMPTY);
    HoverArea(DeleteBuildingButton(k).Hit, true);
  }
}

static void HoverModule() {
  int16_t station = SelectedStation();
  if (station < 0) return;
  Button b = ModuleSlotButton();
  HoverRect(b.X, b.Y, b.X + b.Width, b.Y + b.Height, false, b.Id, gStation[station].Module == MODULE_NONE);
  HoverArea(DeleteModuleButton().Hit, true);
}

int TurnMarkPlayer(int k) {
  for (int i = 0; i < TurnOrderSlots(); i++) {
    int player = gTurnOrder[i];
    if (!IsTurnPlayer(player) || !gPlayer[player].Alive) continue;
    if (k-- == 0) return player;
  }
  return -1;
}

int TurnMarks() {
  int n = 0;
  while (TurnMarkPlayer(n) >= 0) n++;
  return n;
}

float TurnMarkX(int k) {
  char text[LANG_TEXT_SIZE + 16];
  snprintf(text, sizeof text, "%s: %d", LangText(TXT_turn), gTurnNr + 1);
  return TURN_TEXT_X + float(TextWidth(&gFont[FONT_LARGE], text)) + TURN_MARK_GAP + TURN_MARK_STEP * float(k);
}

// The marks of the turn bar name their players in their tooltips.
static void HoverTurnMarks() {
  for (int k = 0; k < TurnMarks(); k++) {
    float x = TurnMarkX(k);
    if (PointInRect(float(gMouseX), float(gMouseY), x - TURN_MARK_HALF, TURN_MARK_Y - TURN_MARK_HALF,
                    x + TURN_MARK_HALF, TURN_MARK_Y + TURN_MARK_HALF))
      HoverHit(HOVER_TURN_MARK + k, false);
  }
}

void HoverGameScreen() {
  if (PointInRect(float(gMouseX), float(gMouseY), 0, 0, float(MAP_VIEW_RIGHT), float(MAP_VIEW_BOTTOM))) {
    HoverHit(PickHex(gMouseX, gMouseY, gCameraX, gCameraY), false);
    HoverTurnMarks();
    return;
  }
  HoverHit(HOVER_OFF_MAP, false);
  HoverArea(MENU_AREA, true);
  if (!IsHumanInTurn()) return;
  Button details = EmpireDetailsButton();
  HoverButton(&details, false);
  for (const Button& b : gActionButton) HoverButton(&b, false);
  Button divide = DivideFleetButton();
  HoverButton(&divide, false);
  HoverArea(END_TURN_AREA, true);
  HoverSlots();
  HoverModule();
  for (int k = 0; k < RESEARCH_FIELD_ROWS; k++) HoverArea(ResearchFieldArea(k), true);
  HoverArea(PLANET_TRAIT_AREA, false);
}

// ---- Commands -------------------------------------------------------------------------------

static void Click() { PlayGameSound(SND_CLICK_BUTTON); }
static void Refuse() { PlayGameSound(SND_ERROR); }

static int16_t FleetOn(int32_t cell) { return IsMapCell(cell) ? gMap[cell].FleetNr : -1; }
static bool OwnFleet(int16_t fleet) { return fleet >= 0 && PlayersInTurn(gFleet[fleet].Owner); }
static int16_t SelectedOwnFleet() {
  int16_t fleet = FleetOn(gSelectedMapNr);
  return OwnFleet(fleet) ? fleet : -1;
}

// The cell's screen position (the top-left corner of its picture).
static int32_t CellScreenX(int32_t cell) { return gMap[cell].X - gCameraX; }
static int32_t CellScreenY(int32_t cell) { return gMap[cell].Y - gCameraY; }
constexpr int32_t CELL_CENTRE = 31;

void EnableActionButtons() {
  for (Button& b : gActionButton) b.Enabled = false;
  if (!IsHumanInTurn() || gShowHandover || !IsMapCell(gSelectedMapNr)) return;
  int16_t planet = SelectedPlanet(), fleet = SelectedOwnFleet();
  gActionButton[0].Enabled =
      planet >= 0 && PlayersInTurn(gPlanet[planet].Owner) && CanLaunchColoniser(planet);
  gActionButton[1].Enabled = fleet >= 0 && CanFoundColony(fleet, planet);
  gActionButton[2].Enabled = fleet >= 0 && CanFoundStation(fleet);
}

// The cursor's control changed under it: it is looked up afresh and its tooltip rebuilt.
static void UnderCursorChanged() {
  MouseOver = 0;
  RebuildTooltip();
}

// ---- Orders that ask first ----------------------------------------------------------------
// The question names what the order is about; the answer finds it still there (the same
// planet, slot and building, the same station) before the order is given.
static int16_t fAskedPlanet = -1, fAskedStation = -1;
static int fAskedSlot = -1, fAskedBuilding = BUILDING_EMPTY;

static void Ask(const char* what, TextId question, void (*yes)()) {
  char text[2 * LANG_TEXT_SIZE];
  snprintf(text, sizeof text, "%s%s", what, LangText(question));
  AskQuestion(text, yes);
}

static void LaunchColoniserNow() {
  if (OrderLaunchColoniser(fAskedPlanet) != ORDER_DONE) return Refuse();
  PlayGameSound(SND_LAUNCH_COLONISER);
  UnderCursorChanged();
}

// A coloniser launched while the empire is at its planet limit could found nothing: asked first.
static void LaunchColoniserCommand() {
  if (!gActionButton[0].Enabled) return Refuse();
  Click();
  fAskedPlanet = SelectedPlanet();
  if (CanTakePlanet(gAktPlayerNr)) return LaunchColoniserNow();
  Ask("", TXT_coloniser_question, LaunchColoniserNow);
}

static void FoundColonyCommand() {
  if (!gActionButton[1].Enabled) return Refuse();
  Click();
  int16_t planet = SelectedPlanet();
  if (OrderFoundColony(SelectedOwnFleet(), planet) != ORDER_DONE) return Refuse();
  PlayGameSound(SND_COLONIZE);
  PopupPlace& place = gPopupPlace[POPUP_COLONISED];
  place.OriginX = CellScreenX(gSelectedMapNr) + CELL_CENTRE;
  place.OriginY = CellScreenY(gSelectedMapNr) + CELL_CENTRE;
  OpenPopup(POPUP_COLONISED);
  UpdateVisibility();
}

static void CreateBaseCommand() {
  if (!gActionButton[2].Enabled) return Refuse();
  Click();
  if (OrderFoundBase(SelectedOwnFleet()) != ORDER_DONE) return Refuse();
  UnderCursorChanged();
}

static void OpenEmpireDetailsCommand() {
  if (!EmpireDetailsButton().Enabled) return Refuse();
  Click();
  OpenPopup(POPUP_EMPIRE_DETAILS);
}

// Slot k of the selected planet: only an empty usable slot answers; on a planet of another
// player it refuses.
static void BuildingSlotCommand(int k) {
  int16_t planet = SelectedPlanet();
  if (planet < 0 || k >= gPlanet[planet].NrSlots || gPlanet[planet].Building[k] != BUILDING_EMPTY) return;
  Button b = BuildingSlotButton(k);
  if (!b.Enabled) return Refuse();
  Click();
  OpenBuildingChoice(k, b.Y);
}

static void DemolishAsked() {
  const int16_t planet = fAskedPlanet;
  const bool same = planet >= 0 && fAskedSlot >= 0 && fAskedSlot < BUILDING_SLOTS &&
                    gPlanet[planet].Building[fAskedSlot] == fAskedBuilding;
  if (!same || OrderDeleteBuilding(planet, fAskedSlot) != ORDER_DONE) return Refuse();
  PlayGameSound(SND_BUILDING_COLLAPSE);
  UnderCursorChanged();
}

static void DeleteBuildingCommand(int k) {
  if (!DeleteBuildingButton(k).Enabled) return Refuse();
  Click();
  fAskedPlanet = SelectedPlanet();
  fAskedSlot = k;
  fAskedBuilding = gPlanet[fAskedPlanet].Building[k];
  char what[LANG_TEXT_SIZE];
  snprintf(what, sizeof what, "$2%s$$|", BuildingName(fAskedBuilding));
  Ask(what, TXT_demolish_building, DemolishAsked);
}

static void ModuleSlotCommand() {
  int16_t station = SelectedStation();
  if (station < 0 || gStation[station].Module != MODULE_NONE) return;
  Button b = ModuleSlotButton();
  if (!b.Enabled) return Refuse();
  Click();
  OpenModuleChoice(b.Y);
}

static void RemoveModuleAsked() {
  if (fAskedStation < 0 || OrderDeleteModule(fAskedStation) != ORDER_DONE) return Refuse();
  PlayGameSound(SND_BUILDING_COLLAPSE);
  UnderCursorChanged();
}

static void DeleteModuleCommand() {
  if (!DeleteModuleButton().Enabled) return Refuse();
  Click();
  fAskedStation = SelectedStation();
  char what[LANG_TEXT_SIZE];
  snprintf(what, sizeof what, "$2%s$$|", ModuleName(gStation[fAskedStation].Module));
  Ask(what, TXT_demolish_module, RemoveModuleAsked);
}

// A field at its highest level can no longer be chosen.
static void ResearchFieldCommand(int field) {
  if (OrderResearchField(gAktPlayerNr, field) != ORDER_DONE) return Refuse();
  PlayGameSound(SND_CLICK_SELECTION);
}

static int ShipsIn(int16_t fleet) {
  int n = 0;
  for (int16_t ships : gFleet[fleet].NrShips) n += ships;
  return n;
}

Button DivideFleetButton() {
  Button b = DIVIDE_BUTTON;
  int16_t fleet = IsHumanInTurn() && !gShowHandover ? SelectedOwnFleet() : -1;
  b.Enabled = fleet >= 0 && ShipsIn(fleet) >= 2;
  return b;
}

static void DivideFleetCommand(int) {
  if (!DivideFleetButton().Enabled) return Refuse();
  Click();
  OpenDivideFleet(int16_t(gSelectedMapNr));
}

// A left click on a visible cell: the selected own fleet of two or more ships opens the divide
// popup; otherwise the player's (or an unowned) planet, his fleet, his station or an anomaly
// is selected with its sound, the fleet's sound winning over the planet's.
static void CellCommand(int32_t cell) {
  if (!IsMapCell(cell) || !gMap[cell].Visible) return;
  int16_t fleet = FleetOn(cell);
  bool ownFleet = OwnFleet(fleet);
  if (cell == gSelectedMapNr && ownFleet && ShipsIn(fleet) >= 2) {
    OpenDivideFleet(int16_t(cell));
    return;
  }
  Selection what;
  OrderSelectCell(int16_t(cell), &what);
  if (what == SELECTED_FLEET)
    PlayGameSound(SND_FLEET_SELECT);
  else if (what == SELECTED_PLANET)
    PlayGameSound(SND_PLANET_SELECT);
}

// The right button with the player's fleet selected: the first click on a cell plans the way
// there, a second one starts the move (not while another move or a battle runs); his own
// cell, a cell out of sight or the map background drops the plan.
static void RightCommand() {
  int16_t fleet = SelectedOwnFleet();
  if (fleet < 0) return;
  if (gRightCommand == HOVER_MAP_BACKGROUND) {
    OrderRightButton(int16_t(gSelectedMapNr));
    return;
  }
  int32_t cell = gRightCommand - HOVER_CELL;
  if (!IsMapCell(cell)) return;
  if (OrderRightButton(int16_t(cell)) == ORDER_BUSY) Refuse();
}

// ---- The view's keys, edges and wheel ------------------------------------------------------------

// clang-format off
constexpr int32_t SCROLL_KEY_PIXELS = 48;   // one press (or its repeat) of an arrow key
constexpr int32_t SCROLL_EDGE_PIXELS = 6;   // each step while the cursor rests on a screen edge
constexpr int32_t SCROLL_EDGE_ZONE = 2;     // pixels from the screen's edge that scroll
constexpr int WHEEL_LINES = 3;              // message log lines per notch of the wheel
// clang-format on

void SetCamera(int32_t x, int32_t y) {
  gCameraX = x < gScrollMinX ? gScrollMinX : x > gScrollMaxX ? gScrollMaxX : x;
  gCameraY = y < gScrollMinY ? gScrollMinY : y > gScrollMaxY ? gScrollMaxY : y;
}

static void CentreOnCell(int16_t cell) {
  if (!IsMapCell(cell)) return;
  SetCamera(gMap[cell].X + CELL_CENTRE - MAP_VIEW_CENTRE_X, gMap[cell].Y + CELL_CENTRE - MAP_VIEW_CENTRE_Y);
}

static void ScrollMap(int32_t dx, int32_t dy) {
  if (gMapScrolls) SetCamera(gCameraX + dx, gCameraY + dy);
}

// The player's next fleet (in list order after the selected one, from the start again) that
// can still move this turn; -1 when none can.
static int16_t NextFleetWithMoves() {
  int16_t selected = SelectedOwnFleet();
  int16_t first = -1, after = -1;
  bool passed = selected < 0;
  for (int16_t f = FirstInList(gListFleet); f != -1; f = NextInList(gListFleet, f)) {
    const Fleet& fleet = gFleet[f];
    if (f == selected) passed = true;
    if (fleet.Owner != gAktPlayerNr || fleet.MovesLeft <= 0 || fleet.MoveState != 0 || f == selected)
      continue;
    if (first < 0) first = f;
    if (passed && after < 0) after = f;
  }
  return after >= 0 ? after : first;
}

static void SelectNextFleet() {
  int16_t fleet = NextFleetWithMoves();
  if (fleet < 0) return Refuse();
  Selection what;
  OrderSelectCell(gFleet[fleet].MapNr, &what);
  PlayGameSound(SND_FLEET_SELECT);
  CentreOnCell(gFleet[fleet].MapNr);
  UnderCursorChanged();
}

static void CentreOnHomePlanet() {
  const int16_t planet = gPlayer[gAktPlayerNr].HomePlanetNr;
  if (planet < 0 || gPlanet[planet].Owner != gAktPlayerNr) return Refuse();
  CentreOnCell(gPlanet[planet].MapNr);
  UnderCursorChanged();
}

bool GameViewKey(int key) {
  switch (key) {
    case KEY_TAB: SelectNextFleet(); return true;
    case KEY_HOME: CentreOnHomePlanet(); return true;
    case KEY_LEFT: ScrollMap(-SCROLL_KEY_PIXELS, 0); return true;
    case KEY_RIGHT: ScrollMap(SCROLL_KEY_PIXELS, 0); return true;
    case KEY_UP: ScrollMap(0, -SCROLL_KEY_PIXELS); return true;
    case KEY_DOWN: ScrollMap(0, SCROLL_KEY_PIXELS); return true;
  }
  return false;
}

// The cursor resting on an edge of the screen scrolls the map that way (not while it is dragged).
void EdgeScrollStep() {
  if (gbMapDrag || !gbAppActive || gMouseX < 0 || gMouseY < 0 || gMouseX > 1023 || gMouseY > 767) return;
  int32_t dx = gMouseX < SCROLL_EDGE_ZONE ? -1 : gMouseX > 1023 - SCROLL_EDGE_ZONE ? 1 : 0;
  int32_t dy = gMouseY < SCROLL_EDGE_ZONE ? -1 : gMouseY > 767 - SCROLL_EDGE_ZONE ? 1 : 0;
  if (dx || dy) ScrollMap(dx * SCROLL_EDGE_PIXELS, dy * SCROLL_EDGE_PIXELS);
}

// The wheel moves the message log of the player at the screen by whole lines, back towards the
// older ones (away from the player) or on to the newest; a new message takes it to the newest.
void WheelScrollsMessageLog(int notches) {
  if (notches == 0 || gLastHumanNr < 0 || gLastHumanNr >= MAX_PLAYERS) return;
  TextLog& log = gPlayer[gLastHumanNr].MessageLog;
  int last = log.NrLines - log.VisibleLines;
  int first = log.FirstShown - notches * WHEEL_LINES;
  first = first > last ? last : first;
  first = first < 0 ? 0 : first;
  log.FirstShown = log.TargetFirst = int16_t(first);
  log.ScrollOffset = 0;
}

struct CommandRange {
  int32_t First, Count;
  void (*Run)(int k);
};
static void Background(int) {
  gSelectedMapNr = -1;
  UpdateVisibility();
}
static void EndTurn(int) {
  Click();
  EndHumanTurn();
}
static void Menu(int) {
  Click();
  OpenMenuPanel(MENU_PANEL_GAME);
}
static void LaunchColoniserRun(int) { LaunchColoniserCommand(); }
static void FoundColonyRun(int) { FoundColonyCommand(); }
static void CreateBaseRun(int) { CreateBaseCommand(); }
static void EmpireDetailsRun(int) { OpenEmpireDetailsCommand(); }
static void ModuleSlotRun(int) { ModuleSlotCommand(); }
static void DeleteModuleRun(int) { DeleteModuleCommand(); }
static void CellRun(int cell) { CellCommand(cell); }

// The left-button commands by id range: the command's offset in its range is passed on.
static const CommandRange LEFT_COMMANDS[] = {
    {HOVER_MAP_BACKGROUND, 1, Background},
    {HOVER_END_TURN, 1, EndTurn},
    {HOVER_LAUNCH_COLONISER, 1, LaunchColoniserRun},
    {HOVER_FOUND_COLONY, 1, FoundColonyRun},
    {HOVER_EMPIRE_DETAILS, 1, EmpireDetailsRun},
    {HOVER_CREATE_BASE, 1, CreateBaseRun},
    {HOVER_MENU, 1, Menu},
    {HOVER_DIVIDE_FLEET, 1, DivideFleetCommand},
    {HOVER_BUILDING_SLOT, BUILDING_SLOTS, BuildingSlotCommand},
    {HOVER_DELETE_BUILDING, BUILDING_SLOTS, DeleteBuildingCommand},
    {HOVER_MODULE_SLOT, 1, ModuleSlotRun},
    {HOVER_DELETE_MODULE, 1, DeleteModuleRun},
    {HOVER_RESEARCH_FIELD, RESEARCH_FIELD_ROWS, ResearchFieldCommand},
    {HOVER_CELL, MAP_CELLS, CellRun},
};

void GameScreenCommands() {
  for (const CommandRange& c : LEFT_COMMANDS)
    if (gCommand >= c.First && gCommand < c.First + c.Count) c.Run(gCommand - c.First);
  if (gRightCommand != 0 && IsHumanInTurn()) RightCommand();
}
