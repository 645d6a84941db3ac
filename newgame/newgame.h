// New games: the player set-up that the game-setup screen edits (players, map size, planet
// density, options) and the generation of the world from it when the game starts.
#pragma once
#include <cstdint>

#include "world/world.h"

constexpr int CUSTOM_MAP_MIN = 8;  // custom map width and height
constexpr int CUSTOM_MAP_MAX = 32;
constexpr int MIN_PLAYERS = 2;
constexpr int CHOICE_CUSTOM = 3;  // map size and density choice: 0, 1, 2 the presets, 3 custom

// The tip-of-the-day option of the setup screen; every player's ShowTips starts from it.
extern uint8_t gShowTipOfTheDay;

// ---------------------------------------------------------------------------------------------
// The set-up, kept in the player records 0 .. gNrPlayers−1, gMapSize, gMapWidth, gMapHeight,
// gDensity, gDensityPercent, gRandomOrder and the tip-of-the-day option.

constexpr int32_t NO_SHIP_LIMIT = 10001;  // MaxShips until the game computes the real limit

// Names a planet from the pool of its Type, without repeats until the pool is used up. With
// an empty pool the planet is called by the language's word for planet and its number.
void PickPlanetName(int16_t planet);
// Names a player: a computer player from its race's pool, least-used names first; a human (or
// a computer whose pool is empty) gets the default player name with its number.
void PickPlayerName(int16_t player);

void ResetPlayer(int p);  // player record p (0 to 8) to its default state; draws Rand()
// A fresh set-up as the setup screen starts it: the player name use counts reset, all nine
// records reset, no players, then a human and a computer player; the current map size and
// density choices are applied again (the parameters may have changed since).
void DefaultSetup();
// The same with any mix: the humans first, then the computers. False, and nothing changed,
// unless 2 to 8 players are asked for. From the same seed it draws the same set-up.
bool SetupPlayers(int humans, int computers);
void AddPlayer(bool computer);  // at the end, while fewer than 8 players
void RemovePlayer(int p);       // while more than 2 players; the ones after p move down
void RerollPlayer(int p);       // a computer player: another race, its name, defaults, traits
void SetMapSize(int choice);    // 0 small, 1 medium, 2 large, 3 custom (any other: custom)
void SetDensity(int choice);    // 0 sparse, 1 medium, 2 dense, 3 custom (any other: custom)

// ---------------------------------------------------------------------------------------------
// The same set-up as one plain record, for callers without the setup screen (the headless
// driver, the autoplay tool, tests): read the current set-up, change what is wanted, apply it.

struct PlayerSetup {
  uint8_t IsHuman;
  int16_t Race;            // 0 to 5
  uint8_t Credo;           // 0 to 5
  uint8_t PlanetType;      // preferred planet type, 0 to 2
  uint8_t Colour;          // 0 to 8, no two players alike
  uint8_t Traits[TRAITS];  // 1 for each trait taken; taken as given (no trait point check)
  char Name[64];           // "" draws a name as the setup screen does
};

struct GameSetup {
  int32_t NrPlayers;  // 2 to 8
  PlayerSetup Player[MAX_PLAYERS];
  int16_t MapSize;  // choice; the presets replace width and height, custom clamps them
  int16_t MapWidth;
  int16_t MapHeight;
  int16_t Density;  // choice; the presets replace the percentage, custom clamps it
  int16_t DensityPercent;
  uint8_t RandomOrder;
  uint8_t ShowTips;  // the tip-of-the-day option
};

void ReadGameSetup(GameSetup* setup);  // the set-up in force
// Checks the record (player count, race, credo, planet type, colour 0..8 and unique); a bad
// one is refused with a log line and changes nothing. Otherwise all nine player records are
// reset (ResetPlayer) and take the choices; the map size, density and options follow.
bool ApplyGameSetup(const GameSetup& setup);

// ---------------------------------------------------------------------------------------------
// Generation. Every random number comes from Rand() in a fixed order, so the same seed and
// set-up give the same world.

// Builds the world for the players set up and starts the game state: nobody is in turn yet
// (the turn sequence starts the first turn). False, with a log line and nothing changed, when
// the set-up is unusable (player count outside 2..8, a race, credo or planet type out of range).
// A map size outside 8..32 is brought into it with a warning.
bool NewGame();
// The map-building part of NewGame: cells, planets, home planets, starting fleets, neutral
// garrisons, anomalies, turn order and the game-wide state. Where a tiny map leaves no room
// for a home or twin planet, it relaxes the rule step by step with a "* Warning" log line.
void GenerateMap();
// ApplyGameSetup, then NewGame.
bool StartGame(const GameSetup& setup);
