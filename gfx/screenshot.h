// Pictures of the screen: the frame last presented written as a PNG file, for the scripted runs'
// shots and for the player's screenshot key, which names its files by the date and time.
#pragma once
#include <cstddef>

// The back buffer at the size of its mode as a PNG file at `path`; false when there is no
// picture or it cannot be read or written.
bool WriteFramePng(const char* path);

// The name of a new screenshot file in `folder` (a prefix ending in "/", or "" for the working
// directory): "screenshot_YYYY-MM-DD_hh-mm-ss.png", with "_2", "_3" ... before the extension
// while a file of that name exists. False when no free name is found.
bool NewScreenshotPath(const char* folder, char* out, size_t size);

// The screenshot key: writes the frame into the per-user folder (the game folder when the game
// is run from there) and logs where, or that it failed.
void TakeScreenshot();
