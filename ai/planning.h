// The computer player's plan for its turn: what it could go for (targets), what it can act
// with (actors), a score for every allowed pairing, and a greedy choice of the best pairings.
#pragma once
#include <cstdint>

#include "app/indexlist.h"

// Target kinds.
constexpr uint8_t TARGET_FLEET = 0;         // a fleet of another owner
constexpr uint8_t TARGET_ENEMY_PLANET = 1;  // a planet of another player
constexpr uint8_t TARGET_FREE_PLANET = 2;   // an unoccupied planet
constexpr uint8_t TARGET_ANOMALY = 3;
constexpr int TARGET_KINDS = 4;

// Actor kinds.
constexpr uint8_t ACTOR_FLEET = 0;
constexpr uint8_t ACTOR_PLANET = 1;  // a planet that can launch a coloniser

// Base worth of each target kind.
extern const float AITargetWeight[TARGET_KINDS];

constexpr int AI_TARGETS = 1000;
constexpr int AI_ACTORS = 1000;
constexpr int AI_PAIRS = 10000;

struct AITarget {
  uint8_t Kind;
  int16_t Index;  // fleet, planet or anomaly number
  float Value;
  uint8_t Taken;  // an actor has been chosen for it
};

struct AIActor {
  uint8_t Kind;
  int16_t Index;  // fleet or planet number
  uint8_t Taken;  // a target has been chosen for it
};

struct AIPair {
  int16_t TargetSlot;
  int16_t ActorSlot;
  float Score;
  uint8_t Chosen;  // part of the plan
  uint8_t Done;    // carried out or given up
};

// The work lists of the plan in force; rebuilt for every plan and never saved.
extern AITarget gAITarget[AI_TARGETS];
extern IndexList gListAITarget;
extern AIActor gAIActor[AI_ACTORS];
extern IndexList gListAIActor;
extern AIPair gAIPair[AI_PAIRS];
extern IndexList gListAIPair;

// Everything below plans for the player in turn and sees only the cells Visible to him.
void BuildTargets();
void BuildActors();
void ScorePairs();   // every allowed target-actor pairing, by target first, actor second
void ChoosePairs();  // best scores first; every target and actor in at most one chosen pair

// Worth of a planet to the player in turn (1.0 for -1): larger, better suited and closer to
// unexplored planets is worth more.
float PlanetValue(int16_t planet);
// How well the own fleet's fighters match the opposing fleet's (-1: nothing opposes), 0 to 1.2.
float FighterRatio(int16_t opposing, int16_t own);

// The anomaly minimum-ship parameter of an anomaly kind.
int MinShip(int kind);
// The player the computer plays for: the player in turn, -1 when nobody's turn has begun.
int AIPlayer();
