#include "fx/battle_effects.h"

#include "fx/particles.h"

namespace {

// clang-format off
const EffectPart IN_VIEW[] = {
    {PT_SMOKE, 0, 1}, {PT_DEBRIS, 0, 1}, {PT_FLAME, 0, 1},
};
// The first burst of fire is large and spills over the view's frame.
const EffectPart OVER_WINDOW[] = {
    {PT_BATTLE_FLAME, 0, 0.4f}, {PT_BATTLE_FLASH, 0, 1}, {PT_BATTLE_SHOCKWAVE, 0, 1},
};
// clang-format on

}  // namespace

void ShowBattleExplosion(int viewX, int viewY, int screenX, int screenY) {
  if (!ParticlesReady()) return;
  StartEffectParts(IN_VIEW, int(sizeof IN_VIEW / sizeof IN_VIEW[0]), viewX, viewY);
  StartEffectParts(OVER_WINDOW, int(sizeof OVER_WINDOW / sizeof OVER_WINDOW[0]), screenX, screenY);
}
