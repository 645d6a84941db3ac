/*
 * Reads and writes the key=value settings file for both the game and its configuration tool, with
 * a form argument choosing between their rules. ReadSettings goes through ReadSettingsFile to
 * ParseSettings, which fills gSettings and gRequestedMode; WriteSettings sends a copy of gSettings
 * back to the same path. Keys absent from the file leave their fields alone, apart from the
 * language, so the defaults must be in place before reading. A full-screen choice for the run has
 * to be set before ReadSettings, which applies it over the file's value.
 */
#include "app/settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/log.h"
#include "app/version.h"
#include "data/keyvalue.h"

constexpr const char* TOOL_DISPLAY_NAME = "Orbelune - Config v1.02";

const Settings DEFAULT_SETTINGS = {1024, 768, 0, FORMAT_X8R8G8B8, true, false, false, true, 50, 50, "eng"};
const DisplayMode DEFAULT_DISPLAY_MODE = {1024, 768, 0, FORMAT_X8R8G8B8};

Settings gSettings = DEFAULT_SETTINGS;
DisplayMode gRequestedMode = DEFAULT_DISPLAY_MODE;
bool gbRefreshAuto = false;
bool gbWscExplicit = false;

// 150 becomes 100 and -5 becomes 0.
static int ClampVolume(int v) { return v < 0 ? 0 : v > 100 ? 100 : v; }

// "true", "1", "on", "false", "0", "off" are accepted; any other word is not.
static bool ReadBoolWord(const char* text, bool* value) {
  bool known = KeyIs(text, "true") || KeyIs(text, "1") || KeyIs(text, "on") || KeyIs(text, "false") ||
               KeyIs(text, "0") || KeyIs(text, "off");
  // An unknown word leaves the value as it was, and the false result tells the caller that nothing
  // was set.
  if (known) ReadBool(text, value);
  return known;
}

static void ApplyResolution(char* rest, DisplayMode* requested) {
  char field[LINE_BUFFER_SIZE];
  if (!SplitField(rest, field, ",xX -")) return;
  requested->Width = ReadInt(field);
  // A line with a width alone keeps the height that was there.
  if (SplitField(rest, field, ",xX -")) requested->Height = ReadInt(field);
}

static void ApplyRefreshRate(const char* value, DisplayMode* requested, bool* refreshAuto) {
  if (KeyIs(value, "auto")) {
    // 0 stands for an automatic rate, and WriteSettingsFile turns a 0 back into "auto".
    requested->RefreshRate = 0;
    return;
  }
  requested->RefreshRate = ReadInt(value);
  if (requested->RefreshRate != 0) *refreshAuto = false;
}

static void ApplyFormat(char* rest, DisplayMode* requested) {
  char field[LINE_BUFFER_SIZE];
  // The token ends at the letter b, so the number in "32bit" is compared by itself. Numbers other
  // than 16 and 32 leave the format unchanged.
  if (!SplitToken(rest, field, "bB")) return;
  if (KeyIs(field, "16")) requested->Format = FORMAT_R5G6B5;
  if (KeyIs(field, "32")) requested->Format = FORMAT_X8R8G8B8;
}

// Resolution, refresh rate and format go into the requested mode, not into the settings, whereas
// WriteSettingsFile takes them from the settings. A requested mode is therefore saved only once
// its values have been put there. The result tells whether a lang line was found, not whether the
// file was well formed.
bool ParseSettings(FileStream* fs, Settings* s, DisplayMode* requested, bool* refreshAuto,
                   bool* wscExplicit) {
  bool langRead = false;
  char line[LINE_BUFFER_SIZE];
  char key[LINE_BUFFER_SIZE];
  char value[LINE_BUFFER_SIZE];
  // Starts from the top wherever the stream was left.
  fs->Pos = 0;
  while (ReadLine(fs, line)) {
    StripComment(line);
    if (!line[0] || !SplitToken(line, key, "=")) continue;
    // These two cut up the rest of the line themselves, so they come before it is taken whole.
    if (KeyIs(key, "resolution")) ApplyResolution(line, requested);
    if (KeyIs(key, "format")) ApplyFormat(line, requested);
    // The remaining keys take the whole rest of the line as their value.
    if (!SplitToken(line, value, "")) continue;
    if (KeyIs(key, "fullscreen")) ReadBoolWord(value, &s->FullScreen);
    if (KeyIs(key, "refreshrate")) ApplyRefreshRate(value, requested, refreshAuto);
    if (KeyIs(key, "vsync")) ReadBoolWord(value, &s->VSync);
    // The word "auto" is not a known boolean, so it leaves the flag unset and the game writes
    // "auto" again.
    if (KeyIs(key, "widescreencorrection") && ReadBoolWord(value, &s->WideScreenCorrection))
      *wscExplicit = true;
    if (KeyIs(key, "musicvolume")) s->MusicVolume = ClampVolume(ReadInt(value));
    if (KeyIs(key, "soundvolume")) s->SoundVolume = ClampVolume(ReadInt(value));
    if (KeyIs(key, "lang")) {
      size_t n = strnlen(value, sizeof s->Lang - 1);  // the first 259 characters
      memcpy(s->Lang, value, n);
      s->Lang[n] = '\0';
      langRead = true;
    }
  }
  return langRead;
}

// The tool takes the file from disk only, never from the archive, and logs nothing.
static bool LoadFromDisk(FileStream* fs, const char* path) {
  FILE* f = fopen(path, "rb");
  if (!f) return false;
  bool ok = fseek(f, 0, SEEK_END) == 0;
  long size = ok ? ftell(f) : -1;
  // Files of 16 MiB or more are refused, as is one whose size cannot be found.
  ok = size >= 0 && size < (1L << 24) && fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    // The extra byte keeps the request above zero for an empty file, where malloc(0) could return
    // null and look like a failure.
    fs->Data = static_cast<uint8_t*>(malloc(size_t(size) + 1));
    fs->Size = uint32_t(size);
    ok = fs->Data && fread(fs->Data, 1, size_t(size), f) == size_t(size);
  }
  fclose(f);
  fs->State = ok ? FS_LOADED : FS_FAILED;
  return ok;
}

bool ReadSettingsFile(const char* path, int form, Settings* s, DisplayMode* requested, bool* refreshAuto,
                      bool* wscExplicit) {
  FileStream fs;
  InitFileStream(&fs, path);
  bool loaded = form == SETTINGS_FORM_TOOL ? LoadFromDisk(&fs, path) : LoadFileNow(&fs);
  bool langRead = loaded && ParseSettings(&fs, s, requested, refreshAuto, wscExplicit);
  FreeFileStream(&fs);
  // Without a lang line the language becomes "eng", whatever it was before. A file that lacks only
  // this line still counts as loaded.
  if (!langRead) snprintf(s->Lang, sizeof s->Lang, "eng");
  return loaded;
}

static const char* REFRESH_COMMENT =
    "\t\t// RefreshRate in Hz (auto = autodetect). (Only in FullScreen mode.)\n";

bool WriteSettingsFile(const char* path, int form, const Settings* s, bool refreshAuto, bool wscExplicit) {
  FILE* f = fopen(path, "w");
  if (!f) return false;
  bool tool = form == SETTINGS_FORM_TOOL;
  fprintf(f, "// %s config file\n\n", tool ? TOOL_DISPLAY_NAME : PROGRAM_DISPLAY_NAME);
  fprintf(f, "resolution=%dx%d\n", s->Width, s->Height);
  fprintf(f, "fullscreen=%d\n", int(s->FullScreen));
  fprintf(f, "vsync=%d\t\t\t\t// Wait for Vertical synchronization. (Only in FullScreen mode.)\n",
          int(s->VSync));
  // The game keeps "auto" even when a real rate is in use: with RefreshRate 60 and refreshAuto set
  // it writes "auto", where the tool writes 60.
  bool autoRate = s->RefreshRate == 0 || (!tool && refreshAuto);
  if (autoRate)
    fputs("refreshrate=auto", f);
  else
    fprintf(f, "refreshrate=%d\t", s->RefreshRate);
  fputs(REFRESH_COMMENT, f);
  fprintf(f, "format=%d\t\t\t// 16 or 32 bit. (Only in FullScreen mode.)\n",
          s->Format == FORMAT_X8R8G8B8 ? 32 : 16);
  // The tool always writes a number; the game does so only when the file had given one of the
  // accepted words.
  if (tool || wscExplicit)
    fprintf(f, "widescreencorrection=%d\t", int(s->WideScreenCorrection));
  else
    fputs("widescreencorrection=auto", f);
  fputs("\t// For 16:9 monitors. (auto = autodetect) (Only in FullScreen mode.)\n", f);
  fprintf(f, "\nmusicvolume=%d\t\t\t// 0..100\n", s->MusicVolume);
  fprintf(f, "soundvolume=%d\t\t\t// 0..100\n", s->SoundVolume);
  fprintf(f, "\nlang=%s\n", s->Lang);
  // Output is buffered, so an error such as a full disk may show only at the flush or the close.
  // fclose stands first in the return so that the file is closed even after a failed write.
  bool written = fflush(f) == 0 && !ferror(f);
  return fclose(f) == 0 && written;
}

char gConfigFolder[USER_FOLDER_SIZE] = "";

// The command line's choice of the mode, and the file's value while that choice holds.
static int gFullScreenForThisRun = FULLSCREEN_FROM_FILE;
static bool gbFileFullScreen = false;

// The folder prefix carries its own slash or is empty for the working directory, so
// PrepareUserFolders has to run before this for a per-user path.
void SettingsFilePath(char* out, int size) { snprintf(out, size_t(size), "%sorbelune.cfg", gConfigFolder); }

void SetFullScreenForThisRun(int fullScreen) { gFullScreenForThisRun = fullScreen; }

void ReadSettings() {
  char path[USER_FOLDER_SIZE + 16];
  SettingsFilePath(path, sizeof path);
  if (!ReadSettingsFile(path, SETTINGS_FORM_GAME, &gSettings, &gRequestedMode, &gbRefreshAuto,
                        &gbWscExplicit))
    WriteLog("# config fájl megnyitása sikertelen.\n", false);
  // Kept before the override below replaces it, since WriteSettings may have to restore it.
  gbFileFullScreen = gSettings.FullScreen;
  if (gFullScreenForThisRun != FULLSCREEN_FROM_FILE) gSettings.FullScreen = gFullScreenForThisRun != 0;
}

void WriteSettings() {
  char path[USER_FOLDER_SIZE + 16];
  SettingsFilePath(path, sizeof path);
  // A copy, so the running game keeps its present mode.
  Settings written = gSettings;
  // A mode the player left as the command line chose it goes back as the file had it.
  bool unchanged = written.FullScreen == (gFullScreenForThisRun != 0);
  // With 1 in the file and a windowed run, a mode still at 0 on writing is saved as 1. A mode
  // changed during the run differs from the command line's and is saved as it is.
  if (gFullScreenForThisRun != FULLSCREEN_FROM_FILE && unchanged) written.FullScreen = gbFileFullScreen;
  WriteSettingsFile(path, SETTINGS_FORM_GAME, &written, gbRefreshAuto, gbWscExplicit);
}
