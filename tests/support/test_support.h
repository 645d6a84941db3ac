// Shared helpers of the tests: scratch folders, file fixtures, streams over bytes in memory, text
// split into lines and a captured log.
#pragma once
#include <string>
#include <vector>

#include "data/filestream.h"

// A fresh, empty folder below the test work area, named after the running test.
std::string ScratchDir();
std::string ScratchDirNamed(const std::string& suffix);
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// A stream over bytes the caller keeps alive, as the loader leaves a loaded file.
FileStream StreamOver(const std::string& bytes, const char* name);

// The pieces of `text` between any of the `breaks` characters (none after a final break).
std::vector<std::string> SplitLines(const std::string& text, const char* breaks = "\n");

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
