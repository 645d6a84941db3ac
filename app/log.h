// The run's diagnostic log, "orbelune.log": header, Hungarian messages with severity prefixes
// ("*** ", "* ", "# ", "### "), optional [hh:mm:ss] stamps, flushed after every write.
#pragma once

constexpr bool LOGGING_ENABLED = true;
constexpr int USER_FOLDER_SIZE = 261;

extern char gUserFolder[USER_FOLDER_SIZE];  // prefix of the log, the profile and the save folder
extern int gLogErrorCount;                  // "*** Error" lines written since OpenLog

void OpenLog();
bool OpenLogAt(const char* path);  // the same log at any path; false when it cannot be made
void WriteLog(const char* text, bool timestamp);
// Formats into the shared log buffer first, then writes the text as it stands.
void WriteLogF(bool timestamp, const char* format, ...) __attribute__((format(printf, 2, 3)));
void CloseLog();
bool IsLogOpen();
