// Labels and counts on the map, each on its dark backing.
#include "screens/game/map_labels.h"

#include <cstdio>

#include "gfx/font.h"
#include "gfx/text.h"
#include "gfx/white_box.h"
#include "world/world.h"

// The backing reaches 3 pixels left and right of the text and 2 above it, 16 high (the white
// box's corners alone, around no inner height).
constexpr float BACKING_LEFT = 3, BACKING_TOP = 2, BOX_CORNERS = 16;

void PlanetLabelTexts(int16_t planet, char* name, char* population, size_t size) {
  if (size == 0) return;
  // Both buffers are emptied before the planet check, so an out-of-range number leaves two empty
  // strings.
  name[0] = population[0] = '\0';
  if (planet < 0 || planet >= MAX_PLANETS) return;
  const Planet& p = gPlanet[planet];
  snprintf(name, size, "%s", p.Name);
  // Population is held in hundredths: 1205 gives 12 and 05, shown as "Pop: 12.05"; the .2 keeps
  // the leading zero.
  if (IsPlayer(p.Owner)) snprintf(population, size, "Pop: %d.%.2d", p.Population / 100, p.Population % 100);
}

void ComposeCellLabel(int32_t cell, char* out, size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  // The cell test has to come first, as it guards the index into gMap.
  if (!IsMapCell(cell) || gMap[cell].PlanetNr < 0) return;
  char name[80], population[80];
  PlanetLabelTexts(gMap[cell].PlanetNr, name, population, sizeof name);
  // Without an owner the population is empty, so the short format drops the bar and snprintf
  // ignores the spare argument.
  snprintf(out, size, population[0] ? "%s|%s" : "%s", name, population);
}

static void DrawBacking(float left, float y, int width) {
  // The width passed on excludes the corners: a text 40 wide gives 40 + 6 - 16 = 30.
  DrawWhiteBox(left - BACKING_LEFT, y - BACKING_TOP, float(width) + 2 * BACKING_LEFT - BOX_CORNERS, 0,
               LABEL_BACKING);
}

void DrawBackedText(const char* text, float x, float y, int align, uint32_t colour) {
  DrawBackedTextIn(FONT_SMALL_BOLD, text, x, y, align, colour);
}

void DrawBackedTextIn(int fontNr, const char* text, float x, float y, int align, uint32_t colour) {
  const Font* font = &gFont[fontNr];
  int width = TextWidth(font, text);
  // Only the backing needs this left edge, since DrawText aligns on x itself; centred at 100, a
  // width of 41 starts at 80.
  float left = align == ALIGN_RIGHT ? x - float(width) : align == ALIGN_CENTRE ? x - float(width / 2) : x;
  DrawBacking(left, y, width);
  DrawText(font, text, x, y, align, colour);
}

void DrawCountBadge(int count, float x, float y, uint32_t colour) {
  char text[16];
  snprintf(text, sizeof text, "%d", count);
  DrawBackedText(text, x, y, ALIGN_LEFT, colour);
}
