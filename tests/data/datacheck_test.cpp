// Checks of the shipped text data sources (UTF-8 under assets/, converted to Windows-1250 by
// the build): every file converts cleanly, the language files hold every key with texts that
// fit how the game fills them, and the parameter file names every rule constant.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/codepage.h"
#include "data/keyvalue.h"
#include "data/language.h"
#include "data/parameters.h"
#include "support/test_support.h"

namespace {

const std::string ASSETS = std::string(ORBELUNE_SOURCE_DIR) + "/assets/";

const char* const SOURCES[] = {"text/parameters.txt", "text/planets.txt", "text/players.txt",
                               "lang/lang_eng.txt", "lang/lang_hun.txt"};

// The source as the game will read it: Windows-1250 bytes. Unmapped counts characters the
// code page cannot hold.
struct Source {
  bool Found = false;
  std::string Bytes;
  int Unmapped = 0;
};

Source ReadSource(const std::string& name) {
  Source s;
  std::string path = ASSETS + name;
  if (!std::filesystem::exists(path)) return s;
  s.Found = true;
  std::string utf8 = ReadFile(path);
  std::vector<char> out(utf8.size() + 1);
  ConvertResult r = Utf8ToCp1250(utf8.c_str(), out.data(), out.size());
  s.Bytes.assign(out.data(), r.Length);
  s.Unmapped = r.Unmapped;
  return s;
}

// Texts in messages are shown as UTF-8 again.
std::string Utf8(const std::string& cp1250) {
  std::vector<char> out(cp1250.size() * 3 + 1);
  Cp1250ToUtf8(cp1250.c_str(), out.data(), out.size());
  return out.data();
}

#define REQUIRE_SOURCE(src, name) \
  Source src = ReadSource(name);  \
  if (!src.Found) GTEST_SKIP() << "assets/" << (name) << " is not there yet";

// Walks the lines of converted bytes with the game's own line reader.
struct Lines {
  explicit Lines(const std::string& bytes) : Data(bytes), Fs(StreamOver(Data, "datacheck")) {}
  bool Next(char* line) { return ReadLine(&Fs, line); }
  std::string Data;
  FileStream Fs;
};

// Key=value lines as the readers see them: comment cut, key split at "=", value trimmed and
// unquoted. Keys are lower-cased; a repeated key keeps its last value (tips are collected).
struct KeyValues {
  std::map<std::string, std::string> Value;
  std::vector<std::string> Tips;
  std::vector<std::string> RawLines;
};

KeyValues ParseKeyValues(const std::string& bytes) {
  KeyValues kv;
  Lines lines(bytes);
  char line[LINE_BUFFER_SIZE];
  char key[LINE_BUFFER_SIZE];
  char value[LINE_BUFFER_SIZE];
  while (lines.Next(line)) {
    kv.RawLines.push_back(line);
    StripComment(line);
    if (!SplitToken(line, key, "=")) continue;
    if (!SplitToken(line, value, "")) continue;
    StripQuotes(value);
    std::string k = key;
    for (char& c : k) c = char(tolower(uint8_t(c)));
    if (k == "tip") kv.Tips.push_back(value);
    kv.Value[k] = value;
  }
  return kv;
}

// A "//" inside a text: within quotes, or not preceded by a blank (a comment after a value
// is written " //").
bool HoldsDoubleSlashInText(const std::string& raw) {
  size_t eq = raw.find('=');
  size_t from = eq == std::string::npos ? 0 : eq + 1;
  bool quoted = false;
  for (size_t i = from; i + 1 < raw.size(); i++) {
    if (raw[i] == '"') quoted = !quoted;
    if (raw[i] != '/' || raw[i + 1] != '/') continue;
    bool afterBlank = i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t' || i == from;
    return quoted || !afterBlank;
  }
  return false;
}

// True when the text holds a %d, %i or %s conversion (flags, width and precision allowed).
bool HoldsConversion(const std::string& text) {
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] != '%') continue;
    size_t j = i + 1;
    if (j < text.size() && text[j] == '%') {
      i = j;
      continue;
    }
    while (j < text.size() && strchr("-+ #0123456789.", text[j])) j++;
    if (j < text.size() && strchr("dis", text[j])) return true;
  }
  return false;
}

// In texts filled while loading only a plain "%d" is replaced.
bool OnlyPlainIntPlaceholders(const std::string& text) {
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] != '%') continue;
    if (i + 1 < text.size() && (text[i + 1] == '%' || text[i + 1] == 'd')) {
      i++;
      continue;
    }
    return false;
  }
  return true;
}

const char* const LANGUAGE_FILES[] = {"lang/lang_eng.txt", "lang/lang_hun.txt"};

}  // namespace

TEST(DataCheck, SourcesConvertToWindows1250) {
  for (const char* name : SOURCES) {
    REQUIRE_SOURCE(src, name);
    EXPECT_EQ(src.Unmapped, 0) << name << " holds characters that Windows-1250 lacks";
  }
}

TEST(DataCheck, LanguageFilesHoldEveryKey) {
  for (const char* name : LANGUAGE_FILES) {
    REQUIRE_SOURCE(src, name);
    KeyValues kv = ParseKeyValues(src.Bytes);
    for (int i = 0; i < TEXT_COUNT; i++) {
      EXPECT_TRUE(kv.Value.count(LANGUAGE_KEY_NAMES[i]))
          << name << " lacks the key " << LANGUAGE_KEY_NAMES[i] << " (or its value)";
    }
    EXPECT_LE(kv.Tips.size(), size_t(MAX_TIPS)) << name << ": tips beyond 32 are never shown";
  }
}

TEST(DataCheck, NoTextHoldsDoubleSlash) {
  const char* files[] = {"lang/lang_eng.txt", "lang/lang_hun.txt", "text/planets.txt", "text/players.txt"};
  for (const char* name : files) {
    REQUIRE_SOURCE(src, name);
    KeyValues kv = ParseKeyValues(src.Bytes);
    for (size_t n = 0; n < kv.RawLines.size(); n++) {
      EXPECT_FALSE(HoldsDoubleSlashInText(kv.RawLines[n]))
          << name << " line " << n + 1 << " holds \"//\" in its text: " << Utf8(kv.RawLines[n]);
    }
  }
}

TEST(DataCheck, PlaceholdersMatchTheirValues) {
  for (const char* name : LANGUAGE_FILES) {
    REQUIRE_SOURCE(src, name);
    KeyValues kv = ParseKeyValues(src.Bytes);
    for (int i = 0; i < TEXT_COUNT; i++) {
      TextId id = TextId(i);
      auto it = kv.Value.find(LANGUAGE_KEY_NAMES[i]);
      if (it == kv.Value.end() || id == TXT_tip) continue;
      const std::string& text = it->second;
      const char* signature = TextFormatSignature(id);
      if (!signature) {
        EXPECT_FALSE(HoldsConversion(text))
            << name << ": " << LANGUAGE_KEY_NAMES[i] << " is shown as it stands: " << Utf8(text);
        continue;
      }
      EXPECT_TRUE(FormatFits(text.c_str(), signature, true))
          << name << ": " << LANGUAGE_KEY_NAMES[i] << " needs the values \"" << signature
          << "\" (d number, s text) in this order: " << Utf8(text);
      if (IsFilledAtLoad(id)) {
        EXPECT_TRUE(OnlyPlainIntPlaceholders(text))
            << name << ": " << LANGUAGE_KEY_NAMES[i] << " may use only %d and %%: " << Utf8(text);
      }
    }
    for (const std::string& tip : kv.Tips) {
      EXPECT_FALSE(HoldsConversion(tip)) << name << ": a tip is shown as it stands: " << tip;
    }
  }
}

TEST(DataCheck, ParameterFileNamesEveryKey) {
  REQUIRE_SOURCE(src, "text/parameters.txt");
  KeyValues kv = ParseKeyValues(src.Bytes);
  for (int i = 0; i < PARAMETER_KEY_COUNT; i++) {
    std::string key = ParameterKeyName(i);
    auto it = kv.Value.find(key);
    EXPECT_TRUE(it != kv.Value.end()) << "parameters.txt lacks the key " << key;
    if (it == kv.Value.end()) continue;
    if (key.rfind("modifier_", 0) == 0) {
      // Without eff, hp or dmg a modifier acts on nothing.
      std::string v = it->second;
      size_t comma = v.find(',');
      std::string word = comma == std::string::npos ? "" : v.substr(comma + 1);
      word.erase(0, word.find_first_not_of(" \t"));
      word.erase(word.find_last_not_of(" \t") + 1);
      EXPECT_TRUE(KeyIs(word.c_str(), "eff") || KeyIs(word.c_str(), "hp") || KeyIs(word.c_str(), "dmg"))
          << key << " names no kind (eff, hp or dmg): " << Utf8(v);
    }
  }
}

TEST(DataCheck, NameListsFillEveryPool) {
  struct ListFile {
    const char* name;
    std::vector<const char*> markers;
    size_t capacity;
    size_t longest;  // characters a name keeps
    // clang-format off
  } files[] = {
      {"text/planets.txt", {"[Desert]", "[Lava]", "[Water]"}, 100, 64},
      {"text/players.txt",
       {"[Human]", "[Amazon]", "[Insectoid]", "[Tentacle]", "[Siliconitis]", "[Mechanized Menace]"},
       32, 63},
  };
  // clang-format on
  for (const ListFile& f : files) {
    REQUIRE_SOURCE(src, f.name);
    std::vector<size_t> count(f.markers.size(), 0);
    size_t pool = 0;
    Lines lines(src.Bytes);
    char line[LINE_BUFFER_SIZE];
    while (lines.Next(line)) {
      StripComment(line);
      TrimBlanks(line);
      if (!line[0]) continue;
      bool marker = false;
      for (size_t m = 0; m < f.markers.size(); m++) {
        if (KeyIs(line, f.markers[m])) {
          pool = m;
          marker = true;
        }
      }
      if (marker) continue;
      EXPECT_LE(strlen(line), f.longest) << f.name << ": name too long to keep whole: " << line;
      count[pool]++;
    }
    for (size_t m = 0; m < count.size(); m++) {
      EXPECT_GT(count[m], 0u) << f.name << ": " << f.markers[m] << " holds no name";
      EXPECT_LE(count[m], f.capacity)
          << f.name << ": " << f.markers[m] << " names beyond " << f.capacity << " are dropped";
    }
  }
}
