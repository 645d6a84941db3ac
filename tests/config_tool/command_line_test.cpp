// The tool's command line: --help and --version, and a refusal of anything else.
#include <gtest/gtest.h>

#include <vector>

#include "config_tool/config.h"

TEST(ToolCommandLine, HelpVersionAndNothingElse) {
  const struct {
    std::vector<const char*> Args;
    int Action;
  } cases[] = {
      {{}, RUN_PROGRAM},
      {{"--help"}, SHOW_HELP},
      {{"-h"}, SHOW_HELP},
      {{"--version"}, SHOW_VERSION},
      {{"--windowed"}, BAD_COMMAND_LINE},  // the game's options are not the tool's
      {{"--version=2"}, BAD_COMMAND_LINE},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv = {"orbelune_config"};
    argv.insert(argv.end(), c.Args.begin(), c.Args.end());
    ToolCommandLine command;
    ParseToolCommandLine(int(argv.size()), argv.data(), &command);
    EXPECT_EQ(command.Action, c.Action) << (c.Args.empty() ? "(none)" : c.Args[0]);
  }
}
