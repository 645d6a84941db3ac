// The end of a battle: losses into the fleets, research for kills, captured and escaped ships,
// and the message of each side.
#include <cstdio>

#include "app/random.h"
#include "data/language.h"
#include "rules/battle.h"
#include "rules/battle_internal.h"
#include "rules/economy.h"
#include "rules/economy_internal.h"
#include "rules/fleets.h"
#include "rules/paths.h"
#include "rules/research.h"

namespace {

constexpr size_t NAME_TEXT_SIZE = 80;

const TextId SHIP_SINGULAR[SHIP_TYPES] = {TXT_log_coloniser, TXT_log_fighter, TXT_log_bomber};
const TextId SHIP_PLURAL[SHIP_TYPES] = {TXT_log_colonisers, TXT_log_fighters, TXT_log_bombers};

int16_t SideFleet(int s) {
  return int16_t(s == SIDE_ATTACKER ? gBattleInfo.AttFleetNr : gBattleInfo.DefFleetNr);
}

int16_t BattleCell() { return int16_t(gBattleInfo.SideMapNr[SIDE_DEFENDER]); }

// "You won/lost the battle against <enemy>< at planet>."
void AppendHeadline(MessageText* m, int s, bool won) {
  char enemy[NAME_TEXT_SIZE];
  char place[LANG_TEXT_SIZE + 80];
  PlayerNameText(gBattleInfo.SidePlayerNr[1 - s], enemy, sizeof enemy);
  PlaceText(BattleCell(), place, sizeof place);
  AppendFormat(m, LangText(TXT_log_battle), LangText(won ? TXT_log_won : TXT_log_lost), enemy, place);
}

// " " and a language text filled with the list of ships.
void AppendShipList(MessageText* m, TextId format, const int32_t counts[SHIP_TYPES]) {
  char ships[MESSAGE_MAX_TEXT + 1];
  ShipListText(counts, ships, sizeof ships);
  AppendText(m, " ");
  AppendFormat(m, LangText(format), ships);
}

// Research points for the enemy fighters destroyed: monster hunters for monsters, experimental
// weapons for anyone else's; the points go to a random field.
void AwardKillResearch(MessageText* m, int s) {
  const BattleInfo& b = gBattleInfo;
  const int e = 1 - s;
  const int32_t k = b.ShipsLost[e][SHIP_FIGHTER];
  if (k < 1) return;
  const int player = b.SidePlayerNr[s];
  int32_t points = 0;
  bool rewarded = false;
  char reason[3 * LANG_TEXT_SIZE + 8] = "";
  if (b.ModOn[s][MOD_MONSTER_HUNTER]) {
    points = k * gParam.monsterhunterbonusrespoint;
    snprintf(reason, sizeof reason, "%s", LangText(TXT_log_formonsthunt));
    rewarded = true;
  }
  if (HasTrait(player, TRAIT_EXPERIMENTAL_WEAPONS) && !b.SideIsMonster[e]) {
    points += k * gParam.experimentalweaponsbonusrespoint;
    if (rewarded) {
      char both[sizeof reason];
      snprintf(both, sizeof both, "%s %s %s", reason, LangText(TXT_log_and), LangText(TXT_log_forexpweap));
      snprintf(reason, sizeof reason, "%s", both);
    } else {
      snprintf(reason, sizeof reason, "%s", LangText(TXT_log_forexpweap));
    }
    rewarded = true;
  }
  if (!rewarded) return;
  AppendText(m, " ");
  AppendFormat(m, LangText(TXT_log_getrespoint), points,
               LangText(points > 1 ? TXT_log_points : TXT_log_point), reason);
  gPlayer[player].ResPoints[Rand() % RESEARCH_FIELDS] += points * 100;
  CheckResearch(player);
}

// Each of the enemy's lost ships may be taken over, as far as the winner's fleet has room.
void CaptureShips(MessageText* m, int s) {
  const BattleInfo& b = gBattleInfo;
  const int e = 1 - s;
  const int player = b.SidePlayerNr[s];
  if (!HasTrait(player, TRAIT_CAPTURE) || b.SideIsMonster[e]) return;
  const Fleet& own = gFleet[SideFleet(s)];
  int32_t captured[SHIP_TYPES] = {};
  bool any = false;
  for (int t = 0; t < SHIP_TYPES; t++) {
    for (int i = 0; i < b.ShipsLost[e][t]; i++) {
      if (Rand() % 100 + 1 <= gParam.capturepercent) captured[t]++;
    }
    if (captured[t] == 0) continue;
    const int32_t room = gParam.maxship[t] - own.NrShips[t];
    if (captured[t] > room) captured[t] = room > 0 ? room : 0;
    if (captured[t] > 0) {
      AddShips(int16_t(b.SideMapNr[s]), t, captured[t], player);
      any = true;
    }
  }
  // Ships taken over but without room in the fleet are not reported: the list would be empty.
  if (any) AppendShipList(m, TXT_log_captured, captured);
}

// The own planet nearest to the battle cell, but never the cell itself or a neighbour of it.
int16_t NearestRefuge(int player) {
  int16_t best = -1;
  int bestDistance = 0;
  for (int16_t p = FirstInList(gListPlanet); p != -1; p = NextInList(gListPlanet, p)) {
    if (gPlanet[p].Owner != player) continue;
    const int d = HexDistance(BattleCell(), gPlanet[p].MapNr);
    if (d < 2 || (best != -1 && d >= bestDistance)) continue;
    best = p;
    bestDistance = d;
  }
  return best;
}

// The fleet that took in escaped ships cannot move again this turn.
void Immobilise(int16_t fleet) {
  Fleet& f = gFleet[fleet];
  for (int t = 0; t < SHIP_TYPES; t++) {
    if (f.NrShips[t] > 0) f.Range[t] = 0;
  }
  f.MovesLeft = 0;
}

// Each of the side's lost ships may flee to its nearest own planet, unless another player's
// fleet stands there; ships beyond the limits are lost after all.
void EscapeShips(MessageText* m, int s) {
  const BattleInfo& b = gBattleInfo;
  const int player = b.SidePlayerNr[s];
  if (!HasTrait(player, TRAIT_ESCAPE)) return;
  int32_t escaped[SHIP_TYPES] = {};
  bool any = false;
  for (int t = 0; t < SHIP_TYPES; t++) {
    for (int i = 0; i < b.ShipsLost[s][t]; i++) {
      if (Rand() % 100 + 1 <= gParam.escapepercent) escaped[t]++;
    }
    any = any || escaped[t] > 0;
  }
  if (!any) return;
  const int16_t refuge = NearestRefuge(player);
  if (refuge == -1) return;
  const int16_t cell = gPlanet[refuge].MapNr;
  const int16_t there = gMap[cell].FleetNr;
  if (there != -1 && gFleet[there].Owner != player) return;
  any = false;
  for (int t = 0; t < SHIP_TYPES; t++) {
    escaped[t] -= AddShips(cell, t, escaped[t], player);
    any = any || escaped[t] > 0;
  }
  if (gMap[cell].FleetNr != -1) Immobilise(gMap[cell].FleetNr);
  if (!any) return;
  char ships[MESSAGE_MAX_TEXT + 1];
  ShipListText(escaped, ships, sizeof ships);
  AppendText(m, " ");
  AppendFormat(m, LangText(TXT_log_escaped), ships, gPlanet[refuge].Name);
}

// Side s's message: won or lost, what it lost, then the extras; into its player's log.
void ReportSide(int s, bool won, bool listLosses) {
  MessageText m;
  ClearText(&m);
  AppendHeadline(&m, s, won);
  if (listLosses) AppendShipList(&m, TXT_log_youlost, gBattleInfo.ShipsLost[s]);
  AwardKillResearch(&m, s);
  if (won) CaptureShips(&m, s);
  EscapeShips(&m, s);
  AppendText(&m, " |");
  AddPlayerMessage(gBattleInfo.SidePlayerNr[s], m.Text);
}

void SetLost(int s, int32_t colonisers, int32_t fighters, int32_t bombers) {
  gBattleInfo.ShipsLost[s][SHIP_COLONISER] = colonisers;
  gBattleInfo.ShipsLost[s][SHIP_FIGHTER] = fighters;
  gBattleInfo.ShipsLost[s][SHIP_BOMBER] = bombers;
}

int32_t FightersLost(int s) {
  return gBattleInfo.StartShips[s][SHIP_FIGHTER] - gBattleInfo.SideShips[s][SHIP_FIGHTER];
}

void ExplodeFleetOf(int s) {
  ShowFleetExplosion(int16_t(gBattleInfo.SideMapNr[s]), gBattleInfo.SidePlayerNr[s]);
}

// A fleet that lost ships in the battle: deleted with its explosion when nothing is left.
bool DeleteIfEmpty(int s) {
  const int16_t fleet = SideFleet(s);
  if (!isFleetEmpty(fleet)) return false;
  DeleteFleet(fleet);
  ExplodeFleetOf(s);
  return true;
}

// What is left of a beaten attacker stays where it is, without a way to go.
void StopAttacker() {
  if (DeleteIfEmpty(SIDE_ATTACKER)) {
    gSelectedMapNr = -1;
    return;
  }
  Fleet& f = gFleet[SideFleet(SIDE_ATTACKER)];
  InitList(f.ListDirection, PATH_STEPS);
  f.TargetMapNr = -1;
}

void AttackerWon() {
  const Fleet& d = gFleet[SideFleet(SIDE_DEFENDER)];
  const int32_t lost = FightersLost(SIDE_ATTACKER);
  SetLost(SIDE_ATTACKER, 0, lost, 0);
  SetLost(SIDE_DEFENDER, d.NrShips[SHIP_COLONISER], d.NrShips[SHIP_FIGHTER], d.NrShips[SHIP_BOMBER]);
  RemoveShips(SideFleet(SIDE_ATTACKER), SHIP_FIGHTER, lost, false);
  ReportSide(SIDE_ATTACKER, true, lost > 0);
  DeleteFleet(SideFleet(SIDE_DEFENDER));
  ExplodeFleetOf(SIDE_DEFENDER);
  ReportSide(SIDE_DEFENDER, false, true);
  UpdateVisibility();
}

void DefenderWon() {
  const BattleInfo& b = gBattleInfo;
  const int32_t lost = FightersLost(SIDE_DEFENDER);
  SetLost(SIDE_DEFENDER, 0, lost, 0);
  SetLost(SIDE_ATTACKER, b.StartShips[SIDE_ATTACKER][SHIP_COLONISER],
          b.StartShips[SIDE_ATTACKER][SHIP_FIGHTER], b.StartShips[SIDE_ATTACKER][SHIP_BOMBER]);
  RemoveShips(SideFleet(SIDE_DEFENDER), SHIP_FIGHTER, lost, false);
  ReportSide(SIDE_DEFENDER, true, lost > 0);

  const int16_t attacker = SideFleet(SIDE_ATTACKER);
  Fleet& a = gFleet[attacker];
  for (int t = 0; t < SHIP_TYPES; t++) {
    if (a.NrShips[t] > a.NrMarked[t]) RemoveShips(attacker, t, a.NrShips[t] - a.NrMarked[t], false);
  }
  for (int16_t& marked : a.NrMarked) marked = 0;
  StopAttacker();
  if (IsFleetInUse(attacker)) ExplodeFleetOf(SIDE_ATTACKER);
  ReportSide(SIDE_ATTACKER, false, true);
  UpdateVisibility();
}

// Only fighters die: both fleets keep their bombers and colonisers.
void BothDestroyed() {
  const BattleInfo& b = gBattleInfo;
  SetLost(SIDE_ATTACKER, 0, b.StartShips[SIDE_ATTACKER][SHIP_FIGHTER], 0);
  SetLost(SIDE_DEFENDER, 0, b.StartShips[SIDE_DEFENDER][SHIP_FIGHTER], 0);
  RemoveShips(SideFleet(SIDE_ATTACKER), SHIP_FIGHTER, b.StartShips[SIDE_ATTACKER][SHIP_FIGHTER], false);
  StopAttacker();
  ReportSide(SIDE_ATTACKER, false, true);
  const int16_t defender = SideFleet(SIDE_DEFENDER);
  RemoveShips(defender, SHIP_FIGHTER, gFleet[defender].NrShips[SHIP_FIGHTER], false);
  DeleteIfEmpty(SIDE_DEFENDER);
  ReportSide(SIDE_DEFENDER, false, true);
  UpdateVisibility();
}

void CountWin(int s) {
  uint8_t& won = gPlayer[gBattleInfo.SidePlayerNr[s]].BattlesWon;
  if (won < UINT8_MAX) won++;
}

}  // namespace

void ShipListText(const int32_t counts[SHIP_TYPES], char* out, size_t size) {
  static const int ORDER[SHIP_TYPES] = {SHIP_FIGHTER, SHIP_BOMBER, SHIP_COLONISER};
  MessageText m;
  ClearText(&m);
  bool any = false;
  for (int t : ORDER) {
    const int32_t n = counts[t];
    if (n <= 0) continue;
    if (any && t == SHIP_BOMBER && counts[SHIP_COLONISER] > 0) {
      AppendText(&m, ", ");
    } else if (any) {
      AppendFormat(&m, " %s ", LangText(TXT_log_and));
    }
    if (n == 1) {
      AppendFormat(&m, "$11$$ %s", LangText(SHIP_SINGULAR[t]));
    } else {
      AppendFormat(&m, "$1%d$$ %s", n, LangText(SHIP_PLURAL[t]));
    }
    any = true;
  }
  snprintf(out, size, "%s", m.Text);
}

void ApplyBattleOutcome() {
  switch (gBattleInfo.BattleResult) {
    case BATTLE_ATTACKER_WON:
      AttackerWon();
      CountWin(SIDE_ATTACKER);
      break;
    case BATTLE_DEFENDER_WON:
      DefenderWon();
      CountWin(SIDE_DEFENDER);
      break;
    default: BothDestroyed(); break;
  }
  UpdateAnomalies();
  if (PlayerInTurn() >= 0) {
    UpdatePlayerForecast(PlayerInTurn());
  } else {
    SumForecasts();
  }
}
