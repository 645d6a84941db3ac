// Sound effects and music as the rest of the game asks for them: by name. Without a sound
// device (headless runs, tests) every request does nothing.
#pragma once

enum SoundId {
  SND_BUILD,
  SND_BUILDING_COLLAPSE,
  SND_CLICK_BUTTON,
  SND_CLICK_SELECTION,
  SND_COLONIZE,
  SND_END_TURN,
  SND_ERROR,
  SND_FLEET_ARRIVE,
  SND_FLEET_SELECT,
  SND_LAUNCH_COLONISER,
  SND_MENU_IN,
  SND_MENU_OUT,
  SND_MOUSEOVER,
  SND_PLANET_SELECT,
  SND_RESEARCH_COMPLETE,
  SND_SPACESHIP_MOVE,
  SND_TYPE,
  SOUND_IDS
};

// Sound groups whose member is picked at random by the caller's helper below.
enum SoundGroup { SNDGROUP_LASER, SNDGROUP_HUMAN_EXPLOSION, SNDGROUP_ALIEN_EXPLOSION, SOUND_GROUPS };

void PlayGameSound(int id);
void PlaySoundGroup(int group);  // one of the four members, chosen with the game's generator

// The game and battle tracks run together for a whole game; a battle fades between them.
void FadeToBattleMusic();
void FadeToGameMusic();
