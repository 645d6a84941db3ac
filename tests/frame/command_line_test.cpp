// The game's command line: what it asks for, and the refusals that end the program with code 2.
#include "frame/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs each row through a fresh GameCommandLine, so no option carries over to the next. The rows
// also fix precedence: the later of two window options wins, the first of --help and --version
// wins, and a bad option after -h still turns the request for help into a refusal.
TEST(GameCommandLine, OptionsAndRefusals) {
  const struct {
    std::vector<const char*> Args;
    int Action;
    const char* Script;
    const char* Shots;
    // 0 for a window, 1 for full screen, FULLSCREEN_FROM_FILE when the command line does not
    // decide. It is compared for refused lines too.
    int FullScreen;
    const char* Error;  // a part of the message
  } cases[] = {
      {{}, RUN_PROGRAM, nullptr, nullptr, FULLSCREEN_FROM_FILE, ""},
      {{"--windowed"}, RUN_PROGRAM, nullptr, nullptr, 0, ""},
      {{"--fullscreen"}, RUN_PROGRAM, nullptr, nullptr, 1, ""},
      {{"--fullscreen", "--windowed"}, RUN_PROGRAM, nullptr, nullptr, 0, ""},  // the last one wins
      {{"--script", "a.txt", "--shots", "out"}, RUN_PROGRAM, "a.txt", "out", FULLSCREEN_FROM_FILE, ""},
      {{"--script=a b.txt", "--windowed"}, RUN_PROGRAM, "a b.txt", nullptr, 0, ""},
      {{"--help"}, SHOW_HELP, nullptr, nullptr, FULLSCREEN_FROM_FILE, ""},
      {{"-h", "--bogus"},
       BAD_COMMAND_LINE,
       nullptr,
       nullptr,
       FULLSCREEN_FROM_FILE,
       "unknown option '--bogus'"},
      {{"--version", "--help"}, SHOW_VERSION, nullptr, nullptr, FULLSCREEN_FROM_FILE, ""},  // the first one
      {{"--windowd"}, BAD_COMMAND_LINE, nullptr, nullptr, FULLSCREEN_FROM_FILE, "unknown option '--windowd'"},
      {{"-w"}, BAD_COMMAND_LINE, nullptr, nullptr, FULLSCREEN_FROM_FILE, "unknown option '-w'"},
      {{"save.dat"},
       BAD_COMMAND_LINE,
       nullptr,
       nullptr,
       FULLSCREEN_FROM_FILE,
       "unexpected argument 'save.dat'"},
      {{"--script"}, BAD_COMMAND_LINE, nullptr, nullptr, FULLSCREEN_FROM_FILE, "'--script' needs a value"},
      {{"--shots="}, BAD_COMMAND_LINE, nullptr, nullptr, FULLSCREEN_FROM_FILE, "'--shots' needs a value"},
      {{"--windowed=yes"},
       BAD_COMMAND_LINE,
       nullptr,
       nullptr,
       FULLSCREEN_FROM_FILE,
       "'--windowed' takes no value"},
  };
  for (const auto& c : cases) {
    // The program name takes the first place, as in main. No null pointer ends the array, so the
    // count passed along is its only limit.
    std::vector<const char*> argv = {"orbelune"};
    argv.insert(argv.end(), c.Args.begin(), c.Args.end());
    // The first row has no arguments, so there may be no first one to name in a failure.
    std::string what = c.Args.empty() ? "(none)" : c.Args[0];
    GameCommandLine command;
    ParseGameCommandLine(int(argv.size()), argv.data(), &command);
    EXPECT_EQ(command.Action, c.Action) << what;
    EXPECT_EQ(command.FullScreen, c.FullScreen) << what;
    if (c.Action == BAD_COMMAND_LINE) {
      // The error is matched by a part of its text, and Script and Shots are not compared after a
      // refusal.
      EXPECT_NE(std::string(command.Error).find(c.Error), std::string::npos) << what << ": " << command.Error;
      continue;
    }
    // Null and an empty string compare as equal here, so an option not given may be either.
    EXPECT_STREQ(command.Script ? command.Script : "", c.Script ? c.Script : "") << what;
    EXPECT_STREQ(command.Shots ? command.Shots : "", c.Shots ? c.Shots : "") << what;
  }
}

// The interval must be a whole number that is not negative: 3x is refused for what follows the
// digit, not read as 3. Both spellings, with a space and with an equals sign, are covered.
TEST(GameCommandLine, DrawEvery) {
  const struct {
    std::vector<const char*> Args;
    int Action;
    int DrawEvery;
  } cases[] = {
      {{"--script", "a.txt"}, RUN_PROGRAM, 0},  // only the frames a shot looks at
      {{"--script", "a.txt", "--draw-every", "1"}, RUN_PROGRAM, 1},
      {{"--draw-every=25"}, RUN_PROGRAM, 25},
      {{"--draw-every", "-1"}, BAD_COMMAND_LINE, 0},
      {{"--draw-every", "often"}, BAD_COMMAND_LINE, 0},
      {{"--draw-every", "3x"}, BAD_COMMAND_LINE, 0},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv = {"orbelune"};
    argv.insert(argv.end(), c.Args.begin(), c.Args.end());
    GameCommandLine command;
    ParseGameCommandLine(int(argv.size()), argv.data(), &command);
    // The last argument labels a failure, so every row here needs at least one.
    EXPECT_EQ(command.Action, c.Action) << c.Args.back();
    // For a refused line the interval is not compared; the 0 in those rows only fills the field.
    if (c.Action == RUN_PROGRAM) {
      EXPECT_EQ(command.DrawEvery, c.DrawEvery) << c.Args.back();
    }
  }
}
