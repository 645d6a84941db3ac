// The game clock and the fixed-step logic clock: elapsed time is run in steps of 0.01 s, the
// last step of a frame being a partial one; and the frame-rate meter.
#pragma once
#include <cstdint>

constexpr double LOGIC_STEP_LENGTH = 0.01;
constexpr float LATE_LOGIC_WARNING_STEPS = 10.0f;
constexpr double LATE_LOGIC_WARNING_INTERVAL = 1.0;  // seconds between two warnings at least

extern float fGameLogicFull;  // elapsed time since the previous update, in logic steps
extern float fStepFraction;   // part of a full step that the current step covers (0..1)
extern float fStepTime;       // seconds covered by the current step
extern double fGameTime;      // seconds of play time counted while the game screen runs
extern bool gbAppActive;      // the window is active and not minimised
extern bool gbDeviceLost;
extern bool gbSkipNextLogic;
extern uint32_t gFrameCounter;
extern float fMaxFps;
extern float fCurrentFps;

void InitTimer();
double GetTime();  // seconds since InitTimer; 0 before it

// Replaces the counter behind GetTime (tests and the headless driver); nullptr restores it.
void SetTimeSource(double (*source)());

// The work of one logic step; the frame installs the scene machine here.
void SetLogicStep(void (*step)());
// Counts play time only while this returns true (the running, unpaused game).
void SetGameTimeCounter(bool (*counting)());

// Every update runs exactly one full logic step, whatever time passed (scripted runs): no
// update is skipped and inactivity does not stop it.
void SetFixedStepMode(bool fixed);

void StartLogicClock();  // the last logic time becomes now
void UpdateLogic();
void UpdateFps();
void WriteRunSummary();
