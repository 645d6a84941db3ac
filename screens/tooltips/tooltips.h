// Tooltips: the framed box of marked-up text that explains the control or map cell under the
// cursor. Its text is composed (tooltip_texts.h) once the old box has faded out, cut into lines
// and measured once, and drawn near the cursor inside the screen while it fades in and out.
#pragma once
#include <cstdint>

#include "data/keyvalue.h"

constexpr int TOOLTIP_TEXT_SIZE = 4096;  // the longest composed text fits with room to spare
constexpr int TOOLTIP_LINES = 40;        // lines kept; a line holds up to 511 characters

struct TooltipState {
  int32_t Key;  // the control or cell whose text is composed (300..319 stored as 200..219)
  char Text[TOOLTIP_TEXT_SIZE];
  char Line[TOOLTIP_LINES][LINE_BUFFER_SIZE];
  int32_t NrLines;
  int32_t Width;             // the widest line in the small font
  int32_t Height;            // lines x line height - 2
  int32_t OffsetX, OffsetY;  // box corner relative to the cursor
  bool Below;                // the box goes below the cursor
  bool Shown;                // the text is not empty and may be drawn
};
extern TooltipState gTooltip;

void TooltipPass();  // end of every hover pass
void DrawTooltip();  // frame skeleton, after the cursor
void HideTooltip();  // a scene's leave step: the composed text is no longer shown
// A command changed what lies under the cursor (a building demolished, a coloniser launched, a
// base founded): the box fades out and comes back with a fresh text.
void RebuildTooltip();

// The box's top-left corner for a cursor position: below the cursor unless it would leave the
// bottom (then above, until above would leave the top), always inside the screen's width.
// Turns the below flag as the drawing does.
void PlaceTooltip(int32_t cursorX, int32_t cursorY, int32_t* x, int32_t* y);
// The composed text while it is shown, "" otherwise (scripts and tests).
const char* ShownTooltipText();
