// Names drawn from the name lists for the planets and players of a new game.
#include <cstdio>

#include "app/random.h"
#include "data/language.h"
#include "data/names.h"
#include "newgame/newgame.h"
#include "world/world.h"

void PickPlanetName(int16_t planet) {
  if (planet < 0 || planet >= MAX_PLANETS) return;
  Planet& pl = gPlanet[planet];
  int size = pl.Type < PLANET_TYPES ? gPlanetNames[pl.Type].List.NrElem : 0;
  if (size <= 0) {
    const char* word = LangText(TXT_planet);
    snprintf(pl.Name, sizeof pl.Name, "%s%s%d", word, word[0] ? " " : "", planet + 1);
    return;
  }
  PlanetNamePool& p = gPlanetNames[pl.Type];
  if (p.NrUsed >= size) {
    for (int k = 0; k < size; k++) p.Entry[k].Used = 0;
    p.NrUsed = 0;
  }
  int k = Rand() % size;
  while (p.Entry[k].Used) k = Rand() % size;
  CopyText(pl.Name, sizeof pl.Name, p.Entry[k].Name);
  p.Entry[k].Used = 1;
  p.NrUsed++;
}

// The language loader keeps only a text whose conversions fit one number, as printf reads them
// (%d, %i, with flags, width and precision), so printf fills it.
static void DefaultPlayerName(Player& pl, int16_t player) {
  snprintf(pl.Name, sizeof pl.Name, LangText(TXT_defplayername), player + 1);
}

void PickPlayerName(int16_t player) {
  if (player < 0 || player >= PLAYER_RECORDS) return;
  Player& pl = gPlayer[player];
  int race = pl.Race;
  if (pl.IsHuman || race < 0 || race >= PLAYABLE_RACES) {
    DefaultPlayerName(pl, player);
    return;
  }
  PlayerNamePool& p = gPlayerNames[race];
  int least = 10001;
  for (int16_t s = GetFirstElem(p.List); s != -1; s = GetNextElem(p.List)) {
    if (p.Entry[s].UseCount < least) least = p.Entry[s].UseCount;
  }
  if (least == 10001) {
    DefaultPlayerName(pl, player);
    return;
  }
  int16_t slot;
  do {
    int steps = Rand() % p.List.NrElem;
    slot = GetFirstElem(p.List);
    for (int i = 0; i < steps; i++) slot = GetNextElem(p.List);
  } while (p.Entry[slot].UseCount != least);
  CopyText(pl.Name, sizeof pl.Name, p.Entry[slot].Name);
  p.Entry[slot].UseCount++;
}
