// The new-game setup screen: player rows, map and density choices, options, back and start;
// and its popups (colour choice, delete confirmation, race creation).
#pragma once

void SetupScreenEnter();  // the scene's entry, after the default set-up was made
// The working step: slider drags, popup upkeep, commands.
void SetupScreenStep();
void DrawSetupScreen();
void HoverSetupScreen();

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
