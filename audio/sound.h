// Sound effects and music as the rest of the game asks for them: effects by name, music by
// track with a volume that fades per logic step. Without a sound device (headless runs, tests)
// every request does nothing.
#pragma once
#include "rules/game_effects.h"

// The effects (SoundId) and groups (SoundGroup) are the ones the game rules ask for.
// The five music tracks.
enum MusicTrackId { MUSIC_TITLE, MUSIC_GAME, MUSIC_BATTLE, MUSIC_DEFEAT, MUSIC_VICTORY, MUSIC_TRACKS };

constexpr float MUSIC_FADE_SPEED = 0.75f;  // volume units per logic step

// The device: false when there is none (the game then runs silent).
bool InitSound();
void ShutdownSound();  // every buffer stopped and released, then the device

// End of the loading scene: every effect decoded, every track opened, both volumes applied.
void PrepareSounds();

void PlayGameSound(int id);
// How often each effect was asked for since the start, with a device or without: what the
// screens' tests listen to.
extern int gSoundRequests[SOUND_IDS];
void PlaySoundGroup(int group);               // one of the four members, chosen with the game's generator
void PlayGroupMember(int group, int member);  // the member picked by the caller
// How often each group was asked for (PlaySoundGroup and the shots below), for the tests.
extern int gGroupRequests[SOUND_GROUPS];
// A shot in the battle view: laser `member` (0 to 3), picked by the caller. The lasers are
// made quieter than the explosions and soft at the top, so that many of them can be heard.
void PlayBattleShot(int member);
// A fleet's move has ended on its target and the player sees that cell.
void PlayFleetArrive();

// Music. A track is started at volume 0 with the given fade speed (+MUSIC_FADE_SPEED fades it
// in) and plays looping; starting a track that plays only changes its volume and flag.
void StartMusic(int track, float speed, bool stopWhenSilent);
void FadeOutMusic(int track, bool stopWhenSilent);  // speed -MUSIC_FADE_SPEED
bool MusicPlaying(int track);
void MusicFadeStep();       // once per logic step: the volume tweens, silent tracks stopped
void UpdateMusicStreams();  // window timer 1: refills every playing track's stream
void ApplySoundVolumes();   // after the settings' sound volume changed
void ApplyMusicVolumes();   // after the settings' music volume changed

// The game and battle tracks run together for a whole game; a battle fades between them.
void FadeToBattleMusic();
void FadeToGameMusic();
