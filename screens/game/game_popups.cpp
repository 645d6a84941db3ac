/*
 * Draws the text and research pictures that popups have in common. Text is measured in the font it
 * will be drawn in, then either set in a smaller font or cut, while pictures are cut out of shared
 * textures by a table.
 */
#include "screens/game/game_popups.h"

#include <cstdio>
#include <cstring>

#include "data/language.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "screens/core/layers.h"
#include "screens/core/widgets.h"
#include "world/world.h"

// clang-format off
constexpr float TITLE_Y = 8;
// The research pictures, 155 x 72: fields 0..2 in the second picture, fields 3 and 4 and the
// research trait in the first.
struct ResearchPicture { int Slot; int32_t Left, Top; };
// Indexed by picture number, so the order matters: the research trait must stay last, at index 5.
static const ResearchPicture RESEARCH_PICTURES[RESEARCH_FIELDS + 1] = {
    {TEX_SCIENCE_MINIPIC + 1, 2, 2}, {TEX_SCIENCE_MINIPIC + 1, 2, 77}, {TEX_SCIENCE_MINIPIC + 1, 2, 152},
    {TEX_SCIENCE_MINIPIC, 2, 77},    {TEX_SCIENCE_MINIPIC, 2, 152},    {TEX_SCIENCE_MINIPIC, 2, 2},
};
constexpr int32_t RESEARCH_PICTURE_W = 155, RESEARCH_PICTURE_H = 72;
// clang-format on

void DrawPopupTitle(const char* text) {
  DrawText(&gFont[FONT_LARGE], text, float(gPopup.Width / 2), TITLE_Y, ALIGN_CENTRE, TEXT_WHITE);
}

void DrawFittingLine(const char* text, float x, float y, float width, uint32_t colour) {
  const Font* large = &gFont[FONT_LARGE];
  if (float(TextWidth(large, text)) <= width) {
    DrawText(large, text, x, y, ALIGN_CENTRE, colour);
    return;
  }
  const Font* small = &gFont[FONT_SMALL_BOLD];
  // Half the height difference lines up the middles: heights of 24 and 16 would lower the text by
  // 4.
  float lower = float(LineHeight(large) - LineHeight(small)) / 2;
  DrawText(small, text, x, y + lower, ALIGN_CENTRE, colour);
}

void ShortName(int player, float width, char* out, int size) {
  // Cleared before the player check, so a bad number yields ""; size must be at least 1.
  out[0] = '\0';
  if (player < 0 || player >= PLAYER_RECORDS) return;
  CutToWidth(gPlayer[player].Name, width, out, size);
}

void CutToWidth(const char* text, float width, char* out, int size) {
  // The width holds for the small bold font only, so draw the result in that one.
  CutTextToWidth(&gFont[FONT_SMALL_BOLD], text, width, out, size);
}

void DrawCentredLines(const char* text, float x, float y) {
  DrawTextLines(&gFont[FONT_SMALL], text, x, y, ALIGN_CENTRE, TEXT_WHITE);
}

void DrawResearchPicture(int picture, float x, float y) {
  if (picture < 0 || picture > RESEARCH_TRAIT_PICTURE) return;
  const ResearchPicture& r = RESEARCH_PICTURES[picture];
  Sprite s;
  // Right and bottom are derived from the corner: picture 3 starts at (2, 77) and ends at (157,
  // 149).
  InitSprite(&s, int16_t(r.Slot), r.Left, r.Top, r.Left + RESEARCH_PICTURE_W, r.Top + RESEARCH_PICTURE_H);
  s.PosX = x;
  s.PosY = y;
  DrawSprite(&s);
}
