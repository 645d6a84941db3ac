#include "app/random.h"

static uint32_t gRandState = 1;

void SRand(uint32_t seed) { gRandState = seed; }

int Rand() {
  gRandState = gRandState * 214013u + 2531011u;
  return int((gRandState >> 16) & 0x7FFF);
}

uint32_t RandState() { return gRandState; }
void SetRandState(uint32_t state) { gRandState = state; }
