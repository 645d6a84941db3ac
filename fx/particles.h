// Particle effects: prototypes read from the .prt files, live systems started from them, one
// logic step of emission, motion and ageing for all of them, and drawing by effect type.
#pragma once
#include <cstdint>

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

void InitParticles();  // start-up: empty lists of systems and particles
// End of the loading scene: the fifteen prototypes from the loaded .prt streams, with the
// battle window's tuning.
void LoadParticlePrototypes();
// A live system copied from the prototype of the type; the caller sets PosMode and the place.
// The system's slot, or -1 when none is free (the caller then shows no effect).
int StartEffect(int type);
void SetEffectPoint(int system, int x, int y);                             // PosMode 1
void SetEffectRect(int system, int left, int top, int right, int bottom);  // PosMode 2
void UpdateParticles();        // one logic step of every system and particle
void DrawParticles(int type);  // the particles of every system of the type
void ClearParticles();         // every system and particle gone (a scene left)
int LiveParticleCount();
