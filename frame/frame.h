// The game program's life: single-instance check, start-up in a fixed order, the main loop
// that alternates between window messages and frames, and the shutdown with its run summary.
#pragma once
#include "platform/platform.h"

// The single-instance lock's name: the game's and its version, and a hash of the folder of the
// program's file, so that two installations (or two game folders) may run side by side.
constexpr int INSTANCE_LOCK_NAME_SIZE = 64;
void InstanceLockName(char* out, int size);
int GameMain();  // the whole run; exit code 0, or EXIT_NO_GAME_DATA (frame/fatal.h)
// One frame: device-lost handling, logic update, cursor, drawing, present; false when nothing
// was drawn (no usable device, or a frame nobody looks at).
bool RunFrame();
void FrameWindowProc(const WindowMessage* msg);  // the main window's messages
