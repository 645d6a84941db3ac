/*
 * Turns cursor positions into control ids and map cells, and keeps each slider's value and knob
 * position in step. InitSliders fills gSlider from a fixed table; afterwards SetSliderValue
 * derives the knob from a value, while SliderDragStep derives the value from the cursor. The hit
 * tests and the drag add the popup's current corner through the same two offset functions, so
 * popup controls follow gPopup. PickHex finds a map cell by testing boxes and then a mask of their
 * corners.
 */
#include "screens/core/controls.h"

#include "data/parameters.h"
#include "gfx/cursor.h"
#include "screens/core/layers.h"
#include "world/world.h"

// clang-format off
// Slider places: the track's corner, its width (the knob's travel) and height, the range and
// the knob's id; popup sliders are placed relative to their popup.
struct SliderPlace { int32_t X, Y, Width, Height, Min, Max, Id; bool InPopup; };
// Rows are matched to SliderNr by position alone, so both must keep the same order.
static const SliderPlace SLIDER_PLACES[SLIDERS] = {
    {63, 92, 240, 25, 0, 100, HOVER_MUSIC_VOLUME, true},
    {63, 153, 240, 25, 0, 100, HOVER_SOUND_VOLUME, true},
    {799, 187, 122, 25, 8, 32, HOVER_MAP_WIDTH, false},
    {799, 248, 122, 25, 8, 32, HOVER_MAP_HEIGHT, false},
    {799, 409, 122, 25, 0, 100, HOVER_DENSITY, false},  // range from the parameters
    {125, 62, 150, 25, 0, 99, HOVER_DIVIDE_FIGHTERS, true},
    {125, 186, 150, 25, 0, 99, HOVER_DIVIDE_COLONISERS, true},
    {125, 124, 150, 25, 0, 99, HOVER_DIVIDE_BOMBERS, true},
};
// Hit areas around the track.
constexpr int32_t KNOB_AREA_LEFT = -8, KNOB_AREA_RIGHT = 7, AREA_TOP = -2, AREA_BOTTOM = 1;
// The plus offsets count from the track's right end: with Width 240 the knob area ends at 247 and
// plus spans 252 to 280.
constexpr int32_t MINUS_LEFT = -41, MINUS_RIGHT = -13, PLUS_LEFT = 12, PLUS_RIGHT = 40;
// clang-format on

Slider gSlider[SLIDERS];

// Needs gParam filled beforehand, since the density range is copied from it here.
void InitSliders() {
  for (int i = 0; i < SLIDERS; i++) {
    const SliderPlace& p = SLIDER_PLACES[i];
    gSlider[i] = Slider{p.X, p.Y, p.Width, p.Height, p.Min, p.Min, p.Max, 0, p.Id, true, false, p.InPopup};
  }
  gSlider[SLIDER_DENSITY].Min = gParam.pdpmin;
  gSlider[SLIDER_DENSITY].Max = gParam.pdpmax;
  // The loop left the table's minimum as the value, which may lie outside the new range.
  SetSliderValue(&gSlider[SLIDER_DENSITY], gParam.pdpmin);
}

int32_t ControlOffsetX(bool inPopup) { return inPopup ? gPopup.X : 0; }
int32_t ControlOffsetY(bool inPopup) { return inPopup ? gPopup.Y : 0; }

// Clamps first, then scales to 0..Width - 1, dropping the fraction: 20 in 8..32 on a width of 122
// gives 12 / 24 * 121 = 60.5, so knob 60. An empty range puts the knob at 0 instead of dividing by
// zero.
void SetSliderValue(Slider* s, int32_t value) {
  s->Value = value < s->Min ? s->Min : value > s->Max ? s->Max : value;
  int32_t range = s->Max - s->Min;
  s->Knob = range == 0 ? 0 : int32_t(float(s->Value - s->Min) / float(range) * float(s->Width - 1));
}

// The inverse of SetSliderValue, but rounded to the nearest value: knob 60 of 121 in 8..32 gives
// 19.9, so 20. The knob stays at the cursor's pixel and does not snap to the value.
void SliderDragStep(Slider* s) {
  if (!s->Dragging) return;
  int32_t knob = gMouseX - s->X - ControlOffsetX(s->InPopup);
  s->Knob = knob < 0 ? 0 : knob > s->Width - 1 ? s->Width - 1 : knob;
  float travel = float(s->Width - 1);
  s->Value = int32_t(float(s->Knob) / travel * float(s->Max - s->Min) + float(s->Min) + 0.5f);
}

bool SliderCanStep(const Slider* s, int direction) {
  if (!s->Enabled) return false;
  return direction < 0 ? s->Value > s->Min : s->Value < s->Max;
}

int32_t SliderHit(const Slider* s, int32_t mouseX, int32_t mouseY) {
  int32_t x = s->X + ControlOffsetX(s->InPopup), y = s->Y + ControlOffsetY(s->InPopup);
  float mx = float(mouseX), my = float(mouseY);
  float top = float(y + AREA_TOP), bottom = float(y + s->Height + AREA_BOTTOM);
  if (PointInRect(mx, my, float(x + KNOB_AREA_LEFT), top, float(x + s->Width + KNOB_AREA_RIGHT), bottom))
    return s->Id;
  if (PointInRect(mx, my, float(x + MINUS_LEFT), top, float(x + MINUS_RIGHT), bottom)) return s->Id + 1;
  if (PointInRect(mx, my, float(x + s->Width + PLUS_LEFT), top, float(x + s->Width + PLUS_RIGHT), bottom))
    return s->Id + 2;
  return 0;
}

Slider* HeldSlider() {
  for (Slider& s : gSlider)
    if (s.Dragging) return &s;
  return nullptr;
}

// Matches the knob's id only; an arrow's id (+1 or +2) finds nothing.
Slider* SliderWithKnob(int32_t id) {
  for (Slider& s : gSlider)
    if (s.Id == id) return &s;
  return nullptr;
}

bool ButtonHit(const Button* b, bool inPopup, int32_t mouseX, int32_t mouseY) {
  float x = float(b->X + ControlOffsetX(inPopup)), y = float(b->Y + ControlOffsetY(inPopup));
  return PointInRect(float(mouseX), float(mouseY), x, y, x + float(b->Width), y + float(b->Height));
}

// ---- Hex picking ----------------------------------------------------------------------------

// The pick mask's top rows: a run of north-west (1) from the left edge and a run of north-east
// (2) up to the right edge; the bottom rows mirror them with south-west (3) and south-east (4).
constexpr int PICK_EDGE_ROWS = 14;
static const int PICK_LEFT_RUN[PICK_EDGE_ROWS] = {23, 21, 20, 18, 16, 15, 13, 11, 9, 8, 6, 4, 3, 1};
static const int PICK_RIGHT_RUN[PICK_EDGE_ROWS] = {24, 22, 21, 19, 17, 16, 14, 12, 10, 9, 7, 5, 4, 2};
// The candidate's box relative to the cell's picture.
constexpr int PICK_BOX_LEFT = 5, PICK_BOX_TOP = 3;

// Bottom rows reuse the run tables counted from the last row: y 56 reads entry 0. In row 0, x
// 0..22 gives 1, 23..25 gives 0 and 26..49 gives 2.
int PickMaskAt(int x, int y) {
  if (x < 0 || x >= PICK_MASK_WIDTH || y < 0 || y >= PICK_MASK_HEIGHT) return 0;
  bool top = y < PICK_EDGE_ROWS;
  bool bottom = y > PICK_MASK_HEIGHT - 1 - PICK_EDGE_ROWS;
  if (!top && !bottom) return 0;
  int k = top ? y : PICK_MASK_HEIGHT - 1 - y;
  if (x < PICK_LEFT_RUN[k]) return top ? 1 : 3;
  if (x >= PICK_MASK_WIDTH - PICK_RIGHT_RUN[k]) return top ? 2 : 4;
  return 0;
}

int32_t PickHex(int32_t mouseX, int32_t mouseY, int32_t viewX, int32_t viewY) {
  static const int NEIGHBOUR_OF_MASK[5] = {-1, DIR_NORTH_WEST, DIR_NORTH_EAST, DIR_SOUTH_WEST,
                                           DIR_SOUTH_EAST};
  // The hover pass runs between logic steps; the list's cursor is kept for the rules anyway.
  int16_t cursor = gListMap.AktElem;
  int32_t found = HOVER_MAP_BACKGROUND;
  // Walking the list moves its cursor, so a hit leaves by break, not return, to reach the restore
  // below.
  for (int16_t c = GetFirstElem(gListMap); c != -1; c = GetNextElem(gListMap)) {
    int32_t px = gMap[c].X - viewX, py = gMap[c].Y - viewY;
    int32_t left = px + PICK_BOX_LEFT, top = py + PICK_BOX_TOP;
    if (mouseX < left || mouseX >= left + PICK_MASK_WIDTH || mouseY < top || mouseY >= top + PICK_MASK_HEIGHT)
      continue;
    int part = PickMaskAt(mouseX - left, mouseY - top);
    int16_t cell = part == 0 ? c : gMap[c].Neighbour[NEIGHBOUR_OF_MASK[part]];
    // A negative neighbour means no cell lies on that side, so the corner counts as background.
    found = cell < 0 ? HOVER_MAP_BACKGROUND : HOVER_CELL + cell;
    break;
  }
  gListMap.AktElem = cursor;
  return found;
}
