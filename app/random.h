// The game's one random generator, with the C library formula of the original platform:
// values 0 to 32767, so that a seed replays a game exactly. Game code never calls rand().
#pragma once
#include <cstdint>

constexpr int RAND_LIMIT = 32767;

void SRand(uint32_t seed);
int Rand();  // 0 .. RAND_LIMIT
// The same formula on a generator of the caller's own: decoration (the battle view, the
// effects) draws from such, never from the game's.
int RandFrom(uint32_t* state);
uint32_t RandState();  // the generator's state, for saving a replay point in tests
void SetRandState(uint32_t state);
