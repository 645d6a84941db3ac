// The game program. The command line is ignored, except for a scripted run:
// orbelune --script FILE [--shots DIR]
#include <cstring>

#include "app/frame.h"
#include "screens/script.h"

int main(int argc, char** argv) {
  const char* script = nullptr;
  const char* shots = nullptr;
  for (int i = 1; i + 1 < argc; i++) {
    if (strcmp(argv[i], "--script") == 0)
      script = argv[++i];
    else if (strcmp(argv[i], "--shots") == 0)
      shots = argv[++i];
  }
  if (script && !LoadScript(script, shots)) return SCRIPT_UNREADABLE;
  int code = GameMain();
  return ScriptActive() ? ScriptExitCode() : code;
}
