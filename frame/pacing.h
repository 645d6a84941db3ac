// Frame pacing of a real session: frames come at the display's refresh rate with the loop asleep
// between them, and a frame whose drawing would repeat the picture on the screen is not drawn.
#pragma once

// The time between frames: the display mode's refresh rate (the desktop's in a window), 60 Hz
// when it is not known.
void StartFramePacing();
// Milliseconds to sleep before the next frame is due; 0 when it is due now.
int MsUntilNextFrame();
// A frame has run: the next one is due one period after it.
void FrameRan();

// The next frame is drawn whatever its picture (a message came: the window may need its picture
// again, or the display was switched).
void ForceRedraw();
// Runs `draw` into a checksum of its drawing calls instead of the device: true when the picture
// would differ from the last one drawn (or a redraw is forced); the caller then draws it.
bool PictureChanged(void (*draw)());
