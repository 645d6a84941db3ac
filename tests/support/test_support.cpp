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
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  fs::path dir = fs::path(ORBELUNE_TEST_WORK) / name;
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
  s << in.rdbuf();
  return s.str();
}

ChangeDir::ChangeDir(const std::string& dir) {
  Previous = fs::current_path().string();
  fs::current_path(dir);
}

ChangeDir::~ChangeDir() { fs::current_path(Previous); }

CapturedLog::CapturedLog() {
  std::string dir = ScratchDirNamed(".log") + "/";
  snprintf(gUserFolder, sizeof gUserFolder, "%s", dir.c_str());
  Path = dir + "orbelune.log";
  OpenLog();
}

CapturedLog::~CapturedLog() {
  CloseLog();
  gUserFolder[0] = '\0';
}

std::string CapturedLog::Text() { return ReadFile(Path); }
