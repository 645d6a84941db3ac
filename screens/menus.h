// The menus and system dialogs: the loading, title and end screens' pictures, the two menu
// panels' commands, and the options, load, save, quit and tip-of-the-day dialogs (their
// content, controls and commands). Each dialog has the entry points of a popup type.
#pragma once
#include <cstdint>

// Scene pictures.
void DrawLoadingScreen();
void DrawTitleScreen();
void DrawEndScreen();
void HoverEndScreen();

// The commands 1020..1024 of the open menu panel.
void MenuPanelCommands();

void DrawOptionsDialog();
void HoverOptionsDialog();
void OptionsDialogCommand();
void OptionsDialogUpkeep();               // the volume sliders' drags, heard at once
void OpenOptionsDialog(int panelButton);  // the sliders from the settings, then the popup

void DrawLoadDialog();
void HoverLoadDialog();
void LoadDialogCommand();
void LoadDialogConfirm();  // Enter: as the load button
void OpenLoadDialog(int panelButton, int32_t centre);

void DrawSaveDialog();
void HoverSaveDialog();
void SaveDialogCommand();
void SaveDialogConfirm();  // Enter: as the save button
void OpenSaveDialog(int panelButton);

void DrawQuitDialog();
void HoverQuitDialog();
void QuitDialogCommand();
void QuitMenuConfirm();  // Enter in the main menu: the program ends
void QuitGameConfirm();  // Enter in the game: back to the main menu

void DrawTipDialog();
void HoverTipDialog();
void TipDialogCommand();
