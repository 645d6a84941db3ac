// The game program: orbelune [--windowed | --fullscreen] [--script FILE [--shots DIR]],
// orbelune --help, orbelune --version.
#include "app/folders.h"
#include "app/settings.h"
#include "frame/command_line.h"
#include "frame/frame.h"
#include "script/script.h"

int main(int argc, char** argv) {
  GameCommandLine command;
  ParseGameCommandLine(argc, argv, &command);
  int exitCode = 0;
  if (AnswerCommandLine(&GAME_PROGRAM_INFO, command.Action, command.Error, &exitCode)) return exitCode;
  ChooseGameFolders();
  SetFullScreenForThisRun(command.FullScreen);
  if (command.Script && !LoadScript(command.Script, command.Shots, command.DrawEvery))
    return SCRIPT_UNREADABLE;
  int code = GameMain();
  if (!ScriptActive()) return code;
  // A start that ended with a code of its own (no game data) keeps it under a script too; the
  // script still says which of its lines were left.
  int scriptCode = ScriptExitCode();
  return code != 0 ? code : scriptCode;
}
