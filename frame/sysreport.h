// The start-up description of the machine in the log (manufacturer, model, processor, memory,
// operating system, user language, DirectX version), and the DirectX version that gates the
// start.
#pragma once
#include <cstdint>

#include "platform/platform.h"

constexpr uint32_t MIN_DIRECTX_VERSION = 0x00080000;  // 8.0
constexpr int DIRECTX_TEXT_SIZE = 10;

extern uint32_t gDirectXVersion;
extern char gDirectXVersionText[DIRECTX_TEXT_SIZE];
extern int gProcessorCount;
extern int gOsMajorVersion;
extern int gOsMinorVersion;

// major x 65536 + minor x 256 + letter (0, or 1..26 for a..z in either case).
uint32_t EncodeDirectXVersion(int major, int minor, char letter);
void DirectXVersionText(uint32_t version, char* text);  // "8.1", "9.0c"; DIRECTX_TEXT_SIZE bytes
bool DirectXVersionSufficient(uint32_t version);
// The version the machine offers; false when it could not be determined.
bool GetDirectXVersion(const SystemInfo* info, uint32_t* version, char* text);

// The operating system's display name: the name the platform gives, or the Windows version
// table; with " - " and the extra text when there is one.
void OperatingSystemName(const SystemInfo* info, char* out, int size);

void WriteSystemReportFor(const SystemInfo* info);  // keeps the language, DirectX and counts
void WriteSystemReport();                           // for this machine
