/*
 * Gives each test folders and a log of its own, and turns strings into files, streams or lines.
 * ScratchDir and CapturedLog both get their paths from ScratchDirNamed, which builds them from the
 * running test's names. ChangeDir and CapturedLog undo their work in the destructor, so their
 * lifetime bounds the effect.
 */
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/log.h"

namespace fs = std::filesystem;

std::string ScratchDir() { return ScratchDirNamed(""); }

std::string ScratchDirNamed(const std::string& suffix) {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "scratch";
  name += suffix;
  // Parameterised tests have slashes in their names: Inst/Suite.Case/0 becomes the single folder
  // Inst_Suite.Case_0.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  fs::path dir = fs::path(ORBELUNE_TEST_WORK) / name;
  // A second call with the same suffix in one test empties the folder again.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  // A file that cannot be opened yields "", the same as an empty one.
  s << in.rdbuf();
  return s.str();
}

FileStream StreamOver(const std::string& bytes, const char* name) {
  FileStream fs;
  InitFileStream(&fs, name);
  fs.Data = reinterpret_cast<uint8_t*>(const_cast<char*>(bytes.data()));
  fs.Size = uint32_t(bytes.size());
  fs.State = FS_LOADED;
  return fs;
}

std::vector<std::string> SplitLines(const std::string& text, const char* breaks) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of(breaks, pos);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    // Two breaks in a row give an empty piece: "a\n\nb\n" becomes "a", "" and "b".
    pos = end + 1;
  }
  return lines;
}

ChangeDir::ChangeDir(const std::string& dir) {
  Previous = fs::current_path().string();
  fs::current_path(dir);
}

ChangeDir::~ChangeDir() { fs::current_path(Previous); }

// The log goes to a folder of its own; the user folder, which also holds the profile and the
// saves, stays as the test has it.
CapturedLog::CapturedLog() {
  Path = ScratchDirNamed(".log") + "/orbelune.log";
  OpenLogAt(Path.c_str());
}

CapturedLog::~CapturedLog() { CloseLog(); }

std::string CapturedLog::Text() { return ReadFile(Path); }
