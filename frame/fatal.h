// Fatal start-up errors: a message box in Hungarian or English, by the user's language, that is
// also written to the log. It does not end the program: the caller decides.
#pragma once
#include <cstdint>

constexpr uint16_t LANGUAGE_HUNGARIAN = 1038;
// The data archive (or loose data in its place) cannot be read: the start ends, exit code 3.
constexpr int FATAL_NO_GAME_DATA = 1003;
constexpr int EXIT_NO_GAME_DATA = 3;

extern uint16_t gUserLanguageId;  // set by the system report; 0 until then

// The box's title and text for a code in the given language (Windows-1250); `file` names the
// file that FATAL_NO_GAME_DATA is about.
void FatalErrorMessage(int code, uint16_t languageId, char* title, int titleSize, char* text, int textSize,
                       const char* file = nullptr);
void FatalError(int code, const char* file = nullptr);
