/*
 * Moves a value towards one of two bounds, scaled by the fraction of a logic step that has passed,
 * and draws random floats through Rand.
 */
#include "app/tween.h"

#include "app/clock.h"
#include "app/random.h"

void SetTween(Tween* t, float start, float end, float value, float speed, bool loop) {
  t->Start = start;
  t->End = end;
  t->Value = value;
  t->Speed = speed;
  t->Loop = loop;
}

bool UpdateTween(Tween* t) {
  t->Value += fStepFraction * t->Speed;
  if (t->Value >= t->End && t->Speed >= 0) {
    // Wrapping keeps the overshoot: between 0 and 100, a value of 100.5 becomes 0.5.
    t->Value = t->Loop ? t->Value - (t->End - t->Start) : t->End;
    return true;
  }
  if (t->Value <= t->Start && t->Speed < 0) {
    t->Value = t->Loop ? t->Value + (t->End - t->Start) : t->Start;
    return true;
  }
  return false;
}

float RandomRange(float a, float b) { return a + float(Rand()) / float(RAND_LIMIT) * (b - a); }
