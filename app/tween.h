// Values that move at a constant speed per logic step between two bounds, stopping or
// wrapping there; and random floating-point values between two bounds.
#pragma once

struct Tween {
  float Start;
  float End;
  float Value;
  float Speed;  // change per full logic step of 0.01 s
  bool Loop;
};

void SetTween(Tween* t, float start, float end, float value, float speed, bool loop);
bool UpdateTween(Tween* t);  // true when a bound was reached or wrapped in this step
float RandomRange(float a, float b);
