// Names and version numbers of the game program.
#pragma once

constexpr int PROGRAM_VERSION_MAJOR = 1;
constexpr int PROGRAM_VERSION_MINOR = 3;
constexpr int ENGINE_VERSION_MAJOR = 1;
constexpr int ENGINE_VERSION_MINOR = 0;
constexpr const char* PROGRAM_DISPLAY_NAME = "Orbelune v1.03";
constexpr const char* INSTANCE_MUTEX_NAME = "Orbelune v1.03";
constexpr const char* WINDOW_CLASS_NAME = "ORBELUNE";
constexpr bool DEBUG_BUILD = false;
