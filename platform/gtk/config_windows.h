// The configuration tool's two windows on GTK 3: the launcher (picture, Play, Configure, Exit)
// and the settings dialog, bound to the tool's settings and dialog rules (config_tool/).
#pragma once
#include <cstdint>

// Shows the launcher until it closes; the picture is PNG bytes (nullptr: none). False, with
// nothing shown, when there is no display to show it on.
bool RunConfigWindows(const uint8_t* picture, uint32_t pictureSize);
