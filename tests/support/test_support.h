// Shared helpers of the tests: scratch folders, file fixtures and a captured log.
#pragma once
#include <string>

// A fresh, empty folder below the test work area, named after the running test.
std::string ScratchDir();
std::string ScratchDirNamed(const std::string& suffix);
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// Makes `dir` the working directory for the lifetime of the guard.
struct ChangeDir {
  explicit ChangeDir(const std::string& dir);
  ~ChangeDir();
  std::string Previous;
};

// Opens the log into the scratch folder and reads it back.
struct CapturedLog {
  CapturedLog();
  ~CapturedLog();
  std::string Text();  // everything written so far
  std::string Path;
};
