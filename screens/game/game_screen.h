// The game screen (map view, right column, bottom strip, message log), the game's popups
// (notices, choices, divide fleet, empire details) and the battle window, as the game scene
// and the frame drawing call them.
#pragma once
#include <cstdint>

#include "screens/core/controls.h"

// The screen's controls (ids in screens/core/control_ids.h): one record of each that both
// the screen's picture and its hover tests use.
constexpr int ACTION_BUTTONS = 3;  // launch coloniser, found colony, create base
constexpr int RESEARCH_FIELD_ROWS = 5;
// A rectangle whose four edges belong to it.
struct AreaRect {
  int32_t Left, Top, Right, Bottom;
  int32_t Id;
};
// A 16 x 16 delete button: its picture at (DrawX, DrawY), its hit area inside it. The picture
// is the piece of "gfx\ui.png" at DELETE_PICTURE_X[look] (0 normal, 1 hovered, 2 pressed),
// DELETE_PICTURE_TOP, DELETE_PICTURE_SIZE square; grey (TINT_DISABLED) while disabled.
struct DeleteButton {
  int32_t DrawX, DrawY;
  AreaRect Hit;
  bool Enabled;
};
constexpr int32_t DELETE_PICTURE_X[3] = {168, 196, 223};
constexpr int32_t DELETE_PICTURE_TOP = 922, DELETE_PICTURE_SIZE = 16;

// The action buttons in the order above, enabled by EnableActionButtons.
extern Button gActionButton[ACTION_BUTTONS];
const AreaRect& MenuArea();
const AreaRect& EndTurnArea();
const AreaRect& PlanetTraitArea();      // the selected planet's trait icon (a tooltip only)
AreaRect ResearchFieldArea(int field);  // the row of field 0..4
Button EmpireDetailsButton();           // enabled for the human in turn while no hand-over shows
// Slot k of the selected planet: "building_slot", or "new_building" while the building popup is
// open for it; enabled when the planet is the player's in turn.
Button BuildingSlotButton(int k);
DeleteButton DeleteBuildingButton(int k);  // enabled on the player's planet with a building there
// The selected station's module button ("module_null", or "new_module" while the module popup
// is open), enabled on the player's station; and its delete button, enabled with a module.
Button ModuleSlotButton();
DeleteButton DeleteModuleButton();
// The Divide button under the action buttons: enabled for an own fleet of two ships or more on
// the selected cell of the human in turn; it opens the divide popup as a second click does.
Button DivideFleetButton();
// The turn bar's marks: the player of mark k (0.. in turn order, living players only; -1 past
// the last), the marks' count, and the centre x of mark k (the text before them measured).
int TurnMarkPlayer(int k);
int TurnMarks();
float TurnMarkX(int k);
// The turn bar: its text's left edge, the gap after the text and after the last mark, the
// marks' middle row and half size.
constexpr float TURN_TEXT_X = 10, TURN_MARK_GAP = 12, TURN_MARK_Y = 16, TURN_MARK_HALF = 7;

// The screen's picture. What it counts: the free-slot signs around the cell's planet or
// station of the player in turn (the planet's empty usable slots; 1 for a station without a
// module), and how full (0..100) a research field's bar is, 100 at the top level.
void DrawGameScreen();
int FreeSlotSigns(int32_t cell);
int ResearchBarPercent(int player, int field);
void HoverGameScreen();
void GameScreenCommands();  // gCommand and gRightCommand of the human in turn
void EnableActionButtons();
// The view: the camera within the map's scroll limits; Tab (the player's next fleet that can
// move, centred), Home (the home planet centred) and the arrow keys (true when the key was one
// of them); the screen's edges under the resting cursor; the wheel's notches on the message log
// (positive: towards older lines).
void SetCamera(int32_t x, int32_t y);
bool GameViewKey(int key);
void EdgeScrollStep();
void WheelScrollsMessageLog(int notches);
void AdvanceMessageLog(int player);  // one scrolling step of the log on show
void DrawMessageLogLayer();          // the log into the panel layer
// The building choice popup's width is known after loading: its buttons are centred in it.
void PlaceBuildingChoiceButtons(int32_t popupWidth);

// Popups of the game: content, controls, commands.
void DrawNoticePopup();  // colonised, level-up, trait unlocked, hand-over, player died
void HoverNoticePopup();
void NoticePopupCommand();
void DrawChoicePopup();  // building or module
void HoverChoicePopup();
void ChoicePopupCommand();
// The building popup for an empty slot of the selected planet (remembered in
// gBuildingChoiceSlot), growing from the slot button at buttonY; the module popup for the
// selected station likewise.
extern int32_t gBuildingChoiceSlot;
void OpenBuildingChoice(int slot, int32_t buttonY);
void OpenModuleChoice(int32_t buttonY);
void DrawDivideFleet();
void HoverDivideFleet();
void DivideFleetCommand();
void DivideFleetUpkeep();   // its sliders copied into the fleet
void DivideFleetClosing();  // the reachable cells again
// The divide popup for the fleet on the cell (the selected one), next to it, with its
// sliders set from the fleet's marks.
void OpenDivideFleet(int16_t cell);
// Ships of a type on the popup's left (0) or right (1) side: the moving side is the right one
// while MarkFlag is 0, the left one while it is 1.
int DivideSideCount(int16_t fleet, int side, int type);
void DrawEmpireDetails();
void HoverEmpireDetails();
void EmpireDetailsCommand();
void HandoverPopupClosing();  // the player in turn takes the seat

// The battle window.
void BattleWindowCheck();  // opens the window when a battle wants one
void DrawBattleWindow();
void HoverBattleWindow();
void BattleWindowCommand();
void BattleWindowUpkeep();  // close and skip from the dialog actions
void DrawBattleOverlay();   // its explosions and loss numbers over the composed window
bool BattleButtonEnabled(int32_t id);
// Top-left corner of modifier slot 1..9 of the left (0) or right (1) grid, in the window.
int32_t BattleGridSlotX(int screenSide, int slot);
int32_t BattleGridSlotY(int slot);
