/*
 * Turns the argument array into a filled GameCommandLine and prints the answers that end the
 * program early. ParseGameCommandLine gives the option table and ApplyGameOption to the generic
 * walker ParseOptions, which matches each argument to a row and hands its id and value back
 * through the callback. A failure travels as BAD_COMMAND_LINE with a text in the caller's buffer,
 * so parsing itself prints nothing. AnswerCommandLine reads that action and text and therefore has
 * to run after the parse.
 */
#include "frame/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/version.h"

const char GAME_USAGE[] =
    "Usage: orbelune [OPTION]...\n"
    "Orbelune, a turn-based space strategy game for 2 to 8 players.\n"
    "\n"
    "  --windowed        run in a window this time (the settings file keeps its value)\n"
    "  --fullscreen      run in full screen this time (the settings file keeps its value)\n"
    "  --script FILE     take the input from the commands in FILE, one logic step per frame\n"
    "  --shots DIR       folder for the screenshots of a scripted run (default: the working one)\n"
    "  --draw-every N    a scripted run draws every Nth frame too, not only those its shots need\n"
    "  -h, --help        show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "An installed game reads its data from PREFIX/share/orbelune, keeps its settings in\n"
    "$XDG_CONFIG_HOME/orbelune and its log, profile and saves in $XDG_DATA_HOME/orbelune.\n"
    "A game run from its own folder (beside orbelune.pak) keeps everything in the working\n"
    "directory.\n";

// `format` must hold exactly one %s, which takes `what`. A long argument is cut to fit `size`.
// Returning the code lets a caller report and leave in one statement.
static int Fail(char* error, int size, const char* format, const char* what) {
  snprintf(error, size_t(size), format, what);
  return BAD_COMMAND_LINE;
}

// The name in `arg` may end at an equals sign instead of a terminator, hence the explicit length:
// "--shots=pics" arrives with length 7 and matches "--shots". Demanding equal lengths also rules
// out abbreviations such as "--shot".
static const OptionSpec* FindOption(const OptionSpec* options, int count, const char* arg, size_t length) {
  for (int i = 0; i < count; i++) {
    if (strlen(options[i].Name) == length && strncmp(arg, options[i].Name, length) == 0) return &options[i];
  }
  return nullptr;
}

int ParseOptions(int argc, const char* const* argv, const OptionSpec* options, int count,
                 void (*apply)(int id, const char* value, void* context), void* context, char* error,
                 int errorSize) {
  error[0] = '\0';
  for (int i = 1; i < argc; i++) {
    const char* arg = argv[i];
    // An empty argument ends here too, as its first character is the terminator.
    if (arg[0] != '-') return Fail(error, errorSize, "unexpected argument '%s'", arg);
    // Only long options are split at "=", so "-h=1" is looked up whole and is unknown.
    const char* equals = strncmp(arg, "--", 2) == 0 ? strchr(arg, '=') : nullptr;  // "--shots=DIR"
    size_t nameLength = equals ? size_t(equals - arg) : strlen(arg);
    const OptionSpec* option = FindOption(options, count, arg, nameLength);
    if (!option) return Fail(error, errorSize, "unknown option '%s'", arg);
    const char* value = nullptr;
    if (option->TakesValue) {
      // Taking the next argument advances `i`, so the loop does not read it as an option. It is
      // taken even if it starts with a dash.
      value = equals ? equals + 1 : (i + 1 < argc ? argv[++i] : nullptr);
      if (!value || !value[0]) return Fail(error, errorSize, "option '%s' needs a value", option->Name);
    } else if (equals) {
      return Fail(error, errorSize, "option '%s' takes no value", option->Name);
    }
    // Options are applied as they are met, so after a failure the context may already hold the
    // earlier ones.
    apply(option->Id, value, context);
  }
  return RUN_PROGRAM;
}

// ---- The game -------------------------------------------------------------------------------

enum GameOption {
  GAME_SCRIPT,
  GAME_SHOTS,
  GAME_DRAW_EVERY,
  GAME_WINDOWED,
  GAME_FULLSCREEN,
  GAME_HELP,
  GAME_VERSION
};

const OptionSpec GAME_OPTIONS[] = {
    {"--script", GAME_SCRIPT, true},
    {"--shots", GAME_SHOTS, true},
    {"--draw-every", GAME_DRAW_EVERY, true},
    {"--windowed", GAME_WINDOWED, false},
    {"--fullscreen", GAME_FULLSCREEN, false},
    {"--help", GAME_HELP, false},
    {"-h", GAME_HELP, false},
    {"--version", GAME_VERSION, false},
};

// Lies outside the accepted range, so it can wait in DrawEvery until the parse is over.
constexpr int BAD_COUNT = -1;

// A whole number of frames, 0 or more; BAD_COUNT for anything else.
static int CountOf(const char* value) {
  char* end = nullptr;
  long n = strtol(value, &end, 10);
  // Text left after the digits refuses "10x". The upper limit keeps the cast to int in range, also
  // when strtol saturates on overflow. An empty string would pass as 0, but ParseOptions has
  // refused it before.
  return *end == '\0' && n >= 0 && n <= 1000000 ? int(n) : BAD_COUNT;
}

// The first of --help and --version is answered, as GNU programs do.
static void AskFor(int* action, int wanted) {
  if (*action == RUN_PROGRAM) *action = wanted;
}

// Script and Shots point into argv without a copy, so argv must outlive the GameCommandLine. A
// repeated option overwrites the earlier value.
static void ApplyGameOption(int id, const char* value, void* context) {
  GameCommandLine* c = static_cast<GameCommandLine*>(context);
  switch (id) {
    case GAME_SCRIPT: c->Script = value; break;
    case GAME_SHOTS: c->Shots = value; break;
    // The callback cannot report an error, so a bad number is stored as BAD_COUNT for
    // ParseGameCommandLine to find.
    case GAME_DRAW_EVERY: c->DrawEvery = CountOf(value); break;
    case GAME_WINDOWED: c->FullScreen = 0; break;
    case GAME_FULLSCREEN: c->FullScreen = 1; break;
    case GAME_HELP: AskFor(&c->Action, SHOW_HELP); break;
    case GAME_VERSION: AskFor(&c->Action, SHOW_VERSION); break;
  }
}

// A bad command line outranks a request for help: "--help --bogus" first sets SHOW_HELP, then ends
// as BAD_COMMAND_LINE.
void ParseGameCommandLine(int argc, const char* const* argv, GameCommandLine* out) {
  *out = GameCommandLine{RUN_PROGRAM, nullptr, nullptr, 0, FULLSCREEN_FROM_FILE, ""};
  int count = int(sizeof GAME_OPTIONS / sizeof GAME_OPTIONS[0]);
  if (ParseOptions(argc, argv, GAME_OPTIONS, count, ApplyGameOption, out, out->Error, sizeof out->Error) !=
      RUN_PROGRAM)
    out->Action = BAD_COMMAND_LINE;
  else if (out->DrawEvery == BAD_COUNT) {
    Fail(out->Error, sizeof out->Error, "option '%s' needs a number of frames, 0 or more", "--draw-every");
    out->Action = BAD_COMMAND_LINE;
  }
}

// ---- Answers --------------------------------------------------------------------------------

const ProgramInfo GAME_PROGRAM_INFO = {"orbelune", "Orbelune", PROGRAM_VERSION_MAJOR, PROGRAM_VERSION_MINOR,
                                       GAME_USAGE};

bool AnswerCommandLine(const ProgramInfo* program, int action, const char* error, int* exitCode) {
  *exitCode = 0;
  switch (action) {
    case SHOW_HELP: fputs(program->Usage, stdout); return true;
    // The minor number is padded to two digits, so 1 and 5 print as "1.05".
    case SHOW_VERSION: printf("%s %d.%.2d\n", program->Title, program->Major, program->Minor); return true;
    case BAD_COMMAND_LINE:
      fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program->Command, error,
              program->Command);
      *exitCode = EXIT_USAGE;
      return true;
    default: return false;
  }
}
