/*
 * Turns planet type and player numbers into ARGB colours and draws a player's portrait. Planet
 * colours come from two small tables, with white for a number outside them; a player's colour is
 * his RGB with the alpha in the top byte. The portrait is laid down back to front: background,
 * race square, frame.
 */
#include "screens/core/player_looks.h"

#include "gfx/filetable.h"
#include "gfx/text.h"
#include "screens/core/widgets.h"
#include "world/world.h"

// clang-format off
static const uint32_t PLANET_TYPE_COLOUR[PLANET_TYPES] = {0xFFFFFF40, 0xFFFF4040, 0xFF4040FF};
static const uint32_t PLANET_TYPE_LINE_COLOUR[PLANET_TYPES] = {0xFFFFFF40, 0xFFFF4040, 0xFF8080FF};
constexpr float PORTRAIT_BORDER = 3;
// clang-format on

uint32_t PlanetTypeColour(int type) {
  return type >= 0 && type < PLANET_TYPES ? PLANET_TYPE_COLOUR[type] : TINT_WHITE;
}

uint32_t PlanetTypeLineColour(int type) {
  return type >= 0 && type < PLANET_TYPES ? PLANET_TYPE_LINE_COLOUR[type] : TINT_WHITE;
}

uint32_t PlayerColour(int player, uint32_t alpha) { return (alpha << 24) | PlayerColourRgb(player); }
uint32_t PlayerTextColour(int player, uint32_t alpha) { return (alpha << 24) | PlayerTextRgb(player); }

static void DrawSquare(int slot, float x, float y, float size, bool mirrored) {
  // A copy, so that size, place and flip leave the shared gSprite entry as it was.
  Sprite s = gSprite[slot];
  SetSpriteSize(&s, size, size);
  s.PosX = x;
  s.PosY = y;
  if (mirrored) {  // drawn flipped into the same square
    s.ScaleX = -s.ScaleX;
    // The flipped square extends leftwards from PosX: x 100 and size 64 start at 164 and cover 100
    // to 164 again.
    s.PosX = x + size;
  }
  DrawSprite(&s);
}

void DrawPortrait(int player, float x, float y, float size, bool mirrorBackground) {
  if (player < 0 || player >= PLAYER_RECORDS) return;
  const Player& pl = gPlayer[player];
  if (pl.PlanetType < PLANET_TYPES)
    DrawSquare(TEX_PORTRAIT_BACKGROUND + pl.PlanetType, x, y, size, mirrorBackground);
  if (pl.Race >= 0 && pl.Race <= RACE_SPACE_MONSTER) DrawSquare(TEX_SMALLSQUARE + pl.Race, x, y, size, false);
  DrawBorderFrame(x - PORTRAIT_BORDER, y - PORTRAIT_BORDER, size + 2 * PORTRAIT_BORDER,
                  size + 2 * PORTRAIT_BORDER, PlayerColour(player));
}
