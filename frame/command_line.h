// The programs' command lines, as Linux programs take them: long options, a value either as
// the next argument or after "=", --help and --version answered on stdout without a window or a
// log, and anything unknown refused on stderr with exit code 2.
#pragma once

#include "app/settings.h"

constexpr int EXIT_USAGE = 2;  // the command line was not understood
constexpr int COMMAND_ERROR_SIZE = 256;

// What a command line asks for.
constexpr int RUN_PROGRAM = 0;
constexpr int SHOW_HELP = 1;
constexpr int SHOW_VERSION = 2;
constexpr int BAD_COMMAND_LINE = 3;

// One option of a program's table; `Id` is the program's own number for it.
struct OptionSpec {
  const char* Name;  // "--script"; a short spelling ("-h") is a row of its own
  int Id;
  bool TakesValue;
};

// Walks the arguments and calls `apply` with each option's id and value (null for options
// without one). Returns RUN_PROGRAM, or BAD_COMMAND_LINE with the reason in `error`.
int ParseOptions(int argc, const char* const* argv, const OptionSpec* options, int count,
                 void (*apply)(int id, const char* value, void* context), void* context, char* error,
                 int errorSize);

// The game program: --script FILE, --shots DIR, --draw-every N, --windowed, --fullscreen, --help,
// --version.
struct GameCommandLine {
  int Action;          // RUN_PROGRAM, SHOW_HELP, SHOW_VERSION or BAD_COMMAND_LINE
  const char* Script;  // null: a normal run
  const char* Shots;   // folder of a scripted run's screenshots (null: the working one)
  int DrawEvery;       // a scripted run draws every Nth frame besides those its shots need (0: none)
  int FullScreen;      // FULLSCREEN_FROM_FILE, 0 or 1 (the last of the two options wins)
  char Error[COMMAND_ERROR_SIZE];
};
void ParseGameCommandLine(int argc, const char* const* argv, GameCommandLine* out);

// What --help and --version print, and the name in the messages.
struct ProgramInfo {
  const char* Command;  // "orbelune"
  const char* Title;    // "Orbelune", printed by --version with the version
  int Major, Minor;
  const char* Usage;  // the --help text
};
extern const ProgramInfo GAME_PROGRAM_INFO;

// Answers --help and --version on stdout and a bad command line on stderr; true when the
// program is to end at once with *exitCode (0, or EXIT_USAGE) instead of running.
bool AnswerCommandLine(const ProgramInfo* program, int action, const char* error, int* exitCode);
