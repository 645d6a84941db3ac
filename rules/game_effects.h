// What the simulation asks of the speakers and the map view: sounds and map effects at the
// moments the rules decide. The front installs the calls; without them (the headless driver,
// the autoplay tool, tests of the rules) nothing is heard or seen. Either way the game is the
// same: a random pick among a group's members is drawn here, whoever listens.
#pragma once
#include <cstdint>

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

// Sound groups of four members each; the caller picks the member.
enum SoundGroup { SNDGROUP_LASER, SNDGROUP_HUMAN_EXPLOSION, SNDGROUP_ALIEN_EXPLOSION, SOUND_GROUPS };
constexpr int GROUP_MEMBERS = 4;

struct GameEffects {
  void (*Sound)(int id);                      // a SoundId
  void (*GroupSound)(int group, int member);  // a SoundGroup and its member 0..3
  void (*Explosion)(int16_t mapNr);           // a fleet destroyed
  void (*StationExplosion)(int16_t mapNr);    // a station destroyed: larger and longer
  void (*HitMarker)(int16_t mapNr);           // a besieging fleet hit by its planet
  void (*BattleMusic)(bool battle);           // a shown battle begins (true) or ends (false)
};
void SetGameEffects(const GameEffects* effects);  // nullptr: nothing heard or seen

void GameSound(int id);
void GameGroupSound(int group);  // the member drawn with the game's generator
void GameExplosion(int16_t mapNr);
void GameStationExplosion(int16_t mapNr);
void GameHitMarker(int16_t mapNr);
void GameBattleMusic(bool battle);
