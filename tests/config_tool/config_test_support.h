// Shared set-up of the configuration tool's tests: mode lists from a table of display modes and
// the tool's state as it stands after start-up.
#pragma once
#include <string>
#include <vector>

#include "platform/platform.h"

// The lists built from these modes, the language list holding only English, and the settings
// read from `fileText` (none when empty) with the initial values chosen for `desktop`.
void StartTool(const std::vector<DisplayMode>& modes, const std::string& fileText,
               DisplayMode desktop = {1024, 768, 60, 22});

// The texts of a dialog list, joined with "|".
std::string RateItems();
std::string ResolutionItems();
std::string FormatItems();
