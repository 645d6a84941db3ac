// The game program: orbelune [--windowed | --fullscreen] [--script FILE [--shots DIR]],
// orbelune --help, orbelune --version.
#include "app/command_line.h"
#include "app/folders.h"
#include "app/frame.h"
#include "app/settings.h"
#include "screens/script.h"

int main(int argc, char** argv) {
  GameCommandLine command;
  ParseGameCommandLine(argc, argv, &command);
  int exitCode = 0;
  if (AnswerCommandLine(&GAME_PROGRAM_INFO, command.Action, command.Error, &exitCode)) return exitCode;
  ChooseGameFolders();
  SetFullScreenForThisRun(command.FullScreen);
  if (command.Script && !LoadScript(command.Script, command.Shots)) return SCRIPT_UNREADABLE;
  int code = GameMain();
  return ScriptActive() ? ScriptExitCode() : code;
}
