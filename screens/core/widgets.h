// The widgets every screen is drawn from: stretchable frames and boxes cut from the interface
// pictures, buttons in their looks and states, the slider, the progress bar, the check box and
// the stripe overlay. They only draw; their hit areas are the controls' and the screens'.
#pragma once
#include <cstdint>

#include "gfx/white_box.h"
#include "screens/core/controls.h"

constexpr uint32_t TINT_DISABLED = 0xFF404040;

// The piece (l, t)-(r, b) of a slot's picture stretched over the design rectangle at (x, y),
// w x h, tinted.
void DrawPiece(int16_t slot, int32_t l, int32_t t, int32_t r, int32_t b, float x, float y, float w, float h,
               uint32_t colour);

// Frames and boxes (the white box is gfx/white_box.h's). The tooltip frame is drawn from (x, y)
// around an inner w x h; the popup, border and menu panel frames are exactly w x h; the window
// frame lies 8 pixels around the inner area at (x, y).
void DrawTooltipFrame(float x, float y, float w, float h, uint32_t colour);
void DrawPopupFrame(float x, float y, float w, float h);
void DrawBorderFrame(float x, float y, float w, float h, uint32_t colour);
void DrawWindowFrame(float x, float y, float w, float h);
void DrawMenuPanelFrame(float x, float y, float w, float h);
void DrawOpenPopupFrame();  // the popup frame over the whole open popup's content
// The race box around an inner w x h whose top row begins at (x, y), with its title.
void DrawRaceBoxFrame(float x, float y, float w, float h, const char* title);

// A button at its record's place: pressed while it is under the cursor with the left button
// down, hovered while under the cursor, tinted dark when disabled.
void DrawButton(const Button* b);
void DrawSlider(const Slider* s);  // at its record's place (a popup's slider relative to it)
void DrawProgressBar(float x, float y, float width, int32_t value, int32_t maximum, const char* label);
// The label is cut at its first "|" into two lines.
void DrawCheckBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t id, bool on, const char* label,
                  bool usable);
// A label in the small font, left-aligned at x: one line at oneY, or, cut at its first "|"
// (blanks around the cut dropped), two lines at firstY and secondY.
void DrawCutLabel(const char* label, float x, float oneY, float firstY, float secondY, uint32_t colour);
void DrawStripes(float x, float y, float width, float height, float alpha);  // alpha 0..1

// The percentage a progress bar fills: 100 when value equals maximum, else value x 100 /
// maximum (value capped at maximum); 0 when either is 0.
int ProgressPercent(int32_t value, int32_t maximum);
