// Sieges: besieged planets shooting at the fleets on them, and bombers over enemy planets.
#include <cstdio>

#include "app/random.h"
#include "data/language.h"
#include "rules/battle.h"
#include "rules/battle_internal.h"
#include "rules/economy.h"
#include "rules/economy_internal.h"
#include "rules/fleets.h"
#include "rules/game_effects.h"
#include "rules/research.h"

namespace {

// Ships a besieged planet destroys per turn: one per whole population (four for the unified
// credo), plus the orbital minefield.
int32_t DefenceShots(const Planet& p) {
  const int owner = p.Owner;
  // Population is held in hundredths, and the division drops the rest: 250 gives 2 shots, or 10
  // under the unified credo.
  int32_t shots = p.Population / (gPlayer[owner].Credo == CREDO_UNIFIED ? 25 : 100);
  const int minefield = ResearchTraitLevel(owner, RGROUP_ORBITAL_MINEFIELD);
  // Level 0 is the first minefield trait and already earns a bonus; only -1 means that the owner
  // has none.
  if (minefield >= 0) shots += gParam.orbitalminefieldbonus[minefield];
  return shots;
}

// Fighters first, then bombers, then colonisers; the counts destroyed by type.
void ShootAtFleet(int16_t fleet, int32_t shots, int32_t destroyed[SHIP_TYPES]) {
  static const int ORDER[SHIP_TYPES] = {SHIP_FIGHTER, SHIP_BOMBER, SHIP_COLONISER};
  // Each type absorbs shots until it or the shots run out. With 5 shots against 3 fighters and 4
  // bombers, 3 fighters and 2 bombers go and the colonisers are spared. Types that lose nothing
  // are not written, so the caller has to pass a zeroed array.
  for (int t : ORDER) {
    int32_t n = gFleet[fleet].NrShips[t];
    if (n > shots) n = shots;
    if (n <= 0) continue;
    RemoveShips(fleet, t, n, false);
    destroyed[t] = n;
    shots -= n;
  }
}

void ReportSiegeLosses(int player, const Planet& p, const int32_t destroyed[SHIP_TYPES]) {
  char ships[MESSAGE_MAX_TEXT + 1];
  char place[LANG_TEXT_SIZE + 80];
  ShipListText(destroyed, ships, sizeof ships);
  PlaceText(p.MapNr, place, sizeof place);
  MessageText m;
  ClearText(&m);
  AppendFormat(&m, LangText(TXT_log_lostinsiege), ships, place);
  AppendText(&m, " |");
  AddPlayerMessage(player, m.Text);
}

// The planet of the player in turn shoots at the fleet that besieges it.
void DefendPlanet(Planet& p, int16_t fleet) {
  const int32_t shots = DefenceShots(p);
  if (shots < 1) return;
  // Read before the shooting, because the fleet may be deleted below while the explosion and the
  // report still need its owner.
  const int owner = gFleet[fleet].Owner;
  int32_t destroyed[SHIP_TYPES] = {};
  ShootAtFleet(fleet, shots, destroyed);
  if (isFleetEmpty(fleet)) {
    DeleteFleet(fleet);
    ShowFleetExplosion(p.MapNr, owner);
    // The besieger is gone, so the mark PlanetDefence set just before this call is taken back.
    p.Besieged = 0;
  } else {
    GameHitMarker(p.MapNr);
  }
  if (destroyed[SHIP_COLONISER] + destroyed[SHIP_FIGHTER] + destroyed[SHIP_BOMBER] > 0) {
    ReportSiegeLosses(owner, p, destroyed);
  }
}

// No alive player is human any more; a player about to be eliminated no longer counts.
bool NoHumanPlaying() {
  for (int pl = 0; pl < gNrPlayers && pl < MAX_PLAYERS; pl++) {
    const Player& p = gPlayer[pl];
    if (p.Alive && p.IsHuman && !p.JustDied) return false;
  }
  return true;
}

// Counts occupied slots, not available ones. WreckBuildings uses the result as the range for its
// draw, and WreckBuilding counts the same way.
int UsedSlots(const Planet& p) {
  const int slots = p.NrSlots < BUILDING_SLOTS ? p.NrSlots : BUILDING_SLOTS;
  int n = 0;
  for (int i = 0; i < slots; i++) n += p.Building[i] != BUILDING_EMPTY;
  return n;
}

// Empties the k-th building among the planet's slots.
void WreckBuilding(Planet& p, int k) {
  for (int i = 0; i < BUILDING_SLOTS && i < p.NrSlots; i++) {
    if (p.Building[i] == BUILDING_EMPTY) continue;
    // k runs over occupied slots only: with slots 0 and 2 occupied, k = 1 empties slot 2.
    if (k-- == 0) {
      EmptySlot(p, i);
      return;
    }
  }
}

// The planet's last population is gone: it becomes unoccupied, and an owner without planets
// is eliminated.
void LosePlanet(int16_t planet) {
  Planet& p = gPlanet[planet];
  Player& owner = gPlayer[p.Owner];
  // Copied before p.Owner becomes -1, since UpdateMaxPlanets needs the former owner's number.
  const int ownerNr = p.Owner;
  owner.NrPlanets--;
  p.Owner = -1;
  // Must follow the change of owner; otherwise a lost loyal planet would still count towards the
  // limit.
  UpdateMaxPlanets(ownerNr);
  if (owner.NrPlanets < 1) owner.JustDied = 1;
  p.Population = 0;
  p.Growth = 0;
  UpdateMaxPopulation(planet);
  // A larger Size value means fewer slots. The loop below still clears the whole array, so nothing
  // remains beyond the new count.
  p.NrSlots = uint8_t(BUILDING_SLOTS - p.Size);
  for (int i = 0; i < BUILDING_SLOTS; i++) EmptySlot(p, i);
  p.FighterProgress = 0;
  p.Reserved = 0;
  p.BomberProgress = 0;
  p.Besieged = 0;
  // Comes after JustDied is set, so the elimination of the last human is noticed at once and no
  // hand-over is shown.
  if (NoHumanPlaying()) {
    gNoHumanLeft = 1;
    gShowHandover = 0;
  }
}

// Each bomber gets one try, and each hit removes one building, so n falls with it and later draws
// cover only what still stands. Ancient defenses halve the chance, rounding down.
void WreckBuildings(int16_t planet, int32_t bombers) {
  Planet& p = gPlanet[planet];
  int32_t chance = gParam.bomber_destr_percent;
  if (p.Trait == PTRAIT_ANCIENT_DEFENSES) chance /= 2;
  int n = UsedSlots(p);
  for (int32_t i = 0; i < bombers && n > 0; i++) {
    // Only a draw above the chance misses: with a chance of 30, draws from 0 to 30 hit.
    if (Rand() % 101 > chance) continue;
    WreckBuilding(p, Rand() % n);
    n--;
  }
  // Ship progress is lost only with the last factory of its kind; one survivor keeps it.
  if (CountBuildings(planet, BUILDING_FACTORY) == 0) p.FighterProgress = 0;
  if (CountBuildings(planet, BUILDING_BOMBER_FACTORY) == 0) p.BomberProgress = 0;
}

// The virus bonus multiplies before ancient defenses halve, so rounding happens once, at the end.
// With 3 bombers, a bomber_kill of 5 and a bonus of 3, the kill is 45, or 22 against ancient
// defenses.
void BombPlanet(int16_t planet, int32_t bombers, int player) {
  Planet& p = gPlanet[planet];
  int32_t kill = bombers * gParam.bomber_kill;
  const int virus = ResearchTraitLevel(player, RGROUP_VIRUS_BOMBS);
  if (virus >= 0) kill *= gParam.virusbombsbonus[virus];
  if (p.Trait == PTRAIT_ANCIENT_DEFENSES) kill /= 2;
  // Kept in 32 bits so that the test for extinction sees the true value, not the one narrowed for
  // storage.
  const int32_t population = p.Population - kill;
  p.Population = ToInt16(population);
  if (population <= 0) {
    LosePlanet(planet);
    // LosePlanet has already emptied the slots, so there is nothing left to wreck.
    return;
  }
  WreckBuildings(planet, bombers);
}

}  // namespace

// Siege marks are rebuilt for the whole planet list on every call, whoever is in turn, but only
// planets of the player in turn shoot. Monster fleets do not besiege.
void PlanetDefence() {
  const int player = PlayerInTurn();
  for (int16_t n = FirstInList(gListPlanet); n != -1; n = NextInList(gListPlanet, n)) {
    Planet& p = gPlanet[n];
    p.Besieged = 0;
    if (!IsMapCell(p.MapNr)) continue;
    const int16_t fleet = gMap[p.MapNr].FleetNr;
    if (fleet == -1) continue;
    const int owner = gFleet[fleet].Owner;
    if (owner == p.Owner || owner == MONSTER_PLAYER) continue;
    // Set before DefendPlanet, which clears it again if the fleet is destroyed.
    p.Besieged = 1;
    if (player >= 0 && p.Owner == player) DefendPlanet(p, fleet);
  }
  SumForecasts();
}

void BombPlanets() {
  const int player = PlayerInTurn();
  if (player < 0) return;
  for (int16_t n = FirstInList(gListFleet); n != -1; n = NextInList(gListFleet, n)) {
    const Fleet& f = gFleet[n];
    if (f.Owner != player || f.NrShips[SHIP_BOMBER] < 1 || !IsMapCell(f.MapNr)) continue;
    const int16_t planet = gMap[f.MapNr].PlanetNr;
    if (planet == -1) continue;
    const int owner = gPlanet[planet].Owner;
    if (!IsPlayer(owner) || owner == player) continue;
    // Bombing costs the fleet no ships here, so it strikes again in its owner's next turn if it
    // stays.
    BombPlanet(planet, f.NrShips[SHIP_BOMBER], player);
  }
}
