// The game screen (map view, right column, bottom strip, message log), the game's popups
// (notices, choices, divide fleet, empire details) and the battle window, as the game scene
// and the frame drawing call them.
#pragma once
#include <cstdint>

void DrawGameScreen();
void HoverGameScreen();
void GameScreenCommands();  // gCommand and gRightCommand of the human in turn
void EnableActionButtons();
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
void DrawBattleOverlay();   // the loss numbers over the composed window and its explosions
bool BattleButtonEnabled(int32_t id);
// Top-left corner of modifier slot 1..9 of the left (0) or right (1) grid, in the window.
int32_t BattleGridSlotX(int screenSide, int slot);
int32_t BattleGridSlotY(int slot);
