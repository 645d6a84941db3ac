#include "frame/fatal.h"

#include <cstdio>

#include "app/log.h"
#include "platform/platform.h"

uint16_t gUserLanguageId = 0;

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
};

void FatalErrorMessage(int code, uint16_t languageId, char* title, int titleSize, char* text, int textSize) {
  bool hungarian = languageId == LANGUAGE_HUNGARIAN;
  const char* description = hungarian ? "Ismeretlen hiba." : "Unknown error.";
  for (const FatalText& t : FATAL_TEXTS)
    if (t.Code == code) description = hungarian ? t.Hungarian : t.English;
  snprintf(title, size_t(titleSize), "%s", hungarian ? "Hiba!" : "Error!");
  if (hungarian)
    snprintf(text, size_t(textSize),
             "A program futása során végzetes hiba történt!\nHibakód: %d\nHiba leírása: %s", code,
             description);
  else
    snprintf(text, size_t(textSize), "Critical Error!\nError Code: %d\nText: %s", code, description);
}

void FatalError(int code) {
  char title[16];
  char text[512];
  FatalErrorMessage(code, gUserLanguageId, title, sizeof title, text, sizeof text);
  gPlatform.ShowErrorBox(title, text);
  if (!IsLogOpen()) return;
  WriteLog("\n*** Kritikus hiba! ***\n", false);
  WriteLog(text, true);
  WriteLog("\n**********************\n", false);
}
