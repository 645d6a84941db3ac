/*
 * Builds the list of selectable languages in gLanguages and gNrLanguages. BuildLanguageList resets
 * the list to English, then feeds archive names and loose file names through one path that cuts
 * the code from the file name, loads the file and takes the display name from inside it. Sorting
 * comes last and moves entries, so an index from FindLanguage holds only until the list is next
 * sorted or rebuilt.
 */
#include "config_tool/languages.h"

#include <cstdio>
#include <cstring>

#include "data/keyvalue.h"
#include "data/language.h"
#include "data/pak.h"
#include "platform/sys.h"

LanguageEntry gLanguages[MAX_LANGUAGES];
int gNrLanguages = 0;

static char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

int CompareIgnoringCase(const char* a, const char* b) {
  while (*a && FoldCase(*a) == FoldCase(*b)) {
    a++;
    b++;
  }
  // Bytes are compared as unsigned, so characters above 127 sort after ASCII instead of before it.
  return int(uint8_t(FoldCase(*a))) - int(uint8_t(FoldCase(*b)));
}

static bool StartsIgnoringCase(const char* text, const char* prefix) {
  for (; *prefix; text++, prefix++)
    if (FoldCase(*text) != FoldCase(*prefix)) return false;
  return true;
}

bool LanguageCodeOfFile(const char* fileName, char* code, int size) {
  size_t n = strlen(fileName);
  // The length test comes first because n - 4 would wrap around for a shorter name. For
  // lang_hun.txt, n is 12 and the code is the 3 characters from index 5.
  if (n < 9 || !StartsIgnoringCase(fileName, "lang_") || CompareIgnoringCase(fileName + n - 4, ".txt") != 0)
    return false;
  const char* start = strchr(fileName, '_') + 1;
  size_t length = strcspn(start, ".");
  if (length == 0 || length >= size_t(size)) return false;
  memcpy(code, start, length);
  code[length] = '\0';
  return true;
}

void ReadLanguageName(FileStream* fs, char* name, int size) {
  char line[LINE_BUFFER_SIZE];
  char key[LINE_BUFFER_SIZE];
  char value[LINE_BUFFER_SIZE];
  name[0] = '\0';
  // LoadFileNow leaves Pos at the end of the data, so it must go back to the start before lines
  // are read.
  fs->Pos = 0;
  while (ReadLine(fs, line)) {
    StripComment(line);
    if (!SplitToken(line, key, "=") || !KeyIs(key, "langname")) continue;
    if (SplitToken(line, value, "")) StripQuotes(value);
    snprintf(name, size_t(size), "%s", value);
    return;
  }
}

void ClearLanguages() {
  gNrLanguages = 0;
  AddLanguage("eng", "english (default)");
}

bool AddLanguage(const char* code, const char* name) {
  if (gNrLanguages >= MAX_LANGUAGES) return false;
  LanguageEntry& entry = gLanguages[gNrLanguages++];
  snprintf(entry.Code, sizeof entry.Code, "%s", code);
  snprintf(entry.Name, sizeof entry.Name, "%s", name);
  return true;
}

void AddLanguageFile(const char* code) {
  // The duplicate check lists a language once when it is both in the archive and loose. Its name
  // then comes from the loose copy, which the loader tries first.
  if (KeyIs(code, "eng") || !IsSafeLanguageCode(code) || FindLanguage(code) >= 0) return;
  if (gNrLanguages >= MAX_LANGUAGES) return;
  char path[FILE_NAME_SIZE];
  snprintf(path, sizeof path, "lang\\lang_%s.txt", code);
  FileStream fs;
  InitFileStream(&fs, path);
  if (LoadFileNow(&fs)) {
    char name[LANGUAGE_NAME_SIZE];
    ReadLanguageName(&fs, name, sizeof name);
    AddLanguage(code, name[0] ? name : code);  // a file without a name shows its code
  }
  FreeFileStream(&fs);
}

// A stable insertion sort: languages of the same name keep the order they were found in.
void SortLanguages() {
  for (int i = 1; i < gNrLanguages; i++) {
    LanguageEntry moving = gLanguages[i];
    int at = i;
    while (at > 0 && CompareIgnoringCase(moving.Name, gLanguages[at - 1].Name) < 0) {
      gLanguages[at] = gLanguages[at - 1];
      at--;
    }
    gLanguages[at] = moving;
  }
}

static void AddFileByName(const char* fileName, void*) {
  char code[LANGUAGE_CODE_SIZE];
  if (LanguageCodeOfFile(fileName, code, sizeof code)) AddLanguageFile(code);
}

void BuildLanguageList() {
  ClearLanguages();
  for (const PakEntry* e = gPakIndex; e; e = e->Next) {
    // Name + 5 skips the folder prefix; a further backslash means a subfolder, which is passed
    // over.
    if (StartsIgnoringCase(e->Name, "lang\\") && !strchr(e->Name + 5, '\\'))
      AddFileByName(e->Name + 5, nullptr);
  }
  SysListDataFolder(gDataFolder, "lang", AddFileByName, nullptr);
  SortLanguages();
}

int FindLanguage(const char* code) {
  for (int i = 0; i < gNrLanguages; i++)
    if (KeyIs(gLanguages[i].Code, code)) return i;
  return -1;
}
