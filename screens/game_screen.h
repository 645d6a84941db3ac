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
void DrawDivideFleet();
void HoverDivideFleet();
void DivideFleetCommand();
void DivideFleetUpkeep();   // its sliders copied into the fleet
void DivideFleetClosing();  // the reachable cells again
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
