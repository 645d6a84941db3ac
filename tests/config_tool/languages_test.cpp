// The tool's language list: the files the game could load, from the archive and the loose
// lang folder, named by their langname key and sorted by name.
#include "config_tool/languages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_tool/config.h"
#include "data/pak.h"
#include "support/test_support.h"

static std::string ListedNames() {
  std::string s;
  for (int i = 0; i < gNrLanguages; i++)
    s += (i ? "|" : "") + std::string(gLanguages[i].Code) + "=" + gLanguages[i].Name;
  return s;
}

// Builds the list in a scratch game folder holding these loose files and an archive of those.
static void BuildIn(const std::vector<std::pair<std::string, std::string>>& loose,
                    const std::vector<std::pair<std::string, std::string>>& archived = {}) {
  std::string dir = ScratchDir();
  for (const auto& f : loose) WriteFile(dir + "/" + f.first, f.second);
  ChangeDir here(dir);
  std::vector<PakSource> sources;
  for (const auto& f : archived)
    sources.push_back(
        {f.first.c_str(), reinterpret_cast<const uint8_t*>(f.second.data()), uint32_t(f.second.size())});
  if (!sources.empty()) {
    ASSERT_TRUE(WritePakFile("orbelune.pak", sources.data(), int(sources.size())));
  }
  ReadPakIndex();
  BuildLanguageList();
  FreePakIndex();
}

TEST(ToolLanguages, SortedByTheNamesTheFilesGive) {
  BuildIn({{"lang/lang_hun.txt", "// Hungarian\nlangname=Magyar\nmenu=Menü\n"},
           {"lang/lang_deu.txt", "  LangName = \"Deutsch\"   // German\n"},
           {"lang/lang_eng.txt", "langname=English\n"},
           {"lang/LANG_ENG.TXT", "langname=Also English\n"}});
  EXPECT_EQ(ListedNames(), "deu=Deutsch|eng=english (default)|hun=Magyar");
}

TEST(ToolLanguages, OnlyFilesTheGameCanLoad) {
  BuildIn({{"Lang/Lang_Fra.TXT", "langname=Français\n"},  // any case, as the game finds it
           {"lang/lang_pt_br.txt", "menu=Menu\n"},        // no name: its code
           {"lang/lang_.txt", "langname=Empty code\n"},
           {"lang/lang_a b.txt", "langname=Blank in the code\n"},  // the game refuses such a code
           {"lang/readme.txt", "langname=Not a language\n"},
           {"lang/lang_ita.txt.bak", "langname=Backup\n"},
           {"lang/lang_rom.txt/x", "a folder, not a file\n"}},
          {{"lang\\lang_slk.txt", "langname=Slovensky\n"},
           {"lang\\lang_fra.txt", "langname=Archived French\n"},  // the loose file wins
           {"lang\\old\\lang_cze.txt", "langname=Elsewhere\n"},
           {"gfx\\lang_pol.txt", "langname=Elsewhere\n"}});
  EXPECT_EQ(ListedNames(), "eng=english (default)|fra=Français|pt_br=pt_br|slk=Slovensky");
  // The names are Windows-1250 in the files and UTF-8 on the screen.
  char text[TOOL_TEXT_SIZE];
  LanguageItemText(1, text, sizeof text);
  EXPECT_STREQ(text, u8"Français");
}

TEST(ToolLanguages, NamesAndListStopAtTheirLimits) {
  std::vector<std::pair<std::string, std::string>> files;
  for (int i = 0; i < MAX_LANGUAGES + 10; i++) {
    char code[16];
    snprintf(code, sizeof code, "l%03d", i);
    files.push_back(
        {std::string("lang/lang_") + code + ".txt", "langname=" + std::string(100, 'a' + i % 26) + "\n"});
  }
  BuildIn(files);
  EXPECT_EQ(gNrLanguages, MAX_LANGUAGES);
  for (int i = 0; i < gNrLanguages; i++)
    EXPECT_LE(strlen(gLanguages[i].Name), size_t(LANGUAGE_NAME_SIZE - 1));
  for (int i = 1; i < gNrLanguages; i++)
    EXPECT_LE(CompareIgnoringCase(gLanguages[i - 1].Name, gLanguages[i].Name), 0);
}

TEST(ToolLanguages, CodesOfFileNames) {
  struct CodeCase {
    const char* File;
    const char* Code;  // nullptr: not a language file
  };
  const CodeCase cases[] = {
      {"lang_hun.txt", "hun"},   {"LANG_DEU.TXT", "DEU"}, {"lang_pt_br.txt", "pt_br"},
      {"lang_x.y.txt", "x"},     {"lang_.txt", nullptr},  {"lang_hun.txt.bak", nullptr},
      {"language.txt", nullptr}, {"hun.txt", nullptr},    {"lang_hun", nullptr},
  };
  for (const CodeCase& c : cases) {
    char code[LANGUAGE_CODE_SIZE] = "";
    EXPECT_EQ(LanguageCodeOfFile(c.File, code, sizeof code), c.Code != nullptr) << c.File;
    if (c.Code) {
      EXPECT_STREQ(code, c.Code) << c.File;
    }
  }
  // Sorting folds only A-Z: accented letters sort after the plain ones, as bytes.
  EXPECT_LT(CompareIgnoringCase("deutsch", "English"), 0);
  EXPECT_EQ(CompareIgnoringCase("MAGYAR", "magyar"), 0);
  EXPECT_GT(CompareIgnoringCase("Čeština", "Zulu"), 0);
}

TEST(ToolLanguages, TheFilesLanguageIsSelected) {
  BuildIn({{"lang/lang_hun.txt", "langname=Magyar\n"}});
  struct LangCase {
    const char* File;
    const char* Selected;
  };
  const LangCase cases[] = {{"lang=HUN\n", "hun"}, {"lang=eng\n", "eng"}, {"lang=xx\n", "eng"}, {"", "eng"}};
  for (const LangCase& c : cases) {
    std::string path = ScratchDirNamed(".cfg") + "/orbelune.cfg";
    WriteFile(path, c.File);
    ReadToolSettings(path.c_str());
    ChooseInitialValues(nullptr);
    ASSERT_GE(gToolSettings.LanguageIndex, 0);
    EXPECT_STREQ(gLanguages[gToolSettings.LanguageIndex].Code, c.Selected) << c.File;
  }
}
