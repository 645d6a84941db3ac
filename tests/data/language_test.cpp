/*
 * Loads small language files from a scratch folder and checks the global state they leave: the
 * texts, the tips, the date order and the planet type word order. English goes in first and a
 * second language on top, so a line that is refused or absent leaves the English text showing. Two
 * kinds of placeholder are told apart: some texts have %d filled from gParam while loading, others
 * keep their conversions and are checked against a signature. The last tests call the format
 * helpers directly, with no files.
 */
#include "data/language.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "data/parameters.h"
#include "support/test_support.h"

static const std::string FIXTURES = std::string(ORBELUNE_SOURCE_DIR) + "/tests/fixtures/world-data/";

// A scratch game folder with language files; LoadLanguage runs inside it.
struct LangFolder {
  LangFolder() : Dir(ScratchDirNamed(".lang")) {}
  void Add(const std::string& code, const std::string& text) {
    WriteFile(Dir + "/lang/lang_" + code + ".txt", text);
  }
  // LoadLanguage gets only the code and looks for the lang folder from the current directory, so
  // the scratch folder must be current during the call.
  void Load(const char* code) {
    ChangeDir cd(Dir);
    LoadLanguage(code);
  }
  std::string Dir;
};

// Loaded texts, tips and word orders are globals, so they are reset on both sides of a test. The
// parameters go back to their defaults first because loading copies some of them into the texts.
struct Language : testing::Test {
  void SetUp() override {
    SetDefaultParameters();
    ResetLanguage();
  }
  void TearDown() override { ResetLanguage(); }
  LangFolder Folder;
};

TEST(LanguageKeys, TableHoldsEveryKeyOnceInLowerCase) {
  std::set<std::string> seen;
  for (int i = 0; i < TEXT_COUNT; i++) {
    std::string key = LANGUAGE_KEY_NAMES[i];
    EXPECT_TRUE(seen.insert(key).second) << key;
    for (char c : key) EXPECT_FALSE(c >= 'A' && c <= 'Z') << key;
    // The index found must equal the TextId, so the key table and the enum have to keep the same
    // order.
    EXPECT_EQ(FindTextId(key.c_str()), i) << key;
  }
  EXPECT_EQ(seen.size(), 411u);
  EXPECT_STREQ(LANGUAGE_KEY_NAMES[TXT_loading], "loading");
  EXPECT_STREQ(LANGUAGE_KEY_NAMES[TXT_tt_workerdrones], "tt_workerdrones");
  EXPECT_STREQ(LANGUAGE_KEY_NAMES[TXT_tip], "tip");
  EXPECT_EQ(FindTextId("TT_ENDTURN"), TXT_tt_endturn);
  EXPECT_EQ(FindTextId("langname"), -1);
  EXPECT_EQ(FindTextId(""), -1);
}

TEST_F(Language, MessyFileAppliesTheLinesItCan) {
  // Set before loading, as the numbers are written into the texts at that moment: 40 ends up in
  // the fertility text, 6 in the foundry text.
  gParam.fertility_percent = 40;
  gParam.orbitalfoundrybonus = 6;
  Folder.Add("eng", "mmbutton_quit = Quit\n");
  Folder.Add("tst", ReadFile(FIXTURES + "lang_messy.txt"));
  Folder.Load("eng");
  Folder.Load("tst");
  EXPECT_STREQ(LangText(TXT_mmbutton_newgame), "New game");  // quotes removed
  EXPECT_STREQ(LangText(TXT_mmbutton_load), "Load game");    // capital key
  EXPECT_STREQ(LangText(TXT_mmbutton_quit), "Quit");         // empty value: the key is ignored
  EXPECT_STREQ(LangText(TXT_mmbutton_options), "Options");   // comment cut
  EXPECT_STREQ(LangText(TXT_aisturn), "%s is thinking");
  EXPECT_STREQ(LangText(TXT_playersturn), "");  // %d where a name goes: refused
  EXPECT_STREQ(LangText(TXT_log_colonised), "%s colonised |");
  EXPECT_STREQ(LangText(TXT_tooltip_fertility), "Growth +40% (%s stays)");
  // This text takes two numbers, so the third %d has no value left and stays in the text.
  EXPECT_STREQ(LangText(TXT_tt_orbitalfoundry), "Builds 6, then 6, then %d more");
  EXPECT_EQ(gPlanetTypeOrder, PLANET_WORD_FIRST);
  EXPECT_EQ(gDateOrder[0], DATE_YEAR);
  EXPECT_EQ(gDateOrder[1], DATE_MONTH);
  EXPECT_EQ(gDateOrder[2], DATE_DAY);
  ASSERT_EQ(gNrTips, 2);
  EXPECT_STREQ(gTips[0], "First tip");
  EXPECT_STREQ(gTips[1], "Second tip");
  EXPECT_STREQ(LangTextByKey("MMBUTTON_NEWGAME"), "New game");
  EXPECT_STREQ(LangTextByKey("langname"), "");
}

TEST_F(Language, ChosenLanguageGoesOnTopOfEnglish) {
  Folder.Add("eng",
             "mmbutton_newgame=New game\nmmbutton_load=Load\ntip=Tip one\ntip=Tip two\n"
             "tip=Tip three\n");
  Folder.Add("one", "mmbutton_newgame=Új játék\n");
  Folder.Add("two", "tip=Első tipp\ntip=Második tipp\n");
  Folder.Load("eng");
  Folder.Load("one");
  EXPECT_STREQ(LangText(TXT_mmbutton_newgame), "Új játék");
  EXPECT_STREQ(LangText(TXT_mmbutton_load), "Load");
  EXPECT_EQ(gNrTips, 3);  // no tip lines: the English tips stay
  Folder.Load("two");
  // A file with tips replaces the earlier set: the three English tips give way to two, not five in
  // all.
  ASSERT_EQ(gNrTips, 2);
  EXPECT_STREQ(gTips[0], "Első tipp");
  EXPECT_STREQ(gTips[1], "Második tipp");
}

TEST_F(Language, MissingFilesKeepWhatIsThere) {
  Folder.Load("eng");
  EXPECT_STREQ(LangText(TXT_ok), "");  // no English: no words
  Folder.Add("eng", "ok=OK\n");
  Folder.Load("eng");
  Folder.Load("xyz");
  EXPECT_STREQ(LangText(TXT_ok), "OK");
}

TEST_F(Language, UnsafeLanguageCodesAreRefused) {
  CapturedLog log;
  Folder.Add("eng", "ok=OK\n");
  // The code "../evil" leads to exactly this file, since the name is built as lang/lang_ + code +
  // .txt. Only the refusal of the code keeps its text out.
  WriteFile(Folder.Dir + "/lang/lang_../evil.txt", "ok=Evil\n");
  const char* codes[] = {"", "../evil", "..\\evil", "e/n", "eng.txt", "e n", "abcdefghijklmnopq", "\xE1rv"};
  for (const char* code : codes) Folder.Load(code);
  EXPECT_STREQ(LangText(TXT_ok), "");
  Folder.Load("eng");
  EXPECT_STREQ(LangText(TXT_ok), "OK");
  std::string text = log.Text();
  // The log is searched as Windows-1250 bytes. The literal is split before the "d" because \xF3d
  // would be read as one longer hex escape.
  EXPECT_NE(text.find("\xC9rv\xE9nytelen nyelvk\xF3"
                      "d"),
            std::string::npos);
}

TEST_F(Language, DateAndWordOrderWords) {
  // Each word sets the position it stands at, and an unknown or absent one leaves that position as
  // it was. From day, month, year, the line "week, year" keeps day, puts year second and leaves
  // year third.
  struct Case {
    const char* line;
    int8_t want[3];
  } cases[] = {
      {"dateformat=year, month, day", {DATE_YEAR, DATE_MONTH, DATE_DAY}},
      {"dateformat=MONTH day", {DATE_MONTH, DATE_DAY, DATE_YEAR}},
      {"dateformat=month", {DATE_MONTH, DATE_MONTH, DATE_YEAR}},  // the rest stays
      {"dateformat=week, year", {DATE_DAY, DATE_YEAR, DATE_YEAR}},
      {"dateformat=", {DATE_DAY, DATE_MONTH, DATE_YEAR}},
  };
  for (const Case& c : cases) {
    ResetLanguage();
    Folder.Add("eng", std::string(c.line) + "\n");
    Folder.Load("eng");
    for (int i = 0; i < 3; i++) EXPECT_EQ(gDateOrder[i], c.want[i]) << c.line << " " << i;
  }
  struct WordCase {
    const char* line;
    int8_t before, want;
  } words[] = {
      {"planettypeformat=planet-type", TYPE_WORD_FIRST, PLANET_WORD_FIRST},
      {"planettypeformat=Type-Planet, x", PLANET_WORD_FIRST, TYPE_WORD_FIRST},
      {"planettypeformat=sideways", PLANET_WORD_FIRST, PLANET_WORD_FIRST},
  };
  for (const WordCase& w : words) {
    gPlanetTypeOrder = w.before;
    Folder.Add("eng", std::string(w.line) + "\n");
    Folder.Load("eng");
    EXPECT_EQ(gPlanetTypeOrder, w.want) << w.line;
  }
}

TEST_F(Language, AtMost32Tips) {
  std::string file;
  for (int i = 0; i < 40; i++) file += "tip=Tip " + std::to_string(i) + "\n";
  Folder.Add("eng", file);
  Folder.Load("eng");
  ASSERT_EQ(gNrTips, MAX_TIPS);
  EXPECT_STREQ(gTips[31], "Tip 31");
}

TEST_F(Language, OverlongLinesAreCutAtTheLineLimit) {
  Folder.Add("eng",
             "credo_descr_unified=" + std::string(600, 'w') + "\ntip=" + std::string(600, 't') + "\nok=OK\n");
  Folder.Load("eng");
  // The limit counts the whole line, key and "=" included: 511 - 20 leaves 491 characters here,
  // and 511 - 4 leaves 507 for the tip.
  EXPECT_EQ(strlen(LangText(TXT_credo_descr_unified)), 511 - strlen("credo_descr_unified="));
  ASSERT_EQ(gNrTips, 1);
  EXPECT_EQ(strlen(gTips[0]), 511 - strlen("tip="));
  EXPECT_STREQ(LangText(TXT_ok), "OK");
}

TEST_F(Language, LoadFormatsUseTheParameters) {
  gParam.maxship[SHIP_FIGHTER] = 150;
  gParam.modifier[MOD_ARMADA].Value = 35;
  gParam.modifier[MOD_MONSTER_HUNTER].Value = 90;
  gParam.monsterhunterbonusrespoint = 2;
  gParam.modifier[MOD_SSTATION_MILITARY_MODULE].Value = 31;
  gParam.workerdronesbonus = 4;
  Folder.Add("eng",
             "tooltip_fertility=+%d%% growth\n"
             "tooltip_armada=Fleets of %d fighters: +%d%%\n"
             "tooltip_monsterhunter=%d%% and %d point\n"
             "tt_supply_depot=\"Up to %d\"\n"
             "tt_militarymodule=%+d%% %d\n"
             "tt_workerdrones=%5d|%%%d\n");
  Folder.Load("eng");
  EXPECT_STREQ(LangText(TXT_tooltip_fertility), "+100% growth");
  EXPECT_STREQ(LangText(TXT_tooltip_armada), "Fleets of 150 fighters: +35%");
  EXPECT_STREQ(LangText(TXT_tooltip_monsterhunter), "90% and 2 point");
  EXPECT_STREQ(LangText(TXT_tt_supply_depot), "Up to 150");
  // %+d is copied as it stands and uses up no value, so 31 goes to the plain %d after it; %%
  // becomes one percent sign.
  EXPECT_STREQ(LangText(TXT_tt_militarymodule), "%+d% 31");  // only plain %d is filled
  EXPECT_STREQ(LangText(TXT_tt_workerdrones), "%5d|%4");
}

TEST_F(Language, ShownFormatsThatDoNotFitAreRefused) {
  CapturedLog log;
  Folder.Add("eng",
             "log_battletext=%s hit for %d, %s lost %s\n"
             "log_getrespoint=%d %s\n"  // fewer values than passed: safe
             "aisturn=%s\n"
             "tt_planet_maxpop=%d.%.2d\n");
  // Loaded on top of "eng", so each refused line leaves the earlier text in place. The first puts
  // %s where the number belongs, and the last has a "%" that starts no valid conversion.
  Folder.Add("bad",
             "log_battletext=%s hit %s\n"
             "log_getrespoint=%d %s %s %s\n"
             "aisturn=%n\n"
             "tt_planet_maxpop=50% more\n");
  Folder.Load("eng");
  Folder.Load("bad");
  EXPECT_STREQ(LangText(TXT_log_battletext), "%s hit for %d, %s lost %s");
  EXPECT_STREQ(LangText(TXT_log_getrespoint), "%d %s");
  EXPECT_STREQ(LangText(TXT_aisturn), "%s");
  EXPECT_STREQ(LangText(TXT_tt_planet_maxpop), "%d.%.2d");
  EXPECT_NE(log.Text().find("'log_battletext'"), std::string::npos);
}

TEST(FormatFits, Conversions) {
  struct Case {
    const char* text;
    const char* signature;
    // With exact set the text must use every value of the signature; without it a leading part is
    // enough. More values than the signature has never fit.
    bool exact, fits;
    // clang-format off
  } cases[] = {
      {"%s: %d", "sd", true, true},
      {"%s: %d", "ds", true, false},
      {"%s", "sd", true, false},
      {"%s", "sd", false, true},       // a leading part is safe to fill
      {"%s %d %d", "sd", false, false}, // one value too many
      {"100%% sure", "", true, true},
      {"100% sure", "", true, false},   // "% s" is a conversion with a flag
      {"50%", "d", false, false},        // a lone % at the end
      {"%-5.2d|%+i|%05s", "dds", true, true},
      {"%1234d", "d", true, false},      // widths over three digits
      {"%*d", "d", true, false},
      {"%ld", "d", true, false},
      {"%x", "d", true, false},
      {"%n", "d", true, false},
      {"%2$s", "s", true, false},
      {"plain", "", true, true},
      {"plain", "d", true, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFits(c.text, c.signature, c.exact), c.fits)
        << c.text << " / " << c.signature << (c.exact ? " exact" : "");
  }
}

TEST(FormatWithInts, FillsPlainPlaceholdersOnly) {
  const int values[2] = {7, -12};
  struct Case {
    const char* format;
    // count limits how many of the values are used, and size includes the terminating zero:
    // "abc%d" fits in 5 bytes as "abc7", but in 4 only "abc" remains.
    int count;
    size_t size;
    const char* want;
  } cases[] = {
      {"%d and %d", 2, 64, "7 and -12"},
      {"%d and %d", 1, 64, "7 and %d"},
      {"%d%%", 1, 64, "7%"},
      {"%s %i %", 2, 64, "%s %i %"},
      {"abc%d", 1, 5, "abc7"},
      {"abc%d", 2, 4, "abc"},
      {"%d", 2, 2, "7"},
  };
  for (const Case& c : cases) {
    char out[64];
    size_t n = FormatWithInts(out, c.size, c.format, values, c.count);
    EXPECT_STREQ(out, c.want) << c.format;
    EXPECT_EQ(n, strlen(c.want));
  }
}

TEST(TextFormatSignature, LoadAndShowFormats) {
  EXPECT_STREQ(TextFormatSignature(TXT_tt_orbitalfoundry), "dd");
  EXPECT_STREQ(TextFormatSignature(TXT_tooltip_escape), "d");
  EXPECT_STREQ(TextFormatSignature(TXT_log_battletext), "sdss");
  EXPECT_STREQ(TextFormatSignature(TXT_defplayername), "d");
  // No signature: the text is shown as it stands and takes no values.
  EXPECT_EQ(TextFormatSignature(TXT_ok), nullptr);
  EXPECT_TRUE(IsFilledAtLoad(TXT_tt_supply_depot));
  EXPECT_FALSE(IsFilledAtLoad(TXT_tt_empire));
  int loadKeys = 0;
  for (int i = 0; i < TEXT_COUNT; i++) loadKeys += IsFilledAtLoad(TextId(i));
  // Each text filled while loading adds one here, so a change to that set changes the number.
  EXPECT_EQ(loadKeys, 18);
}
