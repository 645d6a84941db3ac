// The settings file "orbelune.cfg": display mode, sound volumes and language, read at start and
// written at shutdown. The reading of the keys and the written form are shared with the
// configuration tool, whose differences are chosen by SETTINGS_FORM_TOOL.
#pragma once
#include <cstdint>

#include "app/log.h"
#include "data/filestream.h"
#include "platform/display_mode.h"

constexpr int SETTINGS_LANG_SIZE = 260;  // 259 characters and the NUL

struct Settings {
  int32_t Width;
  int32_t Height;
  int32_t RefreshRate;  // Hz, 0 = automatic
  int32_t Format;       // 22 = 32 bit, 23 = 16 bit
  bool FullScreen;
  bool VSync;
  bool WideScreenCorrection;
  bool WscAllowed;      // build constant: the correction and its detection exist
  int32_t MusicVolume;  // 0..100
  int32_t SoundVolume;  // 0..100
  char Lang[SETTINGS_LANG_SIZE];
};

extern const Settings DEFAULT_SETTINGS;
extern const DisplayMode DEFAULT_DISPLAY_MODE;  // 1024 x 768, automatic rate, 32 bit

extern Settings gSettings;
extern DisplayMode gRequestedMode;  // the mode the file asks for, before the display matches it
extern bool gbRefreshAuto;          // the refresh rate is chosen automatically
extern bool gbWscExplicit;          // the file gave the widescreen correction explicitly

// The game reads through the file loader (a loose file, the archive as fallback) and writes its
// own header; the tool reads straight from disk, writes its own header, writes
// "refreshrate=auto" only for rate 0 and always writes the correction as a number.
constexpr int SETTINGS_FORM_GAME = 0;
constexpr int SETTINGS_FORM_TOOL = 1;

// Applies every key of a loaded file from its start. True when a lang key was read.
bool ParseSettings(FileStream* fs, Settings* s, DisplayMode* requested, bool* refreshAuto, bool* wscExplicit);
// Reads a whole settings file; Lang becomes "eng" when none was read. False when the file
// could not be read (everything else is then left as it was).
bool ReadSettingsFile(const char* path, int form, Settings* s, DisplayMode* requested, bool* refreshAuto,
                      bool* wscExplicit);
// Writes the whole file anew; false when it cannot be created or written completely.
bool WriteSettingsFile(const char* path, int form, const Settings* s, bool refreshAuto, bool wscExplicit);

// Prefix of the settings file's name, ending in "/"; empty for the working directory.
extern char gConfigFolder[USER_FOLDER_SIZE];
void SettingsFilePath(char* out, int size);  // gConfigFolder + "orbelune.cfg"
void ReadSettings();                         // into gSettings, gRequestedMode and the two flags
void WriteSettings();                        // from gSettings and the two flags

// A run started with --windowed or --fullscreen: FULLSCREEN_FROM_FILE (the default), 0 for a
// window, 1 for full screen. ReadSettings applies it over the file's value; WriteSettings writes
// the file's value back unless the player switched the mode while playing.
constexpr int FULLSCREEN_FROM_FILE = -1;
void SetFullScreenForThisRun(int fullScreen);
