// Scripted runs: the real program takes its input from a file of commands instead of the
// mouse and keyboard, runs exactly one logic step per frame, and checks and records what it
// shows (expectations, printed values, screenshots). The test and benchmark seam of every
// screen: the same script gives the same pictures every time.
#pragma once
#include <cstdint>

#include "platform/platform.h"

constexpr int SCRIPT_OK = 0;
constexpr int SCRIPT_FAILED = 1;      // an expectation failed or an until ran out
constexpr int SCRIPT_UNREADABLE = 2;  // the file cannot be read or a line is not understood

// Reads and checks the whole script; on a fault prints the line to stderr and answers false.
// `drawEvery`: besides the frames a shot looks at, every Nth frame is drawn (0: none).
bool LoadScript(const char* path, const char* shotsFolder, int drawEvery);
// Reads a script from text (tests); `name` is used in messages.
bool ParseScript(const char* text, const char* name);
bool ScriptActive();
void StopScript();  // the program runs as usual again

// The main loop's calls while a script runs: real input, activation and timer messages are
// dropped; before a frame the commands run until one needs a frame (false: the script has
// ended the program, no frame follows); after it, the frame is counted and the timers fire.
bool ScriptDropsMessage(const WindowMessage* msg);
bool ScriptBeforeFrame();
void ScriptAfterFrame();
// Asked after a frame's logic: whether the frame is to be drawn. A script's logic never depends
// on drawing, so only the frames a shot (or F12) looks at and every Nth frame asked for are.
bool ScriptDrawsFrame();
void ScriptProgramEnded();  // the main window went: commands left over are a failure
int ScriptExitCode();       // lines left over (the program ended first) are a failure
