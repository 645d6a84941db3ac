#include "ai/planning.h"

#include <cstring>

#include "data/parameters.h"
#include "rules/economy.h"
#include "rules/economy_internal.h"
#include "rules/paths.h"
#include "rules/research.h"
#include "world/world.h"

const float AITargetWeight[TARGET_KINDS] = {400.0f, 800.0f, 600.0f, 100.0f};

AITarget gAITarget[AI_TARGETS];
IndexList gListAITarget;
AIActor gAIActor[AI_ACTORS];
IndexList gListAIActor;
AIPair gAIPair[AI_PAIRS];
IndexList gListAIPair;

namespace {

// Ratio thresholds: strictly above against fleets and for colonising fleets, at least for
// attacks on planets and for launches from a planet.
constexpr float RATIO_FLEET = 0.8f;
constexpr float RATIO_PLANET = 0.8f;
constexpr float RATIO_LAUNCH = 1.0f;
constexpr float RATIO_MAX = 1.2f;
// Distance weights: d × 0.5 against fleets, d ÷ 3 for every other kind.
constexpr float DISTANCE_FLEET = 0.5f;
constexpr float DISTANCE_OTHER = 0.33333334f;

bool VisibleCell(int16_t cell) { return IsMapCell(cell) && gMap[cell].Visible; }

int Ships(int16_t fleet, int type) { return gFleet[fleet].NrShips[type]; }
int Fighters(int16_t fleet) { return Ships(fleet, SHIP_FIGHTER); }

bool OwnedBy(int16_t fleet, int player) { return fleet != -1 && gFleet[fleet].Owner == player; }

bool SuitsPlayer(const Planet& p, const Player& player) {
  return p.Type == player.PlanetType || player.Traits[TRAIT_TOLERANT];
}

// The list is emptied with its capacity; new records go to the back, in slots 0, 1, 2 ...
// A full list skips further additions.
int16_t AddAtBack(IndexList& list) { return AddElem(list, ADD_BACK) ? list.AktElem : -1; }

void AddTarget(uint8_t kind, int16_t index, float value) {
  int16_t slot = AddAtBack(gListAITarget);
  if (slot == -1) return;
  gAITarget[slot] = AITarget{kind, index, value, 0};
}

void AddActor(uint8_t kind, int16_t index) {
  int16_t slot = AddAtBack(gListAIActor);
  if (slot == -1) return;
  gAIActor[slot] = AIActor{kind, index, 0};
}

// ---------------------------------------------------------------------------------------------
// Scoring. What a target offers every actor is looked up once per target.

struct TargetView {
  uint8_t Kind;
  int16_t Index;
  int16_t Cell;
  int16_t CellFleet;  // the fleet on the target's cell, -1
  float Value;
  float CellPlanetValue;  // fleets: PlanetValue of the planet on their cell
};

struct ActorView {
  uint8_t Kind;
  int16_t Index;
  int16_t Cell;
};

int16_t TargetCell(const AITarget& t) {
  switch (t.Kind) {
    case TARGET_FLEET: return gFleet[t.Index].MapNr;
    case TARGET_ENEMY_PLANET:
    case TARGET_FREE_PLANET: return gPlanet[t.Index].MapNr;
    default: return gAnomaly[t.Index].MapNr;
  }
}

TargetView ViewTarget(const AITarget& t) {
  TargetView v;
  v.Kind = t.Kind;
  v.Index = t.Index;
  v.Cell = TargetCell(t);
  v.CellFleet = gMap[v.Cell].FleetNr;
  v.Value = t.Value;
  v.CellPlanetValue = t.Kind == TARGET_FLEET ? PlanetValue(gMap[v.Cell].PlanetNr) : 1.0f;
  return v;
}

ActorView ViewActor(const AIActor& a) {
  ActorView v;
  v.Kind = a.Kind;
  v.Index = a.Index;
  v.Cell = a.Kind == ACTOR_FLEET ? gFleet[a.Index].MapNr : gPlanet[a.Index].MapNr;
  return v;
}

// d × weight + 1: what the distance between actor and target divides the score by.
float DistanceDivisor(const TargetView& t, const ActorView& a, float weight) {
  return float(HexDistance(a.Cell, t.Cell)) * weight + 1.0f;
}

// An enemy fleet: the actor's fighters must outmatch it.
bool ScoreFleetTarget(const TargetView& t, const ActorView& a, float* score) {
  const float r = FighterRatio(t.Index, a.Index);
  if (!(r > RATIO_FLEET)) return false;
  *score = t.Value * r * t.CellPlanetValue / DistanceDivisor(t, a, DISTANCE_FLEET);
  return true;
}

// An unoccupied planet for a fleet with colonisers, against whatever of another owner stands
// on it.
bool ScoreColonisingFleet(const TargetView& t, const ActorView& a, int player, float* score) {
  if (Ships(a.Index, SHIP_COLONISER) <= 0) return false;
  const int16_t guard = OwnedBy(t.CellFleet, player) ? int16_t(-1) : t.CellFleet;
  const float r = FighterRatio(guard, a.Index);
  if (!(r > RATIO_FLEET)) return false;
  *score = t.Value * r / DistanceDivisor(t, a, DISTANCE_OTHER);
  return true;
}

// An unoccupied planet for a planet that would launch a coloniser: its own garrison must hold
// no coloniser yet, and must outmatch a foreign fleet on the target.
bool ScoreLaunchingPlanet(const TargetView& t, const ActorView& a, int player, float* score) {
  const int16_t home = gMap[a.Cell].FleetNr;
  const int16_t there = t.CellFleet;
  const bool homeFree = home == -1 || (OwnedBy(home, player) && Ships(home, SHIP_COLONISER) == 0);
  if (!homeFree) return false;
  const bool thereFree =
      there == -1 || OwnedBy(there, player) || (home != -1 && FighterRatio(there, home) >= RATIO_LAUNCH);
  if (!thereFree) return false;
  *score = t.Value * FighterRatio(there, home) / DistanceDivisor(t, a, DISTANCE_OTHER);
  return true;
}

// A planet of another player: fighters to fight its garrison and bombers to bomb it, enough
// of them to outnumber its population unless the fleet already stands there.
bool ScoreEnemyPlanet(const TargetView& t, const ActorView& a, int player, float* score) {
  const int16_t f = a.Index;
  const int bombers = Ships(f, SHIP_BOMBER);
  if (Fighters(f) <= 0 || bombers <= 0) return false;
  const bool standsThere = a.Cell == t.Cell;
  if (!standsThere && bombers < gPlanet[t.Index].Population / 100 + 1) return false;
  const int16_t guard = standsThere ? int16_t(-1) : t.CellFleet;
  const float r = FighterRatio(guard, f);
  if (!(guard == -1 || OwnedBy(guard, player) || r >= RATIO_PLANET)) return false;
  *score = t.Value * r / DistanceDivisor(t, a, DISTANCE_OTHER);
  return true;
}

// An anomaly: any fleet with fighters, unless another own fleet already holds it strongly.
bool ScoreAnomaly(const TargetView& t, const ActorView& a, int player, float* score) {
  const int16_t f = a.Index;
  if (Fighters(f) <= 0) return false;
  const int16_t holder = t.CellFleet;
  if (holder != -1) {
    if (!OwnedBy(holder, player)) return false;
    if (holder != f && Fighters(holder) >= MinShip(gAnomaly[t.Index].Kind)) return false;
  }
  *score = t.Value / DistanceDivisor(t, a, DISTANCE_OTHER);
  return true;
}

bool ScorePair(const TargetView& t, const ActorView& a, int player, float* score) {
  if (a.Kind == ACTOR_PLANET) {
    return t.Kind == TARGET_FREE_PLANET && ScoreLaunchingPlanet(t, a, player, score);
  }
  switch (t.Kind) {
    case TARGET_FLEET: return ScoreFleetTarget(t, a, score);
    case TARGET_FREE_PLANET: return ScoreColonisingFleet(t, a, player, score);
    case TARGET_ENEMY_PLANET: return ScoreEnemyPlanet(t, a, player, score);
    case TARGET_ANOMALY: return ScoreAnomaly(t, a, player, score);
    default: return false;
  }
}

// The pairs in list order while they are scored and while they are sorted.
AIPair gPairRun[AI_PAIRS];
AIPair gSortMerged[AI_PAIRS];

// The scored pairs go into the list in their order. Linking them in from the last to the
// first at the front gives the same order as adding each at the back, without walking the
// whole list for every addition.
void LinkPairs(int n) {
  for (int i = n - 1; i >= 0; i--) {
    if (!AddElem(gListAIPair, ADD_FRONT)) return;
    gAIPair[gListAIPair.AktElem] = gPairRun[i];
  }
}

// ---------------------------------------------------------------------------------------------
// Choosing: a stable merge sort, highest score first, over the pairs in list order.

void MergeRuns(const AIPair* from, AIPair* to, int lo, int mid, int hi) {
  int i = lo, j = mid, k = lo;
  while (i < mid && j < hi) to[k++] = from[i].Score >= from[j].Score ? from[i++] : from[j++];
  while (i < mid) to[k++] = from[i++];
  while (j < hi) to[k++] = from[j++];
}

// Sorts gPairRun[0..n); equal scores keep their order.
void SortByScore(int n) {
  AIPair* from = gPairRun;
  AIPair* to = gSortMerged;
  for (int width = 1; width < n; width *= 2) {
    for (int lo = 0; lo < n; lo += 2 * width) {
      int mid = lo + width < n ? lo + width : n;
      int hi = lo + 2 * width < n ? lo + 2 * width : n;
      MergeRuns(from, to, lo, mid, hi);
    }
    AIPair* t = from;
    from = to;
    to = t;
  }
  if (from != gPairRun) memcpy(gPairRun, from, sizeof(AIPair) * size_t(n));
}

}  // namespace

int AIPlayer() { return gAktPlayerNr >= 0 && gAktPlayerNr < MAX_PLAYERS ? gAktPlayerNr : -1; }

int MinShip(int kind) { return kind >= 0 && kind < ANOMALY_KINDS ? gParam.anomalyminship[kind] : 0; }

float FighterRatio(int16_t opposing, int16_t own) {
  if (opposing == -1) return 1.0f;
  // Nothing of his own to match with: counted as if nothing opposed.
  if (own == -1) return 1.0f;
  const int theirs = Fighters(opposing);
  const int ours = Fighters(own);
  if (theirs > 0) {
    const float r = float(ours) / float(theirs);
    return r > RATIO_MAX ? RATIO_MAX : r;
  }
  return ours > 0 ? RATIO_MAX : 0.0f;
}

float PlanetValue(int16_t planet) {
  if (planet == -1) return 1.0f;
  const int player = AIPlayer();
  if (player < 0 || !IsPlanet(planet)) return 1.0f;
  const Player& pl = gPlayer[player];
  const Planet& p = gPlanet[planet];
  float value = 1.0f;
  if (p.Owner == player) {
    value = 2.0f;
  } else if (p.Owner >= 0 && p.Owner < PLAYER_RECORDS) {
    value = gPlayer[p.Owner].IsHuman ? 1.2f : 1.1f;
  }
  value += float(3 - p.Size) * 0.1f;
  if (SuitsPlayer(p, pl)) value += 0.3f;
  // Unexplored planets within the sight a planet of his would have there.
  const int sight = gParam.propulsion_level[ResearchLevel(player, RES_PROPULSION)];
  const bool eternal = pl.Traits[TRAIT_ETERNAL_RACE];
  for (int16_t q = FirstInList(gListPlanet); q != -1; q = NextInList(gListPlanet, q)) {
    const Planet& other = gPlanet[q];
    if (VisibleCell(other.MapNr) || HexDistance(p.MapNr, other.MapNr) > sight) continue;
    if (!eternal) {
      value += 0.1f;
      continue;
    }
    value += float(3 - other.Size) * 0.033333335f;
    if (SuitsPlayer(other, pl)) value += 0.1f;
  }
  return value;
}

void BuildTargets() {
  InitList(gListAITarget, AI_TARGETS);
  const int player = AIPlayer();
  if (player < 0) return;
  for (int16_t f = FirstInList(gListFleet); f != -1; f = NextInList(gListFleet, f)) {
    const Fleet& fleet = gFleet[f];
    if (fleet.Owner == player || !VisibleCell(fleet.MapNr)) continue;
    AddTarget(TARGET_FLEET, f, float(fleet.NrShips[SHIP_FIGHTER]) + AITargetWeight[TARGET_FLEET]);
  }
  for (int16_t p = FirstInList(gListPlanet); p != -1; p = NextInList(gListPlanet, p)) {
    const Planet& planet = gPlanet[p];
    if (planet.Owner == -1 || planet.Owner == player || !VisibleCell(planet.MapNr)) continue;
    AddTarget(TARGET_ENEMY_PLANET, p, AITargetWeight[TARGET_ENEMY_PLANET] + PlanetValue(p) * 100.0f);
  }
  if (CanTakePlanet(player)) {
    for (int16_t p = FirstInList(gListPlanet); p != -1; p = NextInList(gListPlanet, p)) {
      const Planet& planet = gPlanet[p];
      if (planet.Owner != -1 || !VisibleCell(planet.MapNr)) continue;
      AddTarget(TARGET_FREE_PLANET, p, AITargetWeight[TARGET_FREE_PLANET] + PlanetValue(p) * 100.0f);
    }
  }
  for (int16_t n = FirstInList(gListAnomaly); n != -1; n = NextInList(gListAnomaly, n)) {
    const Anomaly& a = gAnomaly[n];
    if (!VisibleCell(a.MapNr)) continue;
    AddTarget(TARGET_ANOMALY, n,
              float(MinShip(a.Kind)) * 0.1f * float(a.Life) + AITargetWeight[TARGET_ANOMALY]);
  }
}

void BuildActors() {
  InitList(gListAIActor, AI_ACTORS);
  const int player = AIPlayer();
  if (player < 0) return;
  for (int16_t f = FirstInList(gListFleet); f != -1; f = NextInList(gListFleet, f)) {
    if (gFleet[f].Owner == player) AddActor(ACTOR_FLEET, f);
  }
  for (int16_t p = FirstInList(gListPlanet); p != -1; p = NextInList(gListPlanet, p)) {
    if (gPlanet[p].Owner == player && CanLaunchColoniser(p)) AddActor(ACTOR_PLANET, p);
  }
}

void ScorePairs() {
  InitList(gListAIPair, AI_PAIRS);
  const int player = AIPlayer();
  int n = 0;
  for (int16_t ts = FirstInList(gListAITarget); ts != -1 && player >= 0; ts = NextInList(gListAITarget, ts)) {
    const TargetView t = ViewTarget(gAITarget[ts]);
    for (int16_t as = FirstInList(gListAIActor); as != -1 && n < AI_PAIRS;
         as = NextInList(gListAIActor, as)) {
      float score = 0;
      if (ScorePair(t, ViewActor(gAIActor[as]), player, &score)) gPairRun[n++] = AIPair{ts, as, score, 0, 0};
    }
  }
  LinkPairs(n);
  for (int16_t ts = FirstInList(gListAITarget); ts != -1; ts = NextInList(gListAITarget, ts)) {
    gAITarget[ts].Taken = 0;
  }
  for (int16_t as = FirstInList(gListAIActor); as != -1; as = NextInList(gListAIActor, as)) {
    gAIActor[as].Taken = 0;
  }
}

void ChoosePairs() {
  int n = 0;
  for (int16_t s = FirstInList(gListAIPair); s != -1; s = NextInList(gListAIPair, s))
    gPairRun[n++] = gAIPair[s];
  SortByScore(n);
  n = 0;
  for (int16_t s = FirstInList(gListAIPair); s != -1; s = NextInList(gListAIPair, s))
    gAIPair[s] = gPairRun[n++];
  for (int16_t s = FirstInList(gListAIPair); s != -1; s = NextInList(gListAIPair, s)) {
    AIPair& pair = gAIPair[s];
    AITarget& target = gAITarget[pair.TargetSlot];
    AIActor& actor = gAIActor[pair.ActorSlot];
    if (target.Taken || actor.Taken) continue;
    pair.Chosen = 1;
    target.Taken = 1;
    actor.Taken = 1;
  }
}
