// What the benchmarks share: working in another folder for a while, and the game data of the
// game folder, read as the game reads it.
#pragma once
#include <filesystem>

#include "game/headless.h"

// Works in `dir` for its lifetime.
struct WorkIn {
  explicit WorkIn(const std::filesystem::path& dir) : Previous(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~WorkIn() { std::filesystem::current_path(Previous); }
  std::filesystem::path Previous;
};

// The game folder holds its archive once the game is built.
inline bool GameFolderBuilt() {
  return std::filesystem::exists(std::filesystem::path(ORBELUNE_GAME_DIR) / "orbelune.pak");
}

// Rule parameters, name lists and English texts from the game folder, computer players installed.
inline bool LoadGameFolderData() {
  if (!GameFolderBuilt()) return false;
  WorkIn game(ORBELUNE_GAME_DIR);
  LoadHeadlessData();
  return true;
}
