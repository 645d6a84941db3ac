// Until the sound device exists every request is silent. The group draw still takes its random
// number, so that a game replays the same with sound or without.
#include "app/random.h"
#include "audio/sound.h"

void PlayGameSound(int) {}
void PlaySoundGroup(int) { Rand(); }
void FadeToBattleMusic() {}
void FadeToGameMusic() {}
