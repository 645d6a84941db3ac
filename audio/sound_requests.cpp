// Until the sound device exists every request is silent. The group draw still takes its random
// number, so that a game replays the same with sound or without.
#include "app/random.h"
#include "audio/sound.h"

bool InitSound() { return false; }
void ShutdownSound() {}
void PrepareSounds() {}
void PlayGameSound(int) {}
void PlaySoundGroup(int) { Rand(); }
void StartMusic(int, float, bool) {}
void FadeOutMusic(int, bool) {}
bool MusicPlaying(int) { return false; }
void MusicFadeStep() {}
void UpdateMusicStreams() {}
void ApplySoundVolumes() {}
void ApplyMusicVolumes() {}
void FadeToBattleMusic() {}
void FadeToGameMusic() {}
