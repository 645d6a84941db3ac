// Particles drawn by the real renderer on SDL's offscreen driver and read back: place, scale,
// frame, tint, blending and turning by type.
#include "fx/particles.h"
#include "gfx/display.h"
#include "gfx/filetable.h"
#include "gfx/texture.h"
#include "gfx_fixture.h"
#include "world/world.h"

namespace {

constexpr float PI = 3.14159265f;
constexpr uint32_t GREY = 0xFF404040;

struct ParticleLook {
  float X, Y, Size;
  float Alpha, R, G, B;
  float Angle, Spin;
  int16_t Frame;
};

struct ParticleDrawing : DisplayTest {
  void SetUp() override {
    StartTestDisplay(1024, 768, false);
    if (HasFatalFailure()) return;
    InitParticles();
    for (int t = 0; t < PARTICLE_TYPE_LIMIT; t++) ReadParticleFile(&gParticlePrototype[t], nullptr, t);
    gParticlePrototype[PT_FLAME].Blend = PARTICLE_BLEND_ADDITIVE;
    gParticlePrototype[PT_SMOKE].Blend = PARTICLE_BLEND_ADDITIVE;  // type 4 ignores it
    // The whole-frame pictures: the quarters, turning about their middle.
    for (int16_t slot : {int16_t(TEX_PARTICLE + 2), int16_t(TEX_PARTICLE + 4)}) {
      LoadQuarters(slot);
      InitSprite(&gSprite[slot], slot, 0, 0, 8, 8);
      SetSpriteCentre(&gSprite[slot], 4, 4);
    }
    LoadQuarters(TEX_KURZOR);
    MakeGridPicture(TEX_PARTICLE, 8);       // debris: 16 x 16 frames
    MakeGridPicture(TEX_PARTICLE + 1, 64);  // flame: 128 x 128 frames
    gCameraX = gCameraY = 0;
  }
  // A 64 x 64 picture whose four 32 x 32 quarters are red, green, blue and white, so that the
  // 16 x 16 frames 0, 2, 8 and 10 show them (a 128 x 128 frame takes the whole picture).
  void MakeGridPicture(int16_t slot, float centre) {
    gTextureSlot[slot].Wanted = true;
    ASSERT_EQ(CreateRenderTexture(slot, 64, 64, FORMAT_A8R8G8B8), 0);
    const int16_t source = TEX_KURZOR;
    gPlatform.SetRenderTarget(gTextureSlot[slot].Texture);
    gPlatform.Clear(0);
    BeginSprites(true);
    // Each quarter from its inner texels only, so that no colour bleeds into the next.
    for (int quarter = 0; quarter < 4; quarter++) {
      const int x = quarter % 2 * 4, y = quarter / 2 * 4;
      Sprite q;
      InitSprite(&q, source, x + 1, y + 1, x + 3, y + 3);
      SetSpriteSize(&q, 32, 32);
      q.PosX = float(x * 8);
      q.PosY = float(y * 8);
      DrawSprite(&q);
    }
    EndSprites();
    gPlatform.SetRenderTarget(nullptr);
    InitSprite(&gSprite[slot], slot, 0, 0, 64, 64);
    SetSpriteCentre(&gSprite[slot], centre, centre);
  }
  // A particle of a new system of the type, as the step would have left it.
  void Put(int type, const ParticleLook& look) {
    const int s = StartEffect(type);
    ASSERT_GE(s, 0);
    ASSERT_TRUE(AddElem(gListParticle, ADD_FRONT));
    Particle& p = gParticle[GetNextElem(gListParticle)];
    p = Particle{};
    p.System = s;
    p.Lifetime = 1;
    p.X = look.X;
    p.Y = look.Y;
    p.Size = look.Size;
    p.Alpha = look.Alpha;
    p.R = look.R;
    p.G = look.G;
    p.B = look.B;
    p.Angle = look.Angle;
    p.Spin = look.Spin;
    p.Frame = look.Frame;
    gParticleSystem[s].Alive = 1;
  }
  void Draw(int type, uint32_t background = BLACK) {
    gPlatform.Clear(background);
    BeginSprites(false);
    DrawParticles(type);
    EndSprites();
  }
  // Colours at the centres of the four quarters of a box of `size` centred on (x, y).
  void ExpectQuarters(int x, int y, int size, uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br) {
    const int q = size / 4;
    EXPECT_TRUE(ColourNear(PixelAt(x - q, y - q), tl)) << "top left";
    EXPECT_TRUE(ColourNear(PixelAt(x + q, y - q), tr)) << "top right";
    EXPECT_TRUE(ColourNear(PixelAt(x - q, y + q), bl)) << "bottom left";
    EXPECT_TRUE(ColourNear(PixelAt(x + q, y + q), br)) << "bottom right";
  }
};

const ParticleLook OPAQUE_WHITE = {200, 200, 8, 1, 255, 255, 255, 0, 0, 0};

TEST_F(ParticleDrawing, CentredScaledAndOnlyItsType) {
  Put(PT_SMOKE, OPAQUE_WHITE);
  Put(PT_BATTLE_SMOKE, {600, 200, 8, 1, 255, 255, 255, 0, 0, 0});
  Draw(PT_SMOKE_PLAIN);  // another type: nothing
  EXPECT_TRUE(ColourNear(PixelAt(200, 200), BLACK));
  Draw(PT_SMOKE);
  ExpectQuarters(200, 200, 64, RED, GREEN, BLUE, WHITE);
  EXPECT_TRUE(ColourNear(PixelAt(166, 200), BLACK));
  EXPECT_TRUE(ColourNear(PixelAt(234, 200), BLACK));
  EXPECT_TRUE(ColourNear(PixelAt(600, 200), BLACK));  // the battle window's smoke is not drawn
}

TEST_F(ParticleDrawing, TintAlphaAndBlending) {
  struct Case {
    const char* What;
    int Type;
    ParticleLook Look;
    uint32_t Background;
    uint32_t TopLeft, BottomRight;  // red and white quarters
  } cases[] = {
      {"tinted red", PT_SMOKE_PLAIN, {200, 200, 8, 1, 255, 0, 0, 0, 0, 0}, BLACK, RED, RED},
      {"half alpha",
       PT_SMOKE_PLAIN,
       {200, 200, 8, 0.5f, 255, 255, 255, 0, 0, 0},
       BLACK,
       0xFF7F0000,
       0xFF7F7F7F},
      {"normal over grey", PT_SMOKE_PLAIN, OPAQUE_WHITE, GREY, RED, WHITE},
      {"additive over grey", PT_FLAME, {200, 200, 2, 1, 255, 255, 255, 0, 0, 0}, GREY, 0xFFFF4040, WHITE},
      {"fully transparent", PT_SMOKE_PLAIN, {200, 200, 8, 0, 255, 255, 255, 0, 0, 0}, GREY, GREY, GREY},
      {"colours beyond their range", PT_SMOKE_PLAIN, {200, 200, 8, 2, 400, -5, 0, 0, 0, 0}, BLACK, RED, RED},
  };
  for (const Case& c : cases) {
    ClearParticles();
    Put(c.Type, c.Look);
    Draw(c.Type, c.Background);
    const int frame = c.Type == PT_FLAME ? 128 : 8;  // a flame frame takes the whole 64 x 64 picture
    const int q = int(float(frame) * c.Look.Size) / 4;
    EXPECT_TRUE(ColourNear(PixelAt(200 - q, 200 - q), c.TopLeft, 4)) << c.What;
    EXPECT_TRUE(ColourNear(PixelAt(200 + q, 200 + q), c.BottomRight, 4)) << c.What;
  }
}

TEST_F(ParticleDrawing, FramesOfTheGrid) {
  struct Case {
    int16_t Frame;
    uint32_t Want;
  } cases[] = {{0, RED}, {2, GREEN}, {8, BLUE}, {10, WHITE}, {18, GREEN}};  // 18: beyond, wraps to 2
  for (const Case& c : cases) {
    ClearParticles();
    Put(PT_DEBRIS, {300, 300, 2, 1, 255, 255, 255, 0, 0, c.Frame});
    Draw(PT_DEBRIS);
    EXPECT_TRUE(ColourNear(PixelAt(300, 300), c.Want)) << c.Frame;
    EXPECT_TRUE(ColourNear(PixelAt(300 - 15, 300 - 15), c.Want)) << c.Frame;
    EXPECT_TRUE(ColourNear(PixelAt(300 - 17, 300), BLACK)) << c.Frame;  // 16 x 16 at scale 2
  }
}

TEST_F(ParticleDrawing, SpinTurnsShockWavesTurnByDirection) {
  Put(PT_SMOKE_PLAIN, {200, 200, 8, 1, 255, 255, 255, 0, PI / 2, 0});
  Put(PT_SHOCKWAVE, {500, 200, 8, 1, 255, 255, 255, PI / 2, 0, 0});
  Put(PT_SHOCKWAVE, {700, 200, 8, 1, 255, 255, 255, 0, PI / 2, 0});
  Draw(PT_SMOKE_PLAIN);
  ExpectQuarters(200, 200, 64, GREEN, WHITE, RED, BLUE);  // a quarter turn anticlockwise
  Draw(PT_SHOCKWAVE);
  ExpectQuarters(500, 200, 64, GREEN, WHITE, RED, BLUE);
  ExpectQuarters(700, 200, 64, RED, GREEN, BLUE, WHITE);  // its spin does not count
}

TEST_F(ParticleDrawing, MapEffectsFollowTheView) {
  Put(PT_MAP_SMOKE, {300, 300, 8, 1, 255, 255, 255, 0, 0, 0});
  gCameraX = 100;
  gCameraY = 50;
  Draw(PT_MAP_SMOKE);
  ExpectQuarters(200, 250, 64, RED, GREEN, BLUE, WHITE);
}

}  // namespace
