/*
 * Reads the .txt files of two source folders, converts each from UTF-8 to Windows-1250 and adds
 * the bytes to the data set under the folder's name. Conversion of a file stops at its first bad
 * character, but the run goes on to the next file, so one run reports every file that fails.
 */
#include "tools/datagen/textfiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/codepage.h"

namespace fs = std::filesystem;

bool ConvertTextFile(const std::string& label, const std::string& utf8, std::vector<uint8_t>* out,
                     std::string* error) {
  out->clear();
  const char* p = utf8.c_str();
  const char* end = p + utf8.size();
  // A UTF-8 byte order mark is skipped; U+FEFF has no Windows-1250 code and would otherwise fail
  // the file.
  if (utf8.size() >= 3 && uint8_t(p[0]) == 0xEF && uint8_t(p[1]) == 0xBB && uint8_t(p[2]) == 0xBF) p += 3;
  int line = 1;
  while (p < end) {
    if (*p == '\0') {
      *error = label + ":" + std::to_string(line) + ": NUL byte in the text";
      return false;
    }
    // Kept so that the error message can quote the character's own bytes.
    const char* start = p;
    uint32_t cp = NextUtf8(&p);
    if (cp == 0xFFFD) {  // a broken sequence (the replacement character itself has no code either)
      *error = label + ":" + std::to_string(line) + ": invalid UTF-8";
      return false;
    }
    int b = UnicodeToCp1250(cp);
    if (b < 0) {
      char hex[16];
      snprintf(hex, sizeof hex, "U+%04X", unsigned(cp));
      *error = label + ":" + std::to_string(line) + ": character " + hex + " (\"" + std::string(start, p) +
               "\") has no Windows-1250 code";
      return false;
    }
    out->push_back(uint8_t(b));
    // Only the line feed counts, so a CR LF pair is one line.
    if (cp == '\n') line++;
  }
  return true;
}

// Every *.txt of one source folder, in name order, into the data folder of the same name.
static void ConvertFolder(const GenContext& ctx, const char* folder, DataSet& out) {
  fs::path dir = fs::path(ctx.AssetsDir) / folder;
  std::error_code ec;
  // A missing folder is not an error; it just adds no files.
  if (!fs::is_directory(dir, ec)) return;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  // The directory iterator gives no fixed order, so sorting keeps the output order the same from
  // run to run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string label = file.generic_string();
    if (!in.good() && !in.eof()) {
      AddError(out, label + ": cannot be read");
      continue;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ConvertTextFile(label, text, &bytes, &error)) {
      AddError(out, error);
      continue;
    }
    AddBytes(out, std::string(folder) + "\\" + file.filename().string(), std::move(bytes));
  }
}

void GenerateTextFiles(const GenContext& ctx, DataSet& out) {
  ConvertFolder(ctx, "text", out);
  ConvertFolder(ctx, "lang", out);
}
