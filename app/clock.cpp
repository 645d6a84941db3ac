/*
 * Measures elapsed time and spends it as logic steps, and also keeps the frame rate and writes the
 * closing summary. Time is read through GetTime, which subtracts a base from the platform counter
 * or an installed source. UpdateLogic takes the span since its previous call and passes it on in
 * pieces to RunOneStep, which publishes the length of the step before it calls the installed step
 * function. InitTimer belongs before StartLogicClock, and that call right before the main loop;
 * otherwise the first update would run the start-up time as logic steps.
 */
#include "app/clock.h"

#include "app/log.h"
#include "platform/sys.h"

float fGameLogicFull = 0;
float fStepFraction = 1;
float fStepTime = float(LOGIC_STEP_LENGTH);
double fGameTime = 0;
bool gbAppActive = true;
bool gbDeviceLost = false;
bool gbSkipNextLogic = false;
uint32_t gFrameCounter = 0;
float fMaxFps = 0;
float fCurrentFps = 0;

static uint64_t gClockFrequency = 1000;
static double gClockBase = 0;
static bool gbTimerStarted = false;
static double gLastLogicTime = 0;
static double (*gTimeSource)() = nullptr;
static void (*gLogicStep)() = nullptr;
static bool (*gGameTimeCounting)() = nullptr;
static bool gbFixedSteps = false;

// The late-update warning: at most one line a second, which tells how many late updates and
// steps it covers; a slow machine would otherwise fill the log with them.
static double gLateWarnTime = -1;  // when the last warning was written, -1 none yet
static int gLateUpdates = 0;       // late updates since, the one being written included
static double gLateSteps = 0;

static uint32_t gFpsCounter = 0;
static double gFpsLastTime = 0;

static double ClockReading() {
  // An installed source returns seconds, and gClockBase is still taken off its value, so InitTimer
  // has to run after a change of source for time to begin at 0.
  if (gTimeSource) return gTimeSource();
  return double(SysCounter()) / double(gClockFrequency);
}

void InitTimer() {
  gClockFrequency = SysCounterFrequency();
  // ClockReading divides by this, so it must not be 0.
  if (gClockFrequency == 0) gClockFrequency = 1000;
  gClockBase = 0;
  gClockBase = ClockReading();
  gbTimerStarted = true;
}

// Until the clock is started (a start-up that stops early never starts it) no time has passed.
double GetTime() {
  if (!gTimeSource && !gbTimerStarted) return 0;
  return ClockReading() - gClockBase;
}

void SetTimeSource(double (*source)()) { gTimeSource = source; }
void SetLogicStep(void (*step)()) { gLogicStep = step; }
void SetGameTimeCounter(bool (*counting)()) { gGameTimeCounting = counting; }

void StartLogicClock() {
  gLastLogicTime = GetTime();
  // With -1 the next late update is reported at once.
  gLateWarnTime = -1;
  gLateUpdates = 0;
  gLateSteps = 0;
}

static void NoteLateUpdate(double now, float steps) {
  gLateUpdates++;
  gLateSteps += steps;
  // After a warning at 5.0 s, a late update at 5.4 s is only counted, and one at 6.1 s writes a
  // line that covers both.
  if (gLateWarnTime >= 0 && now - gLateWarnTime < LATE_LOGIC_WARNING_INTERVAL) return;
  if (gLateUpdates == 1)
    WriteLogF(true, "(fGameLogicFull: %f)\n", steps);
  else
    WriteLogF(true, "(fGameLogicFull: %f; %d késő frissítés, összesen %.0f lépés)\n", steps, gLateUpdates,
              gLateSteps);
  gLateWarnTime = now;
  gLateUpdates = 0;
  gLateSteps = 0;
}
void SetFixedStepMode(bool fixed) { gbFixedSteps = fixed; }

static void RunOneStep() {
  fStepTime = fStepFraction * float(LOGIC_STEP_LENGTH);
  if (gGameTimeCounting && gGameTimeCounting()) fGameTime += fStepTime;
  if (gLogicStep) gLogicStep();
}

void UpdateLogic() {
  double prev = gLastLogicTime;
  double now = GetTime();
  // Moved on before the early returns below, so the time of a skipped update is dropped and not
  // made up later.
  gLastLogicTime = now;
  if (gbFixedSteps) {
    gbSkipNextLogic = false;
    fGameLogicFull = 1;
    fStepFraction = 1;
    RunOneStep();
    return;
  }
  if (gbSkipNextLogic) {
    gbSkipNextLogic = false;
    return;
  }
  // 0.025 s gives 2.5, run as steps of 1, 1 and 0.5. Exactly 1 takes the last branch, so no empty
  // step follows it.
  fGameLogicFull = float((now - prev) / LOGIC_STEP_LENGTH);
  if (fGameLogicFull > LATE_LOGIC_WARNING_STEPS) NoteLateUpdate(now, fGameLogicFull);
  bool last = false;
  while (!last) {
    if (fGameLogicFull > 1) {
      fStepFraction = 1;
      fGameLogicFull -= 1;
    } else {
      fStepFraction = fGameLogicFull;
      last = true;
    }
    // The countdown goes on without running logic, so time spent inactive leaves no backlog.
    if (gbDeviceLost || !gbAppActive) continue;
    RunOneStep();
  }
}

void UpdateFps() {
  gFpsCounter++;
  double now = GetTime();
  double elapsed = now - gFpsLastTime;
  // The rate is an average over just more than a second: 61 frames in 1.02 s give 59.8.
  if (elapsed > 1.0) {
    fCurrentFps = float(gFpsCounter / elapsed);
    gFpsCounter = 0;
    gFpsLastTime = now;
    if (fCurrentFps > fMaxFps) fMaxFps = fCurrentFps;
  }
}

void WriteRunSummary() {
  double runTime = GetTime();
  int seconds = int(runTime);
  WriteLog("\n--- Kilépés\n\n", false);
  // 3725 seconds are shown as 1 hour, 2 minutes and 5 seconds.
  WriteLogF(false, " Futásidő: %d óra %d perc %d másodperc\n", seconds / 3600, (seconds / 60) % 60,
            seconds % 60);
  WriteLogF(false, " Max. FPS: %.1f\n", fMaxFps);
  WriteLogF(false, " Átlag FPS: %.1f\n", runTime > 0 ? gFrameCounter / runTime : 0.0);
}
