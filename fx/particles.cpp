#include "fx/particles.h"

#include <cmath>

#include "app/clock.h"
#include "app/log.h"
#include "app/random.h"
#include "gfx/cursor.h"
#include "gfx/filetable.h"
#include "gfx/texture.h"
#include "world/world.h"

ParticleSystem gParticleSystem[MAX_PARTICLE_SYSTEMS];
IndexList gListParticleSystem;
Particle gParticle[MAX_PARTICLES];
IndexList gListParticle;
ParticleSystem gParticlePrototype[PARTICLE_TYPE_LIMIT];

namespace {

// How each effect type is drawn: its image, the image's frame grid, the type whose description
// gives the blending, and where its places lie.
struct ParticleLook {
  int16_t Slot;         // the effect image; -1: the type is not drawn
  int16_t CellSize;     // frame grid cell in pixels; 0: the whole picture is one frame
  int16_t CellsPerRow;  // of the grid
  int16_t Cells;        // frames in the picture
  int8_t BlendFrom;     // the type read from the same description
  bool TurnWithAngle;   // turned by the particle's direction instead of its spin
  bool AlwaysNormal;    // normal blending whatever the description says
  bool OnMap;           // placed in map pixels, drawn where the map view shows them
};

constexpr ParticleLook NOT_DRAWN = {-1, 0, 0, 1, 0, false, false, false};
constexpr ParticleLook DEBRIS = {TEX_PARTICLE, 16, 4, 16, PT_DEBRIS, false, false, false};
constexpr ParticleLook FLAME = {TEX_PARTICLE + 1, 128, 2, 4, PT_FLAME, false, false, false};
constexpr ParticleLook SMOKE = {TEX_PARTICLE + 2, 0, 1, 1, PT_SMOKE, false, false, false};
constexpr ParticleLook FLASH = {TEX_PARTICLE + 3, 128, 2, 4, PT_FLASH, false, false, false};
constexpr ParticleLook SHOCKWAVE = {TEX_PARTICLE + 4, 0, 1, 1, PT_SHOCKWAVE, true, false, false};

constexpr ParticleLook Plain(ParticleLook look) {
  look.AlwaysNormal = true;
  return look;
}
constexpr ParticleLook OnMap(ParticleLook look) {
  look.OnMap = true;
  return look;
}

// clang-format off
constexpr ParticleLook LOOK[PARTICLE_TYPE_LIMIT] = {
    NOT_DRAWN,
    DEBRIS, FLAME, SMOKE, Plain(SMOKE), FLASH, SHOCKWAVE,                   // 1..6
    NOT_DRAWN, NOT_DRAWN, NOT_DRAWN,
    FLAME, SMOKE, FLASH, SHOCKWAVE,                                         // 10..13
    NOT_DRAWN, NOT_DRAWN, NOT_DRAWN, NOT_DRAWN, NOT_DRAWN, NOT_DRAWN, NOT_DRAWN,
    OnMap(DEBRIS), OnMap(FLAME), OnMap(SMOKE), OnMap(FLASH), OnMap(SHOCKWAVE),  // 21..25
};
// clang-format on

// The prototypes in the order they are made, each from its description, the battle window's
// ones larger and some denser.
struct PrototypeSource {
  int32_t Type;
  const char* File;
  float SizeFactor;
  int32_t Emission;  // 0: as described
};

constexpr float BATTLE_SIZE = 1.5f;
constexpr int32_t BATTLE_EMISSION = 80;

// clang-format off
const PrototypeSource PROTOTYPE_SOURCES[] = {
    {PT_DEBRIS,           "particles\\debris.prt",    1, 0},
    {PT_FLAME,            "particles\\flame.prt",     1, 0},
    {PT_SMOKE,            "particles\\smoke.prt",     1, 0},
    {PT_SMOKE_PLAIN,      "particles\\smoke.prt",     1, 0},
    {PT_FLASH,            "particles\\flash.prt",     1, 0},
    {PT_SHOCKWAVE,        "particles\\shockwave.prt", 1, 0},
    {PT_BATTLE_FLAME,     "particles\\flame.prt",     BATTLE_SIZE, BATTLE_EMISSION},
    {PT_BATTLE_SMOKE,     "particles\\smoke.prt",     BATTLE_SIZE, 0},
    {PT_BATTLE_FLASH,     "particles\\flash.prt",     BATTLE_SIZE, BATTLE_EMISSION},
    {PT_BATTLE_SHOCKWAVE, "particles\\shockwave.prt", BATTLE_SIZE, 0},
    {PT_MAP_DEBRIS,       "particles\\debris.prt",    1, 0},
    {PT_MAP_FLAME,        "particles\\flame.prt",     1, 0},
    {PT_MAP_SMOKE,        "particles\\smoke.prt",     1, 0},
    {PT_MAP_FLASH,        "particles\\flash.prt",     1, 0},
    {PT_MAP_SHOCKWAVE,    "particles\\shockwave.prt", 1, 0},
};
// clang-format on

uint32_t gParticleRandState = 1;
bool gbPrototypesLoaded = false;

bool ValidType(int type) { return type >= 0 && type < PARTICLE_TYPE_LIMIT; }
bool ValidSystem(int system) { return system >= 0 && system < MAX_PARTICLE_SYSTEMS; }

int ParticleRand() { return RandFrom(&gParticleRandState); }

// min when the range is empty or reversed, else a value drawn from it.
float FromRange(float min, float max) { return min < max ? ParticleRandomRange(min, max) : min; }

float Lerp(float start, float end, float t) { return start + t * (end - start); }

void PlaceParticle(const ParticleSystem& ps, Particle& p) {
  if (ps.PosMode == POSMODE_MOUSE) {
    p.X = float(gMouseX);
    p.Y = float(gMouseY);
    return;
  }
  if (ps.PosMode == POSMODE_POINT) {
    p.X = float(ps.PosX);
    p.Y = float(ps.PosY);
    return;
  }
  p.X = ps.RectLeft == ps.RectRight ? float(ps.RectLeft)
                                    : ParticleRandomRange(float(ps.RectLeft), float(ps.RectRight));
  p.Y = ps.RectTop == ps.RectBottom ? float(ps.RectTop)
                                    : ParticleRandomRange(float(ps.RectTop), float(ps.RectBottom));
}

// Each particle may turn through a part of the system's spin range only: its start moves up and
// its end down by up to SpinVariation of the range, two separate draws.
void ChooseSpin(const ParticleSystem& ps, Particle& p) {
  p.SpinStart = ps.SpinStart;
  p.SpinEnd = ps.SpinEnd;
  const float v = ps.SpinVariation;
  if (v == 0) return;
  const float range = ps.SpinEnd - ps.SpinStart;
  p.SpinStart = ps.SpinStart + ParticleRandomRange(0, v) * range;
  p.SpinEnd = ps.SpinEnd - ParticleRandomRange(0, v) * range;
}

void CreateParticle(int16_t system, Particle& p) {
  const ParticleSystem& ps = gParticleSystem[system];
  p.System = system;
  p.Age = 0;
  PlaceParticle(ps, p);
  p.Lifetime = FromRange(ps.ParticleLifeMin, ps.ParticleLifeMax);
  p.Speed = FromRange(ps.SpeedMin, ps.SpeedMax);
  p.Gravity = FromRange(ps.GravityMin, ps.GravityMax);
  p.Angle =
      ps.Spread > 0 ? ParticleRandomRange(ps.Angle - ps.Spread / 2, ps.Angle + ps.Spread / 2) : ps.Angle;
  p.Fall = 0;
  p.Wind = ps.Wind;
  p.SizeStart = ps.SizeStart;
  p.SizeEnd = ps.SizeEnd;
  p.AlphaStart = ps.AlphaStart;
  p.AlphaEnd = ps.AlphaEnd;
  p.RStart = ps.ColourStart[0];
  p.GStart = ps.ColourStart[1];
  p.BStart = ps.ColourStart[2];
  p.REnd = ps.ColourEnd[0];
  p.GEnd = ps.ColourEnd[1];
  p.BEnd = ps.ColourEnd[2];
  ChooseSpin(ps, p);
  p.Frame = ps.NrSprites > 1 ? int16_t(ParticleRand() % ps.NrSprites) : int16_t(0);
  // As at birth until the first step moves it.
  p.Size = p.SizeStart;
  p.Spin = p.SpinStart;
  p.Alpha = p.AlphaStart;
  p.R = p.RStart;
  p.G = p.GStart;
  p.B = p.BStart;
}

// The emission due by the system's age, from the running total: the same number of particles
// per second whatever the steps' lengths. A full particle list makes the effect thinner.
void Emit(int16_t system, float dt) {
  ParticleSystem& ps = gParticleSystem[system];
  ps.Age += dt;
  const double due = std::floor(ps.Age * double(ps.Emission));
  int64_t n = int64_t(due) - ps.Emitted;
  if (n > MAX_PARTICLES) n = MAX_PARTICLES;
  for (int64_t i = 0; i < n; i++) {
    if (AddElem(gListParticle, ADD_FRONT)) {
      CreateParticle(system, gParticle[GetNextElem(gListParticle)]);
      ps.Alive++;
    }
    ps.Emitted++;
  }
}

void AgeSystems(float dt) {
  for (int16_t s = GetFirstElem(gListParticleSystem); s != -1; s = GetNextElem(gListParticleSystem)) {
    ParticleSystem& ps = gParticleSystem[s];
    if (!ps.Finished) Emit(s, dt);
    if (!ps.Continuous && ps.Age > ps.SystemLifetime) ps.Finished = 1;
    if (ps.Finished && ps.Alive <= 0) DeleteElem(gListParticleSystem, s);
  }
}

// The fall is added once per step in full, whatever the step's length.
void MoveParticle(Particle& p, float dt) {
  const float t = float(p.Age / double(p.Lifetime));
  const float age = float(p.Age);
  p.Fall = p.Gravity * age * age;
  p.X += std::cos(p.Angle) * p.Speed * dt;
  p.Y = p.Y - std::sin(p.Angle) * p.Speed * dt + p.Fall;
  p.Size = Lerp(p.SizeStart, p.SizeEnd, t);
  p.Spin = Lerp(p.SpinStart, p.SpinEnd, t);
  p.Alpha = Lerp(p.AlphaStart, p.AlphaEnd, t);
  p.R = Lerp(p.RStart, p.REnd, t);
  p.G = Lerp(p.GStart, p.GEnd, t);
  p.B = Lerp(p.BStart, p.BEnd, t);
}

void AgeParticles(float dt) {
  for (int16_t i = GetFirstElem(gListParticle); i != -1; i = GetNextElem(gListParticle)) {
    Particle& p = gParticle[i];
    p.Age += dt;
    if (p.Age > double(p.Lifetime)) {
      gParticleSystem[p.System].Alive--;
      DeleteElem(gListParticle, i);  // the walk goes on with its successor
      continue;
    }
    MoveParticle(p, dt);
  }
}

int BlendOf(int type) {
  const ParticleLook& look = LOOK[type];
  if (look.AlwaysNormal) return BLEND_NORMAL;
  return gParticlePrototype[look.BlendFrom].Blend == PARTICLE_BLEND_ADDITIVE ? BLEND_ADDITIVE : BLEND_NORMAL;
}

uint32_t Channel(float v) {
  if (!(v > 0)) return 0;
  return v >= 255 ? 255u : uint32_t(v);
}

void DrawParticle(const Particle& p, const ParticleLook& look, float dx, float dy) {
  const uint32_t alpha = Channel(p.Alpha * 255);
  if (alpha == 0 || !(p.Size > 0)) return;  // nothing to see: the renderer is spared the quad
  Sprite s = gSprite[look.Slot];
  if (look.CellSize > 0) {
    const int frame = p.Frame % look.Cells;
    s.SrcLeft = frame % look.CellsPerRow * look.CellSize;
    s.SrcTop = frame / look.CellsPerRow * look.CellSize;
    s.SrcRight = s.SrcLeft + look.CellSize;
    s.SrcBottom = s.SrcTop + look.CellSize;
  }
  s.ScaleX = s.ScaleY = p.Size;
  s.Rotation = look.TurnWithAngle ? p.Angle : p.Spin;
  s.Colour = alpha << 24 | Channel(p.R) << 16 | Channel(p.G) << 8 | Channel(p.B);
  // The sprite's pivot lands on the particle.
  s.PosX = p.X + dx - s.CentreX * p.Size;
  s.PosY = p.Y + dy - s.CentreY * p.Size;
  DrawSprite(&s);
}

// The description's stream with its bytes, read now unless it is read already (or failed);
// nullptr when the file is not in the file table.
FileStream* DescriptionStream(const char* name) {
  const int record = FindFileRecord(name);
  if (record < 0) return nullptr;
  FileStream* fs = &gFileStream[record];
  if (fs->State == FS_IDLE || (fs->State == FS_LOADED && !fs->Data)) {
    InitFileStream(fs, name);
    LoadFileNow(fs);
  }
  return fs;
}

// Frames beyond the effect image's would draw a neighbour's pixels.
void LimitFrames(ParticleSystem* p, const char* file) {
  const int cells = LOOK[p->Type].Cells;
  if (p->NrSprites <= cells) return;
  WriteLogF(true, "* '%s': %d képkocka a(z) %d. effekthez, de a képen csak %d van.\n", file, p->NrSprites,
            int(p->Type), cells);
  p->NrSprites = int16_t(cells);
}

void MakePrototype(const PrototypeSource& src) {
  ParticleSystem* p = &gParticlePrototype[src.Type];
  FileStream* fs = DescriptionStream(src.File);
  if (fs && fs->State == FS_LOADED && fs->Data) {
    ReadParticleFile(p, fs, src.Type);
  } else {
    ReadParticleFile(p, nullptr, src.Type);
    WriteLogF(true, "# '%s' PG inicializálás hiba.\n", src.File);
  }
  LimitFrames(p, src.File);
  p->SizeStart *= src.SizeFactor;
  p->SizeEnd *= src.SizeFactor;
  if (src.Emission > 0) p->Emission = src.Emission;
}

}  // namespace

void LoadParticlePrototypes() {
  for (int t = 0; t < PARTICLE_TYPE_LIMIT; t++) ReadParticleFile(&gParticlePrototype[t], nullptr, t);
  for (const PrototypeSource& src : PROTOTYPE_SOURCES) MakePrototype(src);
  // Text files go once they are read.
  for (const PrototypeSource& src : PROTOTYPE_SOURCES) {
    const int record = FindFileRecord(src.File);
    if (record >= 0) FreeFileStream(&gFileStream[record]);
  }
  gbPrototypesLoaded = true;
}

void SeedParticleRandom(uint32_t seed) { gParticleRandState = seed; }

float ParticleRandomRange(float a, float b) {
  return a + float(ParticleRand()) / float(RAND_LIMIT) * (b - a);
}

void InitParticles() {
  InitList(gListParticleSystem, MAX_PARTICLE_SYSTEMS);
  InitList(gListParticle, MAX_PARTICLES);
  gParticleRandState = 1;
  gbPrototypesLoaded = false;
}

void ClearParticles() {
  InitList(gListParticleSystem, MAX_PARTICLE_SYSTEMS);
  InitList(gListParticle, MAX_PARTICLES);
}

bool ParticlesReady() { return gbPrototypesLoaded; }

int StartEffect(int type) {
  if (!ValidType(type)) return -1;
  if (!AddElem(gListParticleSystem, ADD_FRONT)) return -1;
  const int16_t s = GetNextElem(gListParticleSystem);
  ParticleSystem& ps = gParticleSystem[s];
  ps = gParticlePrototype[type];
  ps.Age = 0;
  ps.Emitted = 0;
  ps.Alive = 0;
  ps.Finished = 0;
  return s;
}

void SetEffectPoint(int system, int x, int y) {
  if (!ValidSystem(system)) return;
  ParticleSystem& ps = gParticleSystem[system];
  ps.PosMode = POSMODE_POINT;
  ps.PosX = x;
  ps.PosY = y;
}

void SetEffectRect(int system, int left, int top, int right, int bottom) {
  if (!ValidSystem(system)) return;
  ParticleSystem& ps = gParticleSystem[system];
  ps.PosMode = POSMODE_RECT;
  ps.RectLeft = left;
  ps.RectTop = top;
  ps.RectRight = right;
  ps.RectBottom = bottom;
}

// An explosion is over once its burst is: an endless description must not leave systems behind
// that fill the list.
int StartBurst(int type, int x, int y) {
  const int s = StartEffect(type);
  if (!ValidSystem(s)) return -1;
  SetEffectPoint(s, x, y);
  gParticleSystem[s].Continuous = 0;
  return s;
}

void StartEffectParts(const EffectPart* parts, int count, int x, int y) {
  for (int i = 0; i < count; i++) {
    const EffectPart& part = parts[i];
    const int s = StartBurst(part.Type, x, y);
    if (s < 0) continue;
    if (part.Reach > 0) SetEffectRect(s, x - part.Reach, y - part.Reach, x + part.Reach, y + part.Reach);
    gParticleSystem[s].SystemLifetime *= part.TimeFactor;
  }
}

void UpdateParticles() {
  AgeSystems(fStepTime);
  AgeParticles(fStepTime);
}

void DrawParticles(int type) {
  if (!ValidType(type) || LOOK[type].Slot < 0 || gListParticle.NrElem <= 0) return;
  const ParticleLook& look = LOOK[type];
  const float dx = look.OnMap ? -float(gCameraX) : 0;
  const float dy = look.OnMap ? -float(gCameraY) : 0;
  SetSpriteBlend(BlendOf(type));
  for (int16_t i = GetFirstElem(gListParticle); i != -1; i = GetNextElem(gListParticle)) {
    const Particle& p = gParticle[i];
    if (gParticleSystem[p.System].Type == type) DrawParticle(p, look, dx, dy);
  }
  SetSpriteBlend(BLEND_NORMAL);
}

int LiveParticleCount() { return gListParticle.NrElem; }
int LiveSystemCount() { return gListParticleSystem.NrElem; }
