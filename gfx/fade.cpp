/*
 * Runs the black fade as an alpha from 0 to 255: a start function sets the direction, UpdateFade
 * steps it and clears the active flag at the bound, and from then on DrawFade draws nothing.
 */
#include "gfx/fade.h"

#include "gfx/display.h"
#include "gfx/filetable.h"

Tween gFade = {0, 255, 0, 0, false};
bool gbFadeActive = false;
Tween gTooltipTween;
Tween gDimTween;

void StartFadeIn() {
  SetTween(&gFade, 0, 255, 255, FADE_IN_SPEED, false);
  gbFadeActive = true;
}

void StartFadeOut() {
  gFade.Speed = FADE_OUT_SPEED;
  gbFadeActive = true;
}

bool UpdateFade() {
  bool reached = UpdateTween(&gFade);
  gbFadeActive = !reached;
  return reached;
}

void InitScreenTweens() {
  SetTween(&gTooltipTween, -256, 255, -256, 0, false);
  SetTween(&gDimTween, 0, 128, 0, 0, false);
}

void UpdateScreenTweens() {
  UpdateTween(&gTooltipTween);
  UpdateTween(&gDimTween);
}

void DrawBlackQuad(float x, float y, float width, float height, int alpha) {
  Sprite quad = gSprite[TEX_WSC];
  SetSpriteSize(&quad, width, height);
  quad.Rotation = 0;
  quad.PosX = x;
  quad.PosY = y;
  // Clamped before the shift, since 300 would lose its ninth bit and come out as 44.
  quad.Colour = uint32_t(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha) << 24;
  DrawSprite(&quad);
}

void DrawFade() {
  if (gbFadeActive) DrawBlackQuad(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT, int(gFade.Value));
}
