// Texture slots with on-demand residency, textures made from image bytes kept in memory, the
// layer render targets, and sprites: a texture rectangle drawn with a position, scale, rotation
// and tint through the transform that maps the 1024 x 768 design space onto the target.
#pragma once
#include <cstdint>

#include "data/filestream.h"
#include "platform/platform.h"

constexpr int MAX_TEXTURE_SLOTS = 256;
constexpr uint32_t TINT_WHITE = 0xFFFFFFFF;

struct TextureSlot {
  bool Wanted;  // the scene in force needs it; only wanted slots get a texture
  GfxTexture* Texture;
  int32_t TexWidth;
  int32_t TexHeight;
};

struct Sprite {
  int16_t Slot;
  int32_t SrcLeft, SrcTop, SrcRight, SrcBottom;  // texture pixels, right and bottom exclusive
  float ScaleX, ScaleY;
  float CentreX, CentreY;  // rotation pivot in source pixels
  float Rotation;          // radians, positive turns anticlockwise on screen
  float PosX, PosY;        // design pixels of the rectangle's top-left corner
  uint32_t Colour;         // ARGB tint and opacity
};

extern TextureSlot gTextureSlot[MAX_TEXTURE_SLOTS];

void InitTextureSlot(TextureSlot* slot);
void InitSprite(Sprite* s, int16_t slot, int left, int top, int right, int bottom);
void SetSpriteSize(Sprite* s, float width, float height);  // drawn that many design pixels
void SetSpriteCentre(Sprite* s, float x, float y);

// A texture for a wanted slot from its stream's bytes (loading them first when the stream is
// still idle). 0 on success or when there is nothing to do.
int CreateTextureFromStream(FileStream* fs, int16_t slot);
int CreateRenderTexture(int16_t slot, int width, int height, int format);
void ReleaseSlotTexture(int16_t slot);

// Scale and squeeze from design pixels to the pixels of the current target.
struct DrawSpace {
  float ScaleX;  // target pixels per design pixel
  float ScaleY;
  bool Squeeze;  // the widescreen correction
  float Width;   // target width, for the squeeze's offset
};
DrawSpace CurrentDrawSpace();
// The four corners (top-left, top-right, bottom-right, bottom-left) in target pixels.
void SpriteCorners(const Sprite* s, const DrawSpace* space, float xy[8]);

// Sprite drawing between begin and end; begin selects normal blending. Into a layer the scale
// is 1 and nothing is squeezed.
void BeginSprites(bool intoLayer);
void EndSprites();
void SetSpriteBlend(int blend);  // BLEND_NORMAL, BLEND_ADDITIVE or BLEND_OVERLAY
void DrawSprite(const Sprite* s);
