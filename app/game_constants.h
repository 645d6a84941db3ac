// The game's table sizes and enumerations: the words that the rule parameters, the name lists
// and the world tables share. Plain constants only, so that the data files and the world can
// both stand on them without needing each other.
#pragma once
#include <cstdint>

// Table sizes.
constexpr int MAP_CELLS = 4096;
constexpr int MAX_PLANETS = 1000;
constexpr int MAX_FLEETS = 792;
constexpr int MAX_ANOMALIES = 500;
constexpr int MAX_STATIONS = 1000;
constexpr int MAX_PLAYERS = 8;     // players 0 to 7
constexpr int PLAYER_RECORDS = 9;  // plus the space monster
constexpr int MONSTER_PLAYER = 8;
constexpr int PATH_STEPS = 100;  // capacity of a fleet's planned path

// Map view and geometry.
constexpr int MAP_VIEW_WIDTH = 857;
constexpr int MAP_VIEW_HEIGHT = 681;
constexpr int CELL_SPACING_X = 50;
constexpr int CELL_SPACING_Y = 43;
constexpr int MAP_DEFAULT_WIDTH = 16;
constexpr int MAP_DEFAULT_HEIGHT = 14;

// Directions (order of MapCell::Neighbour).
constexpr int DIR_NORTH_WEST = 0;
constexpr int DIR_NORTH_EAST = 1;
constexpr int DIR_WEST = 2;
constexpr int DIR_EAST = 3;
constexpr int DIR_SOUTH_WEST = 4;
constexpr int DIR_SOUTH_EAST = 5;
constexpr int DIRECTIONS = 6;

// Ship types.
constexpr int SHIP_COLONISER = 0;
constexpr int SHIP_FIGHTER = 1;
constexpr int SHIP_BOMBER = 2;
constexpr int SHIP_TYPES = 3;

// Planet types.
constexpr int PLANET_DESERT = 0;
constexpr int PLANET_LAVA = 1;
constexpr int PLANET_WATER = 2;
constexpr int PLANET_TYPES = 3;

// Planet sizes.
constexpr int SIZE_LARGE = 0;
constexpr int SIZE_MEDIUM = 1;
constexpr int SIZE_SMALL = 2;
constexpr int PLANET_SIZES = 3;

// Planet traits.
constexpr int PTRAIT_NONE = 0;
constexpr int PTRAIT_ANCIENT_ARTIFACTS = 1;
constexpr int PTRAIT_ANCIENT_SHIPYARD = 2;
constexpr int PTRAIT_ANCIENT_DEFENSES = 3;
constexpr int PTRAIT_PLEASANT_PLACE = 4;
constexpr int PTRAIT_HUGE_PLANES = 5;
constexpr int PTRAIT_MINERAL_RESOURCES = 6;
constexpr int PTRAIT_CHEAP_FUEL = 7;
constexpr int PTRAIT_LOYAL = 8;
constexpr int PLANET_TRAITS = 9;

// Building types (0 is an empty slot).
constexpr int BUILDING_EMPTY = 0;
constexpr int BUILDING_FACTORY = 1;
constexpr int BUILDING_RESEARCH_CENTER = 2;
constexpr int BUILDING_CITY = 3;
constexpr int BUILDING_BOMBER_FACTORY = 4;
constexpr int BUILDING_SUPPLY_DEPOT = 5;
constexpr int BUILDING_MEGAPOLIS = 6;
constexpr int BUILDING_OMNIFACTORY = 7;
constexpr int BUILDING_BABYLON_PROJECT = 8;
constexpr int BUILDING_HIVE = 9;
constexpr int BUILDING_SACRIFICAL_TEMPLE = 10;
constexpr int BUILDING_TYPES = 11;
constexpr int BUILDING_SLOTS = 4;

// Station modules.
constexpr int MODULE_NONE = 0;
constexpr int MODULE_MILITARY = 1;
constexpr int MODULE_ORBITAL_FOUNDRY = 2;
constexpr int MODULE_LOGISTICS = 3;
constexpr int MODULE_WORKER_DRONES = 4;
constexpr int STATION_MODULES = 5;

// Anomaly kinds: the three big ones first.
constexpr int ANOMALY_BIG_ASTEROIDS = 0;
constexpr int ANOMALY_BIG_CLOUD = 1;
constexpr int ANOMALY_BIG_WRECK = 2;
constexpr int ANOMALY_SMALL_ASTEROIDS = 3;
constexpr int ANOMALY_SMALL_CLOUD = 4;
constexpr int ANOMALY_SMALL_WRECK = 5;
constexpr int ANOMALY_KINDS = 6;

// Research fields.
constexpr int RES_ENVIRONMENT = 0;
constexpr int RES_INDUSTRY = 1;
constexpr int RES_PROPULSION = 2;
constexpr int RES_WARFARE = 3;
constexpr int RES_EMPIRE = 4;
constexpr int RESEARCH_FIELDS = 5;
constexpr int RESEARCH_LEVELS = 11;  // levels 0 to 10

// Races; the space monster is player 8's only.
constexpr int RACE_HUMAN = 0;
constexpr int RACE_AMAZON = 1;
constexpr int RACE_INSECTOID = 2;
constexpr int RACE_TENTACLE = 3;
constexpr int RACE_SILICONITIS = 4;
constexpr int RACE_MECHANIZED_MENACE = 5;
constexpr int RACE_SPACE_MONSTER = 6;
constexpr int PLAYABLE_RACES = 6;

// Credos.
constexpr int CREDO_EXPANSIONIST = 0;
constexpr int CREDO_WARMONGER = 1;
constexpr int CREDO_SCIENTIFIC = 2;
constexpr int CREDO_UNIFIED = 3;
constexpr int CREDO_JACK_OF_ALL_TRADES = 4;
constexpr int CREDO_ALTERNATE_DIMENSION = 5;
constexpr int CREDOS = 6;

// Colours; grey is the space monster's.
constexpr int COLOUR_WHITE = 0;
constexpr int COLOUR_CYAN = 1;
constexpr int COLOUR_YELLOW = 2;
constexpr int COLOUR_PURPLE = 3;
constexpr int COLOUR_RED = 4;
constexpr int COLOUR_GREEN = 5;
constexpr int COLOUR_BLUE = 6;
constexpr int COLOUR_DARKGREEN = 7;
constexpr int COLOUR_ORANGE = 8;
constexpr int COLOUR_GREY = 9;
constexpr int PLAYER_COLOURS = 9;  // the colours a player may choose

// Traits (index into Player::Traits).
constexpr int TRAIT_FERTILITY = 0;
constexpr int TRAIT_TOLERANT = 1;
constexpr int TRAIT_FEROCITY = 2;
constexpr int TRAIT_NATURAL_ARMOR = 3;
constexpr int TRAIT_BANZAI = 4;
constexpr int TRAIT_OBSERVERS = 5;
constexpr int TRAIT_ETERNAL_RACE = 6;
constexpr int TRAIT_TWIN_PLANET = 7;
constexpr int TRAIT_BLITZ = 8;
constexpr int TRAIT_RAPID_COLONISING = 9;
constexpr int TRAIT_MONSTER_HUNTER = 10;
constexpr int TRAIT_PLANET_ASSAULT = 11;
constexpr int TRAIT_SPACE_ACES = 12;
constexpr int TRAIT_ARMADA = 13;
constexpr int TRAIT_HEAVY_TORPEDOES = 14;
constexpr int TRAIT_ARMED_COLONISERS = 15;
constexpr int TRAIT_STAR_CONTROL = 16;
constexpr int TRAIT_EXPERIMENTAL_WEAPONS = 17;
constexpr int TRAIT_CAPTURE = 18;
constexpr int TRAIT_ESCAPE = 19;
constexpr int TRAITS = 20;

// Research traits.
constexpr int RTRAIT_PLANNED_LIVING_1 = 0;
constexpr int RTRAIT_PLANNED_LIVING_2 = 1;
constexpr int RTRAIT_PLANNED_LIVING_3 = 2;
constexpr int RTRAIT_ANTIGRAV_CITIES_1 = 3;
constexpr int RTRAIT_ANTIGRAV_CITIES_2 = 4;
constexpr int RTRAIT_LAVA_SURVIVAL = 5;
constexpr int RTRAIT_WATER_SURVIVAL = 6;
constexpr int RTRAIT_DESERT_SURVIVAL = 7;
constexpr int RTRAIT_BIOTECH_1 = 8;
constexpr int RTRAIT_BIOTECH_2 = 9;
constexpr int RTRAIT_BIOTECH_3 = 10;
constexpr int RTRAIT_AUTOFACTORY_1 = 11;
constexpr int RTRAIT_AUTOFACTORY_2 = 12;
constexpr int RTRAIT_AUTOFACTORY_3 = 13;
constexpr int RTRAIT_GRAVITY_WHIP_1 = 14;
constexpr int RTRAIT_GRAVITY_WHIP_2 = 15;
constexpr int RTRAIT_TRANSPORT_BOOSTERS = 16;
constexpr int RTRAIT_LONG_RANGE_STATIONS = 17;
constexpr int RTRAIT_ORBITAL_MINEFIELD_1 = 18;
constexpr int RTRAIT_ORBITAL_MINEFIELD_2 = 19;
constexpr int RTRAIT_ORBITAL_MINEFIELD_3 = 20;
constexpr int RTRAIT_VIRUS_BOMBS_1 = 21;
constexpr int RTRAIT_VIRUS_BOMBS_2 = 22;
constexpr int RTRAIT_ANDROID_WORKERS_1 = 23;
constexpr int RTRAIT_ANDROID_WORKERS_2 = 24;
constexpr int RTRAIT_ANDROID_WORKERS_3 = 25;
constexpr int RTRAITS = 26;

// A player is offered at most one research trait per group. The members of each group are
// consecutive research traits: group g holds RTRAIT_GROUP_FIRST[g] onwards, RTRAIT_GROUP_SIZE[g]
// of them (1 to 3).
constexpr int RTRAIT_GROUPS = 11;
constexpr int8_t RTRAIT_GROUP_FIRST[RTRAIT_GROUPS] = {0, 3, 5, 8, 11, 14, 16, 17, 18, 21, 23};
constexpr int8_t RTRAIT_GROUP_SIZE[RTRAIT_GROUPS] = {3, 2, 3, 3, 3, 2, 1, 1, 3, 2, 3};

// Fleet values.
constexpr int16_t NO_RANGE = 1001;  // Range and MovesLeft of a fleet without ships of a type
constexpr int MOVE_READY = 0;
constexpr int MOVE_NO_STEPS_LEFT = 3;
constexpr int MOVE_BLOCKED = 4;
