/*
 * Steps a 32-bit linear congruential state, wrapping on overflow, and returns bits 16 to 30 of it.
 */
#include "app/random.h"

static uint32_t gRandState = 1;

void SRand(uint32_t seed) { gRandState = seed; }

int RandFrom(uint32_t* state) {
  *state = *state * 214013u + 2531011u;
  return int((*state >> 16) & 0x7FFF);
}

int Rand() { return RandFrom(&gRandState); }

uint32_t RandState() { return gRandState; }
void SetRandState(uint32_t state) { gRandState = state; }
