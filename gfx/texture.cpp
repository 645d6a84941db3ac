/*
 * Keeps a table of texture slots and draws sprites from them. The create functions fill only slots
 * marked as wanted that are still empty, and ReleaseSlotTexture empties them again. DrawSprite
 * turns a sprite into four target corners through CurrentDrawSpace and SpriteCorners, then sends
 * one quad to the platform. The target and the blend mode are file-wide state set by BeginSprites
 * and reset by EndSprites, so they affect every sprite drawn in between.
 */
#include "gfx/texture.h"

#include <cmath>

#include "app/log.h"
#include "app/settings.h"
#include "gfx/display.h"

TextureSlot gTextureSlot[MAX_TEXTURE_SLOTS];

static bool gbDrawingLayer = false;
static int gSpriteBlend = BLEND_NORMAL;

void InitTextureSlot(TextureSlot* slot) { *slot = TextureSlot{false, nullptr, 0, 0}; }

void InitSprite(Sprite* s, int16_t slot, int left, int top, int right, int bottom) {
  *s = Sprite{slot, left, top, right, bottom, 1.0f, 1.0f, 0, 0, 0, 0, 0, TINT_WHITE};
}

// Derived from the source rectangle, which must be set first and must not be empty: a source 64
// wide drawn 32 wide gets scale 0.5. Changing the rectangle later changes the drawn size too.
void SetSpriteSize(Sprite* s, float width, float height) {
  s->ScaleX = width / float(s->SrcRight - s->SrcLeft);
  s->ScaleY = height / float(s->SrcBottom - s->SrcTop);
}

void SetSpriteCentre(Sprite* s, float x, float y) {
  s->CentreX = x;
  s->CentreY = y;
}

static bool ValidSlot(int16_t slot) { return slot >= 0 && slot < MAX_TEXTURE_SLOTS; }

int CreateTextureFromStream(FileStream* fs, int16_t slot) {
  if (!ValidSlot(slot)) return GFX_INVALIDCALL;
  TextureSlot& t = gTextureSlot[slot];
  // Loading happens on demand, and only for a wanted slot, so unwanted files are not read here.
  if (fs->State == FS_IDLE && t.Wanted) LoadFileNow(fs);
  if (!fs->Data) {
    if (t.Wanted) WriteLogF(true, "* '%s' textúrát nem lehet létrehozni!\n", fs->Name);
    return 0;
  }
  // A texture already present is kept, so repeated calls do not create a second one.
  if (t.Texture || !t.Wanted) return 0;
  WriteLogF(true, "'%s' textúra létrehozása. ", fs->Name);
  ImageInfo info;
  GfxImage* image = nullptr;
  int result = gPlatform.DecodeImage(fs->Data, fs->Size, &info, &image);
  if (result != GFX_OK) {
    WriteLog("\n", false);
    WriteLogF(true, "* D3DXGetImageInfoFromFile: Hiba! (%s)\n", gPlatform.ResultName(result));
    return result;
  }
  WriteLogF(false, "(%dx%d, Formátum:%s) ", info.Width, info.Height, FormatName(info.Format));
  result = gPlatform.CreateTexture(image, &t.Texture);
  // Freed before the result is checked, so the decoded image is released on failure as well.
  gPlatform.FreeImage(image);
  if (result != GFX_OK) {
    WriteLog("\n", false);
    WriteLogF(true, "* D3DXCreateTextureFromFileEx: Hiba! (%s)\n", gPlatform.ResultName(result));
    return result;
  }
  t.TexWidth = info.Width;
  t.TexHeight = info.Height;
  WriteLog("OK\n", false);
  return 0;
}

int CreateRenderTexture(int16_t slot, int width, int height, int format) {
  if (!ValidSlot(slot)) return GFX_INVALIDCALL;
  TextureSlot& t = gTextureSlot[slot];
  // An existing target is kept even if another size is asked for; release the slot first to change
  // it.
  if (!t.Wanted || t.Texture) return 0;
  WriteLogF(true, "Rendertextúra létrehozása (%dx%d). ", width, height);
  int result = gPlatform.CreateRenderTarget(width, height, format, &t.Texture);
  if (result != GFX_OK) {
    WriteLog("\n", false);
    WriteLogF(true, "* D3DXCreateTexture: Hiba! (%s)\n", gPlatform.ResultName(result));
    return result;
  }
  t.TexWidth = width;
  t.TexHeight = height;
  WriteLog("OK\n", false);
  return 0;
}

void ReleaseSlotTexture(int16_t slot) {
  if (!ValidSlot(slot) || !gTextureSlot[slot].Texture) return;
  gPlatform.ReleaseTexture(gTextureSlot[slot].Texture);
  // Clearing the pointer makes a second release harmless and lets the create functions fill the
  // slot again. Wanted stays as it was.
  gTextureSlot[slot].Texture = nullptr;
}

DrawSpace CurrentDrawSpace() {
  // A layer is drawn one to one in design pixels; scaling and squeeze apply only to drawing on the
  // screen.
  if (gbDrawingLayer) return DrawSpace{1, 1, false, DESIGN_WIDTH};
  float width = float(gSettings.Width);
  return DrawSpace{width / DESIGN_WIDTH, float(gSettings.Height) / DESIGN_HEIGHT, WideScreenCorrectionOn(),
                   width};
}

// Source pixel p (from the rectangle's corner): turned by -Rotation about the pivot, scaled by
// the sprite's and the screen's scale, moved to the position; the squeeze narrows the scale
// and pulls the position towards the middle.
void SpriteCorners(const Sprite* s, const DrawSpace* space, float xy[8]) {
  float width = float(s->SrcRight - s->SrcLeft);
  float height = float(s->SrcBottom - s->SrcTop);
  float c = std::cos(s->Rotation), n = std::sin(s->Rotation);
  float scaleX = space->ScaleX * s->ScaleX, scaleY = space->ScaleY * s->ScaleY;
  float moveX = space->ScaleX * s->PosX, moveY = space->ScaleY * s->PosY;
  if (space->Squeeze) {
    scaleX *= WSC_FACTOR;
    // Only x is squeezed. The offset is a tenth of the target width and is added before the
    // factor, so it is narrowed too.
    moveX = (moveX + 0.1f * space->Width) * WSC_FACTOR;
  }
  const float corners[4][2] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  for (int i = 0; i < 4; i++) {
    float ux = corners[i][0] - s->CentreX, uy = corners[i][1] - s->CentreY;
    // Adding the pivot back keeps PosX and PosY tied to the unrotated top-left corner. With the
    // pivot at 0,0 and a quarter turn, the corner (width, 0) goes to (0, -width), which is upwards
    // because y grows downwards. Scaling comes after the turn, so unequal scales skew a rotated
    // sprite.
    float rx = ux * c + uy * n + s->CentreX;
    float ry = -ux * n + uy * c + s->CentreY;
    xy[2 * i] = scaleX * rx + moveX;
    xy[2 * i + 1] = scaleY * ry + moveY;
  }
}

// Resets the blend mode so that one left by earlier drawing does not carry over; call
// SetSpriteBlend after this.
void BeginSprites(bool intoLayer) {
  gbDrawingLayer = intoLayer;
  gSpriteBlend = BLEND_NORMAL;
}

void EndSprites() {
  gbDrawingLayer = false;
  gSpriteBlend = BLEND_NORMAL;
}

void SetSpriteBlend(int blend) { gSpriteBlend = blend; }

void DrawSprite(const Sprite* s) {
  if (!gbSpriteDrawer || !ValidSlot(s->Slot)) return;
  GfxTexture* texture = gTextureSlot[s->Slot].Texture;
  // A slot whose texture is not there yet draws nothing, so callers need not check for it.
  if (!texture) return;
  DrawSpace space = CurrentDrawSpace();
  float xy[8];
  SpriteCorners(s, &space, xy);
  const float src[4] = {float(s->SrcLeft), float(s->SrcTop), float(s->SrcRight), float(s->SrcBottom)};
  gPlatform.DrawQuad(texture, xy, src, s->Colour, gSpriteBlend);
}
