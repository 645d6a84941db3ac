// Dividing the fleet on the selected cell: two side areas show the ships that stay and the
// ships that move, one slider per ship type gives the count on the right side, and a click on
// a side makes it the moving one. The division lives in the fleet's marks (NrMarked and
// MarkFlag), written every step while the popup is open; closing it in any way keeps it.
#include <cstdio>

#include "audio/sound.h"
#include "data/language.h"
#include "game/orders.h"
#include "gfx/cursor.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "rules/fleets.h"
#include "screens/core/controls.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "screens/core/widgets.h"
#include "screens/game/game_popups.h"
#include "screens/game/game_screen.h"
#include "world/world.h"

// clang-format off
constexpr int SIDE_LEFT = 0, SIDE_RIGHT = 1;
// The side areas: a column of the three ship types, fighters on top.
constexpr int32_t SIDE_X[2] = {12, 320};
constexpr int32_t SIDE_TOP = 36, SIDE_W = 68, SIDE_H = 192, SIDE_INNER_W = 52, SIDE_INNER_H = 176;
constexpr uint32_t SIDE_HOVER_TINT = 0x10FFFFFF, MOVING_FRAME_TINT = 0x30FFFFFF, STAYING_FRAME_TINT = 0x40FFFFFF;
constexpr uint32_t MOVING_BOX_ALPHA = 0x10;
// Under each side its word: "Moves" in the owner's text colour, or "Stays".
constexpr float SIDE_WORD_Y = 229;
struct TypeRow {
  int Type;
  int SliderNr;
  int32_t FrameY;             // the frame of the picture, inner 44 x 44 from (x0 + 4, FrameY)
  int32_t PictureDX, PictureY;
  int32_t CountY;             // centre of the count, at x0 + 34
  int32_t LabelText;
};
static const TypeRow TYPE_ROWS[SHIP_TYPES] = {
    {SHIP_FIGHTER, SLIDER_DIVIDE_FIGHTERS, 40, 1, 30, 78, TXT_fleet_fighters},
    {SHIP_BOMBER, SLIDER_DIVIDE_BOMBERS, 102, 0, 92, 140, TXT_fleet_bombers},
    {SHIP_COLONISER, SLIDER_DIVIDE_COLONISERS, 164, 1, 155, 202, TXT_fleet_colonisers},
};
constexpr int32_t FRAME_DX = 4, FRAME_INNER = 44, COUNT_DX = 34;
constexpr uint32_t PICTURE_FRAME_TINT = 0x40FFFFFF;
// Above each slider: the type's name and the fleet's ships of that type.
constexpr float LABEL_X = 122, LABEL_RISE = 17, TOTAL_X = 280, TOTAL_RISE = 22;
// The upkeep runs the sliders in this order.
static const int UPKEEP_ORDER[SHIP_TYPES] = {SHIP_COLONISER, SHIP_FIGHTER, SHIP_BOMBER};
static const Button DIVIDE_OK = {BUTTON_SMALL, 130, 240, 140, 18, TXT_ok, HOVER_DIVIDE_OK, true};
// clang-format on

static int SliderOf(int type) {
  return type == SHIP_FIGHTER  ? SLIDER_DIVIDE_FIGHTERS
         : type == SHIP_BOMBER ? SLIDER_DIVIDE_BOMBERS
                               : SLIDER_DIVIDE_COLONISERS;
}

static int16_t DividedFleet() {
  if (gSelectedMapNr < 0 || gSelectedMapNr >= MAP_CELLS) return -1;
  return gMap[gSelectedMapNr].FleetNr;
}

// With MarkFlag 0 the marked ships are on the left and the rest (which moves) on the right;
// with MarkFlag 1 the other way round.
static int MovingSide(const Fleet& f) { return f.MarkFlag == 0 ? SIDE_RIGHT : SIDE_LEFT; }

int DivideSideCount(int16_t fleet, int side, int type) {
  if (fleet < 0 || fleet >= MAX_FLEETS) return 0;
  const Fleet& f = gFleet[fleet];
  int marked = f.NrMarked[type], moving = f.NrShips[type] - f.NrMarked[type];
  return side == MovingSide(f) ? moving : marked;
}

static int SideShips(int16_t fleet, int side) {
  int n = 0;
  for (int t = 0; t < SHIP_TYPES; t++) n += DivideSideCount(fleet, side, t);
  return n;
}

// ---- Opening ------------------------------------------------------------------------------------

// Next to the cell, on the side of the map view away from it; each slider holds the count of
// its type on the right side.
void OpenDivideFleet(int16_t cell) {
  if (cell < 0 || cell >= MAP_CELLS || gMap[cell].FleetNr < 0) return;
  const Fleet& f = gFleet[gMap[cell].FleetNr];
  PopupPlace& place = gPopupPlace[POPUP_DIVIDE_FLEET];
  int32_t screenX = gMap[cell].X - gCameraX, screenY = gMap[cell].Y - gCameraY;
  place.CentreX =
      screenX + 31 < MAP_VIEW_CENTRE_X + 30 ? screenX + 80 + place.Width / 2 : screenX - place.Width / 2 - 20;
  int32_t y = screenY + 32, low = place.Height / 2, high = 767 - place.Height / 2;
  place.CentreY = y < low ? low : y > high ? high : y;
  place.OriginX = screenX + 31;
  place.OriginY = screenY + 31;
  for (int t = 0; t < SHIP_TYPES; t++) {
    Slider& s = gSlider[SliderOf(t)];
    s.Enabled = f.NrShips[t] > 0;
    s.Min = 0;
    s.Max = f.NrShips[t];
    SetSliderValue(&s, f.MarkFlag ? f.NrMarked[t] : f.NrShips[t] - f.NrMarked[t]);
  }
  OpenPopup(POPUP_DIVIDE_FLEET);
}

// ---- Upkeep -------------------------------------------------------------------------------------

void DivideFleetUpkeep() {
  int16_t fleet = DividedFleet();
  if (fleet < 0) return;
  const Fleet& f = gFleet[fleet];
  int16_t staying[SHIP_TYPES];
  for (int t : UPKEEP_ORDER) {
    Slider& s = gSlider[SliderOf(t)];
    int32_t before = s.Value;
    SliderDragStep(&s);
    if (s.Value != before) PlayGameSound(SND_MOUSEOVER);
    SetSliderValue(&s, s.Value);
    staying[t] = int16_t(f.MarkFlag == 0 ? f.NrShips[t] - s.Value : s.Value);
  }
  bool swapped = false;
  OrderDivideFleet(fleet, staying, &swapped);
  if (swapped) PlayGameSound(SND_CLICK_SELECTION);
}

void DivideFleetClosing() { UpdateVisibility(); }

// ---- Drawing ------------------------------------------------------------------------------------

static uint32_t PresentTint(bool present) { return present ? TEXT_WHITE : TEXT_HALF_BLACK; }

static void DrawShipPicture(int slot, float x, float y, bool present) {
  Sprite s = gSprite[slot];
  s.PosX = x;
  s.PosY = y;
  s.Colour = PresentTint(present);
  DrawSprite(&s);
}

static int PictureSlot(int type, int colour) {
  int first = type == SHIP_FIGHTER ? TEX_FIGHTER : type == SHIP_BOMBER ? TEX_BOMBER : TEX_COLONISER;
  return first + colour;
}

static void DrawSide(int16_t fleet, int side, int colour) {
  const Fleet& f = gFleet[fleet];
  float x0 = float(SIDE_X[side]), top = float(SIDE_TOP);
  bool moving = side == MovingSide(f);
  if (MouseOver == HOVER_DIVIDE_SIDE + side)
    DrawWhiteBox(x0, top, SIDE_INNER_W, SIDE_INNER_H, SIDE_HOVER_TINT);
  if (moving) DrawWhiteBox(x0, top, SIDE_INNER_W, SIDE_INNER_H, PlayerColour(f.Owner, MOVING_BOX_ALPHA));
  DrawTooltipFrame(x0, top, SIDE_INNER_W, SIDE_INNER_H, moving ? MOVING_FRAME_TINT : STAYING_FRAME_TINT);
  DrawText(&gFont[FONT_SMALL_BOLD], LangText(moving ? TXT_moves : TXT_stays), x0 + COUNT_DX, SIDE_WORD_Y,
           ALIGN_CENTRE, moving ? PlayerTextColour(f.Owner) : TEXT_WHITE);
  for (const TypeRow& row : TYPE_ROWS) {
    int count = DivideSideCount(fleet, side, row.Type);
    DrawTooltipFrame(x0 + FRAME_DX, float(row.FrameY), FRAME_INNER, FRAME_INNER, PICTURE_FRAME_TINT);
    DrawShipPicture(PictureSlot(row.Type, colour), x0 + float(row.PictureDX), float(row.PictureY),
                    count != 0);
    char text[16];
    snprintf(text, sizeof text, "%d", count);
    DrawText(&gFont[FONT_LARGE], text, x0 + COUNT_DX, float(row.CountY), ALIGN_CENTRE,
             PresentTint(count != 0));
  }
}

static void DrawTypeSlider(const Fleet& f, const TypeRow& row) {
  const Slider& s = gSlider[row.SliderNr];
  bool present = f.NrShips[row.Type] > 0;
  char text[LANG_TEXT_SIZE + 4];
  snprintf(text, sizeof text, "%s:", LangText(TextId(row.LabelText)));
  DrawText(&gFont[FONT_SMALL], text, LABEL_X, float(s.Y) - LABEL_RISE, ALIGN_LEFT, PresentTint(present));
  snprintf(text, sizeof text, "%d", f.NrShips[row.Type]);
  DrawText(&gFont[FONT_LARGE], text, TOTAL_X, float(s.Y) - TOTAL_RISE, ALIGN_RIGHT, PresentTint(present));
  DrawSlider(&s);
}

void DrawDivideFleet() {
  DrawOpenPopupFrame();
  DrawPopupTitle(LangText(TXT_dividefleet));
  int16_t fleet = DividedFleet();
  if (fleet >= 0) {
    const Fleet& f = gFleet[fleet];
    int colour = f.Owner >= 0 && f.Owner < PLAYER_RECORDS ? gPlayer[f.Owner].Colour % PLAYER_COLOURS : 0;
    for (int side = SIDE_LEFT; side <= SIDE_RIGHT; side++) DrawSide(fleet, side, colour);
    for (const TypeRow& row : TYPE_ROWS) DrawTypeSlider(f, row);
    DrawBorderFrame(float(SIDE_X[MovingSide(f)]), float(SIDE_TOP), SIDE_W, SIDE_H, PlayerColour(f.Owner));
  }
  DrawButton(&DIVIDE_OK);
}

// ---- Controls -----------------------------------------------------------------------------------

void HoverDivideFleet() {
  for (const TypeRow& row : TYPE_ROWS) HoverSlider(&gSlider[row.SliderNr]);
  for (int side = SIDE_LEFT; side <= SIDE_RIGHT; side++)
    HoverRect(SIDE_X[side], SIDE_TOP, SIDE_X[side] + SIDE_W - 1, SIDE_TOP + SIDE_H - 1, true,
              HOVER_DIVIDE_SIDE + side, true);
  HoverButton(&DIVIDE_OK, true);
}

// A slider's minus or plus button: one ship more or less on the right side.
static bool StepSlider(int32_t command) {
  for (const TypeRow& row : TYPE_ROWS) {
    Slider& s = gSlider[row.SliderNr];
    if (command != s.Id + 1 && command != s.Id + 2) continue;
    int direction = command == s.Id + 1 ? -1 : 1;
    if (!SliderCanStep(&s, direction)) {
      PlayGameSound(SND_ERROR);
      return true;
    }
    SetSliderValue(&s, s.Value + direction);
    PlayGameSound(SND_CLICK_BUTTON);
    return true;
  }
  return false;
}

// A click on a side that shows ships makes it the moving side.
static void ChooseMovingSide(int side) {
  int16_t fleet = DividedFleet();
  if (fleet < 0 || SideShips(fleet, side) == 0) {
    PlayGameSound(SND_ERROR);
    return;
  }
  if (MovingSide(gFleet[fleet]) != side) InvertMarks(fleet);
  PlayGameSound(SND_CLICK_SELECTION);
}

void DivideFleetCommand() {
  if (StepSlider(gCommand)) return;
  if (gCommand == HOVER_DIVIDE_SIDE + SIDE_LEFT || gCommand == HOVER_DIVIDE_SIDE + SIDE_RIGHT) {
    ChooseMovingSide(gCommand - HOVER_DIVIDE_SIDE);
  } else if (gCommand == HOVER_DIVIDE_OK) {
    PlayGameSound(SND_CLICK_BUTTON);
    UpdateVisibility();
    ClosePopup();
  }
}
