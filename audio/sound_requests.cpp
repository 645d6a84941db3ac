// The game's requests for sound and music, on top of the effects and tracks. Without a sound
// device each request does nothing; the group draw still takes its random number, so that a
// game replays the same with sound or without.
#include "app/random.h"
#include "audio/sound.h"
#include "audio/soundsystem.h"

static bool ValidTrack(int track) { return track >= 0 && track < MUSIC_TRACKS; }

void PrepareSounds() {
  if (!gbSoundOn) return;
  BindFileTableSounds();
  for (int e = 0; e < SOUND_EFFECTS; e++) LoadSound(e);
  for (int t = 0; t < MUSIC_TRACKS; t++) OpenMusic(t);
  ApplyMusicVolumes();
  ApplySoundVolumes();
}

int gSoundRequests[SOUND_IDS];

void PlayGameSound(int id) {
  if (id < 0 || id >= SOUND_IDS) return;
  gSoundRequests[id]++;
  PlaySound(id);
}

int gGroupRequests[SOUND_GROUPS];

void PlayGroupMember(int group, int member) {
  if (group < 0 || group >= SOUND_GROUPS || member < 0 || member >= GROUP_MEMBERS) return;
  gGroupRequests[group]++;
  PlaySound(GroupEffect(group, member));
}

void PlaySoundGroup(int group) { PlayGroupMember(group, Rand() % GROUP_MEMBERS); }

void PlayBattleShot(int member) { PlayGroupMember(SNDGROUP_LASER, member); }

void PlayFleetArrive() { PlayGameSound(SND_FLEET_ARRIVE); }

void StartMusic(int track, float speed, bool stopWhenSilent) {
  if (!gbSoundOn || !ValidTrack(track)) return;
  MusicTrack& m = gMusicTrack[track];
  m.Volume.Value = 0;
  m.Volume.Speed = speed;
  m.StopWhenSilent = stopWhenSilent;
  if (!m.Playing) PlayMusic(track, true);
}

void FadeOutMusic(int track, bool stopWhenSilent) {
  if (!gbSoundOn || !ValidTrack(track)) return;
  gMusicTrack[track].Volume.Speed = -MUSIC_FADE_SPEED;
  gMusicTrack[track].StopWhenSilent = stopWhenSilent;
}

bool MusicPlaying(int track) { return gbSoundOn && ValidTrack(track) && gMusicTrack[track].Playing; }

void UpdateMusicStreams() {
  if (!gbSoundOn) return;
  for (int t = 0; t < MUSIC_TRACKS; t++)
    if (gMusicTrack[t].Playing) UpdateMusicStream(t);
}

static void CrossFade(int from, int to) {
  if (!gbSoundOn) return;
  gMusicTrack[from].Volume.Speed = -MUSIC_FADE_SPEED;
  gMusicTrack[to].Volume.Speed = MUSIC_FADE_SPEED;
}

void FadeToBattleMusic() { CrossFade(MUSIC_GAME, MUSIC_BATTLE); }
void FadeToGameMusic() { CrossFade(MUSIC_BATTLE, MUSIC_GAME); }
