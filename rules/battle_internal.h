// Helpers shared by the battle state machine, the battle outcome and the sieges: building the
// messages of the players' logs piece by piece.
#pragma once
#include <cstdint>

#include "rules/messages.h"
#include "world/world.h"

// A player holds a race trait when its entry is exactly 1.
inline bool HasTrait(int player, int trait) { return gPlayer[player].Traits[trait] == 1; }

// A message under construction: at most MESSAGE_MAX_TEXT characters, cut beyond.
struct MessageText {
  char Text[MESSAGE_MAX_TEXT + 1];
};

void ClearText(MessageText* m);
void AppendText(MessageText* m, const char* more);
// Appends a language text used as a format with the values its signature names.
void AppendFormat(MessageText* m, const char* format, ...) __attribute__((format(printf, 2, 3)));
// " at <planet>" when the cell holds a planet, else empty.
void PlaceText(int16_t cell, char* out, size_t size);

// Applies the decided battle to the fleets, the players and their message logs.
void ApplyBattleOutcome();
