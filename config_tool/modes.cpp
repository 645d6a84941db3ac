/*
 * Files display modes into one list per colour depth and answers lookups in them. AddToolMode
 * checks a mode, finds or inserts its resolution and then adds its rate; the insert helpers keep
 * resolutions and rates in order, so no separate sort is run. Count and RateCount decide which
 * entries are valid. An insertion can shift later positions, so look positions up once the lists
 * are complete.
 */
#include "config_tool/modes.h"

#include <cstring>

ToolModeList gToolModes[FORMAT_CHOICES];

int FormatChoiceOf(int format) {
  if (format == FORMAT_R5G6B5) return FORMAT_CHOICE_16;
  if (format == FORMAT_X8R8G8B8) return FORMAT_CHOICE_32;
  return -1;
}

int FormatOfChoice(int choice) { return choice == FORMAT_CHOICE_16 ? FORMAT_R5G6B5 : FORMAT_X8R8G8B8; }

void ClearToolModes() {
  for (ToolModeList& list : gToolModes) list.Count = 0;
}

static bool SizeBefore(int width, int height, const ToolResolution& entry) {
  return width < entry.Width || (width == entry.Width && height < entry.Height);
}

// A new resolution starts with the automatic rate alone; false when the list is full.
static int InsertResolution(ToolModeList* list, int width, int height) {
  if (list->Count >= MAX_TOOL_RESOLUTIONS) return -1;
  int at = list->Count;
  while (at > 0 && SizeBefore(width, height, list->Entries[at - 1])) at--;
  // Source and target overlap, hence memmove. With Count 3 and at 1, two entries move up by one to
  // free index 1.
  memmove(&list->Entries[at + 1], &list->Entries[at], sizeof(ToolResolution) * size_t(list->Count - at));
  list->Count++;
  ToolResolution& entry = list->Entries[at];
  entry.Width = width;
  entry.Height = height;
  entry.RateCount = 1;
  entry.Rates[0] = 0;
  return at;
}

// Rate 0 is always there already, so a mode without a known rate adds nothing.
static void InsertRate(ToolResolution* entry, int rate) {
  if (FindRate(*entry, rate) >= 0 || entry->RateCount >= MAX_TOOL_RATES) return;
  int at = entry->RateCount;
  // Stopping at 1 keeps the automatic 0 in front. Adding 75 to {0, 60, 85} moves 85 to index 3 and
  // puts 75 at index 2.
  while (at > 1 && rate < entry->Rates[at - 1]) {
    entry->Rates[at] = entry->Rates[at - 1];
    at--;
  }
  entry->Rates[at] = rate;
  entry->RateCount++;
}

void AddToolMode(const DisplayMode& mode) {
  int choice = FormatChoiceOf(mode.Format);
  // The -1 for an unlisted format must be caught here, before choice is used as an index.
  if (choice < 0 || mode.Width <= 0 || mode.Height <= 0 || mode.RefreshRate < 0) return;
  ToolModeList* list = &gToolModes[choice];
  int at = FindResolution(*list, mode.Width, mode.Height);
  if (at < 0) at = InsertResolution(list, mode.Width, mode.Height);
  if (at >= 0) InsertRate(&list->Entries[at], mode.RefreshRate);
}

void BuildToolModes(const DisplayMode* modes, int count) {
  ClearToolModes();
  for (int i = 0; i < count; i++) AddToolMode(modes[i]);
}

int FindResolution(const ToolModeList& list, int width, int height) {
  for (int i = 0; i < list.Count; i++)
    if (list.Entries[i].Width == width && list.Entries[i].Height == height) return i;
  return -1;
}

int ChooseResolution(const ToolModeList& list, int width, int height) {
  int at = FindResolution(list, width, height);
  if (at < 0) at = FindResolution(list, 1024, 768);
  if (at < 0 && list.Count > 0) at = 0;
  return at;
}

int FindRate(const ToolResolution& entry, int rate) {
  for (int i = 0; i < entry.RateCount; i++)
    if (entry.Rates[i] == rate) return i;
  return -1;
}
