// The end of every frame: the panel layer (menu panel and popup contents), the overlay layer
// (their frames), and the screen: the scene's picture, the menu panel and popup compositions
// with their opening animations, the dimming, the caret, the fade, the cursor, the tooltip and
// the widescreen side bars.
#pragma once

void DrawPanelLayer();    // into the panel layer, which is not cleared
void DrawOverlayLayer();  // into the overlay layer, cleared to transparent black
void DrawScreenFrame();   // onto the back buffer

// A popup framed in two parts in the overlay layer (the battle window): its upper 236 pixels
// and the rest below them, each in its own window frame; w x h is the popup's size.
void FrameSplitWindow(float w, float h);

// The menu panel's five buttons at their drawing place in the panel layer.
void DrawMenuPanelButtons(float x, float y);

// The composition's geometry, for the screen and its tests: how far an opening or closing
// panel is moved down (negative while it comes in from above).
float PanelSlide(float alpha, bool opening);
// The popup's drawn top-left corner and scale at an alpha of 0..255.
void PopupPlacement(float alpha, float* x, float* y, float* scaleX, float* scaleY);
