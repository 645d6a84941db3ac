// Particle effects: prototypes read from the .prt files, live systems started from them, one
// logic step of emission, motion and ageing for all of them, and drawing by effect type.
// Effects are decoration: their random numbers come from a generator of their own, so that a
// game shown on a screen runs exactly like the same game without one.
#pragma once
#include <cstdint>

#include "app/indexlist.h"
#include "data/filestream.h"

constexpr int MAX_PARTICLE_SYSTEMS = 500;
constexpr int MAX_PARTICLES = 10000;

// Effect types (the prototypes' numbers). Panel layer 1..6, battle window 10..13, map 21..25.
// clang-format off
enum ParticleType : int32_t {
  PT_DEBRIS = 1, PT_FLAME = 2, PT_SMOKE = 3, PT_SMOKE_PLAIN = 4, PT_FLASH = 5, PT_SHOCKWAVE = 6,
  PT_BATTLE_FLAME = 10, PT_BATTLE_SMOKE = 11, PT_BATTLE_FLASH = 12, PT_BATTLE_SHOCKWAVE = 13,
  PT_MAP_DEBRIS = 21, PT_MAP_FLAME = 22, PT_MAP_SMOKE = 23, PT_MAP_FLASH = 24, PT_MAP_SHOCKWAVE = 25,
};
// clang-format on
constexpr int PARTICLE_TYPE_LIMIT = 26;  // type numbers are below this

constexpr int32_t POSMODE_MOUSE = 0;
constexpr int32_t POSMODE_POINT = 1;
constexpr int32_t POSMODE_RECT = 2;

// Destination blend factors of the descriptions (the drawing device's numbers).
constexpr int32_t PARTICLE_BLEND_ADDITIVE = 2;  // one
constexpr int32_t PARTICLE_BLEND_ALPHA = 6;     // inverse source alpha

// A live system, or the prototype of an effect type.
struct ParticleSystem {
  int32_t Type;
  double Age;       // seconds since the start
  int32_t Emitted;  // emission attempts so far
  int32_t Alive;    // its particles still alive
  int32_t PosMode;  // POSMODE_*
  int32_t PosX, PosY;
  int32_t RectLeft, RectTop, RectRight, RectBottom;
  float SystemLifetime;  // seconds of emission unless Continuous
  uint8_t Continuous;
  uint8_t Finished;  // emits no more
  int32_t Emission;  // particles per second
  float ParticleLifeMin, ParticleLifeMax;
  int32_t Blend;             // PARTICLE_BLEND_*
  float Angle;               // radians; 0 points right, pi/2 up
  float Spread;              // width of the angle range, radians
  float SpeedMin, SpeedMax;  // design pixels per second
  float GravityMin, GravityMax;
  float Wind;                // handed to the particles, which do not move by it
  float SizeStart, SizeEnd;  // sprite scale
  float SpinStart, SpinEnd;  // radians
  float SpinVariation;       // 0..1: how far each particle's spin range may shrink
  float AlphaStart, AlphaEnd;
  float ColourStart[3];  // red, green, blue 0..255
  float ColourEnd[3];
  int16_t NrSprites;  // frames of the effect image to pick from
};

struct Particle {
  int32_t System;
  double Age;
  float X, Y;  // design pixels (map pixels for the map's types)
  float Lifetime;
  float Angle;
  float Speed;
  float Gravity;
  float Fall;  // vertical offset added in the last step
  float Wind;
  float Size, SizeStart, SizeEnd;
  float Spin, SpinStart, SpinEnd;
  float Alpha, AlphaStart, AlphaEnd;
  float R, G, B;
  float RStart, GStart, BStart;
  float REnd, GEnd, BEnd;
  int16_t Frame;
};

extern ParticleSystem gParticleSystem[MAX_PARTICLE_SYSTEMS];
extern IndexList gListParticleSystem;
extern Particle gParticle[MAX_PARTICLES];
extern IndexList gListParticle;
extern ParticleSystem gParticlePrototype[PARTICLE_TYPE_LIMIT];

void InitParticles();  // start-up: empty lists of systems and particles
// Sets the defaults and the type, then applies the keys of a loaded .prt stream (nullptr or a
// stream without bytes: the defaults alone). Values that are no numbers, or out of their
// range, are logged with the file's name and line; they keep the value before or are clamped.
void ReadParticleFile(ParticleSystem* prototype, FileStream* fs, int type);
// End of the loading scene: the fifteen prototypes from the loaded .prt streams, with the
// battle window's tuning. From then on effects are shown.
void LoadParticlePrototypes();
bool ParticlesReady();  // the prototypes are loaded: a screen shows the effects
// A live system copied from the prototype of the type; the caller sets PosMode and the place.
// The system's slot, or -1 when none is free (the caller then shows no effect).
int StartEffect(int type);
void SetEffectPoint(int system, int x, int y);                             // PosMode 1
void SetEffectRect(int system, int left, int top, int right, int bottom);  // PosMode 2
// A burst at a point: started, placed, and ending by itself however its description reads.
int StartBurst(int type, int x, int y);

// One system of a composed effect (an explosion is several): its type, the half size of the
// square around the centre it emits from (0: the centre itself), and how long it emits as a
// share of its description's time.
struct EffectPart {
  int32_t Type;
  int16_t Reach;
  float TimeFactor;
};
// Starts every part at the centre; parts that find no free system are left out.
void StartEffectParts(const EffectPart* parts, int count, int x, int y);
void UpdateParticles();        // one logic step of every system and particle
void DrawParticles(int type);  // the particles of every system of the type
void ClearParticles();         // every system and particle gone (a scene left)
int LiveParticleCount();
int LiveSystemCount();

// The effects' own generator, with the game generator's formula.
void SeedParticleRandom(uint32_t seed);
float ParticleRandomRange(float a, float b);
