// Pieces the game's popups share: their title, a player's portrait and colour, the pictures of
// the research fields, and the names of the sets they show.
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

static_assert(TXT_sacrifical_temple - TXT_factory == BUILDING_SACRIFICAL_TEMPLE - BUILDING_FACTORY,
              "building texts");
static_assert(TXT_module_workerdrones - TXT_module_militarymodule == MODULE_WORKER_DRONES - MODULE_MILITARY,
              "module texts");

// clang-format off
constexpr float TITLE_Y = 8;
constexpr float PORTRAIT_BORDER = 3;
constexpr int32_t SQUARE_SIZE = 256;
// The research pictures, 155 x 72: fields 0..2 in the second picture, fields 3 and 4 and the
// research trait in the first.
struct ResearchPicture { int Slot; int32_t Left, Top; };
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
  float lower = float(LineHeight(large) - LineHeight(small)) / 2;
  DrawText(small, text, x, y + lower, ALIGN_CENTRE, colour);
}

void ShortName(int player, float width, char* out, int size) {
  out[0] = '\0';
  if (player < 0 || player >= PLAYER_RECORDS) return;
  CutToWidth(gPlayer[player].Name, width, out, size);
}

void CutToWidth(const char* text, float width, char* out, int size) {
  CutTextToWidth(&gFont[FONT_SMALL_BOLD], text, width, out, size);
}

void DrawCentredLines(const char* text, float x, float y) {
  DrawTextLines(&gFont[FONT_SMALL], text, x, y, ALIGN_CENTRE, TEXT_WHITE);
}

uint32_t PlayerColour(int player, uint32_t alpha) { return (alpha << 24) | PlayerColourRgb(player); }
uint32_t PlayerTextColour(int player, uint32_t alpha) { return (alpha << 24) | PlayerTextRgb(player); }

static void DrawSquare(int slot, float x, float y, float size) {
  Sprite s;
  InitSprite(&s, int16_t(slot), 0, 0, SQUARE_SIZE, SQUARE_SIZE);
  SetSpriteSize(&s, size, size);
  s.PosX = x;
  s.PosY = y;
  DrawSprite(&s);
}

void DrawPortrait(int player, float x, float y, float size) {
  if (player < 0 || player >= PLAYER_RECORDS) return;
  const Player& p = gPlayer[player];
  if (p.PlanetType < PLANET_TYPES) DrawSquare(TEX_PORTRAIT_BACKGROUND + p.PlanetType, x, y, size);
  if (p.Race >= 0 && p.Race <= RACE_SPACE_MONSTER) DrawSquare(TEX_SMALLSQUARE + p.Race, x, y, size);
  DrawBorderFrame(x - PORTRAIT_BORDER, y - PORTRAIT_BORDER, size + 2 * PORTRAIT_BORDER,
                  size + 2 * PORTRAIT_BORDER, PlayerColour(player));
}

void DrawResearchPicture(int picture, float x, float y) {
  if (picture < 0 || picture > RESEARCH_TRAIT_PICTURE) return;
  const ResearchPicture& r = RESEARCH_PICTURES[picture];
  Sprite s;
  InitSprite(&s, int16_t(r.Slot), r.Left, r.Top, r.Left + RESEARCH_PICTURE_W, r.Top + RESEARCH_PICTURE_H);
  s.PosX = x;
  s.PosY = y;
  DrawSprite(&s);
}

const char* ResearchFieldName(int field) {
  return field >= 0 && field < RESEARCH_FIELDS ? LangText(TextId(TXT_environment + field)) : "";
}

const char* ResearchTraitName(int rtrait) {
  return rtrait >= 0 && rtrait < RTRAITS ? LangText(TextId(TXT_plannedliving1 + rtrait)) : "";
}

const char* PlanetTraitName(int trait) {
  return trait > PTRAIT_NONE && trait < PLANET_TRAITS ? LangText(TextId(TXT_ancientartifacts + trait - 1))
                                                      : "";
}

const char* BuildingName(int type) {
  return type > BUILDING_EMPTY && type < BUILDING_TYPES
             ? LangText(TextId(TXT_factory + type - BUILDING_FACTORY))
             : "";
}

const char* ModuleName(int module) {
  return module > MODULE_NONE && module < STATION_MODULES
             ? LangText(TextId(TXT_module_militarymodule + module - MODULE_MILITARY))
             : "";
}
