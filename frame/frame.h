// The game program's life: single-instance check, start-up in a fixed order, the main loop
// that alternates between window messages and frames, and the shutdown with its run summary.
#pragma once
#include "platform/platform.h"

int GameMain();  // the whole run; the exit code is always 0
// One frame: device-lost handling, logic update, cursor, drawing, present; false when nothing
// was drawn (no usable device, or a frame nobody looks at).
bool RunFrame();
void FrameWindowProc(const WindowMessage* msg);  // the main window's messages
