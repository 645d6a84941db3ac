/*
 * Writes the system section of the log from a SystemInfo and leaves the processor count, system
 * version, user language and DirectX version in globals. WriteSystemReport fetches the data and
 * WriteSystemReportFor does the rest. The DirectX version is kept as one packed number, which the
 * encoding, text and minimum check all rely on.
 */
#include "frame/sysreport.h"

#include <cstdio>
#include <cstring>

#include "app/log.h"
#include "data/codepage.h"
#include "frame/fatal.h"

uint32_t gDirectXVersion = 0;
char gDirectXVersionText[DIRECTX_TEXT_SIZE] = "";
int gProcessorCount = 0;
int gOsMajorVersion = 0;
int gOsMinorVersion = 0;

// Packs major from bit 16 up, minor from bit 8 and the letter as 1 to 26 in the low byte. Version
// 8.1b gives 8 * 65536 + 1 * 256 + 2 = 524546. Either case of the letter gives the same number,
// and any other character counts as 0.
uint32_t EncodeDirectXVersion(int major, int minor, char letter) {
  uint32_t l = 0;
  if (letter >= 'a' && letter <= 'z') l = uint32_t(letter - 'a' + 1);
  if (letter >= 'A' && letter <= 'Z') l = uint32_t(letter - 'A' + 1);
  return uint32_t(major) * 65536u + uint32_t(minor) * 256u + l;
}

// Unpacks the number again; a low byte outside 1 to 26 prints no letter. `text` must have room for
// DIRECTX_TEXT_SIZE characters.
void DirectXVersionText(uint32_t version, char* text) {
  int major = int(version >> 16), minor = int((version >> 8) & 0xFF), letter = int(version & 0xFF);
  char full[32];
  if (letter >= 1 && letter <= 26)
    snprintf(full, sizeof full, "%d.%d%c", major, minor, 'a' + letter - 1);
  else
    snprintf(full, sizeof full, "%d.%d", major, minor);
  size_t n = strnlen(full, DIRECTX_TEXT_SIZE - 1);  // at most 9 characters
  memcpy(text, full, n);
  text[n] = '\0';
}

// A plain comparison works because major outweighs minor and minor outweighs the letter.
bool DirectXVersionSufficient(uint32_t version) { return version >= MIN_DIRECTX_VERSION; }

// False leaves version 0 and an empty text. True can still come with version 0, which the report
// words differently.
bool GetDirectXVersion(const SystemInfo* info, uint32_t* version, char* text) {
  *version = 0;
  text[0] = '\0';
  if (!info->DirectXDetected) return false;
  *version = EncodeDirectXVersion(info->DirectXMajor, info->DirectXMinor, info->DirectXLetter);
  DirectXVersionText(*version, text);
  return true;
}

static const char* WindowsName(int major, int minor) {
  if (major == 4 && minor == 0) return "MS Windows 98";
  if (major == 5 && minor == 0) return "MS Windows 2000";
  if (major == 5 && minor == 1) return "MS Windows XP";
  if (major == 6 && minor == 0) return "MS Windows Vista";
  if (major == 6 && minor == 1) return "MS Windows 7";
  return nullptr;
}

// The system's own name comes first, then the table's, then the bare version numbers.
void OperatingSystemName(const SystemInfo* info, char* out, int size) {
  char name[256];
  const char* windows = WindowsName(info->OsMajor, info->OsMinor);
  if (info->OsName[0])
    snprintf(name, sizeof name, "%s", info->OsName);
  else if (windows)
    snprintf(name, sizeof name, "%s", windows);
  else
    snprintf(name, sizeof name, "MS Windows %d.%d", info->OsMajor, info->OsMinor);
  if (info->OsExtra[0])
    snprintf(out, size_t(size), "%s - %s", name, info->OsExtra);
  else
    snprintf(out, size_t(size), "%s", name);
}

// Null for an unlisted id; the report then prints the number.
static const char* LanguageName(uint16_t id) {
  switch (id) {
    case 1033: return "angol (US)";
    case 1038: return "magyar";
    case 1048: return "román";
    case 1051: return "szlovák";
    case 2057: return "angol (GB)";
  }
  return nullptr;
}

// The system's texts are UTF-8; the log is Windows-1250.
static void LogSystemText(const char* format, const char* utf8) {
  // `format` needs exactly one %s, for the converted text.
  char text[1024];
  Utf8ToCp1250(utf8, text, sizeof text);
  WriteLogF(false, format, text);
}

void WriteSystemReportFor(const SystemInfo* info) {
  WriteLog("\n--- Rendszerinfomációk\n\n", false);
  LogSystemText(" Gyártó: [%s]\n", info->Manufacturer);
  LogSystemText(" Modell: [%s]\n", info->Model);
  LogSystemText(" Processzor: [%s]\n", info->Processor);
  gProcessorCount = info->ProcessorCount;
  WriteLogF(false, " Fizikai processzorok száma: %d\n", gProcessorCount);
  // Adds one only when the size is a single byte short of a full megabyte: 1073741823 bytes give
  // 1023 + 1 = 1024.
  uint64_t megabytes = info->TotalMemoryBytes / 1048576u + (info->TotalMemoryBytes % 1048576u + 1) / 1048576u;
  if (megabytes > 2000)
    WriteLog(" Fizikai memória: 2 GB (vagy több)\n", false);
  else
    WriteLogF(false, " Fizikai memória: %d MB\n", int(megabytes));
  gOsMajorVersion = info->OsMajor;
  gOsMinorVersion = info->OsMinor;
  char os[600];
  OperatingSystemName(info, os, sizeof os);
  LogSystemText(" Operációs rendszer: %s\n", os);
  if (gUserFolder[0]) WriteLogF(false, " UserProfile: %s\n", gUserFolder);
  // From here on FatalError uses the user's language.
  gUserLanguageId = info->LanguageId;
  const char* language = LanguageName(gUserLanguageId);
  if (language)
    WriteLogF(false, " Alapértelmezett nyelv: %s\n", language);
  else
    WriteLogF(false, " Alapértelmezett nyelv: %d\n", gUserLanguageId);
  bool detected = GetDirectXVersion(info, &gDirectXVersion, gDirectXVersionText);
  if (!detected)
    WriteLogF(false, "* Ismeretlen DirectX verzió! (%d)\n", int(gDirectXVersion));
  else if (gDirectXVersion == 0)
    WriteLog("*** Nincs DirectX installálva!\n", false);
  else
    WriteLogF(false, " DirectX verzió: %s\n", gDirectXVersionText);
}

void WriteSystemReport() {
  SystemInfo info;
  gPlatform.GetSystemInfo(&info);
  WriteSystemReportFor(&info);
}
