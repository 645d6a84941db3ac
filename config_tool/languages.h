// The configuration tool's language list: English first, then every language file the game
// could load (in the archive or loose in the game folder), with the names the files give
// themselves, sorted by name.
#pragma once
#include "data/filestream.h"

constexpr int MAX_LANGUAGES = 128;
constexpr int LANGUAGE_CODE_SIZE = 64;  // 63 characters and the NUL
constexpr int LANGUAGE_NAME_SIZE = 64;

struct LanguageEntry {
  char Code[LANGUAGE_CODE_SIZE];  // the XX of lang\lang_XX.txt
  char Name[LANGUAGE_NAME_SIZE];  // Windows-1250, as the file gives it
};

extern LanguageEntry gLanguages[MAX_LANGUAGES];
extern int gNrLanguages;

// The code of a file named lang_XX.txt (any case): the part between the first "_" and the
// following "."; false for any other name.
bool LanguageCodeOfFile(const char* fileName, char* code, int size);
// The value of the first "langname" key of a language file in memory; empty without one.
void ReadLanguageName(FileStream* fs, char* name, int size);

void ClearLanguages();                                 // leaves "eng" / "english (default)" alone in the list
bool AddLanguage(const char* code, const char* name);  // false when the list is full
// Lists the code with the name read from the file the game loads for it; codes already listed
// (any case), "eng", codes the game refuses and files it cannot read are passed over.
void AddLanguageFile(const char* code);
void SortLanguages();  // by name, without regard to case
// The whole list: the archive index's lang\lang_*.txt entries and the loose lang folder of the
// working directory, then sorted.
void BuildLanguageList();

int FindLanguage(const char* code);  // any case; -1 when not listed
// Orders texts the way the list is sorted: bytes compared with only A-Z folded to a-z.
int CompareIgnoringCase(const char* a, const char* b);
