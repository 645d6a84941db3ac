/*
 * Keeps the choices of a settings and launcher tool: it reads the settings file, matches the
 * requested display mode and language against what is available, takes edits and writes the file
 * back. gToolSettings holds the accepted values, and the dialog handlers and item texts work on
 * gWorkingCopy, which replaces it only after a successful save. ReadToolSettings and
 * ReadDisplayModes come first, then ChooseInitialValues, which needs the results of both, and only
 * then OpenSettingsDialog. Positions in the resolution and rate lists mean something only within
 * the current format and resolution, so a change is carried downwards: format, resolution, rate.
 */
#include "config_tool/config.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "config_tool/languages.h"
#include "config_tool/modes.h"
#include "data/codepage.h"
#include "data/keyvalue.h"
#include "gfx/display.h"
#include "platform/sys.h"

ToolChoice gToolSettings;
ToolChoice gWorkingCopy;
// The mode as the file asked for it, kept apart from gToolSettings because the display may not
// offer it.
DisplayMode gToolRequested;
bool gbToolRefreshAuto = true;
bool gbToolWscExplicit = false;

void ReadToolSettings(const char* path) {
  // The three -1 are list positions not known yet; ChooseInitialValues fills them in once the
  // lists exist.
  gToolSettings = ToolChoice{DEFAULT_SETTINGS, FORMAT_CHOICE_32, -1, -1, -1};
  gToolRequested = DEFAULT_DISPLAY_MODE;
  gbToolRefreshAuto = true;
  gbToolWscExplicit = false;
  ReadSettingsFile(path, SETTINGS_FORM_TOOL, &gToolSettings.Values, &gToolRequested, &gbToolRefreshAuto,
                   &gbToolWscExplicit);
}

// False means that video could not be started; the mode lists and both outputs are then left
// untouched, so the caller sets haveDesktop beforehand.
bool ReadDisplayModes(DisplayMode* desktop, bool* haveDesktop) {
  if (!gPlatform.InitVideo()) return false;
  ClearToolModes();
  for (int i = 0; i < gPlatform.GetModeCount(); i++) {
    DisplayMode mode;
    if (gPlatform.GetMode(i, &mode)) AddToolMode(mode);
  }
  *haveDesktop = gPlatform.GetDesktopMode(desktop);
  // Video is needed only while the modes are copied; the lists in gToolModes stay usable
  // afterwards.
  gPlatform.ShutdownVideo();
  return true;
}

static const ToolModeList& ModesOf(const ToolChoice& c) { return gToolModes[c.FormatChoice]; }

// Null when nothing is selected or the position lies outside the current format's list, so callers
// test the result before using it.
static const ToolResolution* ResolutionOf(const ToolChoice& c) {
  const ToolModeList& list = ModesOf(c);
  return c.ResolutionIndex >= 0 && c.ResolutionIndex < list.Count ? &list.Entries[c.ResolutionIndex]
                                                                  : nullptr;
}

// Selects a resolution of the current format's list (-1: none, the size stays as it was).
static void SelectResolution(ToolChoice* c, int index) {
  c->ResolutionIndex = index;
  if (const ToolResolution* entry = ResolutionOf(*c)) {
    c->Values.Width = entry->Width;
    c->Values.Height = entry->Height;
  }
}

// Selects a rate of the current resolution, or the automatic one when the position does not
// exist there; the value always follows what the list shows.
static void SelectRate(ToolChoice* c, int position) {
  const ToolResolution* entry = ResolutionOf(*c);
  if (!entry) {
    // Without a resolution there are no rates to point into, and 0 stands for the automatic rate.
    c->RefreshIndex = -1;
    c->Values.RefreshRate = 0;
    return;
  }
  // With three rates, positions 0 to 2 are kept, while 3 or -1 falls back to 0, the automatic
  // entry.
  c->RefreshIndex = position >= 0 && position < entry->RateCount ? position : 0;
  c->Values.RefreshRate = entry->Rates[c->RefreshIndex];
}

// 32 bit is offered even when its mode list is empty, so the format list keeps at least one entry.
static bool FormatOffered(int choice) { return choice == FORMAT_CHOICE_32 || gToolModes[choice].Count > 0; }

// Leaves ResolutionIndex pointing into the previous format's list; callers must follow with
// SelectResolution and then SelectRate.
static void SelectFormat(ToolChoice* c, int choice) {
  c->FormatChoice = choice;
  c->Values.Format = FormatOfChoice(choice);
}

void ChooseInitialValues(const DisplayMode* desktop) {
  ToolChoice& c = gToolSettings;
  bool want16 = gToolRequested.Format == FORMAT_R5G6B5 && FormatOffered(FORMAT_CHOICE_16);
  SelectFormat(&c, want16 ? FORMAT_CHOICE_16 : FORMAT_CHOICE_32);
  // Stored before the lookup, so that the requested size survives when the list has no resolution
  // to select.
  c.Values.Width = gToolRequested.Width;
  c.Values.Height = gToolRequested.Height;
  SelectResolution(&c, ChooseResolution(ModesOf(c), gToolRequested.Width, gToolRequested.Height));
  const ToolResolution* entry = ResolutionOf(c);
  int rate = entry && !gbToolRefreshAuto ? FindRate(*entry, gToolRequested.RefreshRate) : 0;
  SelectRate(&c, rate);
  // The desktop's shape decides only when the file did not set the correction itself; a null
  // desktop turns it off.
  if (!gbToolWscExplicit) c.Values.WideScreenCorrection = desktop && WideScreenDesktop(*desktop);
  c.LanguageIndex = FindLanguage(c.Values.Lang);
  // When English is missing too, the index stays -1 and the language code read from the file is
  // kept.
  if (c.LanguageIndex < 0) c.LanguageIndex = FindLanguage("eng");
  if (c.LanguageIndex >= 0)
    snprintf(c.Values.Lang, sizeof c.Values.Lang, "%s", gLanguages[c.LanguageIndex].Code);
}

// ---- The settings dialog ------------------------------------------------------------------

void OpenSettingsDialog() { gWorkingCopy = gToolSettings; }

// The handlers return a mask of VIEW_ bits for the parts of the dialog affected by the change, 0
// when there are none.
int OnFullScreen(bool on) {
  gWorkingCopy.Values.FullScreen = on;
  return VIEW_RATES | VIEW_FORMATS | VIEW_ENABLED;
}

int OnVSync(bool on) {
  gWorkingCopy.Values.VSync = on;
  return 0;
}

int OnWideScreen(bool on) {
  gWorkingCopy.Values.WideScreenCorrection = on;
  return 0;
}

int OnResolution(int position) {
  if (position < 0 || position >= ModesOf(gWorkingCopy).Count) return 0;
  SelectResolution(&gWorkingCopy, position);
  SelectRate(&gWorkingCopy, gWorkingCopy.RefreshIndex);  // the same position in the new list
  return VIEW_RATES;
}

int OnRefreshRate(int position) {
  const ToolResolution* entry = ResolutionOf(gWorkingCopy);
  if (!entry || position < 0 || position >= entry->RateCount) return 0;
  SelectRate(&gWorkingCopy, position);
  return 0;
}

// The format list holds the offered choices in their order, 16 bit before 32 bit.
static int FormatChoiceAt(int position) {
  for (int choice = 0; choice < FORMAT_CHOICES; choice++) {
    if (!FormatOffered(choice)) continue;
    // Counts down over offered choices only. With both offered, position 1 passes the first, drops
    // to 0 and returns the second; a negative position never meets 0 and ends in -1.
    if (position-- == 0) return choice;
  }
  return -1;
}

int OnFormat(int position) {
  int choice = FormatChoiceAt(position);
  if (choice < 0) return 0;
  ToolChoice& c = gWorkingCopy;
  SelectFormat(&c, choice);
  // The old position means nothing in the other format's list, so the resolution is looked up
  // again by its size.
  SelectResolution(&c, ChooseResolution(ModesOf(c), c.Values.Width, c.Values.Height));
  SelectRate(&c, c.RefreshIndex);
  return VIEW_RESOLUTIONS | VIEW_RATES;
}

int OnLanguage(int position) {
  // Only the position changes here; SaveSettingsDialog turns it into the language code.
  if (position >= 0 && position < gNrLanguages) gWorkingCopy.LanguageIndex = position;
  return 0;
}

// Limits a volume to 0 to 100: -5 becomes 0 and 130 becomes 100.
static int Percent(int value) { return value < 0 ? 0 : value > 100 ? 100 : value; }

int OnMusicVolume(int value) {
  gWorkingCopy.Values.MusicVolume = Percent(value);
  return 0;
}

int OnSoundVolume(int value) {
  gWorkingCopy.Values.SoundVolume = Percent(value);
  return 0;
}

bool SaveSettingsDialog(const char* path, char* message, int size) {
  ToolChoice& c = gWorkingCopy;
  if (c.LanguageIndex >= 0 && c.LanguageIndex < gNrLanguages)
    snprintf(c.Values.Lang, sizeof c.Values.Lang, "%s", gLanguages[c.LanguageIndex].Code);
  // Cleared so that an error left by an earlier call is not reported as the reason; if it is still
  // 0 after a failure, the general text is used.
  errno = 0;
  if (!WriteSettingsFile(path, SETTINGS_FORM_TOOL, &c.Values, false, true)) {
    const char* reason = errno ? strerror(errno) : "write error";
    snprintf(message, size_t(size), "The settings could not be saved.\n\n%s: %s", path, reason);
    return false;
  }
  // Reached only once the file is written; after a failure the accepted settings stay as they were
  // and the edits remain in the working copy.
  gToolSettings = c;
  return true;
}

int ResolutionItemCount() { return ModesOf(gWorkingCopy).Count; }

void ResolutionItemText(int position, char* out, int size) {
  const ToolResolution& entry = ModesOf(gWorkingCopy).Entries[position];
  bool standard = entry.Width == 1024 && entry.Height == 768;
  snprintf(out, size_t(size), " %dx%d%s", entry.Width, entry.Height, standard ? " (default)" : "");
}

int RateItemCount() {
  const ToolResolution* entry = ResolutionOf(gWorkingCopy);
  return entry ? entry->RateCount : 0;
}

void RateItemText(int position, char* out, int size) {
  // Needs a selected resolution and a position below RateItemCount, which is 0 when no resolution
  // is selected.
  int rate = ResolutionOf(gWorkingCopy)->Rates[position];
  if (rate == 0)
    snprintf(out, size_t(size), " (autodetect)");
  else
    snprintf(out, size_t(size), " %d Hz", rate);
}

int FormatItemCount() {
  int count = 0;
  for (int choice = 0; choice < FORMAT_CHOICES; choice++) count += FormatOffered(choice) ? 1 : 0;
  return count;
}

void FormatItemText(int position, char* out, int size) {
  bool is16 = FormatChoiceAt(position) == FORMAT_CHOICE_16;
  snprintf(out, size_t(size), "%s", is16 ? " 16 bit" : " 32 bit (default)");
}

// The inverse of FormatChoiceAt: the list position of the selected format, -1 if that format is
// not offered.
int FormatPosition() {
  for (int position = 0; position < FormatItemCount(); position++)
    if (FormatChoiceAt(position) == gWorkingCopy.FormatChoice) return position;
  return -1;
}

int LanguageItemCount() { return gNrLanguages; }

void LanguageItemText(int position, char* out, int size) {
  // Language names are held in code page 1250 and handed out as UTF-8.
  Cp1250ToUtf8(gLanguages[position].Name, out, size_t(size));
}

bool FullScreenControlsEnabled() { return gWorkingCopy.Values.FullScreen; }

void VolumeText(int value, char* out, int size) { snprintf(out, size_t(size), "%d%%", value); }

// ---- The launcher -------------------------------------------------------------------------

constexpr int TOOL_VERSION_MAJOR = 1;
constexpr int TOOL_VERSION_MINOR = 2;
const char TOOL_USAGE[] =
    "Usage: orbelune_config [OPTION]...\n"
    "The settings and launcher of Orbelune: display, sound and language, then Play.\n"
    "\n"
    "  -h, --help        show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "It edits the settings file the game reads (orbelune.cfg in the working directory for a game\n"
    "run from its own folder, in $XDG_CONFIG_HOME/orbelune for an installed one).\n";
const ProgramInfo TOOL_PROGRAM_INFO = {"orbelune_config", "Orbelune Config", TOOL_VERSION_MAJOR,
                                       TOOL_VERSION_MINOR, TOOL_USAGE};

const OptionSpec TOOL_OPTIONS[] = {
    {"--help", SHOW_HELP, false},
    {"-h", SHOW_HELP, false},
    {"--version", SHOW_VERSION, false},
};

static void ApplyToolOption(int id, const char*, void* context) {
  ToolCommandLine* c = static_cast<ToolCommandLine*>(context);
  // Relies on ParseToolCommandLine having set Action to RUN_PROGRAM before parsing.
  if (c->Action == RUN_PROGRAM) c->Action = id;  // the first of --help and --version is answered
}

void ParseToolCommandLine(int argc, const char* const* argv, ToolCommandLine* out) {
  *out = ToolCommandLine{RUN_PROGRAM, ""};
  int count = int(sizeof TOOL_OPTIONS / sizeof TOOL_OPTIONS[0]);
  // A failed parse overrides a help or version request already recorded in Action.
  if (ParseOptions(argc, argv, TOOL_OPTIONS, count, ApplyToolOption, out, out->Error, sizeof out->Error) !=
      RUN_PROGRAM)
    out->Action = BAD_COMMAND_LINE;
}

bool StartGameProgram(char* message, int size) {
  char folder[1024];
  // If the program's own folder cannot be found, the game is looked for in the working directory.
  if (!SysProgramFolder(folder, sizeof folder)) snprintf(folder, sizeof folder, ".");
  // A folder of up to 1023 characters and the slash leave room for a program name of 75.
  char path[1100];
  snprintf(path, sizeof path, "%s/%s", folder, GAME_PROGRAM);
  int error = SysStartProgram(path);
  if (error == 0) return true;
  // A result other than 0 is read as an errno value; the message is written only in this case.
  snprintf(message, size_t(size), "The game could not be started.\n\n%s: %s", path, strerror(error));
  return false;
}
