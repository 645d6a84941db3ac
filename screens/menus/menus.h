// The menus and system dialogs: the loading, title and end screens' pictures, the two menu
// panels' commands, and the options, load, save, quit and tip-of-the-day dialogs (their
// content, controls and commands). Each dialog has the entry points of a popup type.
#pragma once
#include <cstdint>

struct SaveTime;

// Scene pictures.
void DrawLoadingScreen();
void DrawTitleScreen();
void DrawEndScreen();
void HoverEndScreen();

// Their geometry, for the pictures and their tests.
float LoadingFraction(int32_t counter);  // of the loading list read, 0..1
int LoadingPercent(int32_t counter);
float LogoY(float titleTween);  // the logo's top: -42 at 0, 48 at 90
// How far a credits page's lines lie from their place, in units of their 90-pixel slide: 1 as
// the page begins to come in, 0 while it is shown, -1 when it has left.
float CreditsLineSpread(float pageAlpha, bool leaving);
float RaceRightEdge(float endTween);  // the winner's race picture: 1536 at 0, 1024 at 90

// The commands 1020..1024 of the open menu panel.
void MenuPanelCommands();

void DrawOptionsDialog();
void HoverOptionsDialog();
void OptionsDialogCommand();
void OptionsDialogUpkeep();               // the volume sliders' drags, heard at once
void OpenOptionsDialog(int panelButton);  // the sliders from the settings, then the popup
// To a window or to full screen, whichever is not in force, with the click sound (the options'
// box and Alt+Enter); a display that offers no such mode (none found at start, or a desktop the
// window cannot use) refuses with the error sound.
void SwitchScreenMode();

void DrawLoadDialog();
void HoverLoadDialog();
void LoadDialogCommand();
void LoadDialogConfirm();  // Enter: as the load button
void OpenLoadDialog(int panelButton, int32_t centre);

// "hh:mm|" and the date's three parts in the language's order ("dd.", "mm.", "yyyy.").
void FormatSaveTime(const SaveTime& t, char* out, int size);
// The human in turn may save: no fleet is on its way between two cells, no battle is fought.
bool GameCanBeSavedNow();

void DrawSaveDialog();
void HoverSaveDialog();
void SaveDialogCommand();
void SaveDialogConfirm();  // Enter: as the save button
void OpenSaveDialog(int panelButton);

// Where lines of the small font begin so that they stay centred on `middle` (a question above
// its buttons, a tip in its box): six pixels higher for each line.
float CentredLinesTop(float middle, const char* text);

void DrawQuitDialog();
void HoverQuitDialog();
void QuitDialogCommand();
void QuitMenuConfirm();  // Enter in the main menu: the program ends
void QuitGameConfirm();  // Enter in the game: back to the main menu

// Closing the window: in a running game the leave question opens (after the battle window,
// when one is open) and true is answered; elsewhere false, and the window closes as always.
bool AskBeforeClosing();
void LeaveQuestionStep();  // every game step: a question that waited for the battle window
// A signal to end, or the window lost: the game as it stands goes to the autosave when it can,
// and the program ends.
void CloseAtOnce();
void DrawLeaveDialog();
void HoverLeaveDialog();
void LeaveDialogCommand();
void LeaveDialogConfirm();  // Enter: save and leave

// A yes-or-no question (marked-up lines) before an order that cannot be undone; `yes` runs when
// it is answered so (with the yes button or Enter); no, Escape or a click outside drop it.
void AskQuestion(const char* question, void (*yes)());
void DrawQuestionDialog();
void HoverQuestionDialog();
void QuestionDialogCommand();
void QuestionDialogConfirm();

// The help page: every key and mouse action of the game (F1).
void OpenHelpPage();
void DrawHelpPage();
void HoverHelpPage();
void HelpPageCommand();

void DrawTipDialog();
void HoverTipDialog();
void TipDialogCommand();
