// orbelune-autoplay: a game between computer players with no screen and no sound, reported as
// one JSON line on the standard output (options and exit codes: AUTOPLAY_USAGE).
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/log.h"
#include "data/codepage.h"
#include "data/pak.h"
#include "game/autoplay.h"
#include "game/headless.h"
#include "platform/sys.h"

namespace fs = std::filesystem;

namespace {

// Messages of the game are Windows-1250; the terminal gets UTF-8.
void PrintError(const char* what, const char* cp1250) {
  char text[4 * AUTOPLAY_TEXT_SIZE];
  Cp1250ToUtf8(cp1250, text, sizeof text);
  fprintf(stderr, "orbelune-autoplay: %s%s\n", what, text);
}

// A file named on the command line, made independent of the data folder the tool moves into.
std::string Absolute(const char* path) {
  if (!path) return std::string();
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  return ec ? std::string(path) : absolute.string();
}

// The data folder, as the game chooses it: the program's own folder when it holds the archive
// (a game folder), else PREFIX/share/orbelune beside an installed PREFIX/bin, else the working
// directory.
fs::path GameFolder() {
  char program[4096];
  if (!SysProgramFolder(program, sizeof program)) return fs::current_path();
  const fs::path own(program);
  if (SysIsFile((own / gPakFiles[0]).c_str())) return own;
  const fs::path shared = own.parent_path() / "share" / "orbelune";
  if (SysIsFile((shared / gPakFiles[0]).c_str())) return shared;
  return fs::current_path();
}

bool EnterDataFolder(const fs::path& folder) {
  std::error_code ec;
  fs::current_path(folder, ec);
  if (!ec) return true;
  fprintf(stderr, "orbelune-autoplay: cannot read the data folder '%s': %s\n", folder.string().c_str(),
          ec.message().c_str());
  return false;
}

int Finish(int code) {
  CloseLog();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  AutoplayOptions options;
  char error[AUTOPLAY_TEXT_SIZE];
  if (!ParseAutoplayArgs(argc, argv, &options, error, sizeof error)) {
    fprintf(stderr, "orbelune-autoplay: %s\n%s", error, AUTOPLAY_USAGE);
    return AUTOPLAY_EXIT_USAGE;
  }
  if (options.Help) {
    fputs(AUTOPLAY_USAGE, stdout);
    return AUTOPLAY_EXIT_DONE;
  }
  const std::string logFile = Absolute(options.LogFile);
  const std::string loadFile = Absolute(options.LoadFile);
  const std::string saveFile = Absolute(options.SaveFile);
  if (options.LoadFile) options.LoadFile = loadFile.c_str();
  if (options.SaveFile) options.SaveFile = saveFile.c_str();
  const fs::path dataFolder = options.DataDir ? fs::path(options.DataDir) : GameFolder();
  if (!EnterDataFolder(dataFolder)) return AUTOPLAY_EXIT_USAGE;
  if (options.LogFile && !OpenLogAt(logFile.c_str())) {
    fprintf(stderr, "orbelune-autoplay: cannot write the log '%s'\n", logFile.c_str());
    return AUTOPLAY_EXIT_USAGE;
  }

  LoadHeadlessData();
  if (!AutoplayDataReadable(error, sizeof error)) {
    fprintf(stderr, "orbelune-autoplay: the data folder '%s' holds no readable %s\n",
            dataFolder.string().c_str(), error);
    return Finish(AUTOPLAY_EXIT_USAGE);
  }

  AutoplayResult result;
  const int code = PlayAutoplay(options, SysCounter, &result, error, sizeof error);
  if (code == AUTOPLAY_EXIT_LOAD_REFUSED) {
    PrintError("the save file was refused: ", error);
    return Finish(code);
  }
  if (code == AUTOPLAY_EXIT_USAGE) {
    PrintError("", error);
    return Finish(code);
  }
  char line[2048];
  FormatAutoplayJson(result, line, sizeof line);
  puts(line);
  fflush(stdout);
  if (options.SaveCheck) {
    fprintf(stderr, "orbelune-autoplay: save check: %d saves loaded back\n", int(result.SaveChecks));
  }
  if (result.Failure[0]) PrintError("save check failed: ", result.Failure);
  if (code == AUTOPLAY_EXIT_SAVE_FAILED) PrintError("the save file was not written: ", error);
  return Finish(code);
}
