// The point where a fleet move hands over to the battle rules: a move whose target holds a
// fleet of another player calls the hook with the moving fleet (attacker) and the fleet on the
// target (defender). The battle rules set the hook when they are brought up; while it is
// unset, such a move simply ends where it stands.
#pragma once
#include <cstdint>

using StartBattleFunction = void (*)(int16_t attacker, int16_t defender);
extern StartBattleFunction gStartBattleHook;
