#include "data/language.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "app/log.h"
#include "data/keyvalue.h"
#include "data/parameters.h"

const char* const LANGUAGE_KEY_NAMES[TEXT_COUNT] = {
#define LANGUAGE_NAME_ENTRY(key) #key,
    LANGUAGE_KEYS(LANGUAGE_NAME_ENTRY)
#undef LANGUAGE_NAME_ENTRY
};

int8_t gDateOrder[3] = {DATE_DAY, DATE_MONTH, DATE_YEAR};
int8_t gPlanetTypeOrder = TYPE_WORD_FIRST;
char gTips[MAX_TIPS][TIP_SIZE];
int gNrTips = 0;

static char gLangText[TEXT_COUNT][LANG_TEXT_SIZE];

namespace {

// Texts filled once with rule parameters while the file is read.
struct LoadFormat {
  TextId Id;
  int NrValues;
  const int32_t* Value[2];
};

// clang-format off
const LoadFormat LOAD_FORMATS[] = {
    {TXT_tt_supply_depot, 1, {&gParam.maxship[SHIP_FIGHTER]}},
    {TXT_tooltip_fertility, 1, {&gParam.fertility_percent}},
    {TXT_tooltip_ferocity, 1, {&gParam.modifier[MOD_FEROCITY].Value}},
    {TXT_tooltip_banzai, 1, {&gParam.modifier[MOD_BANZAI].Value}},
    {TXT_tooltip_blitz, 1, {&gParam.blitz_nrfighter}},
    {TXT_tooltip_monsterhunter, 2,
     {&gParam.modifier[MOD_MONSTER_HUNTER].Value, &gParam.monsterhunterbonusrespoint}},
    {TXT_tooltip_planetassault, 1, {&gParam.modifier[MOD_PLANET_ASSAULT].Value}},
    {TXT_tooltip_spaceaces, 1, {&gParam.modifier[MOD_SPACE_ACES].Value}},
    {TXT_tooltip_armada, 2, {&gParam.maxship[SHIP_FIGHTER], &gParam.modifier[MOD_ARMADA].Value}},
    {TXT_tooltip_heavytorpedoes, 1, {&gParam.modifier[MOD_HEAVY_TORPEDOES].Value}},
    {TXT_tooltip_armedcolonisers, 1, {&gParam.modifier[MOD_ARMED_COLONISERS].Value}},
    {TXT_tooltip_experimentalweapons, 1, {&gParam.experimentalweaponsbonusrespoint}},
    {TXT_tooltip_capture, 1, {&gParam.capturepercent}},
    {TXT_tooltip_escape, 1, {&gParam.escapepercent}},
    {TXT_tt_militarymodule, 1, {&gParam.modifier[MOD_SSTATION_MILITARY_MODULE].Value}},
    {TXT_tt_orbitalfoundry, 2, {&gParam.orbitalfoundrybonus, &gParam.orbitalfoundrybonus}},
    {TXT_tt_logisticsmodule, 1, {&gParam.logisticsmodulebonus}},
    {TXT_tt_workerdrones, 1, {&gParam.workerdronesbonus}},
};
// clang-format on

// Texts that the game fills when it shows them: the values it passes, in order.
struct ShowFormat {
  TextId Id;
  const char* Signature;
};

// clang-format off
const ShowFormat SHOW_FORMATS[] = {
    {TXT_defplayername, "d"},         // player number
    {TXT_aisturn, "s"},               // player name
    {TXT_playersturn, "s"},           // player name
    {TXT_successfully_colonised, "s"},// planet name
    {TXT_research_levelup, "ds"},     // level, field name
    {TXT_rtrait_unlocked, "s"},       // research trait name
    {TXT_log_colonised, "s"},         // planet name
    {TXT_log_researchlevelup, "ds"},  // level, field name
    {TXT_log_rtrait_unlocked, "s"},   // research trait name
    {TXT_log_building_completed, "ss"},  // building name, planet name
    {TXT_log_battletext, "sdss"},     // own name, damage, enemy name, ships text
    {TXT_log_ships, "d"},             // ships destroyed
    {TXT_log_atplanet, "s"},          // planet name
    {TXT_log_battle, "sss"},          // won or lost word, enemy name, place text
    {TXT_log_youlost, "s"},           // ship list
    {TXT_log_captured, "s"},          // ship list
    {TXT_log_escaped, "ss"},          // ship list, planet name
    {TXT_log_lostinsiege, "ss"},      // ship list, place text
    {TXT_log_getrespoint, "dss"},     // points, point or points word, reason
    {TXT_log_altermoster, "ds"},      // monsters converted, monster word
    {TXT_log_battlewon, "s"},         // winner's name
    {TXT_tt_launchcoloniser, "dd"},   // population whole and hundredths
    {TXT_tt_warfare, "d"},            // modifier_warfaretech
    {TXT_tt_empire, "d"},             // maxship of fighters
    {TXT_tt_yourtechlevel, "sd"},     // field name, level
    {TXT_tt_detail_env, "dd"},        // population limit bonus whole and tenths
    {TXT_tt_detail_ind, "d"},
    {TXT_tt_detail_pro, "d"},
    {TXT_tt_detail_war, "d"},
    {TXT_tt_detail_emp, "dd"},        // empire level value, ship limit
    {TXT_tt_planet_known, "ss"},      // size name, type name
    {TXT_tt_planet_maxpop, "dd"},     // population limit whole and hundredths
    {TXT_tt_anomaly_life, "d"},
    {TXT_tt_plannedliving, "sd"},     // research traits: name first, then bonus values
    {TXT_tt_antigravcity, "ss"},
    {TXT_tt_survival, "ssd"},
    {TXT_tt_biotech, "sd"},
    {TXT_tt_autofactories, "sd"},
    {TXT_tt_gravitywhip, "sd"},
    {TXT_tt_transportboosters, "sd"},
    {TXT_tt_longrangestations, "sd"},
    {TXT_tt_orbitalminefield, "sd"},
    {TXT_tt_virusbombs, "sd"},
    {TXT_tt_androidworkers, "sdd"},
    {TXT_fleet_of, "s"},              // owner's name
    {TXT_tt_planet_owner, "s"},       // owner's name
    {TXT_tt_planet_besieged, "s"},    // the besieger's name
    {TXT_tt_monster, "d"},            // the monster's ships
    {TXT_turnsleft, "d"},             // turns until done
    {TXT_tt_buildcost, "dd"},         // construction points, turns on the selected planet
    {TXT_tt_moduletime, "d"},
    {TXT_end_turns, "d"},             // game turns played
    {TXT_end_planets, "d"},           // the winner's planets         // turns until the module is done
};
// clang-format on

// Message log texts that end with a line break.
const TextId LOG_LINE_TEXTS[] = {TXT_log_colonised, TXT_log_researchlevelup, TXT_log_rtrait_unlocked,
                                 TXT_log_building_completed};

const LoadFormat* FindLoadFormat(int id) {
  for (const LoadFormat& f : LOAD_FORMATS) {
    if (f.Id == id) return &f;
  }
  return nullptr;
}

int16_t gSortedKeys[TEXT_COUNT];
bool gbSortedKeys = false;

void SortKeys() {
  for (int i = 0; i < TEXT_COUNT; i++) gSortedKeys[i] = int16_t(i);
  std::sort(gSortedKeys, gSortedKeys + TEXT_COUNT, [](int16_t a, int16_t b) {
    return CompareKeys(LANGUAGE_KEY_NAMES[a], LANGUAGE_KEY_NAMES[b]) < 0;
  });
  gbSortedKeys = true;
}

}  // namespace

int FindTextId(const char* key) {
  if (!gbSortedKeys) SortKeys();
  int lo = 0;
  int hi = TEXT_COUNT - 1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = CompareKeys(key, LANGUAGE_KEY_NAMES[gSortedKeys[mid]]);
    if (c == 0) return gSortedKeys[mid];
    if (c < 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return -1;
}

const char* LangText(TextId id) { return id >= 0 && id < TEXT_COUNT ? gLangText[id] : ""; }

const char* LangTextByKey(const char* key) {
  int id = FindTextId(key);
  return id >= 0 ? gLangText[id] : "";
}

bool IsFilledAtLoad(TextId id) { return FindLoadFormat(id) != nullptr; }

const char* TextFormatSignature(TextId id) {
  static const char* const LOAD_SIGNATURE[3] = {"", "d", "dd"};
  if (const LoadFormat* f = FindLoadFormat(id)) return LOAD_SIGNATURE[f->NrValues];
  for (const ShowFormat& f : SHOW_FORMATS) {
    if (f.Id == id) return f.Signature;
  }
  return nullptr;
}

// Reads one conversion after a '%': flags, up to three width digits, an optional precision of
// up to three digits, then the letter. Returns 'd', 's', '%' or 0 for anything else.
static char ReadConversion(const char** p) {
  const char* s = *p;
  if (*s == '%') {
    *p = s + 1;
    return '%';
  }
  while (*s && strchr("-+ #0", *s)) s++;
  for (int n = 0; n < 3 && isdigit(uint8_t(*s)); n++) s++;
  if (*s == '.') {
    s++;
    for (int n = 0; n < 3 && isdigit(uint8_t(*s)); n++) s++;
  }
  char c = *s;
  if (!c) return 0;
  *p = s + 1;
  if (c == 'd' || c == 'i') return 'd';
  if (c == 's') return 's';
  return 0;
}

bool FormatFits(const char* text, const char* signature, bool exact) {
  size_t used = 0;
  size_t wanted = strlen(signature);
  for (const char* p = text; *p;) {
    if (*p++ != '%') continue;
    char c = ReadConversion(&p);
    if (c == '%') continue;
    if (c == 0 || used >= wanted || signature[used] != c) return false;
    used++;
  }
  return exact ? used == wanted : true;
}

size_t FormatWithInts(char* out, size_t size, const char* format, const int* values, int count) {
  if (size == 0) return 0;
  size_t n = 0;
  int next = 0;
  auto put = [&](const char* s, size_t len) {
    while (len-- > 0 && n + 1 < size) out[n++] = *s++;
  };
  for (const char* p = format; *p; p++) {
    if (p[0] == '%' && p[1] == '%') {
      put("%", 1);
      p++;
    } else if (p[0] == '%' && p[1] == 'd' && next < count) {
      char number[16];
      int len = snprintf(number, sizeof number, "%d", values[next++]);
      put(number, size_t(len));
      p++;
    } else {
      put(p, 1);
    }
  }
  out[n] = '\0';
  return n;
}

void ResetLanguage() {
  memset(gLangText, 0, sizeof gLangText);
  memset(gTips, 0, sizeof gTips);
  gNrTips = 0;
  gDateOrder[0] = DATE_DAY;
  gDateOrder[1] = DATE_MONTH;
  gDateOrder[2] = DATE_YEAR;
  gPlanetTypeOrder = TYPE_WORD_FIRST;
}

static void ReadDateFormat(char* value) {
  char part[LINE_BUFFER_SIZE];
  for (int pos = 0; pos < 3 && SplitField(value, part, ", "); pos++) {
    if (KeyIs(part, "year")) gDateOrder[pos] = DATE_YEAR;
    if (KeyIs(part, "month")) gDateOrder[pos] = DATE_MONTH;
    if (KeyIs(part, "day")) gDateOrder[pos] = DATE_DAY;
  }
}

static void ReadPlanetTypeFormat(char* value) {
  char part[LINE_BUFFER_SIZE];
  if (!SplitField(value, part, ", ")) return;
  if (KeyIs(part, "planet-type")) gPlanetTypeOrder = PLANET_WORD_FIRST;
  if (KeyIs(part, "type-planet")) gPlanetTypeOrder = TYPE_WORD_FIRST;
}

// The first tip line of a file empties the list; later ones append, up to MAX_TIPS.
static void ReadTip(char* value, bool* tipsSeen) {
  if (!*tipsSeen) {
    gNrTips = 0;
    *tipsSeen = true;
  }
  if (gNrTips >= MAX_TIPS) return;
  StripQuotes(value);
  snprintf(gTips[gNrTips++], TIP_SIZE, "%s", value);
}

static void StoreText(int id, char* value) {
  StripQuotes(value);
  char* text = gLangText[id];
  if (const LoadFormat* f = FindLoadFormat(id)) {
    int values[2] = {*f->Value[0], f->NrValues > 1 ? *f->Value[1] : 0};
    FormatWithInts(text, LANG_TEXT_SIZE, value, values, f->NrValues);
    return;
  }
  const char* signature = TextFormatSignature(TextId(id));
  if (signature && !FormatFits(value, signature, false)) {
    WriteLogF(true, "* Hiba! A(z) '%s' szöveg formátuma hibás, a korábbi szöveg marad.\n",
              LANGUAGE_KEY_NAMES[id]);
    return;
  }
  snprintf(text, LANG_TEXT_SIZE, "%s", value);
  for (TextId logLine : LOG_LINE_TEXTS) {
    if (logLine == id) strncat(text, " |", LANG_TEXT_SIZE - 1 - strlen(text));
  }
}

void ReadLanguage(FileStream* fs) {
  char line[LINE_BUFFER_SIZE];
  char key[LINE_BUFFER_SIZE];
  char value[LINE_BUFFER_SIZE];
  bool tipsSeen = false;
  fs->Pos = 0;
  while (ReadLine(fs, line)) {
    StripComment(line);
    if (!SplitToken(line, key, "=")) continue;
    int id = FindTextId(key);
    if (id < 0 || !SplitToken(line, value, "")) continue;
    if (id == TXT_dateformat) {
      ReadDateFormat(value);
    } else if (id == TXT_planettypeformat) {
      ReadPlanetTypeFormat(value);
    } else if (id == TXT_tip) {
      ReadTip(value, &tipsSeen);
    } else {
      StoreText(id, value);
    }
  }
}

bool IsSafeLanguageCode(const char* code) {
  size_t n = strlen(code);
  if (n < 1 || n > 16) return false;
  for (size_t i = 0; i < n; i++) {
    uint8_t c = uint8_t(code[i]);
    if (!isalnum(c) && c != '-' && c != '_') return false;
  }
  return true;
}

void LoadLanguage(const char* code) {
  if (!code || !IsSafeLanguageCode(code)) {
    WriteLog("* Hiba! Érvénytelen nyelvkód, a nyelvi fájl nem töltődik be.\n", true);
    return;
  }
  char path[FILE_NAME_SIZE];
  snprintf(path, sizeof path, "lang\\lang_%s.txt", code);
  FileStream fs;
  InitFileStream(&fs, path);
  if (LoadFileNow(&fs)) ReadLanguage(&fs);
  FreeFileStream(&fs);
}
