/*
 * Turns research points into levels, unlocks research traits from those levels, and keeps the
 * trait-point budget used at set-up. DistributeResearch drives the turn's work: artifact points
 * first, then the player's pool, then CheckResearch, which raises levels before testing unlock
 * conditions against them. Other rules read the outcome through ResearchLevel and
 * ResearchTraitLevel. The set-up half works on the Traits flags and TraitPointsLeft, which has to
 * be recomputed after any change of credo or traits.
 */
#include "rules/research.h"

#include "app/random.h"
#include "data/parameters.h"
#include "rules/economy_internal.h"

constexpr int ANCIENT_ARTIFACTS_POINTS = 200;
constexpr int RESEARCH_CHUNK = 100;  // the pool goes into the chosen field 1.00 at a time

// Derived from Credo and Traits by UpdateTraitPoints and never adjusted in place. CanChooseTrait
// and CanDropTrait trust it, so code that changes either source must call UpdateTraitPoints before
// asking them.
int32_t TraitPointsLeft[PLAYER_RECORDS];

const uint8_t RACE_DEFAULT_CREDO[PLAYABLE_RACES] = {
    CREDO_JACK_OF_ALL_TRADES,   // human
    CREDO_SCIENTIFIC,           // amazon
    CREDO_UNIFIED,              // insectoid
    CREDO_ALTERNATE_DIMENSION,  // tentacle
    CREDO_EXPANSIONIST,         // siliconitis
    CREDO_WARMONGER,            // mechanized menace
};
const uint8_t RACE_DEFAULT_PLANET_TYPE[PLAYABLE_RACES] = {
    PLANET_WATER, PLANET_WATER, PLANET_DESERT, PLANET_DESERT, PLANET_LAVA, PLANET_LAVA,
};

void ApplyRaceDefaults(int player) {
  if (!IsPlayer(player)) return;
  Player& p = gPlayer[player];
  if (p.Race < 0 || p.Race >= PLAYABLE_RACES) return;
  p.Credo = RACE_DEFAULT_CREDO[p.Race];
  p.PlanetType = RACE_DEFAULT_PLANET_TYPE[p.Race];
}

// ---------------------------------------------------------------------------------------------
// Levels and research traits

int ResearchLevel(int player, int field) {
  if (!IsPlayer(player) || field < 0 || field >= RESEARCH_FIELDS) return 0;
  int level = gPlayer[player].ResLevel[field];
  return level > MAX_RESEARCH_LEVEL ? MAX_RESEARCH_LEVEL : level;
}

int EmpireLevelValue(int player) { return gParam.empire_level[ResearchLevel(player, RES_EMPIRE)]; }

int GroupOfTrait(int rtrait) { return RTraitGroupOf(rtrait); }

// The result counts from 0 at the first trait of the group, so 0 is a real level and callers must
// test for >= 0. A locked trait, or a stored number that belongs to another group, gives -1.
int ResearchTraitLevel(int player, int group) {
  if (!IsPlayer(player) || group < 0 || group >= RTRAIT_GROUPS) return -1;
  const Player& p = gPlayer[player];
  if (!p.RTraitUnlocked[group] || GroupOfTrait(p.RTrait[group]) != group) return -1;
  return p.RTrait[group] - RTRAIT_GROUP_FIRST[group];
}

bool HoldsResearchTrait(int player, int rtrait) {
  int group = GroupOfTrait(rtrait);
  if (group < 0 || !IsPlayer(player)) return false;
  return gPlayer[player].RTrait[group] == rtrait && gPlayer[player].RTraitUnlocked[group];
}

// A condition is field × 100 + level, or NO_CONDITION.
static bool ConditionHolds(int player, int16_t condition) {
  if (condition == NO_CONDITION) return true;
  // For example, 307 splits into field 3 and level 7, and holds from level 7 upwards.
  int field = condition / 100;
  if (condition < 0 || field >= RESEARCH_FIELDS) return false;
  return gPlayer[player].ResLevel[field] >= condition % 100;
}

// Thresholds are tried from low to high and the last one reached wins, so one large gain can skip
// several levels in a single call. When no threshold is reached, the old level stays.
static void RaiseLevels(Player& p) {
  for (int f = 0; f < RESEARCH_FIELDS; f++) {
    int old = p.ResLevel[f];
    for (int j = 0; j < RESEARCH_LEVELS; j++) {
      if (p.ResPoints[f] >= gParam.reslvl[f][j]) p.ResLevel[f] = uint8_t(j);
    }
    // Arriving at level 1 raises no flag; a jump from 0 to 2 does.
    if (p.ResLevel[f] > old && p.ResLevel[f] > 1) p.LevelUp[f] = 1;
  }
}

// Unlocking goes one way: a group already unlocked is skipped, so its notice is raised here only
// once. Both conditions must hold, and NO_CONDITION counts as met.
static void UnlockResearchTraits(Player& p, int player) {
  for (int g = 0; g < RTRAIT_GROUPS; g++) {
    int rtrait = p.RTrait[g];
    if (p.RTraitUnlocked[g] || GroupOfTrait(rtrait) != g) continue;
    if (!ConditionHolds(player, gParam.cond[rtrait][0])) continue;
    if (!ConditionHolds(player, gParam.cond[rtrait][1])) continue;
    p.RTraitUnlocked[g] = 1;
    p.RTraitNotice[g] = 1;
  }
}

void CheckResearch(int player) {
  if (!IsPlayer(player)) return;
  // Levels come first, so a trait whose condition is met by this very rise is unlocked in the same
  // call.
  RaiseLevels(gPlayer[player]);
  UnlockResearchTraits(gPlayer[player], player);
}

// Ancient artifacts give every turn a fixed sum to a random field.
static void GatherArtifactPoints(int player) {
  if (player == MONSTER_PLAYER) return;
  for (int16_t pl = FirstInList(gListPlanet); pl != -1; pl = NextInList(gListPlanet, pl)) {
    const Planet& planet = gPlanet[pl];
    if (planet.Owner != player || planet.Trait != PTRAIT_ANCIENT_ARTIFACTS) continue;
    // The field is drawn anew for each planet, so two artifact planets may feed two different
    // fields.
    gPlayer[player].ResPoints[Rand() % RESEARCH_FIELDS] += ANCIENT_ARTIFACTS_POINTS;
  }
}

// The pool flows into the chosen field in chunks; a field past its last threshold hands the
// choice on to the next one, so the pool never stalls on a finished field.
static void EmptyResearchPool(Player& p) {
  // A pool of 250 goes in as 100, 100 and 50. Since the field is looked up again for each chunk,
  // points left over after a field is finished reach the next one. The pool shrinks before
  // anything else happens, so the loop ends even if no field is chosen or all are full.
  while (p.ResearchPool > 0) {
    int32_t chunk = p.ResearchPool < RESEARCH_CHUNK ? p.ResearchPool : RESEARCH_CHUNK;
    p.ResearchPool -= chunk;
    int field = p.ResField;
    if (field >= RESEARCH_FIELDS) continue;  // no field chosen: the points are dropped
    p.ResPoints[field] += chunk;
    // The comparison is strict: a field standing exactly on its last threshold takes one more
    // chunk before the choice moves on. After the last field the choice wraps round to field 0.
    if (p.ResPoints[field] > gParam.reslvl[field][MAX_RESEARCH_LEVEL]) {
      p.ResField = uint8_t((field + 1) % RESEARCH_FIELDS);
    }
  }
}

void DistributeResearch() {
  int player = PlayerInTurn();
  if (player < 0) return;
  GatherArtifactPoints(player);
  // Only the pool depends on Alive; for a dead player it stays as it is.
  if (gPlayer[player].Alive) EmptyResearchPool(gPlayer[player]);
  CheckResearch(player);
}

void UpdateMaxPlanets(int player) {
  if (!IsPlayer(player)) return;
  int limit = EmpireLevelValue(player);
  for (int16_t pl = FirstInList(gListPlanet); pl != -1; pl = NextInList(gListPlanet, pl)) {
    // Each loyal planet adds one to the limit, so the result depends on current ownership and must
    // be refreshed when a planet changes hands or the empire level rises.
    if (gPlanet[pl].Owner == player && gPlanet[pl].Trait == PTRAIT_LOYAL) limit++;
  }
  gPlayer[player].MaxPlanets = ToInt16(limit);
}

bool CanSetResField(int player, int field) {
  return IsPlayer(player) && field >= 0 && field < RESEARCH_FIELDS &&
         gPlayer[player].ResLevel[field] < MAX_RESEARCH_LEVEL;
}

bool SetResField(int player, int field) {
  if (!CanSetResField(player, field)) return false;
  gPlayer[player].ResField = uint8_t(field);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Race traits at set-up

void UpdateTraitPoints(int player) {
  if (!IsPlayer(player)) return;
  const Player& p = gPlayer[player];
  // Summed afresh from the credo's budget. A trait of negative cost adds points here: a budget of
  // 5 with costs 3 and -2 leaves 4.
  int32_t left = p.Credo < CREDOS ? gParam.credotraitpoints[p.Credo] : 0;
  for (int t = 0; t < TRAITS; t++) {
    if (p.Traits[t]) left -= gParam.traitcost[t];
  }
  TraitPointsLeft[player] = left;
}

static bool IsTrait(int trait) { return trait >= 0 && trait < TRAITS; }

bool CanChooseTrait(int player, int trait) {
  if (!IsPlayer(player) || !IsTrait(trait)) return false;
  // A trait of negative cost can be chosen even with nothing left, since 0 >= -2 holds.
  return !gPlayer[player].Traits[trait] && TraitPointsLeft[player] >= gParam.traitcost[trait];
}

bool CanDropTrait(int player, int trait) {
  if (!IsPlayer(player) || !IsTrait(trait) || !gPlayer[player].Traits[trait]) return false;
  // Dropping hands back the cost, which for a negative one takes points away. With cost -3 and 2
  // points left the sum is -1, so the trait must stay; with 3 left it may go.
  return gParam.traitcost[trait] >= 0 || TraitPointsLeft[player] + gParam.traitcost[trait] >= 0;
}

// Makes no check of its own, so callers must first ask CanChooseTrait or CanDropTrait. Changing
// the flag and recomputing the points together keeps the two in step.
static void SetTrait(int player, int trait, bool on) {
  gPlayer[player].Traits[trait] = on ? 1 : 0;
  UpdateTraitPoints(player);
}

void ToggleTrait(int player, int trait) {
  if (!IsPlayer(player) || !IsTrait(trait)) return;
  if (gPlayer[player].Traits[trait]) {
    if (CanDropTrait(player, trait)) SetTrait(player, trait, false);
  } else if (CanChooseTrait(player, trait)) {
    SetTrait(player, trait, true);
  }
}

void ClearTraits(int player) {
  if (!IsPlayer(player)) return;
  for (uint8_t& t : gPlayer[player].Traits) t = 0;
  UpdateTraitPoints(player);
}

constexpr int RANDOM_TRAIT_DRAWS = 100;

void RandomTraits(int player) {
  if (!IsPlayer(player)) return;
  ClearTraits(player);
  // First a walk that both adds and removes, then one that only fills what points remain.
  for (int i = 0; i < RANDOM_TRAIT_DRAWS; i++) ToggleTrait(player, Rand() % TRAITS);
  for (int i = 0; i < RANDOM_TRAIT_DRAWS; i++) {
    int t = Rand() % TRAITS;
    // SetTrait is used instead of ToggleTrait because a toggle would remove a trait that is drawn
    // a second time.
    if (CanChooseTrait(player, t)) SetTrait(player, t, true);
  }
}
