// A fleet told in words for the bottom strip, the tooltips and the scripted runs.
#include "screens/game/fleet_info.h"

#include <cstdio>
#include <cstring>

#include "data/language.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "world/world.h"

// Builds a fleet's description as one text split by bars, then draws it piece by piece. Each piece
// is formatted into a local line and appended at a running length, so a full buffer loses the end
// of the text but stays terminated. Drawing goes through the map cell's lookup.
constexpr size_t FLEET_INFO_SIZE = 400;
static const TextId SHIP_WORD[SHIP_TYPES] = {TXT_fleet_colonisers, TXT_fleet_fighters, TXT_fleet_bombers};

static int ShipCount(const Fleet& f) {
  int ships = 0;
  for (int t = 0; t < SHIP_TYPES; t++) ships += f.NrShips[t] > 0 ? f.NrShips[t] : 0;
  return ships;
}

// Appends to out at *used, never past its end.
static void Append(char* out, size_t size, size_t* used, const char* text) {
  if (*used + 1 >= size) return;
  int n = snprintf(out + *used, size - *used, "%s", text);
  // snprintf returns the length it wanted, not what it wrote. With size 10 and used 6, a text of 8
  // puts in 3 characters and used becomes 9, the terminator's place, so later calls return early.
  if (n > 0) *used += size_t(n) < size - *used ? size_t(n) : size - *used - 1;
}

// The planet on the fleet's target cell, or "none".
static const char* TargetName(const Fleet& f) {
  if (!IsMapCell(f.TargetMapNr) || f.TargetMapNr == f.MapNr) return LangText(TXT_notarget);
  int16_t planet = gMap[f.TargetMapNr].PlanetNr;
  // A planet is named only where its cell is shown; otherwise the cell number stands in, so the
  // text doesn't reveal it.
  if (planet >= 0 && gMap[f.TargetMapNr].Shown) return gPlanet[planet].Name;
  static char cell[16];
  snprintf(cell, sizeof cell, "#%d", int(f.TargetMapNr));
  return cell;
}

void ComposeFleetInfo(int16_t fleet, char* out, size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  if (fleet < 0 || fleet >= MAX_FLEETS || !IsMapCell(gFleet[fleet].MapNr)) return;
  const Fleet& f = gFleet[fleet];
  char line[LANG_TEXT_SIZE + 80];
  size_t used = 0;
  if (f.Owner == MONSTER_PLAYER) {
    snprintf(line, sizeof line, LangText(TXT_tt_monster), ShipCount(f));
    Append(out, size, &used, line);
    return;
  }
  char owner[80];
  // Owner 2 gives "$C", the name and "$$"; an owner that is no player gets "$A" and an empty name.
  snprintf(owner, sizeof owner, "$%c%s$$", char('A' + (IsPlayer(f.Owner) ? f.Owner : 0)),
           IsPlayer(f.Owner) ? gPlayer[f.Owner].Name : "");
  snprintf(line, sizeof line, LangText(TXT_fleet_of), owner);
  Append(out, size, &used, line);
  for (int t = 0; t < SHIP_TYPES; t++) {
    if (f.NrShips[t] <= 0) continue;
    snprintf(line, sizeof line, "|%s: %d", LangText(SHIP_WORD[t]), int(f.NrShips[t]));
    Append(out, size, &used, line);
  }
  snprintf(line, sizeof line, "|%s: %d", LangText(TXT_movesleft), int(f.MovesLeft));
  Append(out, size, &used, line);
  snprintf(line, sizeof line, "|%s: %s", LangText(TXT_target), TargetName(f));
  Append(out, size, &used, line);
}

void ComposeCellFleetInfo(int32_t cell, char* out, size_t size) {
  if (size > 0) out[0] = '\0';
  if (!IsMapCell(cell)) return;
  // A cell without a fleet needs no test here, as a negative number leaves the text empty.
  ComposeFleetInfo(gMap[cell].FleetNr, out, size);
}

void DrawFleetSection(int32_t cell, float x, float y, float step) {
  char text[FLEET_INFO_SIZE];
  ComposeCellFleetInfo(cell, text, sizeof text);
  char* line = text;
  // Bars become terminators in the local copy; only piece 0 is bold.
  for (int i = 0; *line != '\0'; i++) {
    char* end = strchr(line, '|');
    if (end) *end = '\0';
    DrawText(&gFont[i == 0 ? FONT_SMALL_BOLD : FONT_SMALL], line, x, y + step * float(i), ALIGN_LEFT,
             0xFFFFFFFF);
    if (!end) break;
    line = end + 1;
  }
}
