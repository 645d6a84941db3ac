// The new-game setup screen: player rows, map and density choices, options, back and start;
// and its popups (colour choice, delete confirmation, race creation).
#pragma once
#include <cstdint>

// The rows the open popups work on: the configured player (race creation), the colour row
// and the delete row; -1 none.
extern int32_t gConfiguredPlayer;
extern int32_t gColourRow;
extern int32_t gDeleteRow;

// A player row's box corner; everything in the row is placed from it.
int32_t PlayerRowX(int p);
int32_t PlayerRowY(int p);

void SetupScreenEnter();  // the scene's entry, after the default set-up was made
// The working step: slider drags, popup upkeep, commands.
void SetupScreenStep();
void DrawSetupScreen();
void HoverSetupScreen();

// The popups, opened by the row whose button was pressed.
void OpenColourPopup(int p);
void OpenDeletePopup(int p);
void OpenRaceCreation(int p);

void DrawColourPopup();
void HoverColourPopup();
void ColourPopupCommand();
void DrawDeletePopup();
void HoverDeletePopup();
void DeletePopupCommand();
void DrawRaceCreation();
void HoverRaceCreation();
void RaceCreationCommand();
void RaceCreationUpkeep();  // its arrow buttons' enabled flags
