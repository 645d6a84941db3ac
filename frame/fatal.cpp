/*
 * Builds the title and text of a fatal error from a code and a language, shows them in a box and
 * copies the text to an open log. FatalError supplies the buffers and the user's language, while
 * FatalErrorMessage only looks up and formats. Until the system report sets the language id it is
 * 0, so earlier errors come out in English.
 */
#include "frame/fatal.h"

#include <cstdio>

#include "app/log.h"
#include "platform/platform.h"

uint16_t gUserLanguageId = 0;

// Only the FATAL_NO_GAME_DATA texts are used as formats, with one %s for the file; the others are
// copied as they stand.
struct FatalText {
  int Code;
  const char* Hungarian;
  const char* English;
};

static const FatalText FATAL_TEXTS[] = {
    {101,
     "Régi DirectX verzió!\nAz Ön számítógépén a DirectX egy régebbi verziója található.\n"
     "Kérem, installálja fel a DirectX újabb verzióját, majd ezután\n"
     "próbálja meg ismételten futtatni a programot!",
     "No required DirectX version installed!\nPlease install a newer version of DirectX,\n"
     "and try to run the program again!"},
    {1001, "RegisterClassEx", "RegisterClassEx"},
    {1002, "CreateWindow", "CreateWindow"},
    {1101, "Direct3DCreate8", "Direct3DCreate8"},
    {1102, "GetAdapterDisplayMode", "GetAdapterDisplayMode"},
    {1103, "Nem található megfelelő képernyőmód.", "Can't find any supported display mode."},
    {1104, "A Direct3D eszköz létrehozása sikertelen.", "CreateDevice"},
    {FATAL_NO_GAME_DATA,
     "A játék adatai nem olvashatók:\n%s\nA fájl hiányzik vagy sérült. Telepítsd újra a játékot,\n"
     "vagy indítsd abból a mappából, amelyben az adatfájl van.",
     "The game's data cannot be read:\n%s\nThe file is missing or damaged. Install the game again,\n"
     "or start it from the folder that holds its data file."},
};

void FatalErrorMessage(int code, uint16_t languageId, char* title, int titleSize, char* text, int textSize,
                       const char* file) {
  bool hungarian = languageId == LANGUAGE_HUNGARIAN;
  // Stays in place when no row has the code.
  const char* format = hungarian ? "Ismeretlen hiba." : "Unknown error.";
  for (const FatalText& t : FATAL_TEXTS)
    if (t.Code == code) format = hungarian ? t.Hungarian : t.English;
  char description[512];
  snprintf(description, sizeof description, "%s", format);
  // Formats again over the plain copy. A null `file` becomes an empty string, since %s must not
  // get a null pointer.
  if (code == FATAL_NO_GAME_DATA) snprintf(description, sizeof description, format, file ? file : "");
  snprintf(title, size_t(titleSize), "%s", hungarian ? "Hiba!" : "Error!");
  if (hungarian)
    snprintf(text, size_t(textSize),
             "A program futása során végzetes hiba történt!\nHibakód: %d\nHiba leírása: %s", code,
             description);
  else
    snprintf(text, size_t(textSize), "Critical Error!\nError Code: %d\nText: %s", code, description);
}

// The box comes before the log check, so an error raised before the log is opened still reaches
// the user.
void FatalError(int code, const char* file) {
  char title[16];
  char text[1024];
  FatalErrorMessage(code, gUserLanguageId, title, sizeof title, text, sizeof text, file);
  gPlatform.ShowErrorBox(title, text);
  if (!IsLogOpen()) return;
  WriteLog("\n*** Kritikus hiba! ***\n", false);
  WriteLog(text, true);
  WriteLog("\n**********************\n", false);
}
