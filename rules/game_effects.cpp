/*
 * Forwards each sound or map effect to the matching callback of the installed table and skips
 * callbacks left null; fEffects itself is never null, because clearing it selects an empty table.
 */
#include "rules/game_effects.h"

#include "app/random.h"

static const GameEffects NO_EFFECTS = {};
static const GameEffects* fEffects = &NO_EFFECTS;

// Only the pointer is kept, so the caller's table must outlive its use.
void SetGameEffects(const GameEffects* effects) { fEffects = effects ? effects : &NO_EFFECTS; }

void GameSound(int id) {
  if (fEffects->Sound) fEffects->Sound(id);
}

void GameGroupSound(int group) {
  // Drawn before the callback is tested, so the generator advances equally with and without sound.
  const int member = Rand() % GROUP_MEMBERS;
  if (fEffects->GroupSound) fEffects->GroupSound(group, member);
}

void GameExplosion(int16_t mapNr) {
  if (fEffects->Explosion) fEffects->Explosion(mapNr);
}

void GameStationExplosion(int16_t mapNr) {
  if (fEffects->StationExplosion) fEffects->StationExplosion(mapNr);
}

void GameHitMarker(int16_t mapNr) {
  if (fEffects->HitMarker) fEffects->HitMarker(mapNr);
}

void GameBattleMusic(bool battle) {
  if (fEffects->BattleMusic) fEffects->BattleMusic(battle);
}
