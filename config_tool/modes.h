// The configuration tool's display mode lists: one per colour depth (16 and 32 bit), resolutions
// sorted by width, then height, each with its refresh rates ascending behind a leading 0 that
// stands for "automatic".
#pragma once
#include <cstdint>

#include "platform/platform.h"

constexpr int MAX_TOOL_RESOLUTIONS = 1000;
constexpr int MAX_TOOL_RATES = 50;

// The format choice of the tool, which is also the index of its mode list.
constexpr int FORMAT_CHOICE_16 = 0;  // R5G6B5
constexpr int FORMAT_CHOICE_32 = 1;  // X8R8G8B8
constexpr int FORMAT_CHOICES = 2;

struct ToolResolution {
  int32_t Width;
  int32_t Height;
  int32_t RateCount;
  int32_t Rates[MAX_TOOL_RATES];  // Rates[0] is 0, automatic
};

struct ToolModeList {
  int32_t Count;
  ToolResolution Entries[MAX_TOOL_RESOLUTIONS];
};

extern ToolModeList gToolModes[FORMAT_CHOICES];

int FormatChoiceOf(int format);  // -1 for a format the tool does not list
int FormatOfChoice(int choice);  // the Direct3D format number

void ClearToolModes();
// Files one display mode under its format: a new resolution at its sorted place, or its rate
// into the resolution's list. Modes of other formats, and modes beyond the limits, are left out.
void AddToolMode(const DisplayMode& mode);
void BuildToolModes(const DisplayMode* modes, int count);

int FindResolution(const ToolModeList& list, int width, int height);  // -1 when absent
// The entry of that size, else 1024 x 768, else the first; -1 when the list is empty.
int ChooseResolution(const ToolModeList& list, int width, int height);
int FindRate(const ToolResolution& entry, int rate);  // -1 when absent
