// The mouse in the 1024 x 768 design space, the choice between the game's own cursor picture
// and the system cursor, and two geometry helpers of the input and the battles.
#pragma once
#include <cstdint>

constexpr bool OWN_CURSOR = true;  // the game draws kurzor.png instead of the system arrow

extern int gMouseX;  // design pixels; outside 0..1023 / 0..767 when the cursor is outside
extern int gMouseY;
extern int32_t MouseOver;         // the control under the cursor; 0 outside the picture
extern bool gbCursorRequested;    // the scene wants a cursor at all
extern bool gbDrawOwnCursor;      // the cursor picture is drawn this frame
extern bool gbSystemCursorShown;  // as the game left the system cursor

// The input handling run after the mouse was mapped. Without one, MouseOver only tells
// inside (1) from outside (0) and the cursor follows it.
void SetInputHandler(void (*handler)());

// Replaces the system cursor by another source of design coordinates (scripted runs, tests);
// nullptr gives the system cursor back.
void SetCursorSource(bool (*source)(int* x, int* y));

void SetCursorVisible(bool requested);
// A point where the platform reports the cursor (and the mouse buttons) in design pixels; left
// as it was while a window has no picture.
void ScreenToDesign(int x, int y, int* designX, int* designY);
void UpdateMouse();
void DrawOwnCursor();  // kurzor.png with its hotspot (3, 0) on the mouse

bool PointInRect(float x, float y, float left, float top, float right, float bottom);
float VectorAngle(float dx, float dy);  // between -pi/2 and 3 pi/2
