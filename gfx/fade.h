// The black screen fade between scenes, the two screen-wide tweens the screens share, and the
// black quad they are drawn with.
#pragma once
#include "app/tween.h"

constexpr float FADE_IN_SPEED = -5.0f;
constexpr float FADE_OUT_SPEED = 5.0f;

extern Tween gFade;
extern bool gbFadeActive;
extern Tween gTooltipTween;  // -256 .. 255: the tooltip box's alpha
extern Tween gDimTween;      // 0 .. 128: the dimming behind popups

void StartFadeIn();
void StartFadeOut();  // reverses from wherever the fade stands
bool UpdateFade();    // true when the fade reached its bound in this step

void InitScreenTweens();    // both standing at their start, speed 0, no loop
void UpdateScreenTweens();  // once per logic step, in every scene

// The widescreen bar picture stretched over a design rectangle, tinted black with an alpha.
void DrawBlackQuad(float x, float y, float width, float height, int alpha);
void DrawFade();  // over the whole design screen while the fade is active
