/*
 * Turns widget records and plain rectangles into tinted sprites and text. Frames, buttons, slider
 * parts, progress bars and stripes all end in DrawPiece, which stretches a rectangle of picture
 * pixels over a rectangle of the screen. Frames reach it through DrawSlices, which cuts a picture
 * into nine parts, while buttons first choose a row of picture coordinates by their look. That
 * look is worked out afresh at each drawing from MouseOver and the left mouse button, so those
 * must be up to date beforehand. Nothing here changes a control or the input.
 */
#include "screens/core/widgets.h"

#include <cstdio>

#include "data/artlayout.h"
#include "data/keyvalue.h"
#include "data/language.h"
#include "gfx/cursor.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"

// A picture cut into three columns and three rows: corner sizes and where the right column and
// the bottom row begin in the image. The middles lie between; where the corners touch, the
// middle is the corner's last pixel.
struct SliceLayout {
  // All values are pixels of the picture. The corner widths and heights are also the sizes drawn
  // on screen, so corners are never scaled.
  int16_t Slot;
  int32_t LeftX, LeftW, RightX, RightW;
  int32_t TopY, TopH, BottomY, BottomH;
};

// clang-format off
static const SliceLayout TOOLTIP_SLICES = {TEX_TOOLTIP, 1, 8, 12, 8, 1, 8, 12, 8};
static const SliceLayout POPUP_SLICES = {TEX_POPUP, 0, 7, 9, 7, 0, 7, 9, 7};
static const SliceLayout BORDER_SLICES = {TEX_BORDER, 1, 7, 8, 7, 1, 7, 8, 7};
static const SliceLayout WINDOW_SLICES = {TEX_UI, 5, 8, 526, 8, 12, 8, 607, 8};
static const SliceLayout MENU_PANEL_SLICES = {TEX_TITLESCREEN_UI, 16, 16, 229, 16, 12, 16, 434, 16};
// The corners differ: 12 pixels wide on the left, 17 on the right, 36 high above and 17 below. The
// box is therefore 29 wider and 53 higher than its inner area.
static const SliceLayout RACE_BOX_SLICES = {TEX_RACECREATIONBOX, 0, 12, 47, 17, 0, 36, 47, 17};
constexpr float WINDOW_FRAME_WIDTH = 8, TOOLTIP_FRAME_WIDTH = 8;

// Small buttons in gfx\ui.png: column and row spans per state (normal, hovered, pressed).
struct ButtonLook { int32_t Left0, Left1, Mid0, Mid1, Right0, Right1, Top0, Top1, MidY0, MidY1, Bottom0, Bottom1, Out; };
// Out is how far the picture reaches beyond the button's record at the left and top. The pressed
// picture has caps of 8 pixels instead of 6 and an Out of 4 instead of 2, so it grows outwards
// while the middle stays in place.
static const ButtonLook SMALL_BUTTON[3] = {
    {424, 430, 431, 432, 534, 540, 845, 851, 852, 853, 855, 861, 2},
    {424, 430, 431, 432, 534, 540, 869, 875, 876, 877, 879, 885, 2},
    {422, 430, 431, 432, 534, 542, 890, 898, 899, 900, 902, 910, 4},
};
// The part of the width and height that the middle leaves to the caps, 4 pixels at either end,
// whatever the look.
constexpr int32_t SMALL_BUTTON_INSET = 8;
constexpr float SMALL_LABEL_DROP = 10;
// Large buttons in gfx\titlescreen_ui.png: caps and middle on one band of rows.
struct LargeLook { int32_t Left0, RightEnd, Top, Bottom, Out; };
static const LargeLook LARGE_BUTTON[3] = {
    {268, 464, 14, 54, 2},
    {266, 465, 68, 111, 4},
    {LARGE_BUTTON_PRESSED_LEFT_X, 463, 122, 161, 2},
};
// The middle is the single column at 282, shared by the three looks. The inset keeps 12 pixels at
// either end of the button's width for the caps.
constexpr int32_t LARGE_MIDDLE_X = 282, LARGE_BUTTON_INSET = 24;
constexpr float LARGE_LABEL_DROP = 7;
constexpr uint32_t ARROW_FRAME_TINT = 0x80FFFFFF, ARROW_FRAME_DISABLED = 0x40A0A0A0;
constexpr float ARROW_FRAME_INNER = 15;

// Slider pieces in gfx\slide.png.
constexpr uint32_t SLIDER_BACK_TINT = 0x40000000, SLIDER_DISABLED = 0x40A0A0A0;
// The left cap is 5 pixels wide, the middle 1 and the right cap 6; only the middle is stretched.
constexpr int32_t TRACK_LEFT0 = 1, TRACK_MID0 = 6, TRACK_MID1 = 7, TRACK_RIGHT1 = 13, TRACK_TOP = 1, TRACK_BOTTOM = 10;
constexpr float TRACK_DROP = 9;
constexpr ArtRect KNOB = {14, 1, 29, 28}, KNOB_HOVERED = {30, 1, 51, 34};
// The hovered knob is 21 x 33 instead of 15 x 27. The larger shift and the rise keep its centre
// within a pixel of the normal knob's, so it seems to swell on the spot.
constexpr float KNOB_SHIFT = 6, KNOB_HOVERED_SHIFT = 10, KNOB_HOVERED_RISE = 4;
// An arrow is drawn 13 + 2 x 8 = 29 pixels wide, so -41 leaves the same gap of 12 on the left of
// the slider as there is on the right.
constexpr float STEP_BUTTON_LEFT = -41, STEP_BUTTON_RIGHT = 12, STEP_BUTTON_INNER = 13, STEP_BUTTON_TOP = -2;

// Progress bar pieces in gfx\ui.png.
constexpr ArtRect BAR_TRACK = {170, 970, 270, 982}, BAR_LEFT_CAP = {166, 944, 170, 964};
constexpr ArtRect BAR_FILL = {170, 944, 171, 964}, BAR_RIGHT_CAP = {270, 944, 274, 964};
// Serves both as the width of a cap and as the distance the fill rises above the track: the fill
// is 20 pixels high, the track 12, so 4 show above and 4 below.
constexpr float BAR_CAP_OUT = 4, BAR_LABEL_DROP = 1;
constexpr uint32_t BAR_LABEL_COLOUR = 0xFF000000;

// Check box: hover box, frame, the small square and the label's places.
constexpr uint32_t CHECK_HOVER[2] = {0x10FFFFFF, 0x40FFFFFF}, CHECK_FRAME[2] = {0x40FFFFFF, 0x80FFFFFF};
// In these pairs index 0 is for a box that cannot be used, index 1 for one that can.
constexpr uint32_t CHECK_SQUARE[2] = {0x20FFFFFF, 0x40FFFFFF}, CHECK_LABEL[2] = {0x80FFFFFF, 0xFFFFFFFF};
constexpr uint32_t UNCHECK_DIMMED = 0x80808080;
// The inset takes back the 2 x 8 pixels that DrawTooltipFrame adds, so that the check box's frame
// comes out exactly w x h.
constexpr int32_t CHECK_SQUARE_AT = 4, CHECK_SQUARE_SIZE = 16, CHECK_FRAME_INSET = 16;
constexpr float CHECK_LABEL_X = 48, CHECK_LABEL_ONE_Y = 15, CHECK_LABEL_FIRST_Y = 9, CHECK_LABEL_SECOND_Y = 21;

// Stripe overlay: one column of gfx\stripe.png tiled downwards.
constexpr int32_t STRIPE_COLUMN = 1, STRIPE_TILE = 14, STRIPE_ROWS = 15;
// clang-format on

static uint32_t WithAlphaOf(uint32_t colour, float alpha) {
  // The clamp keeps an alpha outside 0..1 from spilling into wrong bits. The fraction is dropped:
  // 0.5 gives 127. The colour's own alpha is replaced, not multiplied.
  int a = int(alpha * 255.0f);
  a = a < 0 ? 0 : a > 255 ? 255 : a;
  return (colour & 0x00FFFFFF) | (uint32_t(a) << 24);
}

void DrawPiece(int16_t slot, int32_t l, int32_t t, int32_t r, int32_t b, float x, float y, float w, float h,
               uint32_t colour) {
  // Callers pass computed sizes without checking them. A frame narrower than its two corners gets
  // a negative middle width, which is simply left out here.
  if (w <= 0 || h <= 0 || r <= l || b <= t) return;
  Sprite s;
  InitSprite(&s, slot, l, t, r, b);
  SetSpriteSize(&s, w, h);
  s.PosX = x;
  s.PosY = y;
  s.Colour = colour;
  DrawSprite(&s);
}

// Corners keep their size, edges stretch in one direction and the centre in both. A tooltip frame
// 100 wide in all is split into 8, 84 and 8, placed at x, x + 8 and x + 92.
static void DrawSlices(const SliceLayout& k, float x, float y, float w, float h, uint32_t colour) {
  // Spans exclude their end: for the tooltip the left corner covers columns 1 to 8 and the right
  // one begins at 12, so the middle is 9 to 11.
  int32_t mid0 = k.LeftX + k.LeftW, mid1 = k.RightX > mid0 ? k.RightX : mid0 + 1;
  if (k.RightX <= mid0) mid0 -= 1;
  int32_t row0 = k.TopY + k.TopH, row1 = k.BottomY > row0 ? k.BottomY : row0 + 1;
  if (k.BottomY <= row0) row0 -= 1;
  const int32_t cols[3][2] = {{k.LeftX, k.LeftX + k.LeftW}, {mid0, mid1}, {k.RightX, k.RightX + k.RightW}};
  const int32_t rows[3][2] = {{k.TopY, k.TopY + k.TopH}, {row0, row1}, {k.BottomY, k.BottomY + k.BottomH}};
  const float xs[3] = {x, x + float(k.LeftW), x + w - float(k.RightW)};
  const float ws[3] = {float(k.LeftW), w - float(k.LeftW + k.RightW), float(k.RightW)};
  const float ys[3] = {y, y + float(k.TopH), y + h - float(k.BottomH)};
  const float hs[3] = {float(k.TopH), h - float(k.TopH + k.BottomH), float(k.BottomH)};
  // With room for both corners the nine parts meet without overlapping, so a translucent colour is
  // laid on evenly.
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++)
      DrawPiece(k.Slot, cols[c][0], rows[r][0], cols[c][1], rows[r][1], xs[c], ys[r], ws[c], hs[r], colour);
}

// The corner of the whole frame is at (x, y), so the inner area begins 8 pixels further right and
// down. An inner width of 240 gives a frame 256 wide.
void DrawTooltipFrame(float x, float y, float w, float h, uint32_t colour) {
  DrawSlices(TOOLTIP_SLICES, x, y, w + 2 * TOOLTIP_FRAME_WIDTH, h + 2 * TOOLTIP_FRAME_WIDTH, colour);
}

void DrawPopupFrame(float x, float y, float w, float h) { DrawSlices(POPUP_SLICES, x, y, w, h, TINT_WHITE); }
void DrawBorderFrame(float x, float y, float w, float h, uint32_t colour) {
  DrawSlices(BORDER_SLICES, x, y, w, h, colour);
}

// Unlike the tooltip frame, this one moves its origin outwards: an inner area of 300 x 200 at
// (100, 50) is framed from (92, 42) with 316 x 216.
void DrawWindowFrame(float x, float y, float w, float h) {
  DrawSlices(WINDOW_SLICES, x - WINDOW_FRAME_WIDTH, y - WINDOW_FRAME_WIDTH, w + 2 * WINDOW_FRAME_WIDTH,
             h + 2 * WINDOW_FRAME_WIDTH, TINT_WHITE);
}

// A popup's content is drawn in the popup's own coordinates, hence (0, 0) and not gPopup.X and
// gPopup.Y.
void DrawOpenPopupFrame() { DrawPopupFrame(0, 0, float(gPopup.Width), float(gPopup.Height)); }

void DrawMenuPanelFrame(float x, float y, float w, float h) {
  DrawSlices(MENU_PANEL_SLICES, x, y, w, h, TINT_WHITE);
}

void DrawRaceBoxFrame(float x, float y, float w, float h, const char* title) {
  const SliceLayout& k = RACE_BOX_SLICES;
  DrawSlices(k, x, y, w + float(k.LeftW + k.RightW), h + float(k.TopH + k.BottomH), TINT_WHITE);
  // The 12 is the left corner's width, which centres the title over the inner area rather than
  // over the whole, lopsided box. Half the width is cut to a whole pixel.
  DrawText(&gFont[FONT_LARGE], title, x + float(int32_t(w) / 2 + 12), y + 5, ALIGN_CENTRE, TINT_WHITE);
}

// ---- Buttons ---------------------------------------------------------------------------------

constexpr int LOOK_NORMAL = 0, LOOK_HOVERED = 1, LOOK_PRESSED = 2;

static int ButtonLookOf(int32_t id) {
  // Only the cursor and the button's present state count: moving onto a button with the left
  // button already held shows it pressed. Whether the control is enabled plays no part.
  if (MouseOver != id) return LOOK_NORMAL;
  return gMouseButton[MOUSE_LEFT].Down ? LOOK_PRESSED : LOOK_HOVERED;
}

// A disabled button's label is a mid grey: dim beside an enabled one, yet readable on the
// greyed button.
constexpr uint32_t LABEL_DISABLED = 0xFF8C8C8C;

static uint32_t LabelColour(int look, bool enabled) {
  // The look is tested first, so a hovered or pressed label is black even on a disabled button.
  if (look != LOOK_NORMAL) return 0xFF000000;
  return enabled ? TINT_WHITE : LABEL_DISABLED;
}

static void DrawSmallButton(const Button* b, int look) {
  const ButtonLook& k = SMALL_BUTTON[look];
  uint32_t tint = b->Enabled ? TINT_WHITE : TINT_DISABLED;
  float x = float(b->X - k.Out), y = float(b->Y - k.Out);
  float leftW = float(k.Left1 - k.Left0), rightW = float(k.Right1 - k.Right0);
  float topH = float(k.Top1 - k.Top0), bottomH = float(k.Bottom1 - k.Bottom0);
  // For a button of 140 x 18 the middle is 132 x 10 in every look. The whole picture is 144 x 22
  // from 2 pixels outside, or 148 x 26 from 4 pixels outside when pressed.
  float midW = float(b->Width - SMALL_BUTTON_INSET), midH = float(b->Height - SMALL_BUTTON_INSET);
  const int32_t cols[3][2] = {{k.Left0, k.Left1}, {k.Mid0, k.Mid1}, {k.Right0, k.Right1}};
  const int32_t rows[3][2] = {{k.Top0, k.Top1}, {k.MidY0, k.MidY1}, {k.Bottom0, k.Bottom1}};
  const float xs[3] = {x, x + leftW, x + leftW + midW}, ws[3] = {leftW, midW, rightW};
  const float ys[3] = {y, y + topH, y + topH + midH}, hs[3] = {topH, midH, bottomH};
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++)
      DrawPiece(TEX_UI, cols[c][0], rows[r][0], cols[c][1], rows[r][1], xs[c], ys[r], ws[c], hs[r], tint);
  // A negative Label means a button without text; it must not reach LangText as a text number.
  const char* label = b->Label >= 0 ? LangText(TextId(b->Label)) : "";
  DrawText(&gFont[FONT_SMALL], label, float(b->X + b->Width / 2),
           float(b->Y) + float(b->Height - SMALL_LABEL_DROP) / 2, ALIGN_CENTRE,
           LabelColour(look, b->Enabled));
}

// Stretches in width only. The height is that of the look's band of rows, and the record's Height
// is not used.
static void DrawLargeButton(const Button* b, int look) {
  const LargeLook& k = LARGE_BUTTON[look];
  uint32_t tint = b->Enabled ? TINT_WHITE : TINT_DISABLED;
  float x = float(b->X - k.Out), y = float(b->Y - k.Out), h = float(k.Bottom - k.Top);
  float leftW = float(LARGE_MIDDLE_X - k.Left0), rightW = float(k.RightEnd - LARGE_BUTTON_RIGHT_CAP_X[look]);
  // A width of 189 gives a middle of 165. It begins at X + 12 both normally (14 - 2) and hovered
  // (16 - 4), so hovering does not shift it.
  float midW = float(b->Width - LARGE_BUTTON_INSET);
  DrawPiece(TEX_TITLESCREEN_UI, k.Left0, k.Top, LARGE_MIDDLE_X, k.Bottom, x, y, leftW, h, tint);
  DrawPiece(TEX_TITLESCREEN_UI, LARGE_MIDDLE_X, k.Top, LARGE_MIDDLE_X + 1, k.Bottom, x + leftW, y, midW, h,
            tint);
  DrawPiece(TEX_TITLESCREEN_UI, LARGE_BUTTON_RIGHT_CAP_X[look], k.Top, k.RightEnd, k.Bottom, x + leftW + midW,
            y, rightW, h, tint);
  const char* label = b->Label >= 0 ? LangText(TextId(b->Label)) : "";
  DrawText(&gFont[FONT_LARGE], label, float(b->X + b->Width / 2), float(b->Y) + LARGE_LABEL_DROP,
           ALIGN_CENTRE, LabelColour(look, b->Enabled));
}

static void DrawArrow(bool plus, int look, float x, float y, float size, uint32_t tint) {
  ArtRect r = SlideArrowRect(plus ? 1 : 0, look);
  DrawPiece(TEX_SLIDE, r.Left, r.Top, r.Right, r.Bottom, x, y, size, size, tint);
}

// Always 31 x 31, an inner 15 plus 8 on each side; the record's Width and Height are not read.
static void DrawArrowButton(const Button* b, int look) {
  float x = float(b->X), y = float(b->Y);
  DrawTooltipFrame(x, y, ARROW_FRAME_INNER, ARROW_FRAME_INNER,
                   b->Enabled ? ARROW_FRAME_TINT : ARROW_FRAME_DISABLED);
  float size = ARROW_FRAME_INNER + 2 * TOOLTIP_FRAME_WIDTH;
  DrawArrow(b->Style == BUTTON_PLUS, look, x, y, size, b->Enabled ? TINT_WHITE : TINT_DISABLED);
}

void DrawButton(const Button* b) {
  int look = ButtonLookOf(b->Id);
  switch (b->Style) {
    case BUTTON_SMALL: DrawSmallButton(b, look); break;
    case BUTTON_LARGE: DrawLargeButton(b, look); break;
    // Any style other than small and large is drawn as an arrow, and any but BUTTON_PLUS among
    // those gets the minus arrow.
    default: DrawArrowButton(b, look); break;
  }
}

// ---- Slider, progress bar, check box, stripes ---------------------------------------------------

static void DrawStepButton(const Slider* s, int direction, float x) {
  float y = float(s->Y) + STEP_BUTTON_TOP;
  DrawWhiteBox(x, y, STEP_BUTTON_INNER, STEP_BUTTON_INNER, SLIDER_BACK_TINT);
  // A slider takes three ids in a row: its own for the knob, the next for stepping down and the
  // one after for stepping up. Other controls on the same screen must leave these free.
  int32_t id = direction < 0 ? s->Id + 1 : s->Id + 2;
  // Asked for each direction separately, so one arrow can be grey while the other is lit.
  uint32_t tint = SliderCanStep(s, direction) ? TINT_WHITE : SLIDER_DISABLED;
  DrawArrow(direction > 0, ButtonLookOf(id), x, y, STEP_BUTTON_INNER + 2 * TOOLTIP_FRAME_WIDTH, tint);
}

void DrawSlider(const Slider* s) {
  float x = float(s->X), y = float(s->Y);
  uint32_t tint = s->Enabled ? TINT_WHITE : SLIDER_DISABLED;
  DrawWhiteBox(x - 8, y - 2, float(s->Width), float(s->Height - 12), SLIDER_BACK_TINT);
  float ty = y + TRACK_DROP, th = float(TRACK_BOTTOM - TRACK_TOP);
  float capL = float(TRACK_MID0 - TRACK_LEFT0), capR = float(TRACK_RIGHT1 - TRACK_MID1);
  // With caps of 5 and 6 the track comes out 2 pixels wider than the record: a Width of 200 gives
  // 5 + 191 + 6 = 202.
  float mid = float(s->Width - 9);
  DrawPiece(TEX_SLIDE, TRACK_LEFT0, TRACK_TOP, TRACK_MID0, TRACK_BOTTOM, x, ty, capL, th, tint);
  DrawPiece(TEX_SLIDE, TRACK_MID0, TRACK_TOP, TRACK_MID1, TRACK_BOTTOM, x + capL, ty, mid, th, tint);
  DrawPiece(TEX_SLIDE, TRACK_MID1, TRACK_TOP, TRACK_RIGHT1, TRACK_BOTTOM, x + capL + mid, ty, capR, th, tint);
  // A disabled slider shows its greyed track without a knob.
  if (s->Enabled) {
    bool hovered = MouseOver == s->Id;
    ArtRect k = hovered ? KNOB_HOVERED : KNOB;
    float kx = x + float(s->Knob) - (hovered ? KNOB_HOVERED_SHIFT : KNOB_SHIFT);
    float ky = y - (hovered ? KNOB_HOVERED_RISE : 0);
    DrawPiece(TEX_SLIDE, k.Left, k.Top, k.Right, k.Bottom, kx, ky, float(k.Right - k.Left),
              float(k.Bottom - k.Top), tint);
  }
  DrawStepButton(s, -1, x + STEP_BUTTON_LEFT);
  DrawStepButton(s, 1, x + float(s->Width) + STEP_BUTTON_RIGHT);
}

int ProgressPercent(int32_t value, int32_t maximum) {
  // Tested before the comparison below, so that a maximum of 0 gives an empty bar and not a full
  // one, and never a division by zero.
  if (value == 0 || maximum == 0) return 0;
  if (value >= maximum) return 100;
  // Multiplied in 64 bits, since value x 100 leaves the 32-bit range above 21,474,836. The result
  // is rounded down: 199 of 200 gives 99, so 100 appears only when the maximum is reached.
  return int(int64_t(value) * 100 / maximum);
}

static void DrawArt(const ArtRect& r, float x, float y, float w, float h) {
  DrawPiece(TEX_UI, r.Left, r.Top, r.Right, r.Bottom, x, y, w, h, TINT_WHITE);
}

void DrawProgressBar(float x, float y, float width, int32_t value, int32_t maximum, const char* label) {
  DrawArt(BAR_TRACK, x, y, width, float(BAR_TRACK.Bottom - BAR_TRACK.Top));
  int p = ProgressPercent(value, maximum);
  float capH = float(BAR_LEFT_CAP.Bottom - BAR_LEFT_CAP.Top);
  // Below one percent not even the left cap is drawn: 1 of 200 rounds down to 0 and leaves the
  // track empty.
  if (p >= 1) {
    DrawArt(BAR_LEFT_CAP, x - BAR_CAP_OUT, y - BAR_CAP_OUT, BAR_CAP_OUT, capH);
    // The fill grows in whole percents: at 50 a bar 200 wide is filled for 100 pixels. The right
    // cap follows only at 100, beyond the track's end.
    DrawArt(BAR_FILL, x, y - BAR_CAP_OUT, width * float(p) / 100.0f, capH);
    if (p == 100) DrawArt(BAR_RIGHT_CAP, x + width, y - BAR_CAP_OUT, BAR_CAP_OUT, capH);
  }
  DrawText(&gFont[FONT_SMALL], label, x + float(int32_t(width) / 2), y + BAR_LABEL_DROP, ALIGN_CENTRE,
           BAR_LABEL_COLOUR);
}

void DrawCheckBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t id, bool on, const char* label,
                  bool usable) {
  int u = usable ? 1 : 0;
  float fx = float(x), fy = float(y);
  if (MouseOver == id)
    DrawWhiteBox(fx, fy, float(w - CHECK_FRAME_INSET), float(h - CHECK_FRAME_INSET), CHECK_HOVER[u]);
  DrawTooltipFrame(fx, fy, float(w - CHECK_FRAME_INSET), float(h - CHECK_FRAME_INSET), CHECK_FRAME[u]);
  float sx = fx + CHECK_SQUARE_AT, sy = fy + CHECK_SQUARE_AT;
  DrawTooltipFrame(sx, sy, CHECK_SQUARE_SIZE, CHECK_SQUARE_SIZE, CHECK_SQUARE[u]);
  // A copy, so that placing and tinting the mark leaves the shared entry in gSprite as it was.
  Sprite mark = gSprite[on ? TEX_CHECK : TEX_UNCHECK];
  mark.PosX = sx;
  mark.PosY = sy;
  // Only an empty box that cannot be used is dimmed; a set mark stays bright even there.
  mark.Colour = on || usable ? TINT_WHITE : UNCHECK_DIMMED;
  DrawSprite(&mark);
  DrawCutLabel(label, fx + CHECK_LABEL_X, fy + CHECK_LABEL_ONE_Y, fy + CHECK_LABEL_FIRST_Y,
               fy + CHECK_LABEL_SECOND_Y, CHECK_LABEL[u]);
}

void DrawCutLabel(const char* label, float x, float oneY, float firstY, float secondY, uint32_t colour) {
  char first[LINE_BUFFER_SIZE], rest[LINE_BUFFER_SIZE];
  // Works on a copy because the splitting changes its text. A label longer than the buffer is cut
  // short.
  snprintf(rest, sizeof rest, "%s", label);
  if (!SplitToken(rest, first, "|")) first[0] = '\0';
  const Font* font = &gFont[FONT_SMALL];
  // What remains after the cut decides, so a label with nothing behind its "|" is still placed as
  // a single line.
  if (rest[0] == '\0') {
    DrawText(font, first, x, oneY, ALIGN_LEFT, colour);
    return;
  }
  DrawText(font, first, x, firstY, ALIGN_LEFT, colour);
  DrawText(font, rest, x, secondY, ALIGN_LEFT, colour);
}

void DrawStripes(float x, float y, float width, float height, float alpha) {
  if (alpha <= 0) return;
  uint32_t colour = WithAlphaOf(TINT_WHITE, alpha);
  // Strips start 14 rows apart but are up to 15 high, so neighbours share a row. A height of 30
  // gives strips at 0, 14 and 28 with 15, 15 and 2 rows.
  for (float top = 0; top < height; top += STRIPE_TILE) {
    // The last strip is shortened in the picture as well as on screen, so its pattern is cut off
    // and not squeezed. A remainder under one row has no picture rows, and DrawPiece leaves it
    // out.
    float rows = height - top < STRIPE_ROWS ? height - top : STRIPE_ROWS;
    DrawPiece(TEX_STRIPE, STRIPE_COLUMN, 0, STRIPE_COLUMN + 1, int32_t(rows), x, y + top, width, rows,
              colour);
  }
}
