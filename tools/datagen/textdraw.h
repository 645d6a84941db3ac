// Smooth (unhinted) FreeType text for pictures: lettering of the logo, credits pages and the
// contact sheet labels. Text is UTF-8; sizes and positions are in canvas pixels.
#pragma once
#include <string>

#include "tools/datagen/canvas.h"

struct TextStyle {
  std::string FontFile;   // full path of a TrueType file
  float Size = 16.0f;     // pixel size (em height)
  float Tracking = 0.0f;  // extra space after every character, in pixels
  float StretchX = 1.0f;  // horizontal scale of the letters
};

// Width of the text in pixels; -1 when the font cannot be opened.
float MeasureText(const TextStyle& style, const std::string& utf8);
// Coverage of the text in a mask of the given size, the baseline's left end at (x, y).
// Returns false when the font cannot be opened.
bool RenderTextMask(Mask& mask, const TextStyle& style, const std::string& utf8, float x, float y);
// Draws the text in one colour; align 0 left, 1 right, 2 centred about x; y is the baseline.
bool DrawTextLine(Canvas& c, const TextStyle& style, const std::string& utf8, float x, float y, int align,
                  Rgba colour, Blend mode = BLEND_OVER);
