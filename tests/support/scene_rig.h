// The scene machine without a display, for the screens' tests: the shipped rules and texts
// loaded, the program's scenes run step by step from start-up, a cursor and buttons and keys
// given by the test, and helpers to reach the title screen, a popup or a human's turn.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

// A design point of the 1024 x 768 screen.
struct Point {
  int X, Y;
};
Point MenuButton(int k);      // the centre of the open menu panel's button k
Point InPopup(int x, int y);  // a point of the open popup

// A game between a human and a computer player, started without the screens and saved into
// the file under the name that gSaveName holds; the path is returned.
std::string SaveHeadlessGame(const std::string& path);

class SceneRig : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One logic step and the frame's hover pass, n times; the scenes passed are noted.
  void Step(int n = 1);
  bool StepUntil(bool (*done)(), int max = 3000);
  void MoveTo(Point p);
  void Click(Point p, int button = 0);  // press, a step, release, a step
  void Key(int key);                    // the key, then a step
  void ToMainMenu();                    // the title screen with its panel fully shown
  void WaitForPopup(int type);          // open and fully shown
  void WaitUntilNoPopup();
  // The game has begun: tips off, then on to a human's turn with nothing open; notices are
  // closed with a right click as they come.
  void ToHumansTurn();

  std::string LogText();  // the game's log so far

  std::string Dir;  // the working folder: saves and settings go here
  std::vector<int> Visited;

 private:
  ChangeDir* Cwd = nullptr;
  CapturedLog* Log = nullptr;
};
