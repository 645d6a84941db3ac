// The configuration tool's settings and the rules of its settings dialog, free of any window
// toolkit: the values read from orbelune.cfg, their starting positions in the mode and
// language lists, the dialog's working copy with one handler per control, the texts the
// dialog's lists show, and saving. The window code only shows this state and reports clicks.
#pragma once
#include <cstdint>

#include "app/settings.h"
#include "frame/command_line.h"

constexpr const char* TOOL_TITLE = "Orbelune - Config v1.02";  // caption and single-instance name
constexpr const char* LAUNCHER_PICTURE = "gfx\\launcher.png";
constexpr const char* GAME_PROGRAM = "orbelune";  // lies beside the tool
constexpr int TOOL_TEXT_SIZE = 128;

// The settings with their list positions (-1: nothing selected in an empty list).
struct ToolChoice {
  Settings Values;  // Format follows FormatChoice
  int32_t FormatChoice;
  int32_t ResolutionIndex;
  int32_t RefreshIndex;
  int32_t LanguageIndex;
};

extern ToolChoice gToolSettings;  // as read and chosen at start, then as last saved
extern ToolChoice gWorkingCopy;   // what the open settings dialog shows

// What the file asked for, before it is matched against the lists.
extern DisplayMode gToolRequested;
extern bool gbToolRefreshAuto;  // no non-zero refresh rate was read
extern bool gbToolWscExplicit;  // the file gave the widescreen correction

void ReadToolSettings(const char* path);
// Reads the mode lists from the display layer (the same list the game chooses from) and the
// desktop mode; false when there is no display at all.
bool ReadDisplayModes(DisplayMode* desktop, bool* haveDesktop);
// Picks the format, resolution, rate and language positions once the mode and language lists
// exist. Without an explicit correction, it is on for a desktop wider than 1.34 : 1 (none
// known: off).
void ChooseInitialValues(const DisplayMode* desktop);

// ---- The settings dialog ------------------------------------------------------------------

// What a handler changed in the dialog beyond the control itself.
constexpr int VIEW_RESOLUTIONS = 1;  // the resolution list's items and selection
constexpr int VIEW_RATES = 2;        // the refresh list's items and selection
constexpr int VIEW_FORMATS = 4;      // the format list's items and selection
constexpr int VIEW_ENABLED = 8;      // which controls are enabled
constexpr int VIEW_ALL = 15;

void OpenSettingsDialog();  // the working copy starts from the settings
int OnFullScreen(bool on);
int OnVSync(bool on);
int OnWideScreen(bool on);
int OnResolution(int position);
int OnRefreshRate(int position);
int OnFormat(int position);  // a position in the format list, not a choice
int OnLanguage(int position);
int OnMusicVolume(int value);
int OnSoundVolume(int value);
// Writes the working copy to the file and makes it the settings; false with a message for the
// player when the file could not be written (the settings then stay as they were).
bool SaveSettingsDialog(const char* path, char* message, int size);

// The lists as the dialog shows them (texts in UTF-8). Positions are -1 when nothing is
// selected.
int ResolutionItemCount();
void ResolutionItemText(int position, char* out, int size);
int RateItemCount();
void RateItemText(int position, char* out, int size);
// Only the formats with modes are offered; 32 bit always is.
int FormatItemCount();
void FormatItemText(int position, char* out, int size);
int FormatPosition();
int LanguageItemCount();
void LanguageItemText(int position, char* out, int size);
bool FullScreenControlsEnabled();                 // refresh and format lists, vsync and correction boxes
void VolumeText(int value, char* out, int size);  // "50%"

// ---- The launcher -------------------------------------------------------------------------

// The tool's command line: --help and --version (GameCommandLine's actions), nothing else.
extern const ProgramInfo TOOL_PROGRAM_INFO;
struct ToolCommandLine {
  int Action;
  char Error[COMMAND_ERROR_SIZE];
};
void ParseToolCommandLine(int argc, const char* const* argv, ToolCommandLine* out);

// Starts the game lying beside the tool, in the working directory, without waiting for it.
// False with a message for the player when it could not be started.
bool StartGameProgram(char* message, int size);
