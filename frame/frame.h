// The game program's life: single-instance check, start-up in a fixed order, the main loop
// that alternates between window messages and frames, and the shutdown with its run summary.
#pragma once
#include "platform/platform.h"

int GameMain();   // the whole run; exit code 0, or EXIT_NO_GAME_DATA (frame/fatal.h)
void RunFrame();  // one frame: device-lost handling, logic update, cursor, drawing, present
void FrameWindowProc(const WindowMessage* msg);  // the main window's messages
