/* Writes COUNT bytes of noise to stdout, the same bytes for the same SEED (a 32-bit xorshift
   generator), so that a broken data file of a test can be made again. Usage: noise SEED COUNT */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  uint32_t x = (uint32_t)strtoul(argv[1], NULL, 10) * 2654435761u + 1u;
  long count = strtol(argv[2], NULL, 10);
  for (long i = 0; i < count; i++) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    putchar((int)(x >> 24));
  }
  return 0;
}
