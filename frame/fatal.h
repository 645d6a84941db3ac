// Fatal start-up errors: a message box in Hungarian or English, by the user's language, that is
// also written to the log. It does not end the program: the caller decides.
#pragma once
#include <cstdint>

constexpr uint16_t LANGUAGE_HUNGARIAN = 1038;

extern uint16_t gUserLanguageId;  // set by the system report; 0 until then

// The box's title and text for a code in the given language (Windows-1250).
void FatalErrorMessage(int code, uint16_t languageId, char* title, int titleSize, char* text, int textSize);
void FatalError(int code);
