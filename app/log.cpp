/*
 * Writes the run's log through one file handle, flushing as it goes. OpenLog builds its path from
 * gUserFolder, so that prefix has to be set beforehand. WriteLogF formats into the same buffer as
 * the header and closing lines and passes the result to WriteLog, while CloseLog ends the file and
 * clears the handle.
 */
#include "app/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "app/version.h"
#include "platform/sys.h"

char gUserFolder[USER_FOLDER_SIZE] = "";
int gLogErrorCount = 0;

static FILE* gLogFile = nullptr;
static char gLogText[2048];

static void WriteRaw(const char* text) {
  fputs(text, gLogFile);
  fflush(gLogFile);
}

static void WriteDateLine(const char* format) {
  SysLocalTime t;
  SysGetLocalTime(&t);
  snprintf(gLogText, sizeof gLogText, format, t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
  WriteRaw(gLogText);
}

void OpenLog() {
  char path[USER_FOLDER_SIZE + 32];
  snprintf(path, sizeof path, "%sorbelune.log", gUserFolder);
  OpenLogAt(path);
}

bool OpenLogAt(const char* path) {
  if (!LOGGING_ENABLED) return false;
  // This mode empties the log of an earlier run.
  gLogFile = fopen(path, "w+");
  if (!gLogFile) return false;
  gLogErrorCount = 0;
  WriteDateLine("<-- Naplózás kezdete: [%d.%.2d.%.2d. %.2d:%.2d:%.2d] -->\n\n");
  snprintf(gLogText, sizeof gLogText, " Program neve: [%s]\n", PROGRAM_DISPLAY_NAME);
  WriteRaw(gLogText);
  snprintf(gLogText, sizeof gLogText, " Program verziószáma: %d.%.2d", PROGRAM_VERSION_MAJOR,
           PROGRAM_VERSION_MINOR);
  WriteRaw(gLogText);
  if (DEBUG_BUILD) WriteRaw(" (Debug mód)");
  snprintf(gLogText, sizeof gLogText, "\n VORNEX verziószáma: %d.%.2d\n", ENGINE_VERSION_MAJOR,
           ENGINE_VERSION_MINOR);
  WriteRaw(gLogText);
  return true;
}

void WriteLog(const char* text, bool timestamp) {
  // Counted before the check for an open file, so errors count without a log too. The prefix must
  // stand at the very start of the text.
  if (strncmp(text, "*** Error", 9) == 0) gLogErrorCount++;
  if (!LOGGING_ENABLED || !gLogFile) return;
  if (timestamp) {
    SysLocalTime t;
    SysGetLocalTime(&t);
    // Printed straight to the file, since text may itself be the shared buffer.
    fprintf(gLogFile, "[%.2d:%.2d:%.2d] ", t.Hour, t.Minute, t.Second);
  }
  WriteRaw(text);
}

void WriteLogF(bool timestamp, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Longer messages are cut to 2047 bytes.
  vsnprintf(gLogText, sizeof gLogText, format, args);
  va_end(args);
  WriteLog(gLogText, timestamp);
}

void CloseLog() {
  if (!LOGGING_ENABLED || !gLogFile) return;
  WriteDateLine("\n<-- Naplózás vége: [%d.%.2d.%.2d. %.2d:%.2d:%.2d] -->");
  fclose(gLogFile);
  // Later writes and a second CloseLog then do nothing.
  gLogFile = nullptr;
}

bool IsLogOpen() { return gLogFile != nullptr; }
