#include "script/script.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/clock.h"
#include "app/random.h"
#include "app/settings.h"
#include "data/codepage.h"
#include "frame/timers.h"
#include "fx/particles.h"
#include "game/headless.h"
#include "gfx/cursor.h"
#include "gfx/display.h"
#include "gfx/screenshot.h"
#include "newgame/newgame.h"
#include "rules/turns.h"
#include "save/savegame.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "screens/game/fleet_info.h"
#include "screens/game/map_labels.h"
#include "screens/tooltips/tooltips.h"
#include "world/world.h"
#include "world/world_hash.h"

// clang-format off
constexpr int SCRIPT_LINES = 4096;
constexpr int SCRIPT_TEXT = 260;
constexpr int SCRIPT_FILE_MAX = 1 << 20;
constexpr int SCRIPT_LINE_MAX = 4 * TOOLTIP_TEXT_SIZE;  // an expected tooltip in UTF-8
constexpr int UNTIL_DEFAULT_FRAMES = 3000;
constexpr int STEP_MS = int(LOGIC_STEP_LENGTH * 1000);  // a scripted frame is one logic step
constexpr int BLINK_FRAMES = TIMER_BLINK_MS / STEP_MS;
constexpr int MUSIC_FRAMES = TIMER_MUSIC_MS / STEP_MS;
constexpr int QUERY_NUMBERS = 6;  // what picks the value, then what is expected
constexpr int32_t NO_CELL = -1;  // a line placed by coordinates
// clang-format on

struct ScriptLine {
  int32_t LineNr;
  int16_t Word;
  int32_t A, B, C;
  char Text[SCRIPT_TEXT];
  int16_t Query;  // a value picked by numbers (SCRIPT_QUERIES), -1 none
  int32_t Number[QUERY_NUMBERS];
  int32_t Cell;  // move and click: the place is this map cell's centre (NO_CELL: A, B)
};

// What running a line asks of the runner.
enum ScriptStep { STEP_NEXT, STEP_FRAME, STEP_FAIL };

struct ScriptWord {
  const char* Name;
  bool (*Parse)(char* args, ScriptLine* line);
  ScriptStep (*Run)(ScriptLine* line);
};

struct ScriptValue {
  const char* Name;
  int32_t (*Read)();
};

static ScriptLine gLines[SCRIPT_LINES];
static int gLineCount = 0;
static int gPc = 0;
static bool gbActive = false;
static int gExitCode = SCRIPT_OK;
static int gFramesInLine = 0;  // frames run for the current line
static uint32_t gFrames = 0;
static int gScriptMouseX = 0, gScriptMouseY = 0;
static char gShotsFolder[SCRIPT_TEXT] = ".";
static int gDrawEvery = 0;  // every Nth frame is drawn besides those a shot looks at; 0 none
// The texts that expect tooltip lines wait for, one after another (Windows-1250); never longer
// than the script file they come from.
static char gExpectedTexts[SCRIPT_FILE_MAX + 1];
static size_t gExpectedTextsUsed = 0;

// ---- Values that expect and print read -------------------------------------------------------

static int32_t ReadScene() { return Scene; }
static int32_t ReadSubScene() { return SubScene; }
static int32_t ReadPopup() { return gbPopup ? gPopupType : -1; }
static int32_t ReadPanel() { return gbMenuPanel ? gMenuPanelType : -1; }
static int32_t ReadMouseOver() { return MouseOver; }
static int32_t ReadPlayer() { return gAktPlayerNr; }
static int32_t ReadTurn() { return gTurnNr; }
static int32_t ReadPlayers() { return gNrPlayers; }
static int32_t ReadDensity() { return gDensityPercent; }
static int32_t ReadFullScreen() { return gSettings.FullScreen ? 1 : 0; }
static int32_t ReadSelected() { return gSelectedMapNr; }
static int32_t ReadWinner() { return gGameOver ? gWinnerNr : -1; }
static int32_t ReadParticles() { return LiveParticleCount(); }
// The chosen slot of the open load or save dialog, -1 without one.
static int32_t ReadSlot() {
  if (gbPopup && gPopupType == POPUP_LOAD) return gLoadSlot;
  if (gbPopup && gPopupType == POPUP_SAVE) return gSaveSlot;
  return -1;
}

// clang-format off
static const ScriptValue SCRIPT_VALUES[] = {
    {"scene", ReadScene}, {"subscene", ReadSubScene}, {"popup", ReadPopup}, {"panel", ReadPanel},
    {"mouseover", ReadMouseOver}, {"player", ReadPlayer}, {"turn", ReadTurn},
    {"players", ReadPlayers}, {"density", ReadDensity}, {"slot", ReadSlot}, {"fullscreen", ReadFullScreen},
    {"selected", ReadSelected}, {"winner", ReadWinner}, {"particles", ReadParticles},
};
// clang-format on
constexpr int SCRIPT_VALUE_COUNT = int(sizeof SCRIPT_VALUES / sizeof SCRIPT_VALUES[0]);
constexpr int VALUE_HASH = -2;        // print hash: the world hash, in hexadecimal
constexpr int VALUE_TOOLTIP = -3;     // expect and print tooltip: the shown tooltip's text
constexpr int VALUE_SAVED_HASH = -4;  // print savedhash: the world hash without the message logs

// Values picked by the numbers that follow the word (a player, a trait); what is expected
// follows them: one number, two (the map size), or a text, the rest of the line.
struct ScriptQuery {
  const char* Name;
  int Args;
  int Results;  // numbers read and expected; 0: a text
  void (*Read)(const int32_t* args, int32_t* results);
  const char* (*ReadText)(const int32_t* args);
};

static const Player* PlayerRecord(int32_t p) { return p >= 0 && p < PLAYER_RECORDS ? &gPlayer[p] : nullptr; }
static void ReadHuman(const int32_t* a, int32_t* r) {
  r[0] = PlayerRecord(a[0]) ? PlayerRecord(a[0])->IsHuman : -1;
}
static void ReadRace(const int32_t* a, int32_t* r) {
  r[0] = PlayerRecord(a[0]) ? PlayerRecord(a[0])->Race : -1;
}
static void ReadColour(const int32_t* a, int32_t* r) {
  r[0] = PlayerRecord(a[0]) ? PlayerRecord(a[0])->Colour : -1;
}
static void ReadCredo(const int32_t* a, int32_t* r) {
  r[0] = PlayerRecord(a[0]) ? PlayerRecord(a[0])->Credo : -1;
}
static void ReadTrait(const int32_t* a, int32_t* r) {
  r[0] = PlayerRecord(a[0]) && a[1] >= 0 && a[1] < TRAITS ? PlayerRecord(a[0])->Traits[a[1]] : -1;
}
static void ReadMapSize(const int32_t*, int32_t* r) {
  r[0] = gMapWidth;
  r[1] = gMapHeight;
}
static const char* ReadName(const int32_t* a) { return PlayerRecord(a[0]) ? PlayerRecord(a[0])->Name : ""; }
static const char* ReadSaveName(const int32_t*) {
  static char name[SAVE_NAME_SIZE + 1];
  snprintf(name, sizeof name, "%.*s", SAVE_NAME_SIZE, gSaveName);
  return name;
}
static void ReadVolume(const int32_t*, int32_t* r) {
  r[0] = gSettings.MusicVolume;
  r[1] = gSettings.SoundVolume;
}
// The fleet on a cell: owner, colonisers, fighters, bombers; owner -1 and no ships without one.
static void ReadFleet(const int32_t* a, int32_t* r) {
  int16_t fleet = IsMapCell(a[0]) ? gMap[a[0]].FleetNr : -1;
  r[0] = fleet >= 0 ? gFleet[fleet].Owner : -1;
  for (int t = 0; t < SHIP_TYPES; t++) r[1 + t] = fleet >= 0 ? gFleet[fleet].NrShips[t] : 0;
}
constexpr int32_t NO_PLANET = -2;
static int16_t PlanetOn(int32_t cell) { return IsMapCell(cell) ? gMap[cell].PlanetNr : -1; }
static void ReadPlanetOwner(const int32_t* a, int32_t* r) {
  int16_t planet = PlanetOn(a[0]);
  r[0] = planet >= 0 ? gPlanet[planet].Owner : NO_PLANET;
}
static void ReadBuilding(const int32_t* a, int32_t* r) {
  int16_t planet = PlanetOn(a[0]);
  r[0] = planet >= 0 && a[1] >= 0 && a[1] < BUILDING_SLOTS ? gPlanet[planet].Building[a[1]] : NO_PLANET;
}
static void ReadResearch(const int32_t* a, int32_t* r) {
  r[0] = PlayerRecord(a[0]) ? PlayerRecord(a[0])->ResField : -1;
}
// The bottom strip's text of the fleet on a cell, and the label of the planet on a cell as the
// map draws it ("" without one; lines split by "|").
static const char* ReadFleetInfo(const int32_t* a) {
  static char text[SCRIPT_TEXT];
  ComposeCellFleetInfo(a[0], text, sizeof text);
  return text;
}
static const char* ReadLabel(const int32_t* a) {
  static char text[SCRIPT_TEXT];
  ComposeCellLabel(a[0], text, sizeof text);
  return text;
}

// clang-format off
static const ScriptQuery SCRIPT_QUERIES[] = {
    {"human", 1, 1, ReadHuman, nullptr},   {"race", 1, 1, ReadRace, nullptr},
    {"colour", 1, 1, ReadColour, nullptr}, {"credo", 1, 1, ReadCredo, nullptr},
    {"trait", 2, 1, ReadTrait, nullptr},   {"mapsize", 0, 2, ReadMapSize, nullptr},
    {"name", 1, 0, nullptr, ReadName},     {"savename", 0, 0, nullptr, ReadSaveName},
    {"volume", 0, 2, ReadVolume, nullptr}, {"fleet", 1, 4, ReadFleet, nullptr},
    {"planet", 1, 1, ReadPlanetOwner, nullptr}, {"building", 2, 1, ReadBuilding, nullptr},
    {"research", 1, 1, ReadResearch, nullptr},
    {"fleetinfo", 1, 0, nullptr, ReadFleetInfo}, {"label", 1, 0, nullptr, ReadLabel},
};
// clang-format on

static int FindQuery(const char* name) {
  for (int i = 0; i < int(sizeof SCRIPT_QUERIES / sizeof SCRIPT_QUERIES[0]); i++)
    if (strcmp(SCRIPT_QUERIES[i].Name, name) == 0) return i;
  return -1;
}

static int FindValue(const char* name) {
  if (strcmp(name, "hash") == 0) return VALUE_HASH;
  if (strcmp(name, "tooltip") == 0) return VALUE_TOOLTIP;
  if (strcmp(name, "savedhash") == 0) return VALUE_SAVED_HASH;
  for (int i = 0; i < SCRIPT_VALUE_COUNT; i++)
    if (strcmp(SCRIPT_VALUES[i].Name, name) == 0) return i;
  return -1;
}

// ---- Parsing helpers -------------------------------------------------------------------------

// The next blank-separated word of args, or nullptr.
static char* NextWord(char** args) {
  char* p = *args;
  while (*p == ' ' || *p == '\t') p++;
  if (*p == '\0') return nullptr;
  char* word = p;
  while (*p && *p != ' ' && *p != '\t') p++;
  if (*p) *p++ = '\0';
  *args = p;
  return word;
}

static bool ParseInt(const char* word, int32_t* value) {
  if (!word) return false;
  if (strcmp(word, "none") == 0) {
    *value = -1;
    return true;
  }
  char* end = nullptr;
  long v = strtol(word, &end, 10);
  if (end == word || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
  *value = int32_t(v);
  return true;
}

static bool NoMoreWords(char* args) { return NextWord(&args) == nullptr; }

static bool ParseButtonName(const char* word, int32_t* button) {
  if (!word || strcmp(word, "left") == 0) {
    *button = MOUSE_LEFT;
    return true;
  }
  if (strcmp(word, "right") == 0) {
    *button = MOUSE_RIGHT;
    return true;
  }
  return false;
}

struct KeyName {
  const char* Name;
  int Code;
};
static const KeyName KEY_NAMES[] = {
    {"Enter", KEY_RETURN},  {"Escape", KEY_ESCAPE}, {"Space", KEY_SPACE}, {"Backspace", KEY_BACK},
    {"Delete", KEY_DELETE}, {"Home", KEY_HOME},     {"End", KEY_END},     {"Left", KEY_LEFT},
    {"Right", KEY_RIGHT},   {"Up", KEY_UP},         {"Down", KEY_DOWN},   {"Tab", KEY_TAB},
};

constexpr int KEY_WITH_ALT = 0x10000;  // "Alt+NAME": the key pressed while Alt is held

static int KeyCodeOf(const char* name) {
  if (strncmp(name, "Alt+", 4) == 0) {
    int key = KeyCodeOf(name + 4);
    return key && !(key & KEY_WITH_ALT) ? key | KEY_WITH_ALT : 0;
  }
  for (const KeyName& k : KEY_NAMES)
    if (strcmp(k.Name, name) == 0) return k.Code;
  if (name[0] && !name[1] && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return name[0];
  if (name[0] == 'F') {
    int n = atoi(name + 1);
    if (n >= 1 && n <= 12 && strlen(name) <= 3) return KEY_F1 + n - 1;
  }
  return 0;
}

// ---- Words -----------------------------------------------------------------------------------

static void SetScriptCursor(int32_t x, int32_t y) {
  gScriptMouseX = x;
  gScriptMouseY = y;
  UpdateMouse();  // the hover pass sees the cursor at once, as between two frames
}

static bool ParseCount(char* args, ScriptLine* line) {
  return ParseInt(NextWord(&args), &line->A) && line->A >= 0 && NoMoreWords(args);
}

static ScriptStep RunWait(ScriptLine* line) { return gFramesInLine < line->A ? STEP_FRAME : STEP_NEXT; }

// A place: "X Y", or "cell N" for the centre of that map cell's picture.
static bool ParsePlace(char** args, ScriptLine* line) {
  char* word = NextWord(args);
  if (word && strcmp(word, "cell") == 0) return ParseInt(NextWord(args), &line->Cell) && line->Cell >= 0;
  return ParseInt(word, &line->A) && ParseInt(NextWord(args), &line->B);
}

static bool ParseXY(char* args, ScriptLine* line) { return ParsePlace(&args, line) && NoMoreWords(args); }

constexpr int32_t MAP_VIEW_W = 857, MAP_VIEW_H = 681, CELL_CENTRE = 31, CELL_SIZE = 64;

static int32_t Clamped(int32_t v, int32_t low, int32_t high) { return v < low ? low : v > high ? high : v; }

// The cursor's place for the line: a cell's centre on the screen as the view stands; a cell
// whose picture is not wholly in the map view is first brought to the view's middle (as far
// as the view scrolls). False for a cell the map does not have.
static bool PlaceOf(const ScriptLine* line, int32_t* x, int32_t* y) {
  if (line->Cell == NO_CELL) {
    *x = line->A;
    *y = line->B;
    return true;
  }
  if (!IsMapCell(line->Cell)) return false;
  const MapCell& m = gMap[line->Cell];
  int32_t sx = m.X - gCameraX, sy = m.Y - gCameraY;
  if (sx < 0 || sy < 0 || sx + CELL_SIZE > MAP_VIEW_W || sy + CELL_SIZE > MAP_VIEW_H) {
    gCameraX = Clamped(m.X + CELL_CENTRE - MAP_VIEW_W / 2, gScrollMinX, gScrollMaxX);
    gCameraY = Clamped(m.Y + CELL_CENTRE - MAP_VIEW_H / 2, gScrollMinY, gScrollMaxY);
  }
  *x = m.X - gCameraX + CELL_CENTRE;
  *y = m.Y - gCameraY + CELL_CENTRE;
  return true;
}

static ScriptStep Fail(const ScriptLine* line, const char* what);

static ScriptStep NoSuchCell(const ScriptLine* line) {
  char what[64];
  snprintf(what, sizeof what, "the map has no cell %d", line->Cell);
  return Fail(line, what);
}

static ScriptStep RunMove(ScriptLine* line) {
  int32_t x, y;
  if (!PlaceOf(line, &x, &y)) return NoSuchCell(line);
  SetScriptCursor(x, y);
  return STEP_NEXT;
}

static bool ParseButton(char* args, ScriptLine* line) {
  return ParseButtonName(NextWord(&args), &line->A) && NoMoreWords(args);
}

static ScriptStep RunPress(ScriptLine* line) {
  PressButton(line->A);
  return STEP_NEXT;
}

static ScriptStep RunRelease(ScriptLine* line) {
  ReleaseButton(line->A);
  return STEP_NEXT;
}

static bool ParseClick(char* args, ScriptLine* line) {
  return ParsePlace(&args, line) && ParseButtonName(NextWord(&args), &line->C) && NoMoreWords(args);
}

// Move and press, one frame, release.
static ScriptStep RunClick(ScriptLine* line) {
  if (gFramesInLine == 0) {
    int32_t x, y;
    if (!PlaceOf(line, &x, &y)) return NoSuchCell(line);
    SetScriptCursor(x, y);
    PressButton(line->C);
    return STEP_FRAME;
  }
  ReleaseButton(line->C);
  return STEP_NEXT;
}

static bool ParseKey(char* args, ScriptLine* line) {
  char* name = NextWord(&args);
  line->A = name ? KeyCodeOf(name) : 0;
  return line->A != 0 && NoMoreWords(args);
}

static ScriptStep RunKey(ScriptLine* line) {
  if (line->A & KEY_WITH_ALT)
    PressAltKey(line->A & ~KEY_WITH_ALT);
  else
    PressKey(line->A);
  return STEP_NEXT;
}

static bool ParseText(char* args, ScriptLine* line) {
  while (*args == ' ' || *args == '\t') args++;
  if (*args == '\0' || strlen(args) >= SCRIPT_TEXT) return false;
  snprintf(line->Text, sizeof line->Text, "%s", args);
  return true;
}

static ScriptStep RunType(ScriptLine* line) {
  uint8_t chars[SCRIPT_TEXT];
  int count = TextInputToChars(line->Text, chars, SCRIPT_TEXT);
  for (int i = 0; i < count; i++) TypeChar(chars[i]);
  return STEP_NEXT;
}

static bool ParseSeed(char* args, ScriptLine* line) {
  char* word = NextWord(&args);
  char* end = nullptr;
  unsigned long v = word ? strtoul(word, &end, 10) : 0;
  if (!word || *end != '\0' || v > UINT32_MAX) return false;
  line->A = int32_t(uint32_t(v));
  return NoMoreWords(args);
}

static ScriptStep RunSeed(ScriptLine* line) {
  SRand(uint32_t(line->A));
  return STEP_NEXT;
}

static bool ParseFileName(char* args, ScriptLine* line) {
  char* name = NextWord(&args);
  if (!name || strlen(name) >= SCRIPT_TEXT || !NoMoreWords(args)) return false;
  snprintf(line->Text, sizeof line->Text, "%s", name);
  return true;
}

static ScriptStep Fail(const ScriptLine* line, const char* what) {
  fprintf(stderr, "script line %d: %s\n", line->LineNr, what);
  return STEP_FAIL;
}

// The frame last presented: the back buffer at the size of its mode, as a PNG.
static ScriptStep RunShot(ScriptLine* line) {
  char path[2 * SCRIPT_TEXT + 2];
  snprintf(path, sizeof path, "%s/%s", gShotsFolder, line->Text);
  if (!WriteFramePng(path)) return Fail(line, "the picture cannot be read or written");
  return STEP_NEXT;
}

// The picking numbers of a query, then (with `expected`) the numbers or the text expected.
static bool ParseQuery(int q, char* args, ScriptLine* line, bool expected) {
  const ScriptQuery& query = SCRIPT_QUERIES[q];
  line->Query = int16_t(q);
  for (int i = 0; i < query.Args; i++)
    if (!ParseInt(NextWord(&args), &line->Number[i])) return false;
  if (!expected) return NoMoreWords(args);
  for (int i = 0; i < query.Results; i++)
    if (!ParseInt(NextWord(&args), &line->Number[query.Args + i])) return false;
  if (query.Results > 0) return NoMoreWords(args);
  while (*args == ' ' || *args == '\t') args++;
  return *args != '\0' && Utf8ToCp1250(args, line->Text, sizeof line->Text).Unmapped == 0;
}

// The rest of the line (blanks around it dropped, UTF-8) as the tooltip text to expect; none
// for no tooltip.
static bool ParseTooltipText(char* args, ScriptLine* line) {
  while (*args == ' ' || *args == '\t') args++;
  if (gExpectedTextsUsed >= sizeof gExpectedTexts) return false;
  char* text = gExpectedTexts + gExpectedTextsUsed;
  ConvertResult r = Utf8ToCp1250(args, text, sizeof gExpectedTexts - gExpectedTextsUsed);
  line->B = int32_t(gExpectedTextsUsed);
  gExpectedTextsUsed += r.Length + 1;
  return r.Unmapped == 0;
}

static bool ParseValueAndNumber(char* args, ScriptLine* line) {
  char* name = NextWord(&args);
  int q = name ? FindQuery(name) : -1;
  if (q >= 0) return ParseQuery(q, args, line, true);
  line->A = name ? FindValue(name) : -1;
  if (line->A == VALUE_TOOLTIP) return ParseTooltipText(args, line);
  if (line->A < 0) return false;
  snprintf(line->Text, sizeof line->Text, "%s", name);
  return ParseInt(NextWord(&args), &line->B) && NoMoreWords(args);
}

// "name 2 Anna" or "mapsize 24 20": the word, its picking numbers and what is found.
static void DescribeQuery(const ScriptLine* line, const int32_t* found, const char* text, char* out,
                          size_t size) {
  const ScriptQuery& query = SCRIPT_QUERIES[line->Query];
  int n = snprintf(out, size, "%s", query.Name);
  for (int i = 0; i < query.Args && n > 0 && size_t(n) < size; i++)
    n += snprintf(out + n, size - size_t(n), " %d", line->Number[i]);
  for (int i = 0; i < query.Results && n > 0 && size_t(n) < size; i++)
    n += snprintf(out + n, size - size_t(n), " %d", found[i]);
  if (query.Results == 0 && n > 0 && size_t(n) < size) {
    out[n++] = ' ';
    Cp1250ToUtf8(text, out + n, size - size_t(n));
  }
}

static ScriptStep RunExpectQuery(ScriptLine* line) {
  const ScriptQuery& query = SCRIPT_QUERIES[line->Query];
  int32_t found[QUERY_NUMBERS] = {};
  const char* text = "";
  bool same;
  if (query.Results == 0) {
    text = query.ReadText(line->Number);
    same = strcmp(text, line->Text) == 0;
  } else {
    query.Read(line->Number, found);
    same = memcmp(found, line->Number + query.Args, sizeof(int32_t) * size_t(query.Results)) == 0;
  }
  if (same) return STEP_NEXT;
  char wanted[2 * SCRIPT_TEXT], seen[2 * SCRIPT_TEXT], what[5 * SCRIPT_TEXT];
  DescribeQuery(line, line->Number + query.Args, line->Text, wanted, sizeof wanted);
  DescribeQuery(line, found, text, seen, sizeof seen);
  snprintf(what, sizeof what, "expected %s, found %s", wanted, seen);
  return Fail(line, what);
}

// A text of the game (Windows-1250) as UTF-8 for the terminal.
static const char* Utf8Text(const char* text) {
  static char utf8[4 * TOOLTIP_TEXT_SIZE];
  Cp1250ToUtf8(text, utf8, sizeof utf8);
  return utf8;
}

static ScriptStep ExpectTooltip(ScriptLine* line) {
  const char* expected = gExpectedTexts + line->B;
  const char* found = ShownTooltipText();
  if (strcmp(expected, found) == 0) return STEP_NEXT;
  static char what[8 * TOOLTIP_TEXT_SIZE + 64];
  snprintf(what, sizeof what, "expected tooltip \"%s\", ", Utf8Text(expected));
  snprintf(what + strlen(what), sizeof what - strlen(what), "found \"%s\"", Utf8Text(found));
  return Fail(line, what);
}

static ScriptStep RunExpect(ScriptLine* line) {
  if (line->Query >= 0) return RunExpectQuery(line);
  if (line->A == VALUE_TOOLTIP) return ExpectTooltip(line);
  int32_t found = SCRIPT_VALUES[line->A].Read();
  if (found == line->B) return STEP_NEXT;
  char what[SCRIPT_TEXT + 64];
  snprintf(what, sizeof what, "expected %s %d, found %d", line->Text, line->B, found);
  return Fail(line, what);
}

static bool ParseUntilScene(char* args, ScriptLine* line) {
  char* word = NextWord(&args);
  if (!word || strcmp(word, "scene") != 0 || !ParseInt(NextWord(&args), &line->A)) return false;
  line->B = UNTIL_DEFAULT_FRAMES;
  char* max = NextWord(&args);
  if (max && (!ParseInt(max, &line->B) || line->B < 0)) return false;
  return NoMoreWords(args);
}

static ScriptStep RunUntil(ScriptLine* line) {
  if (Scene == line->A) return STEP_NEXT;
  if (gFramesInLine < line->B) return STEP_FRAME;
  char what[96];
  snprintf(what, sizeof what, "expected scene %d within %d frames, found scene %d", line->A, line->B, Scene);
  return Fail(line, what);
}

static bool ParseValue(char* args, ScriptLine* line) {
  char* name = NextWord(&args);
  int q = name ? FindQuery(name) : -1;
  if (q >= 0) return ParseQuery(q, args, line, false);
  line->A = name ? FindValue(name) : -1;
  if (line->A == -1) return false;
  snprintf(line->Text, sizeof line->Text, "%s", name);
  return NoMoreWords(args);
}

static ScriptStep RunPrint(ScriptLine* line) {
  if (line->Query >= 0) {
    const ScriptQuery& query = SCRIPT_QUERIES[line->Query];
    int32_t found[QUERY_NUMBERS] = {};
    const char* text = query.Results == 0 ? query.ReadText(line->Number) : "";
    if (query.Results > 0) query.Read(line->Number, found);
    char out[2 * SCRIPT_TEXT];
    DescribeQuery(line, found, text, out, sizeof out);
    printf("%s\n", out);
  } else if (line->A == VALUE_HASH)
    printf("hash %016" PRIx64 "\n", WorldHash());
  else if (line->A == VALUE_SAVED_HASH)
    printf("savedhash %016" PRIx64 "\n", SavedWorldHash());
  else if (line->A == VALUE_TOOLTIP)
    printf("tooltip %s\n", Utf8Text(ShownTooltipText()));
  else
    printf("%s %d\n", line->Text, SCRIPT_VALUES[line->A].Read());
  fflush(stdout);
  return STEP_NEXT;
}

// A saved game file continues through the load-game scene, from the title screen or a game.
static ScriptStep RunLoad(ScriptLine* line) {
  SetScriptedLoadFile(line->Text);
  gbLeaveScene = true;
  gLeaveTarget = LEAVE_LOAD_GAME;
  return STEP_NEXT;
}

// clang-format off
static const ScriptWord SCRIPT_WORDS[] = {
    {"wait", ParseCount, RunWait},          {"until", ParseUntilScene, RunUntil},
    {"move", ParseXY, RunMove},             {"press", ParseButton, RunPress},
    {"release", ParseButton, RunRelease},   {"click", ParseClick, RunClick},
    {"key", ParseKey, RunKey},              {"type", ParseText, RunType},
    {"seed", ParseSeed, RunSeed},           {"shot", ParseFileName, RunShot},
    {"expect", ParseValueAndNumber, RunExpect}, {"print", ParseValue, RunPrint},
    {"load", ParseFileName, RunLoad},
};
// clang-format on

// ---- Loading -----------------------------------------------------------------------------------

static bool ParseLine(char* text, int lineNr) {
  char* hash = strchr(text, '#');
  if (hash) *hash = '\0';
  size_t n = strlen(text);
  while (n > 0 && isspace(static_cast<unsigned char>(text[n - 1]))) text[--n] = '\0';
  char* args = text;
  char* word = NextWord(&args);
  if (!word) return true;
  if (gLineCount >= SCRIPT_LINES) return false;
  ScriptLine* line = &gLines[gLineCount];
  *line = ScriptLine{lineNr, -1, 0, 0, 0, {0}, -1, {0}, NO_CELL};
  for (int w = 0; w < int(sizeof SCRIPT_WORDS / sizeof SCRIPT_WORDS[0]); w++) {
    if (strcmp(SCRIPT_WORDS[w].Name, word) != 0) continue;
    if (!SCRIPT_WORDS[w].Parse(args, line)) return false;
    line->Word = int16_t(w);
    gLineCount++;
    return true;
  }
  return false;
}

static bool ScriptCursor(int* x, int* y) {
  *x = gScriptMouseX;
  *y = gScriptMouseY;
  return true;
}

bool ParseScript(const char* text, const char* name) {
  gLineCount = 0;
  gExpectedTextsUsed = 0;
  int lineNr = 0;
  const char* p = text;
  while (*p) {
    const char* end = strchr(p, '\n');
    size_t len = end ? size_t(end - p) : strlen(p);
    static char buffer[SCRIPT_LINE_MAX];
    lineNr++;
    if (len >= sizeof buffer || (memcpy(buffer, p, len), buffer[len] = '\0', !ParseLine(buffer, lineNr))) {
      fprintf(stderr, "%s: line %d is not understood\n", name, lineNr);
      return false;
    }
    p = end ? end + 1 : p + len;
  }
  gPc = 0;
  gFramesInLine = 0;
  gFrames = 0;
  gExitCode = SCRIPT_OK;
  gScriptMouseX = gScriptMouseY = 0;
  gbActive = true;
  SetCursorSource(ScriptCursor);
  SetFixedStepMode(true);
  return true;
}

bool LoadScript(const char* path, const char* shotsFolder, int drawEvery) {
  static char text[SCRIPT_FILE_MAX + 1];
  FILE* f = fopen(path, "rb");
  size_t n = f ? fread(text, 1, SCRIPT_FILE_MAX, f) : 0;
  bool ok = f && !ferror(f);
  if (f) fclose(f);
  if (!ok) {
    fprintf(stderr, "%s: the script cannot be read\n", path);
    return false;
  }
  text[n] = '\0';
  snprintf(gShotsFolder, sizeof gShotsFolder, "%s", shotsFolder && shotsFolder[0] ? shotsFolder : ".");
  gDrawEvery = drawEvery;
  return ParseScript(text, path);
}

bool ScriptActive() { return gbActive; }

void StopScript() {
  gbActive = false;
  SetCursorSource(nullptr);
  SetFixedStepMode(false);
}

// ---- Running -----------------------------------------------------------------------------------

bool ScriptDropsMessage(const WindowMessage* msg) {
  switch (msg->Kind) {
    case MSG_BUTTONDOWN:
    case MSG_BUTTONUP:
    case MSG_KEYDOWN:
    case MSG_SYSKEYDOWN:
    case MSG_CHAR:
    case MSG_WHEEL:
    case MSG_ACTIVATE:
    case MSG_ENTERSIZEMOVE:
    case MSG_EXITSIZEMOVE:
    case MSG_TIMER: return gbActive;
  }
  return false;
}

static void EndWith(int code) {
  gExitCode = code;
  gPc = gLineCount;
  EndProgram();
}

bool ScriptBeforeFrame() {
  if (!gbActive) return true;
  gbAppActive = true;
  while (gPc < gLineCount) {
    ScriptLine* line = &gLines[gPc];
    ScriptStep step = SCRIPT_WORDS[line->Word].Run(line);
    if (step == STEP_FRAME) return true;
    if (step == STEP_FAIL) {
      EndWith(SCRIPT_FAILED);
      return false;
    }
    gPc++;
    gFramesInLine = 0;
  }
  EndWith(gExitCode);
  return false;
}

static void FireTimer(int id) {
  WindowMessage msg{MSG_TIMER, id, 0, 0, 0};
  gPlatform.DispatchMessage(&msg);
}

void ScriptAfterFrame() {
  if (!gbActive) return;
  gFrames++;
  gFramesInLine++;
  if (gFrames % BLINK_FRAMES == 0) FireTimer(TIMER_BLINK);
  if (gFrames % MUSIC_FRAMES == 0) FireTimer(TIMER_MUSIC);
}

static bool IsWord(const ScriptLine* line, ScriptStep (*run)(ScriptLine*)) {
  return SCRIPT_WORDS[line->Word].Run == run;
}

// The line that asked for the frame being run is done with it: the next frame goes to the
// lines after it. Asked after the frame's logic, so an until sees the scene the frame left.
static bool LineEndsAfterFrame(const ScriptLine* line) {
  if (IsWord(line, RunWait)) return gFramesInLine + 1 >= line->A;
  if (IsWord(line, RunUntil)) return Scene == line->A || gFramesInLine + 1 >= line->B;
  return true;  // a click's frame
}

// A line that looks at the frame last presented: a shot, or F12's screenshot.
static bool LooksAtFrame(const ScriptLine* line) {
  return IsWord(line, RunShot) || (IsWord(line, RunKey) && line->A == KEY_F12);
}

// A line that surely runs a frame before the lines after it (an until may not).
static bool RunsFrame(const ScriptLine* line) {
  return (IsWord(line, RunWait) && line->A > 0) || IsWord(line, RunClick);
}

bool ScriptDrawsFrame() {
  if (!gbActive || gPc >= gLineCount) return true;
  if (gDrawEvery > 0 && (gFrames + 1) % uint32_t(gDrawEvery) == 0) return true;
  if (!LineEndsAfterFrame(&gLines[gPc])) return false;
  for (int pc = gPc + 1; pc < gLineCount; pc++) {
    if (LooksAtFrame(&gLines[pc])) return true;
    if (RunsFrame(&gLines[pc])) return false;
  }
  return false;
}

// A program that ends by itself while the last line waits has done what the script asked.
void ScriptProgramEnded() {
  if (!gbActive || gPc != gLineCount - 1) return;
  if (strcmp(SCRIPT_WORDS[gLines[gPc].Word].Name, "wait") == 0) gPc = gLineCount;
}

// Lines left over when the program has ended (a second copy, a display that failed, a quit in
// the middle) are a failure.
int ScriptExitCode() {
  if (!gbActive || gPc >= gLineCount) return gExitCode;
  fprintf(stderr, "script line %d: the program ended before it\n", gLines[gPc].LineNr);
  return SCRIPT_FAILED;
}
