/*
 * Draws a tinted box as up to nine sprites cut from one texture: the corners keep their 8 x 8
 * size, the strips between them are stretched.
 */
#include "gfx/white_box.h"

#include "gfx/filetable.h"
#include "gfx/texture.h"

// The white box picture: 8 x 8 corners at (1,1), (12,1), (1,12) and (12,12), with uniform
// columns and rows 9..11 between them, of which the middle one is stretched.
constexpr int BOX_CORNER = 8;
constexpr int BOX_PIECE_START[3] = {1, 10, 12};
constexpr int BOX_PIECE_SIZE[3] = {BOX_CORNER, 1, BOX_CORNER};

void DrawWhiteBox(float x, float y, float innerW, float innerH, uint32_t tint) {
  const float width[3] = {BOX_CORNER, innerW > 0 ? innerW : 0, BOX_CORNER};
  const float height[3] = {BOX_CORNER, innerH > 0 ? innerH : 0, BOX_CORNER};
  // Each piece starts where the one before it ends: x 100 with innerW 50 gives 100, 108 and 158.
  const float left[3] = {x, x + BOX_CORNER, x + BOX_CORNER + width[1]};
  const float top[3] = {y, y + BOX_CORNER, y + BOX_CORNER + height[1]};
  for (int row = 0; row < 3; row++) {
    for (int column = 0; column < 3; column++) {
      // With an inner size of 0 the middle column or row is left out and the corners meet.
      if (width[column] <= 0 || height[row] <= 0) continue;
      Sprite s;
      InitSprite(&s, TEX_WHITEBOX, BOX_PIECE_START[column], BOX_PIECE_START[row],
                 BOX_PIECE_START[column] + BOX_PIECE_SIZE[column],
                 BOX_PIECE_START[row] + BOX_PIECE_SIZE[row]);
      SetSpriteSize(&s, width[column], height[row]);
      s.PosX = left[column];
      s.PosY = top[row];
      s.Colour = tint;
      DrawSprite(&s);
    }
  }
}
